/*
 * Fills the cells of the three arena lists, one PvPUnit to a cell. Each show method first has
 * showCommon rebuild the shared part from its own layout, then adds the place and the buttons that
 * suit its list. The view button asks the server for the base directly. The fight button
 * dispatches an event with the opponent's id instead, so that the list can check the cool-down
 * first.
 */
#include "pvp/hub/PvPRankItem.h"

#include "core/NetManager.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/social/PvPUnit.h"
#include "pvp/hub/ArenaRules.h"
#include "ui/Ui.h"

namespace {
constexpr int kMedals = 3;
constexpr float kPressedScale = 0.98f;
}  // namespace

PvPRankItem* PvPRankItem::create(PvPUnit* unit) {
    return make<PvPRankItem>(unit);
}

PvPTargetItem* PvPTargetItem::create(PvPUnit* unit) {
    return make<PvPTargetItem>(unit);
}

PvPLootTargetItem* PvPLootTargetItem::create(PvPUnit* unit) {
    return make<PvPLootTargetItem>(unit);
}

bool PvPRankItem::init(PvPUnit* unit) {
    unit_ = unit;
    return true;
}

VLUIView* PvPRankItem::showCommon(const char* layout) {
    // Showing a cell again builds it anew; without this the old view would stay beneath the new
    // one.
    removeAllChildren();
    view_ = ui::add(this, VLUIView::load(layout));
    view_->setText("nickname", unit_->getNickname());
    view_->setText("level", formatText("LV%d", unit_->getLevel()));
    Hero* hero = unit_->getHero();
    hero->applyConfig();
    view_->setNode("heroIcon", hero->getAvatar(false));
    return view_;
}

void PvPRankItem::show() {
    VLUIView* view = showCommon("template_pvprank_item.plist");
    const int ranking = unit_->getRanking();
    // Place 3 shows the picture ui_pvp_rank_index3.png, place 4 the plain number 4.
    if (ranking <= kMedals) {
        view->setNode("rankingLabel", ui::sprite(formatText("ui_pvp_rank_index%d.png", ranking)));
    } else {
        view->setNumber("rankingNum", ranking);
    }
    // A place without a reward row gives zero honour and zero gold.
    const arena::DailyReward reward = arena::rewardFor(configs()->getRewardForRank(ranking), ranking);
    view->setNumber("honorGain", reward.honor);
    view->setNumber("goldGain", reward.gold);
    view->addButtonHandler("viewBtn", {this, &PvPRankItem::view});
}

void PvPTargetItem::show() {
    VLUIView* view = showCommon("template_pvptarget_item.plist");
    view->setNumber("rankNum", unit_->getRanking());
    if (isOwn()) {
        // Drawing the player's own entry also passes its place to the account, so the ladder list
        // doubles as news of the player's rank.
        account::takePvPRanking(unit_->getRanking());
        view->setNode("bg", ui::sprite("ui_pvp_ladder_self_bg.png"));
        view->setPartVisible("fightBtn", false);
    } else {
        view->addButtonHandler("fightBtn", {this, &PvPTargetItem::fight});
    }
}

void PvPLootTargetItem::show() {
    VLUIView* view = showCommon("template_pvploottarget_item.plist");
    view->setNumber("rankNum", unit_->getRanking());
    view->addButtonHandler("viewBtn", {this, &PvPLootTargetItem::view});
    view->addButtonHandler("fightBtn", {this, &PvPLootTargetItem::fight});
    // Read when the view button is pressed, not when its handler is added. Cells of the honour
    // ranking leave it at 0.
    lootFlag_ = 1;
}

bool PvPRankItem::onSelect(Touch* /*touch*/) {
    selected_ = !selected_;
    return true;
}

void PvPRankItem::onTouchBegan() {
    // A disabled cell neither shrinks nor grows back.
    if (!isDisabled()) setScale(kPressedScale);
}

void PvPRankItem::onTouchEnded() {
    if (!isDisabled()) setScale(1);
}

void PvPRankItem::view() {
    sendCommand(commands::kLoadBuildingsById, unit_->getUid(), lootFlag_);
}

void PvPRankItem::fight() {
    dispatch(events::kPvpFight, unit_->getUid());
}

bool PvPRankItem::isOwn() const {
    return unit_->getUid() == Player::getInstance()->getUid();
}
