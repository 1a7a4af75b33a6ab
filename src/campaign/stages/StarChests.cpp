/*
 * Shows how many stars a chapter has earned and lets the player claim its three reward chests.
 * `showChapter` resets the chests, fills in thresholds and reward cards from the "star_reward"
 * table, and asks the server for the claim status; the reply then opens or marks the chests whose
 * threshold is met. A tap on an open chest sends a claim, and its reply marks the chest and grants
 * the rewards. Since the player can change chapter while a reply is on its way, `statusAsked_` and
 * `claimAsked_` remember which chapter each request was for.
 */
#include "campaign/stages/StarChests.h"

#include "campaign/BonusItem.h"
#include "campaign/Notices.h"
#include "campaign/StageRules.h"
#include "core/ResultCodes.h"
#include "engine/base/Clock.h"
#include "model/ListReplies.h"
#include "model/bag/Reward.h"
#include "model/replies/CampaignReplies.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"

namespace {

constexpr float kChestScale = 0.7f;
constexpr int kFirstButtonTag = 241;
constexpr int kShineTag = 171;
constexpr int kClaimedMarkTag = 43981;
/// What a chest may hold.
constexpr Stake kRewardStakes = Stake::kRoster | Stake::kGear | Stake::kBag;
constexpr Point kClaimedMarkPosition{15, 15};
/// A silent command's lost answer reaches no handler: after this long the network has given it up.
constexpr int64_t kStatusPatience = 21;

std::string twoDigits(int number) {
    return formatText("%02d", number);
}

bool tutorialHoldsShineBack() {
    // The comparisons rely on the phases being declared in tutorial order: before the star chest
    // phase the shine is held back, within it until the step `kChestsShine`, and after it no
    // longer.
    if (!guide::guiding || guide::phase > guide::Phase::kStarChest) return false;
    return guide::phase < guide::Phase::kStarChest || guide::phaseStep() < guide::starChest::kChestsShine;
}

void addShine(Node* button) {
    if (tutorialHoldsShineBack()) return;
    constexpr float kBeat = 0.1f;
    // The tag is how `setState` finds the shine again to remove it.
    ui::add(button, ui::sprite("ui_dungeon_bonus_valid.png"), {31, 31}, 1, kShineTag)
        ->runAction(act::repeatForever(act::sequence(
            act::scaleTo(kBeat, 1.38f), act::scaleTo(kBeat, 1.716f), act::fadeTo(kBeat, 178),
            act::scaleTo(kBeat, 2.004f), act::fadeTo(kBeat, 91), act::scaleTo(kBeat, 1.5f), act::fadeTo(kBeat, 155))));
}

/// The texts between square brackets.
std::vector<std::string> bracketed(const std::string& text) {
    std::vector<std::string> groups;
    // Pairs each closing bracket with the nearest opening one before it, so "[a,1][b,2]" gives
    // "a,1" and "b,2". Text outside the brackets is dropped, and a closing bracket with no opening
    // one before it is skipped.
    for (size_t close = text.find(']'); close != std::string::npos; close = text.find(']', close + 1)) {
        const size_t open = text.rfind('[', close);
        if (open != std::string::npos) groups.push_back(text.substr(open + 1, close - open - 1));
    }
    return groups;
}

}  // namespace

bool StarChests::init() {
    ui::add(this, ui::sprite("ui_dungeon_text_get_bonus.png"), {18, 25}, anchor::kBottomLeft);
    ui::add(this, ui::label(Configs::getText("ui_text_already_gain"), 12), {20, 10}, anchor::kBottomLeft);
    totalLabel_ = ui::add(this, ui::named(ui::label("00", 12), "starTotal"), {64, 10}, anchor::kBottomLeft);
    Menu* starChestMenu = ui::add(this, ui::named(ui::menu(), "starChests"));
    for (int number = 1; number <= kChestCount; ++number) buildChest(number, starChestMenu);

    onReply(commands::kLoadStarRewardStatus, this, &StarChests::onLoadRewardStatus);
    onReply(commands::kGetStarReward, this, &StarChests::onGetReward);
    // The event carries a change in stars, not a new total.
    listenAlways(events::kUpdateStageStar, [this](Event* event) { setTotal(total_ + event->getInteger()); });
    return true;
}

void StarChests::buildChest(int number, Menu* menu) {
    // Puts chests 1, 2 and 3 at x = 115, 165 and 215.
    const int x = 65 + 50 * number;
    const char* picture = "ua_gear_placeholder_5.png";
    MenuItem* button = ui::menuItem(picture, picture, [this, number] {
        // Noted before sending, because `onGetReward` compares it with the chapter on screen to
        // decide whether to mark the chest.
        claimAsked_ = Shown{type_, chapter_};
        sendCommand(commands::kGetStarReward, type_, chapter_, number);
    });

    Chest& built = *chest(number);
    built.button = ui::add(menu, ui::scaled(button, kChestScale), {x, 30}, 0, kFirstButtonTag + number - 1);
    built.cards =
        ui::add(this, ui::named(ui::scaled(ui::group(), kChestScale), formatText("chestCards%d", number)), {x, 32});
    built.thresholdLabel = ui::add(this, ui::label("00", 12), {x + 8, 0});
    ui::add(built.thresholdLabel, ui::scaled(ui::sprite("ui_detail_informaion_star.png"), 0.5f), {-9, 7});
}

StarChests::Chest* StarChests::chest(int number) {
    return number >= 1 && number <= kChestCount ? &chests_[static_cast<size_t>(number - 1)] : nullptr;
}

