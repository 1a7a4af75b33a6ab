#pragma once

#include <optional>

#include "roster/detail/DetailPage.h"

class Hero;
class Reply;
class VLUIView;

/// The page that raises one of a hero's three skills by a level, for materials and gold.
class SkillPage : public DetailPage {
public:
    explicit SkillPage(UnitDetail& screen);
    ~SkillPage() override;

    void build() override;
    void leave() override;

private:
    Hero* hero() const;
    int skillLevel() const;

    void chooseSkill(Node* item);
    void updateSkillUpUI();
    void setSkillUpRes();
    /// These two say whether the player has enough.
    bool showGoldCost(int amount);
    bool showMaterialCost(int place, int mid, int amount);

    void skillUp();
    void onSkillUp(const Reply& reply);
    void skillUpAnimation();

    /// An upgrade that the server has been asked for: its answer is for that hero's skill at that level, whatever is
    /// on show by the time it comes.
    struct Sent {
        RefPtr<Hero> hero;
        int skill;
        int level;
    };

    RefPtr<VLUIView> view_;
    RefPtr<FixedButton> upgradeButton_;
    /// From 0; commands, tables and texts count from 1.
    int skill_ = 0;
    std::optional<Sent> sent_;
    bool showing_ = false;
};
