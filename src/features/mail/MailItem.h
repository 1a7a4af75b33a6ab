#pragma once

#include "model/social/Mail.h"
#include "ui/list/PageViewItem.h"

class Reply;
class VLUIView;

/// One row of the inbox: who sent the mail, its title and age, and the buttons that open and delete it.
class MailItem : public PageViewItem {
public:
    static MailItem* create(Mail* mail);
    bool init(Mail* mail);

    Mail* getMail() const { return mail_; }
    void show() override;
    /// Rows are chosen with their buttons only.
    bool onSelect(Touch* touch) override;

    void openMail();
    void deleteMail();
    void doDeleteMail();

    /// A picture in a frame of its own size.
    static Sprite* getIconWithBorder(const std::string& file);

private:
    void onOpenMail(const Reply& reply);
    void onDeleteMail(const Reply& reply);
    void onGetAttachments(Event* event);
    void openReader();
    void removeFromList();

    int type_ = 0;
    RefPtr<Mail> mail_;
    RefPtr<Label> unreadMark_;
    RefPtr<VLUIView> view_;
    bool opened_ = false;
};
