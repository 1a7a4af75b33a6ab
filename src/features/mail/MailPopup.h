#pragma once

#include "ui/popup/Popup.h"

class Mail;
class Reply;
class VLScrollView;

namespace engine::http {
struct Response;
}

/// One opened mail. A player's message can be answered; a letter of the game fetches its body from the web server and
/// offers its attachments.
class MailPopup : public Popup {
public:
    static MailPopup* create();
    bool init() { return true; }

    /// Lays the popup out for a mail; it must come before the popup is shown.
    void setData(Ref* subject) override;

    void reply();
    void closeBtnHandler();
    void getAttachments();
    void getSystemMessageContent();
    void onGetSystemMessageContent(const engine::http::Response& response);
    void showRewards();

    /// Only its buttons close it.
    void onTouchEnded(Touch* touch) override;

private:
    void onGetAttachments(const Reply& reply);
    void takeAttachments();
    void showText(const std::string& text);

    RefPtr<Mail> mail_;
    RefPtr<VLScrollView> rewardStrip_;
};
