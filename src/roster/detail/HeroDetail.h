#pragma once

#include "roster/detail/UnitDetail.h"

class Hero;

/// The screen of one hero: gear, levels by sacrifice, stars and skills.
class HeroDetail : public UnitDetail {
public:
    /// The phase of the tutorial, and the feature guides, that lead through this screen.
    static constexpr int kTutorialPhase = 5;
    static constexpr int kEnhanceGuide = 3;
    static constexpr int kSkillGuide = 4;
    static constexpr int kGearGuide = 7;

    /// Both give null without a hero.
    static HeroDetail* create(Hero* hero);
    static HeroDetail* createSimple(Hero* hero);
    HeroDetail();
    using UnitDetail::init;

    /// These do nothing unless that phase or guide is running.
    static void reportToTutorial(int step);
    static void reportToGuide(int guide, int step);

    bool show(DETAIL_STATE state) override;
    void back() override;

private:
    DetailPage* createPage(DETAIL_STATE state) override;
    Node* createCard() const override;
    Units listUnits() const override;

    void onSacrificeBtnClicked();
    void onEnhanceBtnClicked();
    void onSkillUpBtnClicked();
};
