/*
 * Runs a summon from the tap to the cards: it checks the purse, sends the command and plays a door
 * animation that hides the wait. The reply and the animation run side by side and meet at the
 * waiting step, where the doors open only once the reply has been credited to the account. The
 * flag summoning_ is set from the sending until the doors open or the summon fails, and meanwhile
 * it blocks another draw, the card details and leaving. The cards and the records behind them are
 * kept in parallel lists, joined by the tag of the card. Leaving takes the layer apart, and the
 * next entry builds the pieces anew.
 */
#include "features/shop/SummonContent.h"

#include <array>

#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "core/Utils.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Item.h"
#include "model/bag/Reward.h"
#include "model/bag/Soul.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"

using guide::Phase;

namespace {

constexpr char kSheet[] = "anim_summon.plist";
constexpr char kSheetName[] = "anim_summon";
constexpr char kSound[] = "main_summon.mp3";
constexpr float kFrameSeconds = 0.1f;

constexpr int kCardMenuTag = 10;
constexpr int kButtonRowTag = 1;
constexpr int kButtonPriority = -1002;
constexpr Point kButtonRowPosition{0, 80};
constexpr Point kSingleCardPosition{160, 270};

// The door animation.
constexpr int kStepCount = 7;
// Index of the step that opens the doors; it must agree with the case order in performStep and
// with the entries of kStepSeconds.
constexpr int kWaitingStep = 5;
constexpr float kRetrySeconds = 0.5f;
/// The command is silent, so its time-out reaches nobody: the layer stops waiting a little after the network would.
constexpr float kReplyPatience = 20;
/// What a summon gives: heroes, soldiers, items and souls.
constexpr Stake kSummonStakes = Stake::kRoster | Stake::kBag;
// Pause after each step, by step index. The first five add up to 2 seconds, the shortest wait
// before the doors open if the reply does not hurry the steps; the final 0 ends the chain.
constexpr std::array kStepSeconds{0.2f, 0.4f, 0.2f, 0.2f, 1.0f, 0.7f, 0.0f};
constexpr Point kMiddle{160, 240};
constexpr Point kLockPoint{160, 253};
constexpr float kDoorSeconds = 0.2f;
constexpr float kOpenSeconds = 0.7f;
constexpr float kShakeSeconds = 0.01f;
constexpr float kShakeWidth = 5;
constexpr float kLightScale = 2.0f;

constexpr float kCardGrowSeconds = 0.5f;
constexpr float kLightRoundSeconds = 4.0f;

Sprite* piece(const char* name, Point anchor = anchor::kCenter) {
    return ui::at(TextureUtils::getSprite(name), {}, anchor);
}

/// An empty sprite that plays the frames of an animation.
Sprite* holder(Point anchor) {
    return ui::at(Sprite::create(), {}, anchor);
}

// Does nothing without a node or an animation, so a missing one leaves the sprite still and the
// steps go on.
void play(Node* node, Animation* animation, bool forever = false) {
    if (!node || !animation) return;
    Action* once = act::animate(animation);
    node->runAction(forever ? act::repeatForever(once) : once);
}

void detach(Node* node) {
    if (node) node->removeFromParent();
}

// Leaves a node that already has a parent where it is, instead of adding it a second time.
void placeOnce(Node* parent, Node* node, Point position, int z) {
    if (node && !node->getParent()) ui::add(parent, node, position, z);
}

}  // namespace

SummonContent* SummonContent::create() {
    return make<SummonContent>();
}

bool SummonContent::init() {
    return Layer::init();
}

// Entering and leaving the scene

void SummonContent::onEnter() {
    Layer::onEnter();
    listenToTouches({.began = [](Touch*) { return true; }});
    SpriteFrameCache::getInstance()->addSheet(kSheet);
    initAnimations();
    // A card light still held from the last visit gets its actions afresh. They are stopped first,
    // because startCardLight adds a fade and an endless turn that would otherwise run twice.
    if (cardLight_) {
        cardLight_->stopAllActions();
        startCardLight(cardLight_);
    }
}

