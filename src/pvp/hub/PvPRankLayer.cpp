/*
 * Shows one arena list, the honour ranking, the ladder or the loot targets, as its rank type
 * decides. On entering, it asks RankManager for the list once a second until an event brings the
 * lists, then builds the cells and, for the two lists of opponents, runs a clock for the cool-down
 * instead. A cell's fight event is remembered by the opponent's id: it goes to the server at once
 * or, during a cool-down, waits behind a dialog that offers a paid reset. After the reset the same
 * fight is tried again. The hub receives the start reply.
 */
#include "pvp/hub/PvPRankLayer.h"

#include "core/GameTypes.h"
#include "core/NetManager.h"
#include "engine/base/Clock.h"
#include "engine/values/Dictionary.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "model/replies/PvPReplies.h"
#include "model/social/PvPUnit.h"
#include "model/social/RankManager.h"
#include "pvp/hub/ArenaRules.h"
#include "pvp/hub/PvPRankItem.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/popup/MessagePopup.h"
#include "ui/screens/ContentView.h"
#include "ui/text/ContentNode.h"

namespace {

constexpr int kContentZ = 2;
constexpr Size kListSize{310, 321};
constexpr Size kCellSize{320, 70};
constexpr Point kListPosition{5, 65};
constexpr float kAskEverySeconds = 1;
constexpr float kDialogWidth = 220;
constexpr float kDialogLineSpace = 12;
constexpr int kDialogFontSize = 13;
constexpr Color kPriceColor{0, 252, 255};
constexpr float kVipLabelScale = 0.5f;
constexpr int kLadderFunction = 3;
constexpr int kLootFunction = 4;

// Null for an unknown type, and init then adds no listener for a list.
const char* listEvent(int rankType) {
    switch (rankType) {
        case kRankPvp: return events::kPvpRankLoaded;
        case kRankLadderTargets: return events::kPvpTargetsLoaded;
        case kRankLootTargets: return events::kLootTargetsLoaded;
        default: return nullptr;
    }
}

void addText(ContentNode* node, const std::string& text, Color color = ui::kBrown) {
    node->addText(text, ui::kFont, kDialogFontSize, color);
}

}  // namespace

PvPRankLayer* PvPRankLayer::create(int rankType) {
    return make<PvPRankLayer>(rankType);
}

bool PvPRankLayer::init(int rankType) {
    rankType_ = rankType;
    content_ = ui::add(this, Layer::create(), {}, kContentZ);
    view_ = ui::add(this, VLUIView::load("template_pvp_rank.plist"));
    // Both listeners are kept in members, so that back can remove them before the layer goes.
    fightListener_ = listenAlways(events::kPvpFight, &PvPRankLayer::fight);
    if (const char* event = listEvent(rankType)) listListener_ = listenAlways(event, &PvPRankLayer::onRankLoaded);
    view_->addMenuHandler("topMenu", 0, {this, &PvPRankLayer::back});
    setTouchEnabled(true);
    return true;
}

void PvPRankLayer::onEnter() {
    Layer::onEnter();
    // Forgets an opponent chosen on an earlier visit, so that a later reset cannot attack them.
    targetUid_.clear();
    schedule(&PvPRankLayer::show, kAskEverySeconds);
    // Asks at once; the schedule alone would leave the first second without a request.
    show(0);
}

void PvPRankLayer::onExit() {
    unscheduleAll();
    Layer::onExit();
}

void PvPRankLayer::writeHeader() {
    const Player* player = Player::getInstance();
    switch (rankType_) {
        case kRankPvp: {
            view_->setText("title", Configs::getText("ui_title_pvp_rank"));
            view_->setPartVisible("targetsNode", false);
            view_->setPartVisible("rankNode", true);
            view_->setText("rankLabel", Configs::getText("ui_trial_myrank_text", player->getPvPRanking()));
            // Without a reward row for the player's place, the two gains keep what the layout
            // shows.
            if (const Dictionary* row = configs()->getRewardForRank(player->getPvPRanking())) {
                const arena::DailyReward reward = arena::rewardFor(row, player->getPvPRanking());
                view_->setNumber("honorGain", reward.honor);
                view_->setNumber("goldGain", reward.gold);
            }
            view_->setText("bottomInfoLabel", Configs::getText("text_pvp_rank_reward_will_send"));
            break;
        }
        case kRankLadderTargets:
        case kRankLootTargets:
            view_->setText("title",
                           Configs::getText(rankType_ == kRankLootTargets ? "ui_title_loot" : "ui_title_ladder"));
            view_->setText("honorLabel", Configs::getText("text_current_honor"));
            view_->setNumber("honorNum", player->getHonor());
            writeFightLimit();
            break;
        default: break;
    }
}

