/*
 * Runs a sacrifice from the ticking of units to the animated rise in level. build() fills the side
 * panel and the strip, and each change of a tick leads to showPreview, which also decides whether
 * the button can be pressed. Sending keeps the receiver and the offered units in sent_, so that
 * applyGain credits the right unit even if the player has moved on. showing_ keeps a late answer
 * from playing the rise or rebuilding a page that has been left. Subclasses supply the refusal and
 * the reaction to a tick, and can replace the list, the preview and the sending.
 */
#include "roster/detail/SacrificePage.h"

#include "core/ResultCodes.h"
#include "core/TextConfigs.h"
#include "engine/render/ProgressTimer.h"
#include "model/AccountChanges.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/PowerPreview.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/replies/GrowthReplies.h"
#include "roster/UnitFacts.h"
#include "roster/UnitOrder.h"
#include "roster/cells/SacrificePageItem.h"
#include "roster/cells/UnitSelection.h"
#include "roster/detail/UnitDetail.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr float kFullBar = 99.9f;
constexpr float kBarScale = 0.912f;
constexpr float kSecondsPerLevel = 0.8f;
constexpr float kLastFillSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.8f;

/// Where a new level's portrait stands if the basic page has come on meanwhile.
constexpr float kLevelUpPortraitY = 250;

constexpr char kEffectSheet[] = "anim_sacrifice.plist";
constexpr float kEffectScale = 2;

int playerGold() {
    return Player::getInstance()->getGold();
}

}  // namespace

// The variant is kept by reference, so it has to outlive the page; a constant at namespace scope
// does.
SacrificePage::SacrificePage(UnitDetail& screen, const Variant& variant) : DetailPage(screen), variant_(variant) {
    sidePanel_ = view_ = VLUIView::load(variant.layout);
    view_->setNode("bg", ui::panel(ui::Panel::kBox, {150, 241}));
    expBar_ = view_->replace("expbar", ProgressTimer::createBar(ui::sprite("ua_exp.png"), {0, 0}, {1, 0}));
    expBar_->setAnchorPoint(anchor::kBottomLeft);
    expBar_->setScaleX(kBarScale);

    lowerPanel_ = createTray();
    addButton("ui_quick_select", {110, 17}, {this, &SacrificePage::showQuickSelect});
    sacrificeButton_ = addButton("ui_sacrifice", {210, 17}, {this, &SacrificePage::sacrifice});
    sacrificeButton_->setName("sacrificeButton");
}

// A sacrifice whose answer will not be heard may still have been carried out.
SacrificePage::~SacrificePage() {
    // sent_ is filled only while an answer is outstanding: awaitReply sets it, and accept or
    // applyGain empties it.
    if (sent_) sent_->kind.reloadLater();
}

void SacrificePage::build() {
    showing_ = true;
    unit_facts::showName(view_, "nameText", unit()->getName(), unit());
    // Only the soldiers' panel names the race.
    if (!kind().isHero()) view_->setText("raceText", TextConfigs::getRaceName(unit()->getRace()));
    view_->setNode("stars", ui::starRow(unit()->getStar()));
    unit_facts::showLevel(view_, unit());
    // A share of 0.5 puts the bar at 49.95.
    expBar_->setPercentage(kFullBar * unit_facts::expShare(kind(), unit()));
    showCurrentValues();
    view_->setPartVisible("goldWarning", false);
    createCandidates();
}

// The bar may run on while the panel slides away, which ends it.
void SacrificePage::leave() {
    DetailPage::leave();
    showing_ = false;
    // Without a selection ticked() gives an empty list and quick selection does nothing, until
    // build() makes a new one.
    selection_ = nullptr;
    stopBlinking();
}

// Ticking

Units SacrificePage::listCandidates() const {
    return unit_order::forSacrifice(kind().roster(), unit());
}

void SacrificePage::createCandidates() {
    Array* cells = Array::create();
    for (UnitModel* candidate : listCandidates()) cells->add(SacrificePageItem::create(candidate));
    lowerPanel_->removeChild(strip_);
    strip_ = ui::add(lowerPanel_, ui::named(createStrip(cells), "candidates"), {0, 51}, 1);
    // The selection belongs to one strip, so a new strip gets a new one and ticks on the old cells
    // are not carried over.
    selection_ = UnitSelection::create(strip_, variant_.highestStar, [this](UnitCell* cell) { onToggled(cell); });
}

// The result refers into the selection, which createCandidates replaces, so whoever needs the
// units for longer has to copy them. The static list gives the case without a selection something
// lasting to refer to.
const Units& SacrificePage::ticked() const {
    static const Units kNone;
    return selection_ ? selection_->getUnits() : kNone;
}