void SummonContent::onExit() {
    removeAllListeners();
    Layer::onExit();
    dispatch(events::kUpdateFreeSummon);
    Utils::cleanTexture(kSheetName);
}

void SummonContent::initAnimations() {
    // The pieces last until leave() empties them, so entering the scene again without leaving
    // keeps the present set.
    if (pieces_.leftDoor) return;
    pieces_ = {
        .leftDoor = piece("anim_summon_door_left.png", {1, 0.5f}),
        .rightDoor = piece("anim_summon_door_right.png", {0, 0.5f}),
        .lock = piece("anim_summon_lock.png"),
        .starNight = ui::sprite("anim_summon_star_night.jpg"),
        .sparkKeyInLock = piece("anim_summon_spark_key_in_lock.png"),
        .sparkKey = holder({0, 0.5f}),
        .diamondKeyInLock = piece("anim_summon_diamond_key_in_lock.png"),
        .diamondKey = holder({0, 0.5f}),
        .lockLight = holder(anchor::kCenter),
        .roundLight = holder(anchor::kCenter),
        .explosion = piece("anim_summon_explode0.png"),
        .doorLight = piece("anim_summon_door_light.png"),
        .sparkKeyTurn = Utils::createAnimation("anim_summon_spark_key", kFrameSeconds),
        .diamondKeyTurn = Utils::createAnimation("anim_summon_diamond_key", kFrameSeconds),
        .lockLightFlash = Utils::createAnimation("anim_summon_lock_light", kFrameSeconds),
        .roundLightGlow = Utils::createAnimation("anim_summon_round_light", kFrameSeconds),
        .explosionBurst = Utils::createAnimation("anim_summon_explode", kFrameSeconds),
    };
}

// Starting a summon

bool SummonContent::isBarredByTutorial(SUMMON_MODE mode) {
    if (!guide::guiding) return false;
    const Phase phase = guide::phase;
    if (phase != Phase::kSparkSummon && phase != Phase::kDiamondSummon) return false;
    if (summon::isTen(mode)) return true;
    return phase == Phase::kSparkSummon ? mode == kSummonDiamondOnce : mode == kSummonSparkOnce;
}

void SummonContent::start(SUMMON_MODE mode) {
    if (isBarredByTutorial(mode)) return;
    mode_ = mode;
    summon();
}

void SummonContent::sparkSummon() {
    start(kSummonSparkOnce);
}

void SummonContent::sparkSummonTen() {
    start(kSummonSparkTen);
}

void SummonContent::diamondSummon() {
    start(kSummonDiamondOnce);
}

void SummonContent::diamondSummonTen() {
    start(kSummonDiamondTen);
}

// A tap during a running summon would pay again and show only one of the two draws.
void SummonContent::summonOnceAgain() {
    if (summoning_) return;
    // Only the currency of the last summon carries over, not its size: after kSummonDiamondTen
    // this starts kSummonDiamondOnce.
    summon::paysDiamonds(mode_) ? diamondSummon() : sparkSummon();
}

void SummonContent::summonAgainTen() {
    if (summoning_) return;
    summon::paysDiamonds(mode_) ? diamondSummonTen() : sparkSummonTen();
}

