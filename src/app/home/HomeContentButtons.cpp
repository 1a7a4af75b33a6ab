// Where the home page's buttons lead, and which of them the tutorial allows.

#include "app/HomeContent.h"
#include "app/MainScene.h"
#include "core/Configs.h"
#include "core/Events.h"
#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/values/Values.h"
#include "features/activities/ActivitiesLayer.h"
#include "features/tasks/DailyAttendancePopup.h"
#include "features/tasks/DailyTaskPopup.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/layout/VLUIView.h"
#include "ui/popup/PopupManager.h"

using guide::FeatureGuide;
using guide::Phase;

namespace {

// handleFunctions compares these with the tags of the tapped buttons, so a new order here would
// change where each button leads.
enum FunctionTag { kMailTag, kActivitiesTag, kMissionsTag, kDailyTasksTag, kAttendanceTag };
/// The other bottom tabs are tagged with the CVIEW that they open.
enum TabTag { kBagTab = 4, kFoldOutTab, kFoldInTab };

constexpr int kOptionsMenuTag = 171;
constexpr float kSlideSeconds = 0.3f;
constexpr Point kBottomAway{0, -60};
// The three resting places differ only in y: folding out slides from 50 to 220, folding in from
// 220 to 15.
constexpr Point kBarAtRest{320, 50};
constexpr Point kBarFoldedOut{320, 220};
constexpr Point kBarFoldedIn{320, 15};

void pushContent(int view) {
    dispatch(events::kPushContent, view);
}

}  // namespace

// Needs layout_ to be loaded, since the options bar and the deploy button are put into it and the
// menus are found in it by name. The handlers that take a Node tell its buttons apart by tag.
void HomeContent::bindButtons() {
    buildOptionsBar();
    layout_->setNode("deployBtn", ui::menuItem("ui_general_button_yellow0.png", "ui_general_button_yellow1.png",
                                               {this, &HomeContent::deploy}));
    layout_->addMenuHandlers("functionMenu", {this, &HomeContent::handleFunctions});
    layout_->addMenuHandlers("heroMenu", {this, &HomeContent::showHeroDetail});
    layout_->addMenuHandlers("soldierMenu", {this, &HomeContent::showSoldierDetail});
    layout_->addMenuHandlers("bottomTabs", {this, &HomeContent::showContentView});
    layout_->addMenuHandlers("bagMenu", {this, &HomeContent::bagMenuHandler});
}

void HomeContent::buildOptionsBar() {
    optionsBar_ = ui::add(layout_, Node::create(), kBarAtRest, anchor::kTopRight, 29);
    optionsBar_->setContentSize({53, 180});

    // This item skips openFromOptionsBar, so it still works during the friends guide, and the bar
    // stays folded out behind the new content.
    MenuItem* friends = ui::imageItem("ui_circle_button_friend", [] { pushContent(kViewFriends); });
    MenuItem* handbook = ui::imageItem("ui_circle_button_handbook", [this] { openFromOptionsBar(kViewIllustration); });
    MenuItem* system = ui::imageItem("ui_circle_button_system", [this] { openFromOptionsBar(kViewOptions); });
    friendButton_ = friends;
    handbookButton_ = handbook;

    ui::add(optionsBar_, LayerColor::create({0, 0, 0, 166}, {optionsBar_->getWidth(), 200}));
    Menu* menu = ui::add(optionsBar_, Menu::create(friends, handbook, system), {26.5, 115});
    menu->setTag(kOptionsMenuTag);
    menu->alignItemsVertically(-8.5f);
}

// Exactly one of the two fold buttons shows afterwards: the show button once the bar is hidden,
// the hide button once it is out.
void HomeContent::toggleExtraOptionsBar(bool hide) {
    if (guide::inFeatureGuide(FeatureGuide::kFriends)) {
        guide::playFeatureStep(guide::friendsGuide::kExtraOptionsToggled);
    }
    layout_->setPartVisible("optionsHideBtn", !hide);
    layout_->setPartVisible("optionsShowBtn", hide);
    // A slide still under way would go on moving the bar against the new one, so it is stopped
    // before the bar is put at its starting place.
    optionsBar_->stopAllActions();
    optionsBar_->setPosition(hide ? kBarFoldedOut : kBarAtRest);
    optionsBar_->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, hide ? kBarFoldedIn : kBarFoldedOut)));
}

// Puts the bar at rest without a slide and offers the show button, which is the state that folding
// out starts from.
void HomeContent::hideExtraOptionsBar() {
    layout_->setPartVisible("optionsHideBtn", false);
    layout_->setPartVisible("optionsShowBtn", true);
    optionsBar_->setPosition(kBarAtRest);
}

// During the friends guide the handbook and system buttons do nothing, so the player cannot leave
// the guided path through them.
void HomeContent::openFromOptionsBar(CVIEW view) {
    if (guide::inFeatureGuide(FeatureGuide::kFriends)) return;
    pushContent(view);
    toggleExtraOptionsBar(true);
}

