#include "roster/team/TeamContent.h"

#include <cstdlib>

#include "core/NetManager.h"
#include "core/TextConfigs.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MessageBox.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "roster/UnitKind.h"
#include "roster/team/TeamItem.h"
#include "roster/team/TeamLineup.h"
#include "roster/team/TeamPanel.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

using guide::Phase;

namespace {

constexpr int kDeployItem = 0;
constexpr int kBackItem = 1;
constexpr int kPreviousArrow = 0;

constexpr Point kTeamNamePosition{255, 300};
constexpr Color kTeamNameColor{222, 222, 222};
constexpr Point kRaisedTeamLayer{0, 30};
constexpr Rect kSwipeArea{0, 208, 320, 175};
constexpr int kShortestSwipe = 31;
constexpr int kTapSlop = 5;

constexpr float kSlideSeconds = 0.3f;
constexpr float kEnterSeconds = 0.6f;
constexpr float kSwitchSeconds = 0.5f;

bool inLesson() {
    return guide::inPhase(Phase::kSoldierTeam) || guide::inPhase(Phase::kHeroTeam);
}

void reportIn(Phase phase, int step) {
    if (guide::inPhase(phase)) guide::playStep(step);
}

void reportInLesson(int step) {
    if (inLesson()) guide::playStep(step);
}

void reportToTeamsGuide(int step) {
    if (guide::inFeatureGuide(guide::FeatureGuide::kTeams)) guide::playFeatureStep(step);
}

void pulse(Node* node) {
    node->stopAllActions();
    node->runAction(act::repeatForever(act::sequence(act::fadeIn(1), act::fadeOut(1))));
}

}  // namespace

TeamContent* TeamContent::create() {
    return make<TeamContent>();
}

TeamContent::TeamContent() = default;
TeamContent::~TeamContent() = default;

bool TeamContent::init() {
    if (!ContentView::init("team")) return false;
    removeBackHomeMenu();
    layout_->setLocalZOrder(2);
    layout_->setNode("teamBg", ui::shade({320, 238}));
    layout_->addMenuHandler("deployMenu", kDeployItem, {this, &TeamContent::confirm});
    layout_->addMenuHandler("deployMenu", kBackItem, {this, &TeamContent::cancel});
    layout_->addMenuHandlers("switchTeamMenu", {this, &TeamContent::onSwitchTeamBtnClicked});

    lineup_ = ui::add(this, make<TeamLineup>(this, layout_->node("soldiers")));
    heroPanel_ = ui::add(this, make<TeamPanel>(TeamPanel::kHeroes, Handler{this, &TeamContent::selectHero}), {}, 1);
    soldierPanel_ =
        ui::add(this, make<TeamPanel>(TeamPanel::kSoldiers, Handler{this, &TeamContent::selectSoldier}), {}, 3);
    teamBadge_ = ui::add(this, ui::panel(ui::Panel::kGreen, {55, 20}), kTeamNamePosition, 20);
    teamName_ = ui::add(this, ui::named(ui::label("", 15, kTeamNameColor), "teamName"), kTeamNamePosition, 21);
    setTouchEnabled(true);
    return true;
}

void TeamContent::enter(Node* container) {
    removeFromParent();
    container->addChild(this);
    shownIndex_ = Player::getInstance()->getCurTeamIndex();
    draft_ = {};
    draft_.hero = Player::getInstance()->getActiveHero();
    lineup_->enter(draft_.hero);
    layout_->node("teamLayer")->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, kRaisedTeamLayer)));
    loadRoster();
    updateTeamState();

    const bool canSwitch = teams::canSwitch();
    layout_->setPartVisible("switchTeamMenu", canSwitch);
    teamName_->setVisible(canSwitch);
    teamBadge_->setVisible(canSwitch);
    disableMenus();
    scheduleOnce(&TeamContent::enableMenus, kEnterSeconds);
}

void TeamContent::exit(ContentView* /*next*/) {
    heroesLoaded_.reset();
    soldiersLoaded_.reset();
    lineup_->clear();
    heroPanel_->clear();
    soldierPanel_->clear();
    draft_ = {};
    switchAfterSave_ = false;
    remove();
}