// Written both with the header and when the list arrives, so the remaining attempts are fresh
// beside new cells.
void PvPRankLayer::writeFightLimit() {
    const Player* player = Player::getInstance();
    if (rankType_ == kRankLootTargets) {
        view_->setText("fightlimit", Configs::getText("text_remaining_loot_times", player->getLootTimes(),
                                                      configs()->getSystemConfig("pvp_rob_attack_daily_limit")));
    } else {
        view_->setText("fightlimit", Configs::getText("text_remaining_pvp_times", player->getPvPTimes(),
                                                      configs()->getSystemConfig("pvp_rank_attack_daily_limit")));
    }
}

void PvPRankLayer::show(float /*dt*/) {
    writeHeader();
    // Each new request drops the old cells first, so the list stays empty until an answer comes.
    content_->removeAllChildren();
    list_ = nullptr;
    RankManager::getInstance()->loadRanks(rankType_);
}

void PvPRankLayer::onRankLoaded(Event* event) {
    const auto* lists = event->getObject<Dictionary>();
    // An event without lists changes nothing, and the layer goes on asking every second.
    if (!lists) return;
    unschedule(&PvPRankLayer::show);
    list_ = lists->array(rankType_);
    if (list_) showPage();
}

void PvPRankLayer::showPage() {
    Array* cells = Array::create();
    int startIndex = 0;
    const std::string& ownUid = Player::getInstance()->getUid();
    for (int index = 0; index < list_->count(); ++index) {
        PvPUnit* unit = list_->at<PvPUnit>(index);
        // The cells end at the first null entry. As every unit before it makes exactly one cell, a
        // unit's index is also its cell's index.
        if (!unit) break;
        switch (rankType_) {
            case kRankLootTargets: cells->add(PvPLootTargetItem::create(unit)); break;
            case kRankLadderTargets:
                cells->add(PvPTargetItem::create(unit));
                // With the own entry at index 7 the ladder opens at 5. If the player is not in the
                // list, it opens at the top.
                if (unit->getUid() == ownUid) startIndex = arena::ladderStartIndex(index);
                break;
            default: cells->add(PvPRankItem::create(unit)); break;
        }
    }

    if (rankType_ == kRankLootTargets || rankType_ == kRankLadderTargets) {
        writeFightLimit();
        // Clears a clock left from an earlier page, so that just one runs. The direct call below
        // fills in the times without waiting a second.
        unscheduleAll();
        schedule(&PvPRankLayer::updateTimer, kAskEverySeconds);
        updateTimer(0);
    } else {
        // The ranking has no clock; its header is written again with the player's rank and reward
        // as they now stand.
        writeHeader();
    }

    content_->removeAllChildren();
    // Built for the first page and reused afterwards; the member keeps it alive when the content
    // layer is emptied.
    if (!listView_) {
        listView_ = ui::named(PageView::create(kListSize, kCellSize), "arenaList");
        listView_->setColumns(1);
        listView_->setIsSinglePage(true);
        listView_->hidePageNum();
        listView_->setPosition(kListPosition);
        listView_->setItemSpacing({0, 0});
        listView_->hideScrollBar();
    }
    content_->addChild(listView_);
    listView_->setRows(cells->count());
    listView_->setItems(cells);
    listView_->show(0, false);
    // Follows show, which itself begins at the first entry.
    listView_->moveToIndex(startIndex);
}

int64_t PvPRankLayer::cooldownLeft() const {
    const Player* player = Player::getInstance();
    // The player stores the moment the wait ends, so this is the seconds left, and zero or less
    // once it is over. Loot and ladder wait separately: an end at 1000 with the clock at 940
    // leaves 60.
    return (rankType_ == kRankLootTargets ? player->getPvPLootCD() : player->getPvPRankCD()) - Clock::now();
}

void PvPRankLayer::updateTimer(float /*dt*/) {
    if (rankType_ != kRankLootTargets && rankType_ != kRankLadderTargets) return;
    const int64_t cooldown = cooldownLeft();
    // The label and the time vanish together in the second the wait ends. A cool-down of 125
    // seconds reads "02:05".
    view_->setPartVisible("pvpcd", cooldown >= 1);
    view_->setPartVisible("pvpcdtime", cooldown >= 1);
    if (cooldown >= 1) view_->setText("pvpcdtime", arena::minutesAndSeconds(cooldown));
    // Protection from raids is shown in the loot list alone.
    if (rankType_ != kRankLootTargets) return;

    const int64_t protection = Player::getInstance()->getAvoidLootTime() - Clock::now();
    view_->setPartVisible("avoidlootlabel", protection >= 1);
    view_->setPartVisible("avoidloottime", protection >= 1);
    // 3725 seconds of protection read "01:02:05".
    if (protection >= 1) view_->setText("avoidloottime", arena::hoursMinutesAndSeconds(protection));
}

