/*
 * Shows how a castle battle ended, first as an emblem and then as a page of results. setData
 * builds the page hidden, onEnter plays the emblem, showGoOn lets taps through, and the first tap
 * after that calls show. After a win closeAllowed_ holds the close button back until the lottery
 * has been answered. However the popup is closed, the handler set in init announces that the
 * battle is to be left.
 */
#include "pvp/battle/PvPBattleEndPopup.h"

#include "battle/common/ResultEmblem.h"
#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/Reply.h"
#include "core/TextureUtils.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Reward.h"
#include "model/replies/PvPReplies.h"
#include "model/units/Hero.h"
#include "ui/Ui.h"
#include "ui/screens/HomeScene.h"
#include "ui/sprites/CardSprite.h"
#include "ui/sprites/SpriteWithTip.h"

namespace {

enum Tag { kIntroTag = 1, kPromptTag = 2, kReasonTag = 3 };
// These match the tags of the advice buttons that onAdvice switches on; kEquipment also serves as
// the item's index in buildLoss.
enum Advice { kSummon, kHero, kSoldier, kEquipment };
// The frame's stretch, by the kind of result.
constexpr float kFrameWidth = 1.03f;
constexpr float kLossFrameHeight = 0.931f;
constexpr float kLadderWinFrameHeight = 0.87f;
constexpr float kLootWinFrameHeight = 0.91f;

constexpr int kLadder = 0;
constexpr int kLoseByTime = 1;
constexpr float kCardTurnSeconds = 0.5f;
/// The emblem bounces in, and then it moves; after that a tap shows the result.
constexpr EmblemMotion kIntro{.grow = 0.5f, .bounces = true, .settle = 0.5f, .wingDelay = 0, .wingTurn = 0.1f};

/// The cards pulse one after another, each once in 2.4 s.
Action* pulse(int card) {
    // The waits before and after add up to 1.6 seconds for each card, which keeps the cards in
    // step. Card 1 waits 0.8, pulses for 0.8 and waits 0.8 again; card 2 waits 1.6 and then 0. A
    // fourth card would get a negative wait.
    const float before = 0.8f * static_cast<float>(card);
    return act::repeatForever(act::sequence(act::delay(before), act::easeSineOut(act::scaleTo(0.4f, 1.05f)),
                                            act::easeSineIn(act::scaleTo(0.4f, 0.95f)), act::delay(1.6f - before)));
}

}  // namespace

PvPBattleEndPopup* PvPBattleEndPopup::create() {
    return make<PvPBattleEndPopup>();
}

bool PvPBattleEndPopup::init() {
    onClose({this, &PvPBattleEndPopup::exitBattleScene});
    return true;
}

// The data

void PvPBattleEndPopup::setData(Ref* subject) {
    const auto* result = dynamic_cast<Dictionary*>(subject);
    if (!result) return;
    // Anything but 1 counts as a loss.
    won_ = result->integer("result") == 1;
    battleType_ = result->integer("battleType");
    won_ ? buildWin(*result) : buildLoss(*result);
    // Both pages have this field, so it is filled after either is built.
    layout_->setNumber("honorNum", result->integer("honor"));
    layout_->setVisible(false);
    size_ = layout_->node("bg")->getContentSize();
    addChild(layout_);
}

