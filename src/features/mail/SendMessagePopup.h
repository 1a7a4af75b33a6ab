#pragma once

#include <cstdint>

#include "ui/popup/Popup.h"

class Reply;
class VLTextField;

/// The small form in which the player writes a private message, which the server delivers as a mail.
class SendMessagePopup : public Popup {
public:
    static SendMessagePopup* create();
    bool init();

    virtual int64_t getToUID() const { return toUid_; }
    virtual void setToUID(int64_t uid) { toUid_ = uid; }

    void sendMessage();
    void close() override;

    /// No pop-in, and a tap on it does not close it.
    void onEnter() override;

private:
    void onSendMessage(const Reply& reply);

    int64_t toUid_ = 0;
    RefPtr<VLTextField> textField_;
};
