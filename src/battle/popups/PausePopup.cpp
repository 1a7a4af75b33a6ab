/*
 * Lays out four buttons: two switch music and sound in place, the other two close the popup. The
 * switches keep no setting of their own, since each flips the one in AudioUtils and showSwitches
 * then reads both back. Resume and quit first register a closing handler, which sends the event,
 * and then close.
 */
#include "battle/popups/PausePopup.h"

#include "core/AudioUtils.h"
#include "ui/Ui.h"

namespace {

// Passed to setState; the order is the one in which withSwitch gives the texts, on before off.
enum SwitchState { kOn, kOff };

/// Above the popup's own order, so the buttons answer before it.
constexpr int kButtonTouchPriority = -1002;

FixedButton* withSwitch(FixedButton* button) {
    button->addState(Configs::getText("ui_music_on"), color::kGreen, 14, Configs::getText("ui_music_off"), color::kRed,
                     14);
    return button;
}

}  // namespace

PausePopup* PausePopup::create() {
    return make<PausePopup>();
}

bool PausePopup::init() {
    ui::at(this, ui::windowCentre(), anchor::kBottomLeft);
    ui::add(this, ui::scaled(ui::halfSprite("ui_general_popup_bg_large-h.png"), 0.75f), {0, 0}, anchor::kCenter, -2);
    ui::add(this, ui::panel(ui::Panel::kBox, {193, 270}), {-94, -145}, anchor::kBottomLeft);

    musicButton_ = withSwitch(addButton("ui_music", 57, {this, &PausePopup::enableBGMusic}));
    soundButton_ = withSwitch(addButton("ui_sound", 10, {this, &PausePopup::enableSoundEffect}));
    addButton("ui_go_on_battle", -37, {this, &PausePopup::onResume});
    addButton("ui_quit_battle", -84, {this, &PausePopup::onQuit});
    // Uses both switch buttons, so it has to follow their creation.
    showSwitches();
    return true;
}

FixedButton* PausePopup::addButton(const char* textKey, float y, Handler handler) {
    FixedButton* button = FixedButton::createLarge(Configs::getText(textKey), std::move(handler));
    button->setTouchPriority(kButtonTouchPriority);
    return ui::add(this, button, {0, y}, anchor::kCenter);
}

void PausePopup::enableBGMusic() {
    AudioUtils::enableBGMusic(!AudioUtils::getBGMusicEnabled(), true);
    showSwitches();
}

void PausePopup::enableSoundEffect() {
    AudioUtils::enableSoundEffect(!AudioUtils::getSoundEffectEnabled());
    showSwitches();
}

void PausePopup::showSwitches() {
    musicButton_->setState(AudioUtils::getBGMusicEnabled() ? kOn : kOff);
    soundButton_->setState(AudioUtils::getSoundEffectEnabled() ? kOn : kOff);
}

void PausePopup::onResume() {
    // The handler must be in place before close. It captures this, so pvp_ is read when the
    // handler runs, not when the button is tapped.
    onClose([this] { dispatch(pvp_ ? events::kResumePvpBattle : events::kResumeBattle); });
    close();
}

void PausePopup::onQuit() {
    onClose([this] { dispatch(pvp_ ? events::kClosePvpBattle : events::kCloseBattle); });
    close();
}
