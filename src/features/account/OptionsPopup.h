#pragma once

#include "ui/popup/ContentPopup.h"

class FixedButton;
class VLTextField;

namespace engine::http {
struct Response;
}

/// The settings: the player's id, the bulletin, the two sound switches, a feedback form and the way back to the login.
/// Its two pages are two layers, of which one is on the popup at a time.
class OptionsPopup : public ContentPopup {
public:
    static OptionsPopup* create();
    bool init();

    void showBulletin();
    void enableBGMusic();
    void enableSoundEffect();
    void feedback();
    void sendFeedback(VLTextField* field);
    void onSendFeedback(const engine::http::Response& response);
    /// The button back to the login scene, which is reached once the popup has closed.
    using ContentPopup::onExit;
    void onExit(Node* sender);
    void exitHandler();
    void back();
    void close() override;

private:
    void showMainPage();

    RefPtr<Layer> mainLayer_;
    RefPtr<Layer> feedbackLayer_;
    RefPtr<FixedButton> musicButton_;
    RefPtr<FixedButton> soundButton_;
    int buttonTouchPriority_ = -1002;
};