// Nothing is deducted here: the reply carries the new totals.
void SummonContent::summon() {
    const Player* player = Player::getInstance();
    const summon::Purse purse{player->getGold(), player->getCrystal(), player->get_free_spark(),
                              player->get_free_diamond()};
    // The shortage is settled before summoning_ is set, so that leave(), called when the popup
    // closes, is not turned away.
    switch (summon::shortageOf(mode_, purse, summon::Prices::fromSystem())) {
        case summon::Shortage::kGold: return handleLackSpark();
        case summon::Shortage::kDiamonds: return handleLackDiamond();
        case summon::Shortage::kNone: break;
    }
    if (guide::inPhase(Phase::kSparkSummon) || guide::inPhase(Phase::kDiamondSummon)) {
        guide::playStep(guide::summon::kSummoning);
    }

    // All three are reset before sending: a replied_ left true from the last summon would open the
    // doors on the old cards, and an old waited_ would shorten the patience.
    summoning_ = true;
    replied_ = false;
    waited_ = 0;
    onReply(commands::kSummon, this, &SummonContent::onSummon);
    const auto [count, currency] = summon::commandArguments(mode_);
    // The value kept here is what onSummon compares with the request being answered.
    sent_ = sendSilently(commands::kSummon, count, currency);
    playSummonAnimation();
    AudioUtils::playEffect(kSound);
}

void SummonContent::onSummon(const Reply& reply) {
    // The answer of a summon that an earlier visit gave up on, which the network still waited for, is not this one's.
    if (NetManager::sharedNetManager()->answering() != sent_) return;
    // Comes after the check above, so that an answer to an older request leaves the handler in
    // place for the right one.
    stopReplies(commands::kSummon, this);
    if (!summoning_) return;
    const SummonReply answer = SummonReply::read(reply);
    const int code = answer.code;
    // A plain refusal ends with a tip and leaves the account as it is, because takeSummon is not
    // reached.
    if (!outcome::isUnknown(code, {results::kGoldShort, results::kDiamondsShort}) && code != Reply::kSuccess) {
        showTip("ui_summon_failed");
        return fail();
    }
    // Whatever came of a reply that is not whole, the server may have paid and drawn all the same.
    if (code != Reply::kSuccess || !answer.whole) {
        outcome::reportUnknown(kSummonStakes);
        return fail();
    }
    // True for a single diamond draw and false for a single spark draw; a ten-draw passes no
    // value.
    const std::optional<bool> freeDiamondUsed = mode_ == kSummonSparkOnce || mode_ == kSummonDiamondOnce
                                                    ? std::optional(mode_ == kSummonDiamondOnce)
                                                    : std::nullopt;
    account::takeSummon({.gold = answer.gold, .diamonds = answer.diamonds}, readDraws(answer), freeDiamondUsed);
    replied_ = true;
    // Takes the next step at once instead of waiting for its timer. If the animation already
    // stands at the waiting step, the doors open here; if it is still earlier, the current step is
    // merely played sooner.
    playSummonAnimation();
}

// Fills displays_ and records_ for the cards and returns the rewards for the account, all in the
// order given by orderDraws. A ten-draw uses small avatars for units and souls, a single draw
// their portraits.
std::vector<Reward> SummonContent::readDraws(const SummonReply& answer) {
    std::vector<Reward> credited;
    displays_.clear();
    records_.clear();
    const bool ten = summon::isTen(mode_);
    for (const summon::Draw& draw : summon::orderDraws(answer.draws)) {
        switch (draw.kind) {
            case kItemHero: {
                Hero* hero = Hero::create(draw.mid, draw.star, draw.level);
                displays_.emplace_back(ten ? hero->getAvatar(false) : hero->getPortrait(false, true, false));
                records_.emplace_back(hero);
                break;
            }
            case kItemSoldier: {
                SoldierModel* soldier = SoldierModel::create(draw.mid, draw.star, draw.level);
                displays_.emplace_back(ten ? soldier->getAvatar(false) : soldier->getPortrait(false, true, false));
                records_.emplace_back(soldier);
                break;
            }
            case kItemMaterial: {
                Item* item = Item::create(kItemMaterial, draw.mid);
                displays_.emplace_back(item->getAvatar());
                records_.emplace_back(item);
                break;
            }
            case kItemSoul: {
                Soul* soul = Soul::create(Item::create(kItemSoul, draw.mid));
                // Skips the draw before anything is stored. Every path must add to both lists or
                // to neither, since a card's tag serves as the index into records_.
                if (!soul) continue;
                displays_.emplace_back(ten ? soul->getAvatar(false) : soul->getPortrait(false, true));
                records_.emplace_back(soul);
                break;
            }
            default: continue;
        }
        // Each draw is one of its kind: a unit of its level, one item or one soul.
        const bool unit = draw.kind == kItemHero || draw.kind == kItemSoldier;
        credited.push_back({draw.kind, draw.mid, unit ? draw.level : 1, draw.star});
    }
    return credited;
}

