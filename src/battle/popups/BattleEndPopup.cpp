/*
 * Presents a finished battle or sweep: `setData` reads the reply, books it into the account and
 * fills the page, and entering the screen reveals it. From then on `updateData` schedules itself
 * until the count-up is done, and a touch jumps to the end. A pending level-up then replaces the
 * page, and leaving that may announce a feature. Closing runs `closeHandler`, which may put a
 * friend request to the player before the battle is told to close. The four flags at the end of
 * the class decide what a touch does at each point.
 */
#include "battle/popups/BattleEndPopup.h"

#include <set>

#include "battle/popups/FuncUnlockPopup.h"
#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/TextConfigs.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/Session.h"
#include "model/bag/Item.h"
#include "model/bag/Reward.h"
#include "model/progress/StageRecordManager.h"
#include "model/replies/BattleEndReply.h"
#include "model/units/Hero.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/ContentView.h"
#include "ui/screens/HomeScene.h"

namespace {

// These are matched against the tags of the buttons in "loseMenu", so their order has to agree
// with the layout.
enum LoseButton { kSummonButton, kGearButton, kHeroButton, kSoldierButton };

constexpr int kRewardColumns = 3;
constexpr int kRewardRows = 4;
constexpr char kArmLevelUpTimer[] = "armLevelUp";

/// The features that a level-up can unlock, with their guides. Those without a setting never unlock by level.
struct Feature {
    const char* name;
    const char* levelSetting;
    guide::FeatureGuide guide;
};
using guide::FeatureGuide;
// `checkFuncLevel` returns an index into this table and `showFunc` takes one. The order matters
// when two features share a level: the earlier one is announced.
constexpr std::array<Feature, 10> kFeatures{{
    {"mission", nullptr, FeatureGuide::kMissions},
    {"friends", "function_friends_level", FeatureGuide::kFriends},
    {"elite", "function_elite_level", FeatureGuide::kElite},
    {"enhance", nullptr, FeatureGuide::kEnhance},
    {"skillenhance", "function_skill_enhance_level", FeatureGuide::kSkillEnhance},
    {"special", "function_special_chapter_level", FeatureGuide::kSpecial},
    {"multiteam", "function_multiteam_level", FeatureGuide::kTeams},
    {"gear", "function_gear_level", FeatureGuide::kGear},
    {"pvp", "function_pvp_level", FeatureGuide::kPvp},
    {"trial", "function_trial_level", FeatureGuide::kTrial},
}};

// The popup is returned after it has been presented, so that a caller can still add a cancel
// handler.
FuncUnlockPopup* announceFeature(const char* name, std::function<void()> onConfirm) {
    FuncUnlockPopup* popup = FuncUnlockPopup::create(name);
    popup->setNoClose();
    popup->confirmCallback = std::move(onConfirm);
    popup->present();
    return popup;
}

void announceMissions() {
    announceFeature("mission", [] { guide::playStep(guide::missions::kAnnounced); });
}

/// The assistants that the account has sent a friend request to in this run. A player who declined is asked again
/// after the next battle with that assistant.
struct RequestedFriends : Ref {
    std::set<std::string> uids;
};

std::set<std::string>& requestedFriends() {
    return Session::current().kept<RequestedFriends>()->uids;
}

int gearLevel() {
    return configs()->getSystemConfig("function_gear_level");
}

Sprite* diamondIcon(const struct_gain& gain) {
    Sprite* icon = Item::create(kItemDiamond, gain.mid, gain.count)->getAvatar();
    ui::add(icon, ui::number(gain.count, 12, {96, 255, 0}), {45, 4}, Point{0.9, 0}, 1);
    return icon;
}

PageViewItem* createRewardCell(const struct_gain& gain) {
    const Reward reward = gain.reward();
    PageViewItem* cell = PageViewItem::create();
    ui::add(cell, gain.kind == kItemDiamond ? diamondIcon(gain) : reward.icon(), {29, 29}, anchor::kCenter);
    cell->setTipWithTitle(reward.nameLabel(12), reward.description(), {160, 36});
    return cell;
}

/// The star slams into its place from the middle of the screen, and bursts there.
void playStarAnim(Node* star) {
    constexpr float kFall = 0.2f;
    // The stars fall in turn: tag 0 starts at once, tag 2 after 0.4 seconds, about when tag 1
    // lands.
    const float delay = static_cast<float>(star->getTag()) * kFall;
    // The place from the layout is read before the star is moved away, because the fall has to end
    // there.
    const Point place = star->getPosition();
    star->setOpacity(0);
    star->setScale(10);
    star->setPosition(star->getParent()->convertToNodeSpace(ui::windowCentre()));
    star->runAction(act::sequence(act::delay(delay), act::fadeIn(0.01f),
                                  act::spawn(act::scaleTo(kFall, 1), act::moveTo(kFall, place))));

    SpriteFrameCache::getInstance()->addSheet("anim_battle_result_star.plist");
    Sprite* burst = ui::addCentred(star, Sprite::create());
    burst->setOpacity(0);
    burst->runAction(
        act::sequence(act::delay(delay + kFall),
                      act::spawn(act::fadeIn(0.01f), act::animate(Utils::createAnimation("anim_battle_result_star"))),
                      act::removeSelf()));
}

}  // namespace

