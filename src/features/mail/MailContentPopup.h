#pragma once

#include "ui/popup/ContentPopup.h"

class PageView;

/// The inbox: the player's mails, newest first, each opened and deleted from its row.
class MailContentPopup : public ContentPopup {
public:
    static MailContentPopup* create();
    bool init();

    /// Draws the list, or waits for it when it is being loaded.
    void show();
    void onDeleteMail(Event* event);

    void onEnter() override;
    /// Asks quietly how many mails are new, for the badge on the home page.
    void onExit() override;

private:
    /// The list could not be loaded.
    void showFailure();

    bool waiting_ = true;
    RefPtr<PageView> list_;
};