void SummonContent::fail() {
    // Must come first, because leave() returns at once while a summon is running.
    summoning_ = false;
    leave();
}

// The door animation: each step calls the next after its own delay.

void SummonContent::playSummonAnimation() {
    // The open doors and their light stay on the layer after the last step, so they are taken off
    // here before closeDoors adds them again. The same branch starts over after leave(), which
    // sets step_ to the end.
    if (step_ >= kStepCount) {
        detach(pieces_.leftDoor);
        detach(pieces_.rightDoor);
        detach(pieces_.doorLight);
        step_ = 0;
    }
    const int step = step_;
    if (!performStep(step)) {
        // Each failed try adds half a second and the limit must be exceeded: the 40th try reaches
        // exactly 20 and still waits, the 41st reaches 20.5 and gives up. With the 2 seconds of
        // the earlier steps that is about 22 seconds after the start.
        waited_ += kRetrySeconds;
        if (waited_ > kReplyPatience) {
            // The summon is silent, so a lost answer reaches no handler: this is the only word of it.
            outcome::reportUnknown(kSummonStakes);
            return fail();
        }
        runAction(act::sequence(act::delay(kRetrySeconds), act::call(this, &SummonContent::playSummonAnimation)));
        return;
    }
    // The timer is set only after the step has run, because steps 4 and 5 stop all actions of the
    // layer and would cancel it.
    if (const float seconds = kStepSeconds.at(static_cast<size_t>(step)); seconds > 0) {
        runAction(act::sequence(act::delay(seconds), act::call(this, &SummonContent::playSummonAnimation)));
    }
    ++step_;
}

bool SummonContent::performStep(int step) {
    switch (step) {
        case 0: closeDoors(); break;
        case 1: insertKey(); break;
        case 2: turnKey(); break;
        case 3: lightLock(); break;
        case 4:
            // Stops the shaking begun by lightLock and also any second step timer, which exists
            // when the reply came early and onSummon moved the animation on. From here a single
            // chain goes on.
            stopAllActions();
            shake();
            placeOnce(this, pieces_.roundLight, kLockPoint, 8);
            ui::scaled(pieces_.roundLight.get(), kLightScale);
            play(pieces_.roundLight, pieces_.roundLightGlow, true);
            break;
        case kWaitingStep:
            if (!replied_) return false;
            openDoors();
            break;
        default: clearLock(); break;
    }
    return true;
}

void SummonContent::closeDoors() {
    // The night sky stays in place between repeated summons, so it is added and faded in only for
    // the first one of a visit.
    if (!pieces_.starNight->getParent()) {
        ui::add(this, pieces_.starNight.get(), kMiddle, 0);
        pieces_.starNight->setScaleX(1.2f);
        pieces_.starNight->setOpacity(0);
        pieces_.starNight->runAction(act::fadeIn(kDoorSeconds));
    }
    // The left door is anchored at its right edge and the right door at its left edge, so at x 0
    // and 320 they stand just outside and meet at 160.
    ui::add(this, pieces_.leftDoor.get(), {0, kMiddle.y}, 1);
    ui::add(this, pieces_.rightDoor.get(), {320, kMiddle.y}, 2);
    pieces_.leftDoor->runAction(act::easeExponentialIn(act::moveTo(kDoorSeconds, kMiddle)));
    pieces_.rightDoor->runAction(act::easeExponentialIn(act::moveTo(kDoorSeconds, kMiddle)));
}

