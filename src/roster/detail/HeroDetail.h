#pragma once

#include "roster/detail/UnitDetail.h"
#include "tutorial/Guide.h"

class Hero;

/// The screen of one hero: gear, levels by sacrifice, stars and skills.
class HeroDetail : public UnitDetail {
public:
    /// Both give null without a hero.
    static HeroDetail* create(Hero* hero);
    static HeroDetail* createSimple(Hero* hero);
    HeroDetail();
    using UnitDetail::init;

    /// These do nothing unless the hero's sacrifice lesson, or that guide, is running.
    static void reportToTutorial(int step);
    static void reportToGuide(guide::FeatureGuide index, int step);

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
