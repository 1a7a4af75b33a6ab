/*
 * Adapts the unit detail screen to heroes: it chooses the page for each state, holds back the
 * skill page until the player's level allows it and reports progress to the tutorial and the
 * feature guides. The buttons of the basic page lead to show, which may refuse and otherwise
 * passes on to UnitDetail. Reports have no effect outside the matching phase or guide, so callers
 * need not check for it first.
 */
#include "roster/detail/HeroDetail.h"

#include "model/Player.h"
#include "model/units/Hero.h"
#include "roster/detail/EnhancePage.h"
#include "roster/detail/HeroBasicPage.h"
#include "roster/detail/HeroInfo.h"
#include "roster/detail/HeroSacrificePage.h"
#include "roster/detail/SkillPage.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

// Pages add nodes with z orders of their own: HeroBasicPage puts its slots at 101 and its gear
// panel at 204, and EnhancePage asks for 103 for a hero's tray. A change to these numbers has to
// be checked against those.
constexpr UnitDetail::Look kLook{.title = "hero",
                                 .basicPortraitY = 250,
                                 .hiddenPanelY = -100,
                                 .easeAway = act::easeExponentialIn,
                                 .sidePanelZ = 101,
                                 .buttonsZ = 203,
                                 .portraitZ = 100,
                                 .cardZ = 102,
                                 .effectsZ = 102,
                                 .footerZ = 201};

}  // namespace

HeroDetail* HeroDetail::create(Hero* hero) {
    return make<HeroDetail>(hero, false);
}

HeroDetail* HeroDetail::createSimple(Hero* hero) {
    return make<HeroDetail>(hero, true);
}

HeroDetail::HeroDetail() : UnitDetail(UnitKind::heroes(), kLook) {}

void HeroDetail::reportToTutorial(int step) {
    if (guide::inPhase(guide::Phase::kHeroSacrifice)) guide::playStep(step);
}

void HeroDetail::reportToGuide(guide::FeatureGuide index, int step) {
    if (guide::inFeatureGuide(index)) guide::playFeatureStep(step);
}

DetailPage* HeroDetail::createPage(DETAIL_STATE state) {
    if (state == kDetailEnhance) return construct<EnhancePage>(*this);
    if (state == kDetailSacrifice) return construct<HeroSacrificePage>(*this);
    if (state == kDetailSkills) return construct<SkillPage>(*this);
    // Any state not named above gets the basic page. Its links call back into this screen, so each
    // tap passes through the checks in show.
    const std::vector<BasicPage::Link> links{{"ui_sacrifice", 120, {this, &HeroDetail::onSacrificeBtnClicked}},
                                             {"ui_enhance", 200, {this, &HeroDetail::onEnhanceBtnClicked}},
                                             {"ui_skill_up", 280, {this, &HeroDetail::onSkillUpBtnClicked}}};
    return construct<HeroBasicPage>(*this, links);
}

Node* HeroDetail::createCard() const {
    // The cast relies on the screen being set up for the heroes' kind, with both factories taking
    // a Hero.
    return HeroInfo::create(static_cast<Hero*>(getUnit()));
}

Units HeroDetail::listUnits() const {
    // In the sacrifice phase the second hero is left out, which depends on the order of the base
    // list. A list of one stays whole.
    Units heroes = UnitDetail::listUnits();
    // A new account already owns the hero that the tutorial only later pretends to summon.
    if (guide::inPhase(guide::Phase::kHeroSacrifice) && heroes.size() > 1) heroes.erase(heroes.begin() + 1);
    return heroes;
}

bool HeroDetail::show(DETAIL_STATE state) {
    const int skillLevel = configs()->getSystemConfig("function_skill_enhance_level");
    // Reaching the level is enough: with a limit of 10, a player at 9 gets the tip and one at 10
    // goes on.
    if (state == kDetailSkills && Player::getInstance()->getLevel() < skillLevel) {
        showTip("tip_skill_up_unlock_level", skillLevel);
        return false;
    }
    // A request made while the screen is still switching does not count as a step of the tutorial.
    if (state == kDetailSacrifice && !isSwitching()) reportToTutorial(guide::heroSacrifice::kSacrificePage);
    return UnitDetail::show(state);
}

void HeroDetail::back() {
    reportToGuide(guide::FeatureGuide::kEnhance, guide::homeGuide::kDetailBack);
    // Read before UnitDetail::back, which can change the state that is asked about here. The
    // report waits until the base class has gone back.
    const bool turnsPage = getState() != kDetailCard && !isSimple() && !isSwitching();
    UnitDetail::back();
    if (turnsPage) reportToTutorial(guide::heroSacrifice::kBackToDetail);
}

void HeroDetail::onSacrificeBtnClicked() {
    // Needs no report of its own, unlike the two handlers below, because show reports the
    // sacrifice page itself.
    show(kDetailSacrifice);
}

// A guide must not move on to a page that did not open.
void HeroDetail::onEnhanceBtnClicked() {
    if (show(kDetailEnhance)) reportToGuide(guide::FeatureGuide::kEnhance, guide::homeGuide::kEnhancePage);
}

void HeroDetail::onSkillUpBtnClicked() {
    if (show(kDetailSkills)) reportToGuide(guide::FeatureGuide::kSkillEnhance, guide::homeGuide::kSkillPage);
}
