/*
 * Shows the inbox as a list of mail rows. If the mails are not there yet when the popup enters, it
 * waits for the load event and then either draws the list or puts a failure text in the frame.
 * Deletion starts in a row, which announces itself by an event once the server has agreed; this
 * popup then takes that row out of the list.
 */
#include "features/mail/MailContentPopup.h"

#include "core/NetManager.h"
#include "core/Utils.h"
#include "engine/events/Event.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/values/Array.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailText.h"
#include "model/social/Mail.h"
#include "model/social/MailManager.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/popup/PopupMask.h"

namespace {
constexpr Size kFrame{250, 355};
constexpr Color kFailureColor{255, 237, 200};
}  // namespace

MailContentPopup* MailContentPopup::create() {
    return make<MailContentPopup>();
}

bool MailContentPopup::init() {
    if (!ContentPopup::init(Configs::getText("ui_mail"), 1.0f)) return false;
    SpriteFrameCache::getInstance()->addSheet("items.plist");
    Node* frame = ui::add(this, ui::nineSlice("ui_scale9_alpha.png", {0, 0, 18, 17}, {4, 4, 10, 9}, kFrame),
                          {size_.width / 2, 12}, anchor::kBottom);
    addListMask(frame, -1)->setTouchPriority(-1004);
    listenAlways(events::kDeleteMail, &MailContentPopup::onDeleteMail);
    return true;
}

void MailContentPopup::onEnter() {
    ContentPopup::onEnter();
    show();
}

void MailContentPopup::show() {
    Array* mails = MailManager::getInstance()->getMails();
    if (!mails) {
        // show() runs on each entry and can come here again while the load is still pending, so
        // the earlier listener is dropped first; otherwise one event would be handled twice.
        stopListening(events::kLoadMails);
        listenAlways(events::kLoadMails, [this](Event* event) {
            // An event without an array means that the load failed. With one, show() starts again
            // and reads the mails from the manager, not from the event.
            if (event->getObject<Array>()) return show();
            showFailure();
        });
        return;
    }
    stopListening(events::kLoadMails);
    waiting_ = false;

    Array* rows = Array::create();
    for (Mail* mail : mails->items<Mail>()) {
        // A season mail leaves the inbox once its attachments are collected. MailItem removes the
        // row at the moment of the claim, and this test keeps it out when the list is built again.
        const bool claimedSeasonMail = Utils::StrToInt(mail->getTitle()) == mail_text::kSeasonTitle &&
                                       mail->getAttachmentState() == Mail::kCollected;
        if (!claimedSeasonMail) rows->add(MailItem::create(mail));
    }
    // The list is made once; later calls only give it new rows.
    if (!list_) {
        list_ = PageView::create({250, 350}, {250, 67});
        list_->setColumns(1);
        list_->setIsSinglePage(true);
        list_->hidePageNum();
        list_->hideScrollBar();
        ui::add(this, list_.get(), {17, 20});
    }
    list_->setRows(rows->count());
    list_->setItems(rows);
    list_->show(0, true);
}

// Without it the inbox would look empty. It is a new popup, and a new load, the next time.
void MailContentPopup::showFailure() {
    stopListening(events::kLoadMails);
    waiting_ = false;
    Label* text = ui::paragraph(Configs::getNetRetMessage(Reply::kNetworkFailure), 14, kFrame.width - 30, kFailureColor,
                                HAlign::kCenter);
    ui::add(this, ui::named(text, "mailListFailure"), {size_.width / 2, 12 + kFrame.height / 2});
}

void MailContentPopup::onDeleteMail(Event* event) {
    // The event carries the row itself, not its mail, so the search below compares pointers.
    auto* row = event->getObject<MailItem>();
    if (!row || !list_) return;
    showTip("tip_mail_deleted");
    for (int index = 0; index < list_->getItemCount(); ++index) {
        // Returns straight after the removal, since the remaining indexes no longer match the
        // loop.
        if (list_->getItem(index) == row) return list_->removeItem(index);
    }
}

void MailContentPopup::onExit() {
    ContentPopup::onExit();
    sendSilently(commands::kGetNewMailNum);
}