void SummonContent::insertKey() {
    ui::add(this, pieces_.lock.get(), kLockPoint, 4);
    pieces_.lock->setOpacity(0);
    pieces_.lock->runAction(act::fadeIn(kShakeSeconds));
    const bool diamonds = summon::paysDiamonds(mode_);
    Sprite* key = diamonds ? pieces_.diamondKey : pieces_.sparkKey;
    ui::add(this, key, {diamonds ? 5.0f : 10.0f, kMiddle.y}, 10);
    play(key, diamonds ? pieces_.diamondKeyTurn : pieces_.sparkKeyTurn);
}

void SummonContent::turnKey() {
    const bool diamonds = summon::paysDiamonds(mode_);
    // The moving key gives way to a still sprite of the key in the lock, which can then be turned.
    detach(diamonds ? pieces_.diamondKey : pieces_.sparkKey);
    Sprite* key = diamonds ? pieces_.diamondKeyInLock : pieces_.sparkKeyInLock;
    ui::add(this, key, kMiddle, 7);
    // The sprite is reused and keeps its angle. As rotateBy is relative, a second summon would
    // otherwise turn it from 90 to 180 degrees.
    key->setRotation(0);
    key->runAction(act::rotateBy(kDoorSeconds, 90));
}

void SummonContent::lightLock() {
    ui::scaled(ui::add(this, pieces_.lockLight.get(), kLockPoint, 5), kLightScale);
    play(pieces_.lockLight, pieces_.lockLightFlash);
    shake();
}

// Runs on the layer itself without end and shares its actions with the step timers, so it stops
// only with stopAllActions.
void SummonContent::shake() {
    runAction(act::repeatForever(
        act::sequence(act::moveBy(kShakeSeconds, {-kShakeWidth, 0}), act::moveBy(kShakeSeconds, {kShakeWidth, 0}))));
}

void SummonContent::openDoors() {
    // Ends the shaking and any waiting retry. The shaking may have been cut off at its left end, 5
    // to the side, hence the reset of x.
    stopAllActions();
    setPositionX(0);
    // From here the buttons, the card details and leaving work again; the reply has been credited
    // by now.
    summoning_ = false;
    // On a repeated summon the old cards go and the layer is taken off its parent, so that the
    // present functions can add it again. On the first summon there is no layer yet.
    if (resultLayer_) {
        resultLayer_->removeChildByTag(kCardMenuTag);
        resultLayer_->removeFromParent();
    }
    summon::isTen(mode_) ? presentTenCards() : presentCard();

    ui::scaled(ui::add(this, pieces_.explosion.get(), kLockPoint, 6), kLightScale);
    // The first frame stands still for 0.3 seconds before the burst plays.
    pieces_.explosion->runAction(
        act::sequence(act::delay(0.3f), act::call([this](Node*) { play(pieces_.explosion, pieces_.explosionBurst); })));
    Sprite* light = ui::add(this, pieces_.doorLight.get(), kMiddle, 3);
    light->setScale(0, 200);
    // The light is reused and clearLock faded it out last time, so its opacity has to be restored.
    light->setOpacity(255);
    light->runAction(act::easeExponentialIn(act::scaleTo(kOpenSeconds, 100, 200)));
    pieces_.leftDoor->runAction(act::easeExponentialIn(act::moveBy(kOpenSeconds, {-160, 0})));
    pieces_.rightDoor->runAction(act::easeExponentialIn(act::moveBy(kOpenSeconds, {160, 0})));
}

void SummonContent::clearLock() {
    for (Sprite* part : {pieces_.lock.get(), pieces_.sparkKeyInLock.get(), pieces_.diamondKeyInLock.get(),
                         pieces_.lockLight.get(), pieces_.roundLight.get(), pieces_.explosion.get()}) {
        // The doors are not in this list: they stay at the sides until the next summon or until
        // leave() takes them off.
        detach(part);
    }
    if (pieces_.doorLight) {
        pieces_.doorLight->setScale(200);
        pieces_.doorLight->runAction(act::fadeOut(kDoorSeconds));
    }
}