void SacrificePage::showQuickSelect() {
    if (selection_) selection_->showQuickSelect();
}

void SacrificePage::onToggled(const UnitCell* cell) {
    // The hook hears of ticks only, while the preview has to follow unticking as well.
    if (cell->isSelected()) onTicked();
    showPreview();
}

// The side panel

unsigned SacrificePage::shownStats() const {
    using namespace unit_facts;
    return kind().pick(kHp | kAttack | kDefence | kMagicDefence, kAttack | kCombo);
}

SacrificePreview SacrificePage::preview() const {
    return previewSacrifice(kind(), unit(), ticked());
}

// Resets the figures but leaves the level labels, the bar and the button alone; those belong to
// showPreview and to the animation.
void SacrificePage::showCurrentValues() {
    unit_facts::showStats(view_, unit(), shownStats(), "1");
    unit_facts::showStats(view_, nullptr, shownStats(), "2");
    view_->setNumber("goldText", playerGold());
    view_->setNumber("totalExpText", 0);
    view_->setNumber("goldRequiredText", 0);
}

void SacrificePage::showPreview() {
    const SacrificePreview outcome = preview();
    const bool levelsUp = outcome.level > unit()->getLevel();
    // The second column is read from a temporary unit of the same mid and star at the level within
    // reach. Without a gain in level there is no such unit, and null is passed.
    unit_facts::showStats(view_, levelsUp ? kind().create(unit()->getMid(), unit()->getStar(), outcome.level) : nullptr,
                          shownStats(), "2");
    view_->setNumber("totalExpText", outcome.exp);
    view_->setNumber("goldRequiredText", outcome.gold);
    view_->setNumber("toLevelText", outcome.level);
    ticked().empty() ? stopBlinking() : blinkLevels();

    // With nothing to spare, a cost of 500 is affordable with exactly 500 gold; with 100 to spare
    // it would take 600.
    const bool affordable = outcome.gold + variant_.goldToSpare <= playerGold();
    // One label serves two warnings, and the lack of gold goes before the level cap. Reaching the
    // cap only warns: it does not disable the button.
    view_->setPartVisible("goldWarning", !affordable || outcome.level >= unit()->getMaxLevel());
    view_->setText("goldWarning", Configs::getText(affordable ? "tip_sacrifice_level_limit" : "ui_gold_insufficient"));
    if (!affordable) {
        sacrificeButton_->disable(Configs::getText("ui_gold_insufficient"));
    } else if (ticked().empty()) {
        sacrificeButton_->disable(Configs::getText(variant_.nothingTicked));
    } else {
        sacrificeButton_->enable();
    }
}

// The present level and the one within reach take turns in the same place.
void SacrificePage::blinkLevels() {
    // Each change of a tick can lead here again, and a second endless sequence would fight the
    // first over the same opacity.
    stopBlinking();
    Action* fadeIn = act::fadeIn(kBlinkSeconds);
    Action* fadeOut = act::fadeOut(kBlinkSeconds);
    Action* pause = act::delay(kBlinkSeconds);
    // Both loops last 4 * 0.8 = 3.2 seconds. The present level fades out by 0.8, stays away until
    // 2.4 and is back at 3.2; the other fades in from 0.8 to 1.6 and out again by 2.4, so the two
    // are not seen at once.
    view_->label("levelText")->runAction(act::repeatForever(act::sequence(fadeOut, pause, pause, fadeIn)));
    Label* target = view_->label("toLevelText");
    target->setVisible(true);
    target->setOpacity(0);
    target->runAction(act::repeatForever(act::sequence(pause, fadeIn, fadeOut, pause)));
}

void SacrificePage::stopBlinking() {
    ui::hidden(view_->label("toLevelText"))->stopAllActions();
    Label* level = view_->label("levelText");
    level->stopAllActions();
    // The loop may have been stopped in the middle of a fade, which would leave the level pale or
    // invisible.
    level->setOpacity(255);
}

// Sacrificing

bool SacrificePage::isAtLevelCap() const {
    return unit()->getLevel() >= unit()->getMaxLevel();
}

bool SacrificePage::isGoldShort() const {
    // goldToSpare is not counted here, so this check is looser than the button's whenever that
    // reserve is above 0.
    return preview().gold > playerGold();
}

void SacrificePage::sacrifice() {
    // An enabled button does not rule out a refusal: a unit at its level cap can still have others
    // ticked for it.
    if (const char* refusal = findRefusal()) return showTip(refusal);
    onReply(variant_.command, this, &SacrificePage::onSacrifice);
    sendCommand(variant_.command, unit()->getId(), joinIds(ticked()), powerAtLevel(unit(), preview().level));
    awaitReply();
}