void StarChests::setTotal(int stars) {
    total_ = stars;
    totalLabel_->setString(twoDigits(stars));
}

void StarChests::showChapter(int type, int chapter) {
    type_ = type;
    chapter_ = chapter;
    // `askStatus` reads `type_` and `chapter_`, so both must be set by now. If an earlier request
    // is still on its way, this one is put off until that answer arrives.
    askStatus();
    setTotal(stages::chapterStars(type, chapter));
    for (Chest& old : chests_) {
        // A chest without a row in the table keeps an empty threshold, which makes
        // `onLoadRewardStatus` pass it over, so it stays shut with its label hidden.
        old.threshold.reset();
        old.thresholdLabel->setVisible(false);
        old.cards->removeAllChildren();
        setState(old, State::kShut);
    }

    const ConfigTable* table = configs()->getConfigByKey("star_reward");
    if (!table) return;
    for (const ConfigRow* row : table->items<ConfigRow>()) {
        // "level" is the chest number, from 1 to 3; rows with any other number are skipped, as are
        // those of other chapters or types.
        Chest* filled = chest(row->integer("level"));
        if (!filled || row->integer("stage_type") != type || row->integer("chapter") != chapter) continue;
        filled->threshold = row->integer("star");
        filled->thresholdLabel->setString(twoDigits(*filled->threshold));
        filled->thresholdLabel->setVisible(true);
        for (const std::string& reward : bracketed(row->text("bonus"))) {
            filled->cards->addChild(BonusItem::create(reward));
        }
    }
}

// Several rewards give several cards on the same spot: the first of them, under the others, is the chest's card,
// which takes the mark and the grey.
void StarChests::setState(Chest& chest, State state) {
    chest.button->setEnabled(state == State::kAvailable);
    // Removed in every state, so that setting an available chest to available again doesn't stack
    // a second shine.
    chest.button->removeChildByTag(kShineTag);
    if (state == State::kAvailable) addShine(chest.button);
    if (chest.cards->getChildren().empty()) return;
    Node* card = chest.cards->getChildren().front();
    // Taken off first for the same reason: a chest claimed twice over would otherwise carry two
    // marks.
    card->removeChildByTag(kClaimedMarkTag);
    if (state != State::kClaimed) return TextureUtils::disableGrayscale(card);
    // Before the grey, which takes the mark with the card.
    ui::add(card, ui::sprite("ui_dungeon_bonus_done.png"), kClaimedMarkPosition, 0, kClaimedMarkTag);
    TextureUtils::enableGrayscale(card);
}

void StarChests::askStatus() {
    // A request sent at 100 still counts as on its way at 121, and a call then just sets
    // `askAgain_`; at 122 it is given up and a new one goes out.
    if (statusAsked_ && Clock::now() - statusAsked_->sentAt <= kStatusPatience) {
        askAgain_ = true;
        return;
    }
    askAgain_ = false;
    statusAsked_ = StatusAsked{{type_, chapter_}, Clock::now()};
    sendSilently(commands::kLoadStarRewardStatus, type_, chapter_);
}

void StarChests::onLoadRewardStatus(const Reply& reply) {
    // Cleared before `askStatus` is called below; otherwise that call would take the answered
    // request for a pending one and merely set the flag again.
    const std::optional<StatusAsked> asked = std::exchange(statusAsked_, std::nullopt);
    // Must be worked out before `askStatus`, which resets `askAgain_` and would make an outdated
    // answer look current.
    const bool current = asked && !askAgain_ && asked->chapter == Shown{type_, chapter_};
    if (askAgain_) askStatus();
    if (!current) return;
    const StarChestStatusReply status = StarChestStatusReply::read(reply);
    if (!acceptCode(status.code)) return;
    const int starRewardMask = status.claimedMask;
    for (int number = 1; number <= kChestCount; ++number) {
        Chest& shown = *chest(number);
        // Chests the total has not reached stay as they are, whatever the mask says.
        if (!shown.threshold || *shown.threshold > total_) continue;
        // Chest n is bit n - 1: a mask of 5 (binary 101) means chests 1 and 3 are claimed, and
        // chest 2 becomes available if its threshold is met.
        const bool claimed = (starRewardMask & (1 << (number - 1))) != 0;
        setState(shown, claimed ? State::kClaimed : State::kAvailable);
    }
}

void StarChests::onGetReward(const Reply& reply) {
    if (guide::inPhase(guide::Phase::kStarChest)) guide::playStep(guide::starChest::kChestOpened);
    const StarChestReply claim = StarChestReply::read(reply);
    if (const int code = claim.code; code != Reply::kSuccess) {
        // `kNotEnough` is a definite answer and needs no new status.
        if (code != results::kNotEnough) askStatus();  // Whether the chest opened is unknown.
        return showUncertainRefusal(code, {{results::kNotEnough, "ui_no_enough_score"}}, kRewardStakes);
    }
    // A status asked for before this claim no longer tells how the chests stand.
    if (statusAsked_) askAgain_ = true;
    // False once the player has moved to another chapter, where the same chest number means a
    // different chest.
    const bool stillShown = std::exchange(claimAsked_, std::nullopt) == Shown{type_, chapter_};
    if (Chest* opened = chest(claim.chest); opened && stillShown) setState(*opened, State::kClaimed);
    // The rewards are granted even if the chapter is no longer shown; only the mark depends on
    // that.
    for (const Reward& reward : claim.rewards) reward.grant();
    showNotice("ui_gain_succ");
}