void HomeContent::handleFunctions(Node* button) {
    // In the missions phase of the tutorial a tap on another button is dropped.
    if (guide::inPhase(Phase::kMissions) && button->getTag() != kMissionsTag) return;
    switch (button->getTag()) {
        case kMailTag: return pushContent(kViewMail);
        case kActivitiesTag: return showActivities();
        case kMissionsTag: return pushContent(kViewMissions);
        case kDailyTasksTag: return ContentPopupManager::getInstance()->push(DailyTaskPopup::create());
        case kAttendanceTag: {
            const int month = configs()->getSystemConfig("daily_attendance_month");
            const std::string title = Configs::getText("ui_daily_attendance_title", month);
            return ContentPopupManager::getInstance()->push(DailyAttendancePopup::create(title));
        }
        default: return;
    }
}

void HomeContent::showActivities(int index) {
    ActivitiesLayer* activities = ActivitiesLayer::create();
    // A negative index opens the layer without selecting an act.
    if (index >= 0) activities->showActs(index);
    addChild(activities, 313);
}

void HomeContent::showHeroDetail() {
    dispatch(events::kShowHeroDetail, Player::getInstance()->getActiveHero());
    if (guide::inPhase(Phase::kHeroSacrifice)) guide::playStep(guide::heroSacrifice::kDetailOpened);
    // The three feature guides share the step of opening the hero, so whichever of them is running
    // moves on here.
    for (const FeatureGuide feature : {FeatureGuide::kEnhance, FeatureGuide::kSkillEnhance, FeatureGuide::kGear}) {
        if (guide::inFeatureGuide(feature)) guide::playFeatureStep(guide::homeGuide::kHeroOpened);
    }
}

// The button's tag is the soldier's index in the active list. In the sacrifice phase only slot 0
// reacts, and the guide's step is played before the soldier is looked up.
void HomeContent::showSoldierDetail(Node* button) {
    const int slot = button->getTag();
    if (guide::inPhase(Phase::kSoldierSacrifice)) {
        if (slot != 0) return;
        guide::playStep(guide::soldierSacrifice::kDetailOpened);
    }
    const Array* soldiers = Player::getInstance()->getActiveSoliders();
    // A missing list or an empty slot sends no event.
    if (auto* soldier = soldiers ? soldiers->at<SoldierModel>(slot) : nullptr)
        dispatch(events::kShowSoldierDetail, soldier);
}

// The tutorial comes first: while it is guiding, only one tab is let through, the shop in the two
// summoning phases and the dungeon otherwise. The fold tabs are tried only outside it, and they
// return before the friends guide's check, so that guide can still fold the bar out to reach the
// friends button.
void HomeContent::showContentView(Node* tab) {
    const int tag = tab->getTag();
    if (guide::guiding) {
        const bool summoning = guide::phase == Phase::kSparkSummon || guide::phase == Phase::kDiamondSummon;
        if (tag != (summoning ? kViewShop : kViewDungeon)) return;
    } else if (tag == kFoldOutTab || tag == kFoldInTab) {
        return toggleExtraOptionsBar(tag == kFoldInTab);
    }
    if (guide::inFeatureGuide(FeatureGuide::kFriends) && tag != kViewFriends) return;
    // The bag tab's tag, 4, is its own and no CVIEW to open, so it is translated; other tags are
    // passed on as they are.
    pushContent(tag == kBagTab ? kViewGear : tag);
}

void HomeContent::bagMenuHandler(Node* button) {
    constexpr std::array kViews{kViewGear, kViewMaterial, kViewConsumables};
    // The cast turns a negative tag into a huge number, so the one comparison rejects tags below 0
    // as well as those from 3 up.
    if (const auto tag = static_cast<size_t>(button->getTag()); tag < kViews.size()) pushContent(kViews[tag]);
}

void HomeContent::deploy() {
    // The notification stays scheduled for the 0.3 seconds of the slide, so a second tap in that
    // time does not open the team view twice.
    if (isScheduled(&HomeContent::postDeployNotification)) return;
    if (guide::guiding) guide::hidePhaseStep();
    if (guide::featureGuiding) guide::hideFeatureStep();

    MainScene::getInstance()->hideNewsBar();
    MainScene::getInstance()->hideStatusBar(true);
    layout_->node("bottom")->runAction(act::easeExponentialIn(act::moveTo(kSlideSeconds, kBottomAway)));
    // The delay equals the length of the slide, so the team view is asked for as the bottom
    // buttons arrive out of sight.
    scheduleOnce(&HomeContent::postDeployNotification, kSlideSeconds);
}

void HomeContent::postDeployNotification() {
    pushContent(kViewTeam);
}

// Reverses the slide in deploy: the buttons start 60 points below their place and return to the
// origin.
void HomeContent::showBottomButtons() {
    Node* bottom = layout_->node("bottom");
    bottom->setPosition(kBottomAway);
    bottom->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, {})));
}