void PvPBattleEndPopup::buildWin(const Dictionary& result) {
    const bool ladder = battleType_ == kLadder;
    layout_ = ui::at(VLUIView::load(ladder ? "template_pvpbattle_end.plist" : "template_lootbattle_end.plist"),
                     ui::designOrigin());
    layout_->node("bgPopup")->setScale(kFrameWidth, ladder ? kLadderWinFrameHeight : kLootWinFrameHeight);
    if (ladder) {
        const int rank = Player::getInstance()->getPvPRanking();
        // An origin of 0 shows the new rank whatever it is. Otherwise only a smaller number is
        // shown: 120 to 95 sets the text, 95 to 95 leaves it as the layout has it.
        const int origin = result.integer("originRank");
        if (origin == 0 || rank < origin)
            layout_->setText("rankchangeText", Configs::getText("ui_rank_change_to", rank));
    } else {
        for (const char* key : {"gold", "wood", "stone"}) {
            // The key "gold" fills "goldNum", and "sysgold" fills "goldNum1".
            layout_->setNumber(formatText("%sNum", key), result.integer(key));
            layout_->setNumber(formatText("%sNum1", key), result.integer(formatText("sys%s", key)));
        }
    }
    Menu* cards = layout_->menu("lotteryMenu");
    for (int k = 0; k < kCards; ++k) {
        if (MenuItem* card = layout_->menuItem("lotteryMenu", k)) card->runAction(pulse(k));
    }
    if (cards) layout_->addMenuHandlers("lotteryMenu", {this, &PvPBattleEndPopup::doLottery});
    layout_->addMenuHandlers("closeBtn", {this, &PvPBattleEndPopup::buttonClose});
    // From here the close button only acts as a tap, until onLottery allows closing. A loss keeps
    // the default, which allows it.
    closeAllowed_ = false;
}

void PvPBattleEndPopup::buildLoss(const Dictionary& result) {
    layout_ = ui::at(VLUIView::load("template_pvpbattle_lose.plist"), ui::designOrigin());
    layout_->node("bgPopup")->setScale(kFrameWidth, kLossFrameHeight);
    const bool ladder = battleType_ == kLadder;
    // A ladder loss shows the rank line and any other loss the system amounts; these are filled in
    // below either way.
    layout_->setPartVisible("rankchangeText", ladder);
    layout_->setPartVisible("sysLayer", !ladder);
    for (const char* key : {"gold", "wood", "stone"}) {
        layout_->setNumber(formatText("%sNum1", key), result.integer(formatText("sys%s", key)));
    }
    layout_->setText("encourage1", Configs::getText("ui_battlelose_encourage1"));
    layout_->setText("encourage2", Configs::getText("ui_battlelose_encourage2"));
    layout_->addMenuHandlers("adviceMenu", {this, &PvPBattleEndPopup::onAdvice});
    // Gear leads nowhere yet: the button looks disabled, and a tap only says so.
    TextureUtils::enableGrayscale(layout_->menuItem("adviceMenu", kEquipment));
    layout_->addMenuHandlers("closeBtn", {this, &PvPBattleEndPopup::buttonClose});
}

// The emblem, and the result after a tap

void PvPBattleEndPopup::onEnter() {
    Layer::onEnter();  // NOLINT(bugprone-parent-virtual-call): the emblem is its own entrance, with no tabs
    enabled_ = true;
    // Taps are ignored until showGoOn calls setCanClose, so the emblem cannot be skipped.
    closable_ = false;
    shown_ = false;
    intro_ = won_ ? createVictoryEmblem(kIntro) : createDefeatEmblem(kIntro);
    addChild(intro_, 2, kIntroTag);
    if (won_) runAction(act::after(kIntro.settle, [] { AudioUtils::playEffect("battle_end_cheer.mp3"); }));
    runAction(act::after(won_ ? kIntro.victorySeconds() : kIntro.defeatSeconds(), [this] { showGoOn(); }));
}

void PvPBattleEndPopup::showGoOn() {
    addChild(createContinuePrompt(), 2, kPromptTag);
    // The lose type is read only now, so setLoseType must have been called before the emblem ends.
    if (!won_) addChild(createDefeatReason(loseType_ == kLoseByTime), 2, kReasonTag);
    setCanClose();
}

void PvPBattleEndPopup::onTouchEnded(Touch*) {
    // Once the result is up, further taps change nothing, which keeps show from running twice.
    if (shown_ || !closable_) return;
    if (intro_ && intro_->getParent()) intro_->stopAllActions();
    show();
}

void PvPBattleEndPopup::show() {
    shown_ = true;
    // The reason exists only after a loss.
    for (const int tag : {kIntroTag, kPromptTag, kReasonTag}) removeChildByTag(tag);
    intro_ = nullptr;
    layout_->setVisible(true);
    setScale(0.8f);
    runAction(act::easeBackOut(act::scaleTo(0.2f, 1)));
}