BattleEndPopup* BattleEndPopup::create() {
    return make<BattleEndPopup>();
}

bool BattleEndPopup::init() {
    // The layout is built here but joins the popup only in `show`, so that a story can be told
    // before the result is seen.
    layout_ = ui::at(VLUIView::load("template_battle_end.plist"), ui::designOrigin());
    size_ = layout_->node("bg")->getContentSize();

    rewards_ = ui::add(layout_->node("rewardsLayer"), PageView::create({178, 100}, {55, 55}), {23, 48});
    rewards_->setColumns(kRewardColumns);
    rewards_->setRows(kRewardRows);
    rewards_->setItemSpacing({3, 2});
    rewards_->hidePageNum();
    rewards_->hideScrollBar();
    rewards_->setWithAnimation(false);

    layout_->setText("bandTitle", Configs::getText("ui_battleend_gain_title"));
    layout_->addMenuHandlers("closeBtn", {this, &BattleEndPopup::buttonClose});
    layout_->addMenuHandlers("confirmMenu", {this, &BattleEndPopup::buttonClose});
    layout_->addMenuHandlers("loseMenu", {this, &BattleEndPopup::onLoseBtnClicked});
    // This changes the look alone; `onLoseBtnClicked` checks the level again when the button is
    // tapped.
    if (Player::getInstance()->getLevel() < gearLevel()) TextureUtils::enableGrayscale(layout_->node("upgradeGearBtn"));

    onClose({this, &BattleEndPopup::closeHandler});
    listenAlways(events::kGuideBattleendClose, &BattleEndPopup::guideQuit);
    return true;
}

// The data

bool BattleEndPopup::setData(Dictionary* result, const std::vector<struct_gain>& gains) {
    const BattleEndReply reply = BattleEndReply::read(result->array("ret"));
    if (reply.code != Reply::kSuccess) return false;
    won_ = result->integer("result") == 1;
    dungeonType_ = result->integer("dungeonType");
    chapter_ = result->integer("chapter");
    stage_ = result->integer("stage");
    stars_ = result->integer("star");
    assistUid_ = result->text("assistUid");
    assistNickname_ = result->text("assistNickname");
    secretMerchant_ = !guide::guiding && reply.merchant;

    const ConfigRow* row = configs()->getStage(dungeonType_, chapter_, stage_);
    // An elite stage is named after the stage in its "normal" column. Without a table row the
    // stage's own number is used.
    const int namesake = row && dungeonType_ == kDungeonElite ? row->integer("normal") : stage_;
    layout_->setText("stageName", TextConfigs::getDungeonStageName(dungeonType_, chapter_, namesake));
    // This must be taken before `applyReply` updates the account. The count-up, the level-up panel
    // and `checkFuncLevel` all start from it.
    before_ = PlayerLimits::current();
    // The stage's cost comes off the old energy: with 30 held and a cost of 6, the level-up panel
    // is given 24.
    if (row) before_.energy -= row->integer("energy");

    if (won_ && !sweep_) StageRecordManager::getInstance()->clearStage(dungeonType_, chapter_, stage_, 1);
    applyReply(reply, gains);
    if (won_) fillRewards(gains);
    // Draws the starting figures, since the ticks begin only in `show`.
    showCount();
    return true;
}

void BattleEndPopup::applyReply(const BattleEndReply& reply, const std::vector<struct_gain>& gains) {
    Player* player = Player::getInstance();
    // Experience and gold are read from the player before `takeBattleResult` brings in the new
    // totals; afterwards there would be no difference left to count.
    counter_.start({.level = before_.level, .exp = player->getExp(), .gold = player->getGold()},
                   {.level = reply.level, .exp = reply.exp, .gold = reply.gold});
    levelUpPending_ = reply.level > before_.level;

    // The account takes the server's totals and what was found now: the count-up only draws them.
    std::vector<Reward> found;
    found.reserve(gains.size());
    for (const struct_gain& gain : gains) found.push_back(gain.reward());
    account::takeBattleResult(reply.result(), won_, found);
    if (won_) {
        // Moves the recovery time from the scale of `getSystemTime` to that of `Clock`: with a
        // clock of 1000, a system time of 940 and a recovery at 900, 960 is stored.
        HomeScene::get()->setLastRecoverTime(Clock::now() - Utils::getSystemTime() + reply.lastRecovery);
    }
    HomeScene::get()->updatePlayer();
}

