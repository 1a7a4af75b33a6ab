/*
 * Shows one mail in a box and lets the player claim its attachments or answer it. setData() builds
 * everything from the mail: a player's mail gets a reply button and its text at once, while a
 * system mail gets a claim button and the body of its letter, which is fetched as a page unless
 * the mail already holds it. A claim is sent to the server, and only a successful answer pays the
 * rewards out. Afterwards an event carrying the mail lets its inbox row react.
 */
#include "features/mail/MailPopup.h"

#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "core/Utils.h"
#include "engine/services/Http.h"
#include "features/Failure.h"
#include "features/mail/MailText.h"
#include "features/mail/SendMessagePopup.h"
#include "model/RecordChanges.h"
#include "model/bag/Reward.h"
#include "model/notices/NewSignManager.h"
#include "model/social/Mail.h"
#include "ui/Ui.h"
#include "ui/scroll/VLScrollView.h"
#include "ui/text/TextArea.h"

namespace {

// Children are found again by these tags when an answer or a page arrives, so no pointers to them
// are kept.
enum ChildTag { kTextTag = 9, kClaimTag = 10, kCloseTag = 11, kReplyTag = 13, kPlayerCloseTag = 14 };
constexpr int kButtonPriority = -1002;

bool waitsForClaim(const Mail& mail) {
    return mail.getAttachmentState() == Mail::kUncollected;
}

}  // namespace

MailPopup* MailPopup::create() {
    return make<MailPopup>();
}

