/*
 * Adapts the shared sacrifice page to soldiers and ties it to the tutorial. Ticking a soldier and
 * completing a sacrifice are reported as steps. During the lesson a completed sacrifice also opens
 * a tip, and closing that tip turns the screen to the enhance page.
 */
#include "roster/detail/SoldierSacrificePage.h"

#include "core/Commands.h"
#include "core/Configs.h"
#include "roster/detail/SoldierDetail.h"
#include "tutorial/Guide.h"
#include "ui/popup/MessagePopup.h"
#include "ui/screens/ContentView.h"
#include "ui/text/ContentNode.h"

namespace {

constexpr SacrificePage::Variant kVariant{.layout = "template_soldier_sacrifice.plist",
                                          .command = commands::kSoldierExpUp,
                                          .nothingTicked = "tip_select_sac_soldier",
                                          .goldToSpare = 1,
                                          .highestStar = 5,
                                          .levelUpPosition = {90, 150},
                                          .levelUpAnchor = anchor::kBottom,
                                          .framedPortrait = true,
                                          .portraitZ = 50};

Node* createTutorialTip() {
    // The tip's text is stored under the step that is reported when the tip closes. Without a row
    // the tip stays empty but still opens, so the lesson can go on.
    const Array* rows = configs()->getGuideText(guide::dialogueId(guide::Phase::kSoldierSacrifice),
                                                guide::soldierSacrifice::kTipConfirmed);
    const ConfigRow* row = rows ? rows->last<ConfigRow>() : nullptr;
    ContentNode* tip = ContentNode::create();
    tip->setCapWidth(210);
    tip->setLineSpace(12);
    if (row) tip->addRun(row->text("content"), ui::kBrown, 13);
    return tip;
}

}  // namespace

SoldierSacrificePage::SoldierSacrificePage(UnitDetail& screen) : SacrificePage(screen, kVariant) {}

// The first reason that applies wins: with nothing ticked at the level cap, the text for nothing
// ticked is given. Null means that none of the three reasons holds.
const char* SoldierSacrificePage::findRefusal() const {
    if (ticked().empty()) return kVariant.nothingTicked;
    if (isAtLevelCap()) return "tip_sacrifice_level_limit_soldier";
    return isGoldShort() ? "ui_gold_insufficient" : nullptr;
}

void SoldierSacrificePage::onTicked() {
    SoldierDetail::reportToTutorial(guide::soldierSacrifice::kSoldierChosen);
}

void SoldierSacrificePage::onSacrificed() {
    if (!guide::inPhase(guide::Phase::kSoldierSacrifice)) return;
    SoldierDetail::reportToTutorial(guide::soldierSacrifice::kSacrificed);

    auto* popup = MessagePopup::create(createTutorialTip(), Configs::getText("ui_popup_title_systip"), true, true);
    popup->setNoClose();
    // The tutorial waits for the star page whichever button closes the tip: Cancel leads on as well.
    const auto toStarPage = [screen = WeakPtr<UnitDetail>(&screen_)] {
        // The pointer is weak because the screen may be gone by the time a button is tapped; the
        // step is reported even then.
        SoldierDetail::reportToTutorial(guide::soldierSacrifice::kTipConfirmed);
        if (screen) screen->show(kDetailEnhance);
    };
    popup->confirmCallback = toStarPage;
    popup->addCancelHandler(toStarPage);
    ContentView::askFrom(&screen_, popup);
}