// The results

Layer* SummonContent::createResultLayer() {
    // Built once and kept for later summons; only the card menu, found by its tag, is replaced.
    if (resultLayer_) return resultLayer_;
    resultLayer_ = Layer::create();
    buttonRow_ = Sprite::create();
    const auto addButton = [this](const char* caption, float x, Handler handler, const char* name) {
        FixedButton* button = FixedButton::createSmall(Configs::getText(caption), std::move(handler));
        button->setTouchPriority(kButtonPriority);
        ui::add(buttonRow_.get(), ui::named(button, name), {x, 0});
    };
    addButton("ui_summon_once_again", 60, {this, &SummonContent::summonOnceAgain}, "summonOnceAgain");
    addButton("ui_summon_ten_times_again", 160, {this, &SummonContent::summonAgainTen}, "summonTenAgain");
    addButton("ui_summon_leave", 260, {this, &SummonContent::leave}, "summonLeave");
    ui::add(resultLayer_.get(), buttonRow_.get(), kButtonRowPosition, 1, kButtonRowTag);
    return resultLayer_;
}

void SummonContent::startCardLight(Node* light) {
    light->setOpacity(0);
    light->runAction(act::sequence(act::delay(0.3f), act::fadeIn(0.3f)));
    light->runAction(act::repeatForever(act::rotateBy(kLightRoundSeconds, 360)));
}

// The light belongs to a single card. Clearing the pointer also keeps onEnter from starting the
// light of a card that is gone.
void SummonContent::dropCardLight() {
    if (!cardLight_) return;
    cardLight_->stopAllActions();
    cardLight_->removeFromParent();
    cardLight_ = nullptr;
}

void SummonContent::presentCard() {
    createResultLayer();
    dropCardLight();
    ui::add(this, resultLayer_.get(), {}, 0);
    // A reply without draws shows the buttons alone.
    if (displays_.empty()) return;

    Node* display = displays_.front();
    Sprite* card = Sprite::create();
    card->setContentSize(display->getContentSize());
    cardLight_ = ui::scaled(ui::sprite("anim_summon_bg_light.png"), kLightScale);
    ui::addCentred(card, cardLight_.get(), -1);
    ui::addCentred(card, display, 0);

    // The tag 0 makes showDetail open the first record, the one that belongs to this display.
    MenuItem* item =
        ui::tagged(MenuItemSprite::create(card, nullptr, ui::menuCallback({this, &SummonContent::showDetail})), 0);
    Menu* menu = ui::at(Menu::create(item), kSingleCardPosition, anchor::kBottomLeft);
    ui::add(resultLayer_.get(), ui::named(menu, "summonCards"), kSingleCardPosition, 0, kCardMenuTag);

    item->setScale(0.01f);
    item->runAction(act::sequence(act::delay(kCardGrowSeconds), act::easeBounceOut(act::scaleTo(kCardGrowSeconds, 1))));
    startCardLight(cardLight_);
}

void SummonContent::presentTenCards() {
    createResultLayer();
    dropCardLight();
    resultLayer_->removeFromParent();
    ui::add(this, resultLayer_.get(), {}, 0);

    Menu* menu = ui::named(ui::menu(), "summonCards");
    // Cards appear one after another, 0.1 seconds apart: the one with index 9 starts to grow after
    // 0.9 seconds and is full size at 1.4. Skipped draws simply make the list shorter.
    for (size_t i = 0; i < displays_.size(); ++i) {
        const int index = static_cast<int>(i);
        Node* display = displays_[i];
        Sprite* card = Sprite::create();
        card->setContentSize(display->getContentSize());
        ui::addCentred(card, display);
        MenuItem* item = ui::tagged(
            MenuItemSprite::create(card, nullptr, ui::menuCallback({this, &SummonContent::showDetail})), index);
        ui::add(menu, item, summon::tenCardPosition(index));
        item->setScale(0.01f);
        item->runAction(act::sequence(act::delay(0.1f * static_cast<float>(index)),
                                      act::easeBounceOut(act::scaleTo(kCardGrowSeconds, summon::tenCardScale(index)))));
    }
    ui::add(resultLayer_.get(), menu, {}, 0, kCardMenuTag);
    buttonRow_->setOpacity(0);
    Utils::spriteFadeIn(buttonRow_, 0.1f, 0.3f);
}