void TeamContent::loadRoster() {
    if (!UnitKind::heroes().isStale()) {
        createHeroPage();
    } else {
        heroesLoaded_ = subscribe(events::kHeroLoaded, {this, &TeamContent::createHeroPage});
        sendCommand(commands::kLoadHero);
    }
    if (!UnitKind::soldiers().isStale()) {
        createSoldierPage();
    } else {
        soldiersLoaded_ = subscribe(events::kSoldierLoaded, {this, &TeamContent::createSoldierPage});
        sendCommand(commands::kLoadSoldier);
    }
}

void TeamContent::createHeroPage() {
    // A roster that had to be loaded first brings the team's hero with it.
    if (!draft_.hero) {
        draft_.hero = TeamDraft::stored(shownIndex_).hero;
        if (draft_.hero) lineup_->replaceHero(draft_.hero);
    }
    heroesLoaded_.reset();
    heroPanel_->open(draft_);
    updateTeamState();
}

void TeamContent::createSoldierPage() {
    soldiersLoaded_.reset();
    draft_.soldiers = TeamDraft::stored(shownIndex_).soldiers;
    lineup_->showSoldiers(draft_);
    soldierPanel_->open(draft_);
    updateTeamState();
}

void TeamContent::updateTeamState() {
    heroPanel_->mark(draft_);
    soldierPanel_->mark(draft_);
    teamName_->setString(TextConfigs::getTeamName(shownIndex_));
    layout_->setText("leadershipText",
                     formatText("%d/%d", draft_.leadership(), Player::getInstance()->getLeadership()));
    layout_->setNumber("powerText", draft_.power());
    pulse(teamName_);
    pulse(teamBadge_);
}

void TeamContent::disableMenus() {
    unschedule(&TeamContent::enableMenus);
    layout_->menu("deployMenu")->setEnabled(false);
    layout_->menu("switchTeamMenu")->setEnabled(false);
}

void TeamContent::enableMenus() {
    layout_->menu("deployMenu")->setEnabled(true);
    layout_->menu("switchTeamMenu")->setEnabled(true);
    reportIn(Phase::kSoldierTeam, guide::team::kSoldierMenusEnabled);
    reportIn(Phase::kHeroTeam, guide::team::kHeroMenusEnabled);
    reportToTeamsGuide(guide::homeGuide::kTeamMenusEnabled);
}

// Choosing units

void TeamContent::selectHero(TeamItem* cell) {
    if (draft_.hasHero(cell->getUnit())) {
        draft_.hero = nullptr;
        lineup_->removeHero();
    } else {
        draft_.hero = dynamic_cast<Hero*>(cell->getUnit());
        lineup_->replaceHero(draft_.hero);
        reportIn(Phase::kHeroTeam, guide::team::kHeroChosen);
    }
    updateTeamState();
}

void TeamContent::selectSoldier(TeamItem* cell) {
    auto* soldier = dynamic_cast<SoldierModel*>(cell->getUnit());
    if (const int place = draft_.placeOf(soldier); place >= 0) {
        removeSoldier(place);
    } else {
        addSoldier(soldier);
    }
    updateTeamState();
}

void TeamContent::addSoldier(SoldierModel* soldier) {
    if (draft_.isFull()) return showTip("tip_soldiers_full");
    if (draft_.hasKind(soldier->getMid())) return showTip("tip_soldier_exists", soldier->getName());
    draft_.soldiers.emplace_back(soldier);
    lineup_->addSoldier(soldier);
    reportIn(Phase::kSoldierTeam, guide::team::kSoldierPutIn);
}

void TeamContent::removeSoldier(int place) {
    if (guide::inPhase(Phase::kSoldierTeam)) {
        guide::setPhaseTarget(soldierPanel_->getList());
        guide::playStep(guide::team::kSoldierTakenOut);
    }
    draft_.soldiers.erase(draft_.soldiers.begin() + place);
    lineup_->removeSoldier(place);
}

bool TeamContent::onTouchBegan(Touch* touch) {
    touchStart_ = convertToNodeSpace(touch->getLocation());
    return true;
}

void TeamContent::onTouchEnded(Touch* touch) {
    if (inLesson()) return;
    const auto dx = static_cast<int>(convertToNodeSpace(touch->getLocation()).x - touchStart_.x);
    if (kSwipeArea.contains(touchStart_) && std::abs(dx) >= kShortestSwipe) {
        if (teams::canSwitch()) requestSwitch(dx > 0 ? teams::kPrevious : teams::kNext);
    } else if (const int place = lineup_->soldierAt(touch->getLocation()); place >= 0 && std::abs(dx) < kTapSlop) {
        removeSoldier(place);
        updateTeamState();
    }
}

