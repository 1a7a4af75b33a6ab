/*
 * Draws one inbox row and runs the opening and deleting of its mail. A mail whose text is already
 * held opens in the reader at once; otherwise the text is fetched and stored first. While the
 * reader is open, the row waits for the event that follows a claim, changes its icon and, for a
 * collected season mail, takes itself out of the list. A deletion is confirmed by the player, then
 * by the server, and is then announced to the inbox, which removes the row.
 */
#include "features/mail/MailItem.h"

#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "core/Utils.h"
#include "engine/events/Event.h"
#include "features/mail/MailPopup.h"
#include "features/mail/MailText.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/replies/MailReplies.h"
#include "model/units/Hero.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/ContentView.h"

namespace {

constexpr int kButtonPriority = -993;
constexpr Color kUnreadColor{255, 237, 37};
constexpr float kBlinkSeconds = 0.5f;
constexpr Point kSenderAvatarPlace{8, 5};

std::string titleOf(const Mail& mail) {
    // A player's title is returned before the number test, so a player who writes "3" is shown "3"
    // and not a system title.
    if (mail.isFromPlayer()) return mail.getTitle();
    // A numbered title that the text table does not know is shown as it came, like any other.
    const std::string key = "system_mail_title_" + mail.getTitle();
    // A system title of "3" is looked up as "system_mail_title_3"; a title whose number is below 1
    // is shown as written.
    const bool numbered = Utils::StrToInt(mail.getTitle()) >= 1;
    return numbered && configs()->hasText(key) ? Configs::getText(key) : mail.getTitle();
}

Node* systemIcon(int attachmentState) {
    // The states are compared by order: those below kUncollected get the plain icon, and those
    // above it the one for a mail already claimed.
    if (attachmentState < Mail::kUncollected) return ui::sprite("ui_mail_system_info_icon.jpg");
    if (attachmentState == Mail::kUncollected) return MailItem::getIconWithBorder("ui_mail_icon.png");
    return MailItem::getIconWithBorder("ui_mail_system_info_icon.jpg");
}

}  // namespace

MailItem* MailItem::create(Mail* mail) {
    // init() reads the mail without a test, so a null mail has to be stopped here.
    return mail ? make<MailItem>(mail) : nullptr;
}

bool MailItem::init(Mail* mail) {
    mail_ = mail;
    // 1 for a player's mail and 0 for a system mail; show() chooses the picture by it.
    type_ = mail->isFromPlayer() ? 1 : 0;
    setContentSize({250, 67});
    return true;
}

Sprite* MailItem::getIconWithBorder(const std::string& file) {
    Sprite* picture = ui::sprite(file);
    Sprite* icon = Sprite::create();
    icon->setContentSize(picture->getContentSize());
    ui::addCentred(icon, picture);
    ui::add(icon, ui::sprite(file), {0, 0}, anchor::kBottomLeft);
    return icon;
}

void MailItem::show() {
    // show() can run more than once on the same row, so the earlier view and mark are taken off
    // first, or they would pile up.
    if (view_) view_->removeFromParent();
    if (unreadMark_) unreadMark_->removeFromParent();
    view_ = VLUIView::load("template_mail_item.plist");
    if (type_ == 0) {
        view_->setNode("avatar", systemIcon(mail_->getAttachmentState()));
    } else if (mail_->getHeroMid() >= 0) {
        view_->setNode("avatar", Hero::create(mail_->getHeroMid(), mail_->getHeroStar(), 1)->getAvatar(false));
        ui::at(view_->node("avatar"), kSenderAvatarPlace, anchor::kBottomLeft);
    }
    view_->setText("titleText", titleOf(*mail_));
    view_->setText("timeText", Utils::roughHourStr(mail_->getTime()));
    addChild(view_);
    view_->addButtonHandler("openButton", {this, &MailItem::openMail}, nullptr, kButtonPriority);
    view_->addButtonHandler("deleteButton", {this, &MailItem::deleteMail}, nullptr, kButtonPriority);

    // opened_ keeps the mark away when the row is redrawn after an opening, even if the mail
    // itself is not flagged as read.
    if (mail_->getIsRead() || opened_) {
        unreadMark_ = nullptr;
        return;
    }
    unreadMark_ = ui::add(this, ui::label(Configs::getText("ui_new_mail"), 12, kUnreadColor), {225, 50});
    // Half a second out and half a second in, so the mark blinks once a second.
    unreadMark_->runAction(act::repeatForever(act::sequence(act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds))));
}

