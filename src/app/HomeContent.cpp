#include "app/HomeContent.h"

#include "app/ActIcon.h"
#include "app/home/HeroBubble.h"
#include "app/home/RaceAmbience.h"
#include "core/Configs.h"
#include "core/Events.h"
#include "core/NetManager.h"
#include "engine/events/Event.h"
#include "engine/render/LayerColor.h"
#include "engine/values/Values.h"
#include "model/Player.h"
#include "model/RosterManager.h"
#include "model/notices/ActivitiesManager.h"
#include "model/notices/NewSignManager.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "roster/UnitKind.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/layout/VLUIView.h"

namespace {

constexpr float kMessageInterval = 5;
constexpr char kPlainBackground[] = "ui_general_full_screen_bg-h.jpg";
constexpr char kUnknownPower[] = "--";

bool hasReached(const char* levelKey) {
    return Player::getInstance()->getLevel() >= configs()->getSystemConfig(levelKey);
}

SoldierModel* activeSoldier(int slot) {
    const Array* soldiers = Player::getInstance()->getActiveSoliders();
    return soldiers ? soldiers->at<SoldierModel>(slot) : nullptr;
}

bool isTeamOfOneRace() {
    const Hero* hero = Player::getInstance()->getActiveHero();
    for (int slot = 0; slot < TeamSlot::kSoldiers; ++slot) {
        if (!hero || !activeSoldier(slot) || activeSoldier(slot)->getRace() != hero->getRace()) return false;
    }
    return true;
}

}  // namespace

bool HomeContent::init() {
    ContentView::init("home");
    removeBackHomeMenu();
    bubble_ = make<HeroBubble>();
    actIconLayer_ = ui::add(this, Layer::create(), {}, 10);
    fillLayout();
    bindButtons();

    // The page shows a roster that came before the screens that asked for it hear of it.
    listenAlways(events::kHeroLoaded, &HomeContent::check, 0);
    listenAlways(events::kSoldierLoaded, &HomeContent::resetSoldiers, 0);
    listenAlways(events::kUpdatePlayer, &HomeContent::updatePlayer);
    // The account load brings the gear after the roster, and worn gear counts in the power.
    listenAlways(events::kGearsLoaded, &HomeContent::updatePlayer);
    listenAlways(events::kChooseSoldiers, &HomeContent::check);
    listenAlways(events::kChooseHero, &HomeContent::check);
    listenForBadges();
    return true;
}

void HomeContent::fillLayout() {
    layout_->setNode("powerbg", ui::panel(ui::Panel::kAlpha, {83, 20}));
    layout_->setNode("teamTitleBg", ui::halfSprite("ui_general_title_bg_normal-h.png"));
    layout_->setNode("teamBg", LayerColor::create({0, 0, 0, 127}, {320, 238}));
    layout_->setPartVisible("actTip", false);
}

void HomeContent::listenForBadges() {
    listenAlways(events::kUpdateHeroMsgStatus, [this](Event* event) { bubble_->setStatus(event->getInteger()); });
    listenAlways(events::kLoadActNum, [this](Event* event) {
        layout_->setPartVisible("actTip", event->getInteger() >= 1 && !guide::guiding);
    });
    for (int type = 0; type < kNewSignTypeCount; ++type) {
        listenAlways(NewSignManager::getInstance()->getEventTypeNameByTypeID(type),
                     [this, type](Event* event) { showBadge(type, event->getFlag()); });
    }
}

void HomeContent::showBadge(int type, bool show) {
    const auto mark = [show](Node* button) {
        NewSignManager::getInstance()->setCircleButtonType();
        NewSignManager::getInstance()->updateNewSign(button, show);
    };
    switch (type) {
        case kMailSign: return mark(layout_->getNode("mailButton"));
        case kMissionSign: return mark(layout_->getNode("missionButton"));
        case kDailyTaskSign: return mark(layout_->getNode("taskButton"));
        case kFreeSummonSign: return mark(layout_->getNode("shopBtn"));
        case kGearMergeSign:
            if (hasReached("function_gear_level")) mark(layout_->getNode("bagBtn"));
            return;
        case kSoulMergeSign: mark(handbookButton_); break;
        default:
            if (!hasReached("function_friends_level")) return;
            mark(friendButton_);
    }
    // Those last two are folded away behind this one.
    mark(layout_->getNode("optionsShowBtn"));
}

