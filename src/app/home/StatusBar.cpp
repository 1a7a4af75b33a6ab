/*
 * Copies the player's figures into the layout and, once a second while on stage, works out how
 * much energy has come back. The figures change on screen only through refresh, which
 * recoverEnergy calls when it has credited a point. Recovery is counted from lastRecoverTime_, so
 * setLastRecoverTime has to supply that moment before the first tick. Showing and hiding either
 * slide the whole strip or switch visibility at once.
 */
#include "app/home/StatusBar.h"

#include "app/home/EnergyRecovery.h"
#include "core/Configs.h"
#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "ui/Ui.h"
#include "ui/layout/VLUIView.h"

namespace {

// Relative to the strip's place at the origin: the slide in starts here, and the slide out moves
// by this much.
constexpr Point kOutOfView{0, 50};
constexpr float kSlideSeconds = 0.3f;
constexpr Color kEnergyColor{69, 253, 78};
constexpr Color kSurplusEnergyColor{28, 210, 255};

// The name's place ends short of the gold counter; a server may send a name longer than the game lets one type.
constexpr float kNameWidth = 108;
constexpr float kLeastNameScale = 0.75f;
constexpr std::string_view kEllipsis = "…";

/// The byte offsets at which the name's characters end.
std::vector<size_t> characterEnds(std::string_view name) {
    // For "né" the result is 1, 3, since the second character takes two bytes. Cutting at one of
    // these offsets never splits a character.
    std::vector<size_t> ends;
    for (std::string_view rest = name; !rest.empty();) {
        engine::utf8::take(rest);
        ends.push_back(name.size() - rest.size());
    }
    return ends;
}

/// Shrinks a long name a little, and cuts a longer one short with an ellipsis, so that it stays in its place.
void showName(Label* label, const std::string& name) {
    // The same label is used at each refresh and may still be shrunk for an earlier name.
    label->setScale(1);
    label->setString(name);
    if (label->getWidth() <= kNameWidth) return;
    // At the smallest scale a label 108 / 0.75 = 144 wide just fits. A name 120 wide is therefore
    // kept whole and scaled to 0.9, while one 160 wide is cut first.
    const float widest = kNameWidth / kLeastNameScale;
    if (label->getWidth() > widest) {
        // The most characters that still fit with the ellipsis.
        const std::vector<size_t> ends = characterEnds(name);
        size_t fitting = 0;
        // Halves the range of character counts, which start at 1, so high can reach 0 without
        // wrapping round. With ten characters of which six fit, it tries 5, 8, 6 and 7, and
        // fitting ends at 6.
        for (size_t low = 1, high = ends.size(); low <= high;) {
            const size_t middle = (low + high) / 2;
            label->setString(name.substr(0, ends[middle - 1]) + std::string(kEllipsis));
            if (label->getWidth() <= widest) {
                fitting = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        // The last count tried may have been too wide, so the best one is set again; if none
        // fitted, the ellipsis stands alone.
        label->setString((fitting ? name.substr(0, ends[fitting - 1]) : std::string()) + std::string(kEllipsis));
    }
    label->setScale(std::max(kLeastNameScale, kNameWidth / label->getWidth()));
}

// The filled part of a bar, from 0 to 1: 30 of 120 gives 0.25, and a surplus gives 1. A cap of 0
// or less counts as full, which also avoids dividing by it.
float share(int amount, int cap) {
    return amount >= cap || cap <= 0 ? 1 : static_cast<float>(std::max(amount, 0)) / static_cast<float>(cap);
}

}  // namespace

bool StatusBar::init(const Handler& onTapPlayer) {
    layout_ = ui::add(this, VLUIView::load("template_main_ui.plist"));
    layout_->addMenuHandlers("infoBtn", onTapPlayer);
    layout_->label("energyRecover")->enableOutline({0, 0, 0, 79});
    expBar_ =
        layout_->replace("expbar", ProgressTimer::create(TextureUtils::getSprite("ui_main_experience_circle.png")));
    expBar_->setReverseDirection(true);
    return true;
}

void StatusBar::refresh() {
    const Player* player = Player::getInstance();
    showName(layout_->label("nickName"), player->getNickname());
    layout_->setNumber("level", player->getLevel());
    layout_->setNumber("gold", player->getGold());
    layout_->setNumber("crystal", player->getCrystal());
    layout_->setNode("vipnode", TextureUtils::getVipLabel(player->getVIP()));

    layout_->setText("exp", formatText("%d/%d", player->getExp(), player->getFullExp()));
    expBar_->setPercentage(100 * share(player->getExp(), player->getFullExp()));

    const int energy = player->getEnergy();
    const int cap = player->getFullEnergy();
    layout_->setText("energy", formatText("%d/%d", energy, cap));
    // Energy may exceed the cap; the colour then tells, as the bar itself stops at full.
    layout_->label("energy")->setColor(energy <= cap ? kEnergyColor : kSurplusEnergyColor);
    if (Node* bar = layout_->getNode("energybar")) bar->setScaleX(share(energy, cap));
}

// Shown without a slide, the bar stays where it is: a slide under way goes on.
void StatusBar::show(bool animated) {
    setVisible(true);
    // Brings back the parts that a partial hide switched off.
    if (!animated) return setPlayerVisible(true);
    stopAllActions();
    setPosition(kOutOfView);
    runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, {})));
}

// An animated hide ignores partial and leaves the strip's visible flag as it is; only the position
// changes.
void StatusBar::hide(bool animated, bool partial) {
    if (animated) {
        runAction(act::easeExponentialIn(act::moveBy(kSlideSeconds, kOutOfView)));
    } else if (partial) {
        setPlayerVisible(false);
    } else {
        setVisible(false);
    }
}

void StatusBar::setPlayerVisible(bool visible) {
    // Tag 4 is left out, so a part with that tag stays as it is in a partial hide.
    for (const int tag : {0, 1, 2, 3, 5}) {
        if (Node* part = layout_->node("top")->getChildByTag(tag)) part->setVisible(visible);
    }
}

void StatusBar::onEnter() {
    Node::onEnter();
    // Entering the stage again must not leave two timers running.
    unschedule(&StatusBar::updateEnergyTimer);
    schedule(&StatusBar::updateEnergyTimer, 1);
}

// With 10 energy, a last time of 1000, an interval of 300 and a cap of 20, at 1700 two points are
// credited, the last time becomes 1600 and 200 is returned.
int StatusBar::recoverEnergy() {
    Player* player = Player::getInstance();
    const EnergyRecovery before{player->getEnergy(), lastRecoverTime_};
    const EnergyRecovery after =
        before.at(Clock::now(), player->getFullEnergy(), configs()->getEnergyRecoverInterval());
    // Kept even when no point was due, in which case it is unchanged; the seconds towards the next
    // point are never lost.
    lastRecoverTime_ = after.since;
    if (after.energy != before.energy) {
        account::takeRecoveredEnergy(after.energy);
        refresh();
    }
    return after.countdown;
}

void StatusBar::updateEnergyTimer() {
    const bool recovering = Player::getInstance()->getEnergy() < Player::getInstance()->getFullEnergy();
    layout_->setPartVisible("energyRecover", recovering);
    // At the cap nothing is credited and lastRecoverTime_ stands still.
    if (!recovering) return;
    const int countdown = recoverEnergy();
    // A countdown of 200 reads 03:20.
    layout_->setText("energyRecover", formatText("%02d:%02d", countdown / 60, countdown % 60));
}