void PvPRankLayer::fight(Event* event) {
    // A null event means a retry after a reset: the id remembered from the cell's event is used.
    if (event) targetUid_ = event->getText();
    // The id is stored before this test, so the dialog can lead back to the same opponent.
    if (cooldownLeft() >= 1) return resetPvPCD();
    if (!targetUid_.empty()) {
        // The last argument tells the two kinds of attack apart: 1 for a raid from the loot list,
        // 0 otherwise.
        sendCommand(commands::kPvpBattleStart, targetUid_, rankType_ == kRankLootTargets ? 1 : 0);
    }
}

void PvPRankLayer::resetPvPCD() {
    const Dictionary* vip = configs()->getVipConfig(Player::getInstance()->getVIP());
    const bool ladder = rankType_ == kRankLadderTargets;
    const bool loot = rankType_ == kRankLootTargets;
    // Each list has its own unlock column, and a VIP level without a row counts as locked.
    const bool locked =
        (ladder && (!vip || vip->integer("unlockfunc3") == 0)) || (loot && (!vip || vip->integer("unlockfunc4") == 0));
    const std::string title = Configs::getText("ui_popup_title_sysmsg");

    ContentNode* message = ContentNode::create();
    message->setCapWidth(kDialogWidth);
    message->setLineSpace(kDialogLineSpace);
    addText(message, Configs::getText("text_your_pvp_on_cd"));
    message->addNewLine();
    if (locked) {
        const int function = ladder ? kLadderFunction : kLootFunction;
        addText(message, Configs::getText("tip_need_to_reach"));
        Sprite* vipLabel =
            ui::scaled(TextureUtils::getVipLabel(configs()->getFuncUnlockVipLevel(function)), kVipLabelScale);
        // The node is given the size as drawn: at a scale of 0.5, a label 80 wide takes up 40.
        message->addNode(vipLabel, vipLabel->getContentSize() * kVipLabelScale);
        addText(message, Configs::getText("tip_vip_function_will_unlock",
                                          Configs::getText(formatText("text_vip_function_%d", function))));
        MessagePopup* popup = MessagePopup::create(message, title, true, false);
        popup->setNoClose();
        ContentView::askFrom(this, popup);
        // A locked player sees the level needed and gets no confirm handler, so reset cannot be
        // reached from this dialog.
        return;
    }
    addText(message, Configs::getText("text_willu_cost"));
    message->addSprite(ui::sprite("ui_main_diamond.png"));
    // The price shown comes from the configuration; the diamonds passed to the account later come
    // from the server's reply.
    addText(message, std::to_string(configs()->getSystemConfig("clear_pvp_cd_price")), kPriceColor);
    addText(message, Configs::getText(ladder ? "text_reset_pvp_cd" : "text_reset_loot_cd"));
    MessagePopup* popup = MessagePopup::create(message, title, true, true);
    popup->setNoClose();
    popup->addConfirmHandler({this, &PvPRankLayer::reset});
    ContentView::askFrom(this, popup);
}

void PvPRankLayer::reset() {
    onReply(commands::kResetPvpCd, this, &PvPRankLayer::onresetPvPCD);
    // The ladder is sent as 0, and loot as its distance from the ladder in the rank types. The
    // order of those constants is therefore part of the request.
    sendCommand(commands::kResetPvpCd, rankType_ - kRankLadderTargets);
}

void PvPRankLayer::onresetPvPCD(const Reply& reply) {
    // The handler serves one request; reset adds it again for the next.
    stopReplies(commands::kResetPvpCd, this);
    const ResetPvPCooldownReply reset = ResetPvPCooldownReply::read(reply);
    // No code names a refusal, so the diamonds may have been paid: the cool-down stays until the list comes again.
    if (outcome::settleUnknown(reset.code, {}, Stake::kNothing)) return;
    // Has to come before the two calls below, since both read the cool-down from the player. With
    // the old end still in place, fight would open the dialog again instead of attacking.
    account::endPvPCooldown(reset.arena == 0, reset.diamonds);
    updateTimer(0);
    // Goes on with the attack that met the cool-down. If the layer was entered anew since, the id
    // is empty and nothing is sent.
    fight(nullptr);
}

void PvPRankLayer::back() {
    // The list listener is null for a type without an event, hence the test. Clearing both members
    // makes a second call skip the removal.
    if (listListener_) listListener_->remove();
    if (fightListener_) fightListener_->remove();
    listListener_ = nullptr;
    fightListener_ = nullptr;
    removeFromParent();
}