bool MailItem::onSelect(Touch* /*touch*/) {
    return false;
}

void MailItem::openMail() {
    if (mail_->hasText()) return openReader();
    onReply(commands::kOpenMail, this, &MailItem::onOpenMail);
    sendCommand(commands::kOpenMail, mail_->getId());
}

void MailItem::openReader() {
    MailPopup* reader = MailPopup::create();
    reader->setData(mail_);
    ContentView::askFrom(this, reader);
}

void MailItem::onOpenMail(const Reply& reply) {
    stopReplies(commands::kOpenMail, this);
    // A mail whose attachments came cut is not opened: a claim would pay only those that came.
    const OpenMailReply opened = OpenMailReply::read(reply);
    if (opened.code == Reply::kNetworkFailure) {
        NetManager::handleErrorMessage(Reply::kNetworkFailure);
        return;
    }
    // Any answer other than a network failure counts as an opening and clears the mark, even one
    // that brings no text.
    opened_ = true;
    if (unreadMark_) unreadMark_->removeFromParent();
    unreadMark_ = nullptr;
    if (opened.code != Reply::kSuccess || opened.mailId != mail_->getId()) return;

    // Set before the reader opens, because a claim made in the reader is announced by this event.
    listenAlways(events::kGetAttachments, &MailItem::onGetAttachments);
    // When the reply counts no rewards, none are passed at all, which is not the same as passing
    // an empty list.
    account::takeMailText(mail_.get(), opened.text,
                          opened.rewardCount > 0 ? std::optional(opened.rewards) : std::nullopt);
    openReader();
}

void MailItem::deleteMail() {
    NormalPopup* question = NormalPopup::create(Configs::getText("tip_delete_mail"), true, true);
    question->addConfirmHandler({this, &MailItem::doDeleteMail});
    ContentView::askFrom(this, question);
}

void MailItem::doDeleteMail() {
    onReply(commands::kDeleteMail, this, &MailItem::onDeleteMail);
    sendCommand(commands::kDeleteMail, mail_->getId());
}

void MailItem::onDeleteMail(const Reply& reply) {
    stopReplies(commands::kDeleteMail, this);
    const DeleteMailReply deleted = DeleteMailReply::read(reply);
    switch (deleted.code) {
        case results::kNoSuchMail: return showTip("ui_mail_not_exist");
        case Reply::kSuccess:
            // The row passes itself so that the inbox can find it. A reply about another mail
            // leaves this row alone.
            if (deleted.mailId == mail_->getId()) dispatch(events::kDeleteMail, this);
            return;
        // Other codes do not tell whether the mail is gone, so the row stays and the outcome is
        // reported as unknown.
        default: return outcome::reportUnknown(Stake::kMail);
    }
}

// The event names the mail whose attachments were claimed, so that only its row reacts.
void MailItem::onGetAttachments(Event* event) {
    const auto* claimed = event->getObject<Mail>();
    // An event that names no mail is accepted by each listening row.
    if (claimed && claimed != mail_) return;
    // Leaving the list may drop the last reference to this row while its method is still running,
    // so one is held until the end.
    const RefPtr<MailItem> keepAlive = this;
    stopListening(events::kGetAttachments);
    view_->setNode("avatar", getIconWithBorder("ui_mail_system_info_icon.jpg"));
    // The state is tested because the event also follows a refused claim; a season mail that is
    // still unclaimed must keep its row.
    if (Utils::StrToInt(mail_->getTitle()) == mail_text::kSeasonTitle && !mail_->isFromPlayer() &&
        mail_->getAttachmentState() == Mail::kCollected) {
        removeFromList();
    }
}

void MailItem::removeFromList() {
    // The row need not be a direct child of the list, so the parents are climbed to the nearest
    // PageView. Without one, nothing happens.
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* list = dynamic_cast<PageView*>(node)) {
            for (int index = 0; index < list->getItemCount(); ++index) {
                if (list->getItem(index) == this) return list->removeItem(index);
            }
            return;
        }
    }
}