void MailPopup::setData(Ref* subject) {
    auto* mail = dynamic_cast<Mail*>(subject);
    // Anything that is not a mail leaves the popup empty, without even a close button.
    if (!mail) return;
    mail_ = mail;
    const bool claimable = waitsForClaim(*mail);
    // A claimable mail needs room for the reward strip between the buttons and the text, so the
    // box is 45 taller and the text sits 45 higher, at 170 instead of 125.
    const Size size{250, claimable ? 245.0f : 200.0f};
    setContentSize(size);
    ui::add(this, ui::nineSlice("ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 125, 51}, size), {0, 0},
            anchor::kBottomLeft);
    // Centres the box across the window: at a width of 320, x is 160 - 125 = 35.
    setPosition(winSize().width / 2 - size.width / 2, winSize().height / 2 - 50);

    const float y = claimable ? 40 : 50;
    const auto button = [&](const char* key, Handler handler, Point at, int tag) {
        FixedButton* made = FixedButton::createSmall(Configs::getText(key), std::move(handler));
        made->setTouchPriority(kButtonPriority);
        return ui::add(this, made, at, tag, tag);
    };
    if (mail->isFromPlayer()) {
        button("ui_reply", {this, &MailPopup::reply}, {70, y}, kReplyTag);
        button("ui_close", {this, &MailPopup::closeBtnHandler}, {180, y}, kPlayerCloseTag);
    } else {
        // This applies only when the rewards are already known. Those that come with the letter's
        // page are shown from onGetSystemMessageContent().
        if (mail->getAttachmentState() > Mail::kNoAttachments && !mail->getRewardVector().empty()) showRewards();
        FixedButton* claim = button(claimable ? "ui_get_mail_attachment" : "ui_mail_attachment_accepted",
                                    {this, &MailPopup::getAttachments}, {70, y}, kClaimTag);
        if (mail->getAttachmentState() == Mail::kCollected) claim->disable();
        button("ui_close", {this, &MailPopup::closeBtnHandler}, {180, y}, kCloseTag);
    }

    auto* text = TextArea::create({200, 90}, 14, ui::kFont, color::kWhite, false);
    text->getLabel()->setColor(ui::kBrown);
    // The text area has to be added before showText() is called, which finds it by its tag and
    // does nothing when it is not there.
    ui::add(this, ui::named(text, "mailText"), {size.width / 2, claimable ? 170.0f : 125.0f}, kTextTag, kTextTag);

    if (mail->isFromPlayer()) {
        showText(mail->getText());
    } else if (mail->getSysMessage().empty()) {
        // For a system mail, getText() is not the letter but part of its page's address. The body
        // is stored once it has come, so a later opening takes the branch below.
        getSystemMessageContent();
    } else {
        showText(mail->getSysMessage());
    }
}

void MailPopup::showText(const std::string& text) {
    if (auto* area = getChildByTag<TextArea>(kTextTag)) area->setString(text);
}

void MailPopup::showRewards() {
    // Called both when the popup is built and when the page arrives. A mail that is not waiting
    // for a claim gets no strip.
    if (!mail_ || !waitsForClaim(*mail_)) return;
    Array* icons = mail_->getRewards();
    if (!icons || icons->count() == 0) return;
    // A second call reuses the strip and only replaces its icons.
    if (!rewardStrip_) {
        rewardStrip_ = VLScrollView::createWithViewSize({185, 60});
        rewardStrip_->setTouchPriority(kButtonPriority);
        ui::add(this, rewardStrip_.get(), {123, 88}, anchor::kCenter);
    }
    rewardStrip_->setItems(icons);
}

// Letters

void MailPopup::getSystemMessageContent() {
    const std::string address =
        mail_text::letterAddress(configs()->getSystemConfigStr("static_server"), mail_->getText());
    engine::http::get(address, this,
                      [this](const engine::http::Response& response) { onGetSystemMessageContent(response); });
}

// A page that did not come whole is no body: the letter stays empty and nothing is kept, so that an error page never
// becomes the letter or its attachments, and the next opening asks again.
void MailPopup::onGetSystemMessageContent(const engine::http::Response& response) {
    if (!response.succeeded) return;
    const mail_text::LetterBody body = mail_text::parseLetterBody(response.body);
    // A mail without attachments takes the page's list; one with attachments only when it was opened without any.
    const bool withoutAttachments = mail_->getAttachmentState() < Mail::kUncollected;
    // For example, a mail whose rewards came with its opening takes only the text from the page,
    // and nullopt is passed for the list.
    const bool takesList = body.listsRewards && (withoutAttachments || mail_->getRewardVector().empty());
    std::string text = body.text;
    // Decoded before it is stored, because the next opening shows the stored text as it is.
    Utils::simpleCharDecode(text);
    account::takeMailLetter(mail_.get(), text, takesList ? std::optional(body.rewards) : std::nullopt);
    showText(text);
    // The page may have just brought the rewards, so the strip is drawn after they are stored.
    showRewards();
}

void MailPopup::getAttachments() {
    // Stops a repeated claim of a collected mail before anything is sent.
    if (mail_->getAttachmentState() == Mail::kCollected) return showTip("tip_mail_attachment_accepted");
    onReply(commands::kAcceptMailItem, this, &MailPopup::onGetAttachments);
    sendCommand(commands::kAcceptMailItem, mail_->getId());
    // The button is closed as soon as the claim is sent, so that a second tap cannot send another.
    // Its caption already reads as accepted, and onGetAttachments() puts it back if the claim
    // fails.
    if (auto* claim = getChildByTag<FixedButton>(kClaimTag)) {
        claim->setOption(Configs::getText("ui_mail_attachment_accepted"));
        claim->disable();
    }
}

// Only a success is announced and paid; the server's totals come with the next load of each list. Whatever the
// answer, the claim stays disabled, and reopening the mail offers it again while the mail is unclaimed. Every answer
// that came tells the inbox row, refusals too; a lost one does not.
void MailPopup::onGetAttachments(const Reply& reply) {
    stopReplies(commands::kAcceptMailItem, this);
    // The event at the end runs other handlers while this method is still active, so the popup
    // holds a reference to itself until it returns.
    const RefPtr<MailPopup> keepAlive = this;
    if (reply.succeeded()) {
        takeAttachments();
    } else {
        showRefusalOrLoss(reply.code(), {results::kNoSuchMail, results::kNothingToClaim},
                          "tip_get_mail_attachment_fail", Stake::kRewards | Stake::kMail);
        // Only a success may read as claimed.
        if (auto* claim = getChildByTag<FixedButton>(kClaimTag)) {
            claim->setOption(Configs::getText("ui_get_mail_attachment"));
        }
        if (reply.timedOut()) return;
    }
    // Sent after takeAttachments(), because the inbox row reads the mail's attachment state when
    // it receives this event.
    dispatch(events::kGetAttachments, mail_.get());
}

void MailPopup::takeAttachments() {
    AudioUtils::playEffect("main_receive_reward.mp3");
    showTip("tip_get_mail_attachment_success");
    if (rewardStrip_) rewardStrip_->removeFromParent();
    std::vector<Reward> attachments;
    // The rewards paid are those the mail holds now, including a list taken from the letter's
    // page, and not a list read from the claim's answer.
    for (const std::string& reward : mail_->getRewardVector()) attachments.push_back(Reward::parse(reward));
    account::claimMail(mail_.get(), attachments);
}

void MailPopup::reply() {
    SendMessagePopup* composer = SendMessagePopup::create();
    // The mail keeps the sender's id as text, while the composer is given a number. It is set
    // before the composer is pushed.
    composer->setToUID(Utils::StrToInt(mail_->getSenderUid()));
    PopupManager::getInstance()->push(composer);
    PopupManager::getInstance()->push(this);
    close();
}

void MailPopup::closeBtnHandler() {
    NewSignManager::getInstance()->update();
    close();
}

// Left empty, so the end of a touch does nothing here; the popup is left by its buttons.
void MailPopup::onTouchEnded(Touch* /*touch*/) {}