void HomeContent::enter(Node* container) {
    ContentView::enter(container);
    setPositionX(-winSize().width);
    check();

    NetManager* network = NetManager::sharedNetManager();
    network->isSilent = true;
    ActivitiesManager::getInstance()->loadAllAct();
    network->isSilent = false;
    showActIcon();
    RosterManager::getInstance()->loadTeams();
}

// A roster that came cut, or that a command of unknown outcome may have changed, is asked for again here too: this
// page shows the team and its power first of all. The tutorial's own summons never reach the server, so while it runs
// the roster that the player holds is the one to show.
void HomeContent::reloadStaleRoster() {
    if (guide::guiding) return;
    if (UnitKind::heroes().isStale()) sendSilently(commands::kLoadHero);
    if (UnitKind::soldiers().isStale()) sendSilently(commands::kLoadSoldier);
}

bool HomeContent::rosterKnown() {
    return guide::guiding || (!UnitKind::heroes().isStale() && !UnitKind::soldiers().isStale());
}

void HomeContent::onEnter() {
    ContentView::onEnter();
    // The account load brings the roster after the account, which builds this page: only now is it known whole.
    reloadStaleRoster();
    updatePlayer();
    NewSignManager::getInstance()->update();
    layout_->setPartVisible("missionButton", true);
    layout_->setPartVisible("mailButton", !guide::guiding);
    layout_->setPartVisible("actButton", !guide::guiding);

    using enum guide::FeatureGuide;
    for (const guide::FeatureGuide feature : {kEnhance, kSkillEnhance, kTeams, kGear, kPvp}) {
        if (guide::inFeatureGuide(feature)) guide::playFeatureStep(guide::homeGuide::kHomeEntered);
    }
    if (guide::inPhase(guide::Phase::kMissions)) guide::playStep(guide::missions::kHomeEntered);

    hideExtraOptionsBar();
    bubble_->msgTimer();
    schedule("messages", {bubble_.get(), &HeroBubble::msgTimer}, kMessageInterval);
}

void HomeContent::onExit() {
    removeChildByName("guideclick");
    ContentView::onExit();
    unscheduleAll();
}

void HomeContent::check() {
    raceBonus_ = isTeamOfOneRace();
    resetHero();
    resetSoldiers();
}

void HomeContent::resetHero() {
    const Hero* hero = Player::getInstance()->getActiveHero();
    if (!hero) {
        // Until the team's hero is known, the page still has a background of its own.
        if (!hasBackground_) setBackground(ui::halfSprite(kPlainBackground));
        return;
    }
    Sprite* portrait = hero->getPortrait(false, false, raceBonus_);
    portrait->addChild(bubble_, 5000);
    bubble_->updateVisibility();
    layout_->setNode("heroPortrait", portrait);

    if (Sprite* background = Sprite::create(formatText("race_bg_%d.jpg", hero->getRace()))) {
        setBackground(background);
        RaceAmbience::addRaceEffect(background, hero->getRace());
    }
    if (ambience_) ambience_->removeFromParent();
    ambience_ = ui::add(this, make<RaceAmbience>(hero->getRace()), {}, 200);
}

void HomeContent::setBackground(Node* background) {
    layout_->setNode("background", background);
    background->setLocalZOrder(-1);
    hasBackground_ = true;
}

void HomeContent::resetSoldiers() {
    for (int slot = 0; slot < TeamSlot::kSoldiers && activeSoldier(slot); ++slot) {
        layout_->setNode(formatText("soldierPortrait%d", slot),
                         activeSoldier(slot)->getPortrait(true, false, raceBonus_));
    }
    updatePlayer();
}

// Until the roster is whole again, no power is shown rather than that of a part of the team.
void HomeContent::updatePlayer() {
    if (!rosterKnown()) return layout_->setText("power", kUnknownPower);
    layout_->setNumber("power", Player::getInstance()->getPower());
}

void HomeContent::pushIcon(const std::string& luaFile, const std::string& luaFunc, const std::string& key) {
    if (std::ranges::any_of(actIcons_, [&](const ActIcon* icon) { return icon->getKey() == key; })) return;
    actIcons_.emplace_back(ActIcon::create(luaFile, luaFunc, key));
    showActIcon();
}

void HomeContent::showActIcon() {
    actIconLayer_->removeAllChildren();
    // A copy, because a script may register another icon while it is being asked.
    for (const RefPtr<ActIcon>& icon : std::vector(actIcons_)) {
        if (!icon->show()) continue;
        ui::add(actIconLayer_, icon.get(), {240, 285});
        return;
    }
}