void SummonContent::showDetail(Node* card) {
    if (summoning_) return;  // The doors are closed over the last cards.
    // The tag is an index into records_, so a card without a matching record is ignored.
    if (!card || card->getTag() < 0 || card->getTag() >= std::ssize(records_)) return;
    Ref* record = records_[static_cast<size_t>(card->getTag())];
    // The type of the record picks the event. A material is none of these types, so tapping its
    // card does nothing.
    if (auto* hero = dynamic_cast<Hero*>(record)) {
        dispatch(events::kShowHeroSimpleDetail, hero);
    } else if (auto* soldier = dynamic_cast<SoldierModel*>(record)) {
        dispatch(events::kShowSoldierSimpleDetail, soldier);
    } else if (auto* soul = dynamic_cast<Soul*>(record)) {
        dispatch(soul->getSoulType() != Soul::kHeroSoul ? events::kShowSoldierSoulDetail : events::kShowHeroSoulDetail,
                 soul);
    }
}

// Shortages and leaving

void SummonContent::handleLackSpark() {
    NormalPopup* popup = NormalPopup::create(Configs::getText("tip_spark_insufficient"), true, false);
    popup->onClose({this, &SummonContent::leave});
    ContentView::askFrom(this, popup);
}

void SummonContent::handleLackDiamond() {
    NormalPopup* popup = NormalPopup::create(Configs::getText("tip_diamond_insufficient2"), false, true);
    popup->onClose({this, &SummonContent::leave});
    ContentView::askFrom(this, popup);
}

// Leaving while a summon runs would drop its reply, which the server has already paid and granted.
void SummonContent::leave() {
    if (summoning_) return;
    // removeFromParent may release the last reference to the layer, yet its callback is still read
    // afterwards.
    const RefPtr<SummonContent> keepAlive(this);
    stopReplies(commands::kSummon, this);
    summoning_ = false;
    stopAllActions();
    setPositionX(0);
    if (resultLayer_) {
        resultLayer_->removeChildByTag(kCardMenuTag);
        resultLayer_->removeFromParent();
    }
    // The light is stopped before its pointer is cleared below, as no later call could reach it.
    if (cardLight_) cardLight_->stopAllActions();
    for (Node* part : {pieces_.leftDoor.get(), pieces_.rightDoor.get(), pieces_.lock.get(), pieces_.starNight.get(),
                       pieces_.sparkKeyInLock.get(), pieces_.sparkKey.get(), pieces_.diamondKeyInLock.get(),
                       pieces_.diamondKey.get(), pieces_.lockLight.get(), pieces_.roundLight.get(),
                       pieces_.explosion.get(), pieces_.doorLight.get()}) {
        detach(part);
    }
    // Makes initAnimations create the pieces again at the next entry, after onExit has cleaned the
    // texture of the sheet.
    pieces_ = {};
    cardLight_ = nullptr;
    // A summon that was cut short starts its next door from the beginning.
    step_ = kStepCount;
    removeFromParent();
    // Called once the layer is off its parent, so the owner and then the tutorial act on a summon
    // that is already closed.
    if (leaveCallback_) leaveCallback_();
    if (guide::inPhase(Phase::kSparkSummon) || guide::inPhase(Phase::kDiamondSummon)) {
        guide::playStep(guide::summon::kSummonClosed);
    }
}