// The lottery

void PvPBattleEndPopup::doLottery(Node* card) {
    // The handler is in place before the command goes out. The tapped card's tag tells the server
    // which one was chosen, and no card counts as 0.
    onReply(commands::kPvpLottery, this, &PvPBattleEndPopup::onLottery);
    sendCommand(commands::kPvpLottery, card ? card->getTag() : 0);
}

// No code names a refusal, so a failed draw may have been made all the same: the account reloads with what a draw
// can give, the cards can be tapped again, and the popup may close, so that a server that never answers cannot keep
// the player here.
void PvPBattleEndPopup::onLottery(const Reply& reply) {
    // Each tap registers the handler anew, so it is removed first, whatever the reply holds.
    stopReplies(commands::kPvpLottery, this);
    const PvPLotteryReply lottery = PvPLotteryReply::read(reply);
    closeAllowed_ = true;
    // When this returns true the cards stay face down and the menu stays visible for another tap.
    if (outcome::settleUnknown(lottery.code, {}, Stake::kRewards)) return;
    turnCards(lottery);
}

void PvPBattleEndPopup::turnCards(const PvPLotteryReply& lottery) {
    const int drawn = lottery.drawn;
    layout_->setPartVisible("lotteryMenu", false);
    for (int k = 0; k < kCards; ++k) {
        // The hidden menu still supplies the places where the turning cards are put.
        const MenuItem* place = layout_->menuItem("lotteryMenu", k);
        if (!place) continue;
        Sprite* face = ui::sprite(k == drawn ? "ui_pvp_lottery_back1.png" : "ui_pvp_lottery_back0.png");
        // The reply may bring fewer cards than there are places, or an empty entry; such a card
        // turns over with a bare face.
        if (const auto card = static_cast<size_t>(k); card < lottery.cards.size() && lottery.cards[card]) {
            const Reward& reward = *lottery.cards[card];
            // A reward that cannot be drawn leaves its face empty; the drawn one is granted all the same.
            if (Sprite* icon = reward.findIcon()) {
                ui::addCentred(
                    face, SpriteWithTip::createWithTitle(icon, reward.nameLabel(12), reward.description(), {160, 36}));
            }
            if (Label* name = reward.nameLabel(10)) {
                ui::add(layout_.get(), ui::named(name, formatText("lotteryName%d", k)),
                        place->getPosition() + Point{0, -52});
            }
            // The other two only show what they held. If drawn matches no card, nothing is granted
            // here.
            if (k == drawn) reward.grant();
        }
        CardSprite* card = CardSprite::create(face, ui::sprite("ui_pvp_lottery_back0.png"), kCardTurnSeconds);
        ui::add(layout_.get(), ui::named(card, formatText("lottery%d", k)), place->getPosition());
        card->openCard();
    }
}

// Leaving

void PvPBattleEndPopup::buttonClose() {
    if (closeAllowed_) return close();
    // Before the draw this brings up the result if the emblem is done, and does nothing once the
    // result is shown.
    onTouchEnded(nullptr);
}

void PvPBattleEndPopup::onAdvice(Node* button) {
    const Player* player = Player::getInstance();
    // The shop is opened before the popup closes, while the hero and soldier details are requested
    // after it. Any other tag, gear included, shows a tip and leaves the popup open.
    switch (button->getTag()) {
        case kSummon:
            HomeScene::get()->pushContent(kViewShop, true);
            close();
            break;
        case kHero:
            close();
            dispatch(events::kShowHeroDetail, player->getActiveHero());
            break;
        case kSoldier:
            close();
            if (const Array* soldiers = player->getActiveSoliders())
                dispatch(events::kShowSoldierDetail, soldiers->at(0));
            break;
        default: showTip("tip_equip_locked");
    }
}

void PvPBattleEndPopup::exitBattleScene() {
    dispatch(events::kClosePvpBattle);
}