// Going to another team

void TeamContent::onSwitchTeamBtnClicked(Node* arrow) {
    requestSwitch(arrow->getTag() == kPreviousArrow ? teams::kPrevious : teams::kNext);
}

void TeamContent::requestSwitch(int direction) {
    switchDirection_ = direction;
    if (!draft_.isChangedFrom(TeamDraft::stored(shownIndex_))) return switchTeam();

    NormalPopup* question = NormalPopup::create(Configs::getText("tip_save_team"), true, true);
    question->setConfirmOption(Configs::getText("option_save_team"));
    question->addConfirmHandler({this, &TeamContent::saveAndSwitchTeam});
    question->setCancelOption(Configs::getText("option_give_up_team"));
    question->addCancelHandler({this, &TeamContent::switchTeam});
    ask(question);
}

void TeamContent::saveAndSwitchTeam() {
    switchAfterSave_ = true;
    confirm();
}

void TeamContent::switchTeam() {
    disableMenus();
    scheduleOnce(&TeamContent::enableMenus, kSwitchSeconds);
    shownIndex_ = teams::neighbour(shownIndex_, switchDirection_);
    draft_ = TeamDraft::stored(shownIndex_);
    lineup_->slideTo(draft_, switchDirection_);
    if (draft_.hero) heroPanel_->scrollTo(draft_.hero);
    soldierPanel_->arrange(draft_);
    reportToTeamsGuide(guide::homeGuide::kTeamSwitched);
    updateTeamState();
}

// Saving and leaving

bool TeamContent::showsCurrentTeam() const {
    return shownIndex_ == Player::getInstance()->getCurTeamIndex();
}

void TeamContent::confirm() {
    if (const char* refusal = draft_.saveRefusal(showsCurrentTeam())) return showTip(refusal);

    const Player* player = Player::getInstance();
    std::vector<int64_t> soldierIds;
    for (const auto& soldier : draft_.soldiers) soldierIds.push_back(soldier->getId());
    soldierIds.resize(TeamSlot::kSoldiers);
    onReply(commands::kSaveTeam, this, &TeamContent::onSaveTeam);
    sendCommand(commands::kSaveTeam, player->getTeamId(shownIndex_),
                showsCurrentTeam() ? draft_.power() : player->getPower(), draft_.hero ? draft_.hero->getId() : 0,
                joinValues(soldierIds, ","));
    saving_.emplace(shownIndex_, draft_);
}

void TeamContent::onSaveTeam(const Reply& reply) {
    stopReplies(commands::kSaveTeam, this);
    const auto saved = std::exchange(saving_, std::nullopt);
    if (inLesson() && !reply.succeeded(1)) {
        if (!reply.timedOut()) return guide::abandon("tip_save_team_guide_fail");
        NetManager::handleErrorMessage(Reply::kNetworkFailure);
        return;
    }
    // No code names a refusal, so the server may hold the new team: the teams are asked for again.
    if (outcome::settleUnknown(reply.code(1), {}, Stake::kTeams)) return;

    reportInLesson(guide::team::kSaved);
    if (saved) account::updateTeam(saved->first, saved->second.hero, saved->second.soldierArray());
    showTip("tip_save_team_success");
    if (std::exchange(switchAfterSave_, false)) switchTeam();
}

void TeamContent::cancel() {
    disableMenus();
    // The home page shows the current team, so the editor goes back to that one first.
    if (!showsCurrentTeam()) {
        switchDirection_ = teams::directionTo(shownIndex_, Player::getInstance()->getCurTeamIndex());
        switchTeam();
        runAction(act::after(kSwitchSeconds, {this, &TeamContent::cancel}));
        return;
    }
    heroPanel_->slideOut();
    soldierPanel_->slideOut();
    layout_->node("teamLayer")->runAction(act::easeExponentialIn(act::moveTo(kSlideSeconds, {0, 0})));
    lineup_->leave();
    scheduleOnce(&TeamContent::backHome, kSlideSeconds);
}

void TeamContent::backHome() {
    ContentView::backHome();
    reportInLesson(guide::team::kBackHome);
}
