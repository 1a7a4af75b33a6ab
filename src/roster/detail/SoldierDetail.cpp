/*
 * Sets up the detail screen for soldiers: it supplies the page for each state and the card, and
 * reports the player's moves to the sacrifice lesson. The basic page's two buttons lead back into
 * show(), which does the switching. Moves are reported only after the base class has carried them
 * out, so the order of the two calls matters in each override.
 */
#include "roster/detail/SoldierDetail.h"

#include "engine/actions/Actions.h"
#include "model/units/SoldierModel.h"
#include "roster/detail/BasicPage.h"
#include "roster/detail/EnhancePage.h"
#include "roster/detail/SoldierInfo.h"
#include "roster/detail/SoldierSacrificePage.h"
#include "tutorial/Guide.h"

namespace {

constexpr UnitDetail::Look kLook{.title = "soldier",
                                 .basicPortraitY = 240,
                                 .hiddenPanelY = -120,
                                 .easeAway = act::easeExponentialOut,
                                 .sidePanelZ = 0,
                                 .buttonsZ = 101,
                                 .portraitZ = 0,
                                 .cardZ = 52,
                                 .effectsZ = 100,
                                 .footerZ = 40};

}  // namespace

SoldierDetail* SoldierDetail::create(SoldierModel* soldier) {
    return make<SoldierDetail>(soldier, false);
}

// Differs from create in the flag alone.
SoldierDetail* SoldierDetail::createSimple(SoldierModel* soldier) {
    return make<SoldierDetail>(soldier, true);
}

SoldierDetail::SoldierDetail() : UnitDetail(UnitKind::soldiers(), kLook) {}

void SoldierDetail::reportToTutorial(int step) {
    // The phase is checked here, so callers can report their steps at any time, also outside the
    // lesson.
    if (guide::inPhase(guide::Phase::kSoldierSacrifice)) guide::playStep(step);
}

DetailPage* SoldierDetail::createPage(SOLDIER_DETAIL_STATE state) {
    if (state == kDetailEnhance) return construct<EnhancePage>(*this);
    if (state == kDetailSacrifice) return construct<SoldierSacrificePage>(*this);
    // Any state other than the two above gets the basic page.
    const std::vector<BasicPage::Link> links{{"ui_sacrifice", 160, {this, &SoldierDetail::onSacrificeBtnClicked}},
                                             {"ui_enhance", 260, {this, &SoldierDetail::onEnhanceBtnClicked}}};
    return construct<BasicPage>(*this, links);
}

Node* SoldierDetail::createCard() const {
    return SoldierInfo::create(static_cast<SoldierModel*>(getUnit()));
}

void SoldierDetail::addChildDelayed(Node* buttons) {
    UnitDetail::addChildDelayed(buttons);
    reportToTutorial(guide::soldierSacrifice::kStarPage);
}

void SoldierDetail::back() {
    // Read before the base class goes back, as that may change both answers. Going back from the
    // card, or during a switch, is not reported to the lesson.
    const bool leavesPage = getState() != kDetailCard && !isSwitching();
    UnitDetail::back();
    if (leavesPage) reportToTutorial(guide::soldierSacrifice::kBackToDetail);
}

// The tutorial must not move on to a page that did not open.
void SoldierDetail::onSacrificeBtnClicked() {
    if (show(kDetailSacrifice)) reportToTutorial(guide::soldierSacrifice::kSacrificePage);
}

void SoldierDetail::onEnhanceBtnClicked() {
    show(kDetailEnhance);
}