void BattleEndPopup::fillRewards(const std::vector<struct_gain>& gains) {
    // Blank cells complete the last row: 4 rewards get 2 blanks, and an empty list gets none.
    Array* cells = Array::create();
    for (const struct_gain& gain : gains) cells->add(createRewardCell(gain));
    while (cells->count() % kRewardColumns != 0) cells->add(PageViewItem::create());
    rewards_->setItems(cells);
    rewards_->show(0);
}

// Showing and counting

void BattleEndPopup::onEnter() {
    ContentPopup::onEnter();
    countingDone_ = false;
    show();
}

void BattleEndPopup::show() {
    // Both `onEnter` and the end of a story lead here. While a story is starting `revealed_` stays
    // false, so the later call can still reveal the page; once it is set, further calls do
    // nothing.
    if (revealed_ || tellStory()) return;
    revealed_ = true;
    addChild(layout_);
    layout_->setPartVisible("winLayer", won_);
    layout_->setPartVisible("loseLayer", !won_);
    showStars();
    // After a moment a second chain of ticks doubles the pace.
    updateData();
    runAction(act::after(0.3f, {this, &BattleEndPopup::updateData}));
}

void BattleEndPopup::showGoOn() {
    if (guide::atStep(guide::Phase::kThirdStage, guide::thirdStage::kBossSkillHalf)) {
        guide::playStep(guide::thirdStage::kVictory);
    }
}

// True means that a story has started and `show` has to wait. A sweep, a loss, another kind of
// dungeon or a story already recorded gives false.
bool BattleEndPopup::tellStory() {
    if (sweep_ || !won_ || dungeonType_ != kDungeonNormal ||
        guide::checkStageRecorded(chapter_, stage_, guide::kStoryAfterWin)) {
        return false;
    }
    return guide::tellStoryAfterWin(chapter_, stage_, this);
}

void BattleEndPopup::showStars() {
    for (Node* star : layout_->node("starLayer")->getChildren()) {
        // Tags count from 0, so 2 stars show tags 0 and 1.
        star->setVisible(star->getTag() < stars_);
        if (star->isVisible() && !sweep_) playStarAnim(star);
    }
}

// One tick: it advances the counter, draws it and books the next tick until the counter is done.
// With a level-up pending `countingDone_` stays false, so the panel waits for a touch instead of
// opening by itself.
void BattleEndPopup::updateData() {
    counter_.step();
    showCount();
    if (!counter_.isDone()) {
        runAction(act::after(0.02f, {this, &BattleEndPopup::updateData}));
        return;
    }
    // The account was announced whole when the result came; the count-up changes nothing of it.
    if (!levelUpPending_) countingDone_ = true;
}

void BattleEndPopup::showCount() {
    layout_->setNumber("gainGold", counter_.getGoldShown());
    layout_->setNumber("gainExp", counter_.getExpShown());
    layout_->setNumber("levelText", counter_.getLevelShown());
    // A full amount of zero is raised to 1 to avoid dividing by it. 30 of 120 scales the bar to
    // 0.25, and 130 of 120 is held at 1.
    const float share =
        static_cast<float>(counter_.getBarExp()) / static_cast<float>(std::max(counter_.getBarFullExp(), 1));
    layout_->node("expBar")->setScaleX(std::min(share, 1.0f));
}

void BattleEndPopup::onTouchEnded(Touch*) {
    if (!revealed_) return;
    // During the count a single touch both finishes it and opens a pending level-up. Afterwards a
    // touch matters only while the level-up panel is armed.
    if (!countingDone_) {
        counter_.finish();
        // This tick draws the final figures and, if no level-up is pending, sets `countingDone_`.
        updateData();
        if (levelUpPending_) showLevelUp();
    } else if (levelUpShowing_) {
        closelevelup();
    }
}

// The level-up

void BattleEndPopup::showLevelUp() {
    // Clearing this keeps the panel from being opened twice. `updateData` held `countingDone_`
    // back because of it, so that is set here.
    levelUpPending_ = false;
    countingDone_ = true;
    layout_->removeFromParent();
    // For 0.3 seconds a touch on the popup does nothing, so that quick tapping through the count
    // does not dismiss the panel unseen.
    scheduleOnce(
        kArmLevelUpTimer, [this] { levelUpShowing_ = true; }, 0.3f);
    addChild(createLevelUpPanel(before_, PlayerLimits::current(), {this, &BattleEndPopup::closelevelup}));
    AudioUtils::playEffect("battle_end_levelup.mp3");
}