void SacrificePage::awaitReply() {
    // Receiver and units are copied, because unit() and ticked() may give others by the time the
    // answer comes.
    sent_ = Sent{kind(), unit(), ticked()};
    stopBlinking();
    sacrificeButton_->disable();
}

// The units offered are of the receiver's kind.
bool SacrificePage::accept(int code) {
    if (code == Reply::kSuccess) return true;
    // The tip appears only if settleUnknown returns false. Either way sent_ is emptied below, so
    // the destructor no longer asks for a reload.
    if (!outcome::settleUnknown(code, {results::kGoldShort}, kind().stake())) showTip("tip_gold_insufficient");
    sent_.reset();
    return false;
}

void SacrificePage::onSacrifice(const Reply& reply) {
    stopReplies(variant_.command, this);
    sacrificeButton_->enable();
    const ExpUpReply gain = ExpUpReply::read(reply);
    // Since accept has emptied sent_, the reload after a failure has to be asked for here.
    if (!accept(gain.code)) return kind().reloadLater();
    applyGain(gain.level, gain.exp, gain.gold);
    onSacrificed();
}

void SacrificePage::applyGain(int level, int exp, std::optional<int> gold) {
    // Without a record of what was sent there is no unit to feed, but a gold total in the answer
    // is still taken over.
    if (!sent_) {
        if (gold) account::takeTotals({.gold = gold});
        return;
    }
    // The local copy holds a reference to the receiver and the list of offered units while the
    // roster changes, and sent_ is already empty for whatever runs below.
    const Sent sent = *std::exchange(sent_, std::nullopt);
    UnitModel* receiver = sent.receiver;
    // Must be read before feedUnit, since the animation starts from the old level.
    const int oldLevel = receiver->getLevel();
    account::feedUnit(receiver, level, exp, gold, sent.kind.isHero(), sent.offered);
    screen_.createStrip();

    if (showing_ && receiver == unit()) {
        playGain(oldLevel);
    } else if (showing_) {
        build();  // Another unit is on show, and the strip still offers what has gone.
    }
}

void SacrificePage::playGain(int oldLevel) {
    rising_ = unit();
    shownLevel_ = oldLevel;
    showCurrentValues();
    createCandidates();
    // Ends the run of an earlier gain, whose callbacks would otherwise raise shownLevel_ along
    // with the new ones.
    expBar_->stopAllActions();
    updateSacExpBar();
    ui::add(screen_.getEffectLayer(), ui::scaled(createEffect(kEffectSheet, "anim_sacrifice"), kEffectScale), {90, -50},
            anchor::kBottom);
}

// The bar fills once for each level gained, and then as far as the new experience. It stops once another unit is
// on show.
void SacrificePage::updateSacExpBar() {
    if (rising_ != unit()) return;
    expBar_->setPercentage(0);
    // From level 3 to 5 with a share of 0.4, the bar fills twice in 0.8 seconds each, with 4 and
    // then 5 shown after the fills, and then runs to 39.96 in 0.3 seconds. Each fill calls this
    // method again at its end.
    if (unit()->getLevel() > shownLevel_) {
        ++shownLevel_;
        expBar_->runAction(act::sequence(act::progressTo(kSecondsPerLevel, kFullBar),
                                         act::call(this, &SacrificePage::updateSacLevel),
                                         act::call(this, &SacrificePage::updateSacExpBar)));
        return;
    }
    view_->setNumber("levelText", unit()->getLevel());
    // At the cap there is no next level to fill towards, so the bar simply stands full.
    if (isAtLevelCap()) return expBar_->setPercentage(kFullBar);
    expBar_->runAction(act::progressTo(kLastFillSeconds, kFullBar * unit_facts::expShare(kind(), unit())));
}

void SacrificePage::updateSacLevel() {
    if (rising_ != unit()) return;
    Sprite* effect = ui::scaled(createEffect(kEffectSheet, "anim_sacrifice_level_up"), kEffectScale);
    ui::add(screen_.getEffectLayer(), effect, variant_.levelUpPosition, variant_.levelUpAnchor);
    // The receiver has had its final level since applyGain, so the portrait of a level in between
    // has to come from a temporary unit.
    const UnitModel* onItsWay = kind().create(unit()->getMid(), unit()->getStar(), shownLevel_);
    screen_.replacePortrait(onItsWay->getPortrait(variant_.framedPortrait), variant_.portraitZ, kLevelUpPortraitY);
    view_->setNumber("levelText", shownLevel_);
}
