#pragma once

#include "roster/detail/DetailPage.h"
#include "roster/detail/EnhanceCost.h"

class Reply;
class VLUIView;

/// The page that raises a unit by a star: its values now and then, and what that takes.
class EnhancePage : public DetailPage {
public:
    explicit EnhancePage(UnitDetail& screen);
    ~EnhancePage() override;

    void build() override;
    void leave() override;

private:
    void showComparison();
    Node* createEnhanceAvatar(const UnitModel* subject) const;
    void createEnhanceRescList();
    Node* createUnitCell(const EnhanceCost::Entry& entry) const;
    static Node* createMaterialCell(const EnhanceCost::Entry& entry);

    void enhance();
    void onEnhance(const Reply& reply);
    void recordAnalytics(const UnitModel* enhanced) const;

    void playEnhanceAnim();
    void playEnhanceRescAnim();
    void moveNextAvatarUp();
    void finishEnhanceAnim();

    /// A star-up that the server has been asked for: its answer is for that unit and those materials, whatever is on
    /// show by the time it comes.
    struct Sent {
        UnitKind kind;
        RefPtr<UnitModel> unit;
        EnhanceCost cost;
    };

    RefPtr<VLUIView> view_;
    RefPtr<Node> currentAvatar_;
    RefPtr<Node> nextAvatar_;
    RefPtr<Node> materialRow_;
    RefPtr<Node> capNotice_;
    RefPtr<FixedButton> enhanceButton_;
    /// None at the highest star, and while the bag is loading.
    std::optional<EnhanceCost> cost_;
    std::optional<Sent> sent_;
    bool showing_ = false;
};
