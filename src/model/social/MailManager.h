#pragma once

#include "core/EngineTypes.h"

class Reply;

/// The cache of the mailbox.
class MailManager : public Ref {
public:
    static MailManager* getInstance();
    MailManager();

    /// A loaded list is handed out once. Every other call asks the server and gives null; an event then carries the
    /// list, or the failure's code when none came.
    Array* getMails();
    void loadMails();
    /// The latest list taken, whether or not it is to be asked for again; null before the first. Sends nothing.
    Array* cachedMails() const { return mails_.get(); }
    void clear();

private:
    void onLoadMails(const Reply& reply);

    RefPtr<Array> mails_;
    bool mustReload_ = true;
};
