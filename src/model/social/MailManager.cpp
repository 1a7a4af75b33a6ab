#include "model/social/MailManager.h"

#include "core/Events.h"
#include "model/ListReplies.h"
#include "model/Session.h"
#include "model/social/Mail.h"

MailManager* MailManager::getInstance() {
    return Session::current().get<MailManager>();
}

MailManager::MailManager() {
    onReply(commands::kLoadMail, this, &MailManager::onLoadMails);
}

Array* MailManager::getMails() {
    // Only a whole list clears the flag, so that a load that is cut, refused or never answered is asked again.
    if (mustReload_) {
        loadMails();
        return nullptr;
    }
    mustReload_ = true;
    return mails_;
}

void MailManager::loadMails() {
    sendCommand(commands::kLoadMail);
}

void MailManager::clear() {
    mails_.reset();
    mustReload_ = true;
}

void MailManager::onLoadMails(const Reply& reply) {
    constexpr int kMailFields = 6;
    const ListReply list = ListReply::read(reply);
    const bool accepted = acceptCode(list.code);
    if (!accepted || !holdsWholeRecords(list, kMailFields)) {
        // The inbox that waits for the list is told, and the next call asks again. A list cut inside its records fails
        // as a lost answer does, whose toast it gets too.
        if (accepted) NetManager::handleErrorMessage(Reply::kNetworkFailure);
        mustReload_ = true;
        dispatch(events::kLoadMails, accepted ? Reply::kNetworkFailure : list.code);
        return;
    }
    mails_ = readRecords(list.records, kMailFields, Mail::create);
    mustReload_ = false;
    dispatch(events::kLoadMails, mails_);
}