void BattleEndPopup::closelevelup() {
    // The panel's own handler can come here before the timer has fired, which would then set
    // `levelUpShowing_` again after it was cleared.
    unschedule(kArmLevelUpTimer);
    levelUpShowing_ = false;
    if (guide::inPhase(guide::Phase::kMissions)) return announceMissions();
    const int feature = guide::guiding ? kNoFeature : checkFuncLevel();
    if (feature == kNoFeature) return close();
    // Confirming starts the feature's guide and leaves the closing to others; cancelling closes
    // this popup.
    announceFeature(kFeatures[static_cast<size_t>(feature)].name, [feature] {
        showFunc(feature);
    })->addCancelHandler({this, &BattleEndPopup::close});
}

// Picks the feature with the highest level above the old one and not above the new one. Going from
// 9 to 12 with settings of 10, 12 and 15 gives the one at 12. A feature without a setting counts
// as level 0 and is passed over.
int BattleEndPopup::checkFuncLevel() const {
    int found = kNoFeature;
    int highest = before_.level;
    for (size_t i = 0; i < kFeatures.size(); ++i) {
        const int level = kFeatures[i].levelSetting ? configs()->getSystemConfig(kFeatures[i].levelSetting) : 0;
        if (level <= highest || level > Player::getInstance()->getLevel()) continue;
        highest = level;
        found = static_cast<int>(i);
    }
    return found;
}

// The index must lie within the table: kNoFeature would turn into a huge unsigned number, so
// callers have to rule it out first.
void BattleEndPopup::showFunc(int index) {
    guide::showFeatureGuide(kFeatures[static_cast<size_t>(index)].guide);
}

// Leaving

void BattleEndPopup::buttonClose() {
    // A press during the count acts as a touch, so it skips ahead and a pending level-up is still
    // shown.
    if (!countingDone_) {
        onTouchEnded(nullptr);
    } else if (guide::inPhase(guide::Phase::kMissions)) {
        announceMissions();
    } else {
        close();
    }
}

void BattleEndPopup::onLoseBtnClicked(Node* button) {
    const Player* player = Player::getInstance();
    switch (button->getTag()) {
        case kSummonButton: HomeScene::get()->pushContent(kViewShop); break;
        case kGearButton:
            // This is the one branch that returns early, so the result stays open behind the tip.
            if (player->getLevel() < gearLevel()) return showTip("tip_gear_unlock_level", gearLevel());
            HomeScene::get()->pushContent(kViewGear);
            break;
        case kHeroButton: dispatch(events::kShowHeroDetail, player->getActiveHero()); break;
        case kSoldierButton:
            if (const Array* soldiers = player->getActiveSoliders())
                dispatch(events::kShowSoldierDetail, soldiers->at(0));
            break;
        default: break;
    }
    close();
}

void BattleEndPopup::closeHandler() {
    // Without an assistant, or when this one has already been sent a request, there is nothing to
    // ask.
    if (!assistUid_.empty() && !requestedFriends().contains(assistUid_)) {
        askToBefriend();
    } else {
        leave();
    }
}

void BattleEndPopup::askToBefriend() {
    NormalPopup* question =
        NormalPopup::create(Configs::getText("tip_send_battleend_friend_request", assistNickname_), true, true);
    question->addConfirmHandler({this, &BattleEndPopup::sendRequestToAssistant});
    // After the question the battle ends without the merchant, however it was answered.
    question->addCancelHandler({this, &BattleEndPopup::exitBattleScene});
    // The exit hangs on the two answers: a question dismissed without either would leave the
    // battle open.
    question->setNoClose();
    ContentView::askFrom(this, question);
    if (guide::atFeatureStep(guide::FeatureGuide::kFriends, guide::friendsGuide::kSkillNamed)) {
        guide::playFeatureStep(guide::friendsGuide::kResultClosed);
    }
}

void BattleEndPopup::sendRequestToAssistant() {
    sendCommand(commands::kFriendRequest, assistUid_);
    // Noted on sending, whatever the reply, so that the question is not put again for this
    // assistant.
    requestedFriends().insert(assistUid_);
    exitBattleScene();
}

void BattleEndPopup::leave() {
    // A sweep dispatches no close here, yet the merchant can still follow it.
    exitBattleScene();
    if (secretMerchant_) dispatch(events::kShowSecretMerchant);
}

void BattleEndPopup::exitBattleScene() {
    if (!sweep_) dispatch(events::kCloseBattle);
}

void BattleEndPopup::guideQuit() {
    // The handler is set before closing, so that the guide goes straight to the exit, past the
    // friend request and the merchant.
    onClose({this, &BattleEndPopup::exitBattleScene});
    close();
}
