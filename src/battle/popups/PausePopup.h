#pragma once

#include "ui/popup/Popup.h"

class FixedButton;

/// The pause menu of both battles: music, sound, resume and quit. It answers with an event once it has closed.
class PausePopup : public Popup {
public:
    static PausePopup* create();
    bool init();

    /// Answers with the events of the castle battle.
    void setPvP(bool pvp) { pvp_ = pvp; }
    /// Only a button closes it.
    void onTouchEnded(Touch*) override {}

private:
    FixedButton* addButton(const char* textKey, float y, Handler handler);
    void enableBGMusic();
    void enableSoundEffect();
    void showSwitches();
    void onResume();
    void onQuit();

    RefPtr<FixedButton> musicButton_;
    RefPtr<FixedButton> soundButton_;
    bool pvp_ = false;
};
