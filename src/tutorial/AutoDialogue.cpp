/*
 * Plays the rows of a guide text one at a time in an upper or a lower speech box. A row's values
 * choose the box, the delay before its text fades in, and whether it waits for a tap or moves on
 * by itself. `rows` and `rowIndex` hold the place in the step, while `dialogueLayer` holds what is
 * on screen and is searched by tag. `addDialogueLayer` therefore has to run before a row is shown.
 */
#include "tutorial/AutoDialogue.h"

#include <map>

#include "core/Utils.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/services/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/values/Parse.h"
#include "model/Looks.h"
#include "model/Player.h"
#include "ui/Ui.h"

namespace {

constexpr Color kTextColor{99, 59, 40};
constexpr float kFontSize = 12;
constexpr float kTextFadeIn = 0.3f;
constexpr int kLowerBoxPosition = 1;
constexpr char kHeroSpeaker[] = "hero2";

constexpr Size kLowerBoxSize{266, 113};
constexpr Point kLowerBoxAt{36, 56};
constexpr Point kLowerTextAt{76, 114};
constexpr float kLowerTextWidth = 184;

constexpr Size kUpperBoxSize{266, 122};
constexpr Point kUpperBoxAt{13, 288};
constexpr Point kUpperTextAt{37, 351};
constexpr float kUpperTextWidth = 165;
constexpr Point kPortraitAt{260, 300};
constexpr float kHeroPortraitDrop = 60;

/// Where rows with a negative position move the upper box, its text and the portrait.
struct Lowered {
    float box;
    float text;
    float portrait;
};
// These heights replace the usual y outright rather than being added to it: -2 puts the box at 213
// instead of 288, 75 lower, and -1 puts it at 38, 250 lower.
const std::map<int, Lowered> kLoweredRows{{-2, {213, 276, 226}}, {-1, {38, 101, 51}}};

// How much the still picture of a boss grows to stand as tall as the others.
const std::map<int, float> kPortraitScales{
    {909, 1.14f}, {919, 1.15f}, {902, 1.3f}, {910, 1.3f},  {918, 1.3f}, {922, 1.3f}, {925, 1.3f},  {907, 1.35f},
    {914, 1.35f}, {934, 1.35f}, {901, 1.4f}, {903, 1.4f},  {913, 1.4f}, {920, 1.4f}, {906, 1.45f}, {912, 1.45f},
    {904, 1.5f},  {915, 1.5f},  {923, 1.5f}, {917, 1.55f}, {905, 1.6f}, {908, 1.6f}, {916, 1.6f},
};

float portraitScale(int id) {
    const auto found = kPortraitScales.find(id);
    return found == kPortraitScales.end() ? 1.0f : found->second;
}

Node* speechBox(Size size) {
    return ui::nineSlice("ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 125, 51}, size);
}

// The text stays hidden and transparent until `upFadeIn` or `downFadeIn` runs. The anchor in the
// middle of the left edge keeps a text of any height centred on its point.
Label* rowText(const std::string& text, float width) {
    Label* label = ui::paragraph(text, kFontSize, width, kTextColor);
    label->setAnchorPoint({0, 0.5f});
    label->setVisible(false);
    label->setOpacity(0);
    return label;
}

}  // namespace

std::string fillNickname(const std::string& content, const std::string& nickname) {
    std::string filled;
    size_t from = 0;
    // For "Hi %s!" the marker is at 3, so "Hi " and the nickname go in and `from` becomes 5; the
    // tail "!" is added after the loop.
    for (size_t at = content.find("%s"); at != std::string::npos; at = content.find("%s", from)) {
        filled.append(content, from, at - from).append(nickname);
        from = at + 2;
    }
    return filled.append(content, from);
}

Node* createPortrait(const std::string& speaker) {
    if (speaker == kHeroSpeaker) {
        looks::loadSheet("hero_portrait.plist");
        Sprite* hero = Sprite::createWithFrameName("hero1_l1_portrait.png");
        if (hero) hero->setFlippedX(true);
        return hero;
    }
    const int id = engine::toInt(speaker);
    if (id == 0) return nullptr;
    const float scale = portraitScale(id);
    // Id 909 tries soldier909.atlas first, drawn at 1.14 * 0.5 = 0.57, and otherwise
    // boss909.plist, whose frame is still named soldier909_l1_f_b0.png.
    const std::string base = formatText("soldier%d", id);
    if (engine::files::exists(base + ".atlas")) {
        Skeleton* skeleton = Skeleton::create(base + ".json", base + ".atlas", scale * 0.5f);
        if (!skeleton) return nullptr;
        skeleton->setAnimation(0, "breath", true);
        Sprite* holder = Sprite::create();
        holder->addChild(skeleton);
        return holder;
    }
    // A sheet without frames shows no portrait.
    const std::string sheet = formatText("boss%d.plist", id);
    if (!engine::files::exists(sheet) || !SpriteFrameCache::getInstance()->addSheet(sheet)) return nullptr;
    return ui::scaled(Sprite::createWithFrameName(base + "_l1_f_b0.png"), scale);
}

void AutoDialogue::addDialogueLayer() {
    dialogueLayer = ui::add(this, Layer::create(), ui::designOrigin(), 1);
}

void AutoDialogue::setCanClose(float) {
    canClose = true;
}

// `setCanClose` is virtual, so a subclass's version runs here too. The wait of `autoNextDelay`
// starts now, once the row can be closed.
void AutoDialogue::setCanCloseAndNext(float elapsed) {
    setCanClose(elapsed);
    scheduleOnce(&AutoDialogue::nextHandler, autoNextDelay);
}

void AutoDialogue::cancelAutoNext() {
    unschedule(&AutoDialogue::nextHandler);
}

void AutoDialogue::upFadeIn(float) {
    // The text may be gone when the delay ends, as `hideAllDialogue` clears the layer, so it is
    // looked up by tag and its absence is ignored.
    if (Node* text = dialogueLayer->getChildByTag(kUpperTextTag)) {
        text->setVisible(true);
        text->runAction(act::fadeIn(kTextFadeIn));
    }
}

void AutoDialogue::downFadeIn(float) {
    if (Node* text = dialogueLayer->getChildByTag(kLowerTextTag)) {
        text->setVisible(true);
        text->runAction(act::fadeIn(kTextFadeIn));
    }
}

bool AutoDialogue::showFirstDialogue(int step) {
    return showFirstRow(configs()->getGuideText(guideId, step));
}

bool AutoDialogue::showFirstRow(Array* stepRows) {
    rows = stepRows;
    if (!rows || rows->empty()) {
        rows = nullptr;
        return false;
    }
    rowIndex = 0;
    showDialogueStep();
    return true;
}

bool AutoDialogue::showNextDialogue() {
    if (hasNextRow()) {
        // Both flags belong to the row being left; a `canClose` still true would say that the new
        // row can be closed before its own `click` delay is over.
        canClose = closing = false;
        ++rowIndex;
        showDialogueStep();
        return true;
    }
    rows = nullptr;
    hideAllDialogue();
    return false;
}

bool AutoDialogue::hasNextRow() const {
    return rows && rowIndex + 1 < rows->count();
}

void AutoDialogue::hideAllDialogue() {
    dialogueLayer->removeAllChildren();
}

Node* AutoDialogue::upperBox() const {
    return dialogueLayer->getChildByTag(kUpperBoxTag);
}

Node* AutoDialogue::lowerBox() const {
    return dialogueLayer->getChildByTag(kLowerBoxTag);
}

void AutoDialogue::showDialogueStep() {
    const ConfigRow* row = rows ? rows->at<ConfigRow>(rowIndex) : nullptr;
    if (!row) return;
    std::string content = row->text("content");
    Utils::replace(content, "x44", ",");  // Tables write a comma so.
    // The nickname goes in after the comma replacement, so an "x44" within a nickname stays as it
    // is.
    const std::string text = fillNickname(content, Player::getInstance()->getNickname());
    const float fadeIn = row->number("fadein");
    const int position = row->integer("pos");
    if (position == kLowerBoxPosition) {
        showLowerRow(text, fadeIn);
    } else {
        const float width = row->number("width");
        showUpperRow(text, width == 0 ? kUpperTextWidth : width, row->text("portrait"), position, fadeIn);
    }

    // A `click` of 2 lets the row be closed after 2 seconds and schedules no advance. A `click` of
    // -3 lets it be closed without that delay and calls `touchEnded` 3 seconds later; 0 advances
    // with no further wait.
    const float click = row->number("click");
    if (click > 0) {
        scheduleOnce(&AutoDialogue::setCanClose, click);
    } else {
        autoNextDelay = -click;
        scheduleOnce(&AutoDialogue::setCanCloseAndNext, 0);
    }
}

void AutoDialogue::showLowerRow(const std::string& text, float fadeIn) {
    // An existing box is reused and just its text is replaced. The upper box is left alone, so
    // both can be on screen together.
    if (!lowerBox()) ui::add(dialogueLayer, speechBox(kLowerBoxSize), kLowerBoxAt, {0, 0}, 0, kLowerBoxTag);
    dialogueLayer->removeChildByTag(kLowerTextTag);
    ui::add(dialogueLayer, rowText(text, kLowerTextWidth), kLowerTextAt, 20, kLowerTextTag);
    scheduleOnce(&AutoDialogue::downFadeIn, fadeIn);
}

void AutoDialogue::showUpperRow(const std::string& text, float width, const std::string& speaker, int position,
                                float fadeIn) {
    Node* box = upperBox();
    if (!box) box = ui::add(dialogueLayer, speechBox(kUpperBoxSize), kUpperBoxAt, {0, 0}, 0, kUpperBoxTag);
    // An earlier row may have lowered the reused box, so it returns to the usual place before this
    // row's position is applied.
    box->setPosition(kUpperBoxAt);
    dialogueLayer->removeChildByTag(kUpperTextTag);
    dialogueLayer->removeChildByTag(kPortraitTag);
    Label* label = ui::add(dialogueLayer, rowText(text, width), kUpperTextAt, 22, kUpperTextTag);
    Node* portrait = ui::add(dialogueLayer, createPortrait(speaker), kPortraitAt, 21, kPortraitTag);
    scheduleOnce(&AutoDialogue::upFadeIn, fadeIn);

    if (const auto lowered = kLoweredRows.find(position); lowered != kLoweredRows.end()) {
        box->setPositionY(lowered->second.box);
        label->setPositionY(lowered->second.text);
        if (portrait) portrait->setPositionY(lowered->second.portrait);
    }
    // This comes last because the lowering above sets y outright and would undo it: the hero
    // stands at 300 - 60 = 240, or at 226 - 60 = 166 in a -2 row.
    if (portrait && speaker == kHeroSpeaker) portrait->setPositionY(portrait->getPositionY() - kHeroPortraitDrop);
}
