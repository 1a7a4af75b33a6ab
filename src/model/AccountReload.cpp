#include "model/AccountReload.h"

#include "core/Events.h"
#include "core/NetManager.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/Session.h"
#include "model/replies/LoadUserReply.h"
#include "tutorial/Guide.h"

namespace {

/// Holds the handlers, and whether a reload is on its way. The sign-in's handlers take only the replies to their own
/// request, and these only those to a reload, since the two are the same command.
class AccountReload : public Ref {
public:
    AccountReload() {
        onReply(commands::kLoadUser, this, &AccountReload::onLoadUser);
        onReply(commands::kLoadAll, this, &AccountReload::onLoadAll);
    }

    // A second unknown outcome asks again even while the first reload is on its way, since the server may have
    // carried that command out after it answered the first: each answer is taken, in the order they come.
    void send() {
        ++pending_;
        sendSilently(commands::kLoadAll);
    }

    int pending_ = 0;

private:
    void onLoadUser(const Reply& reply) {
        if (pending_ == 0) return;
        --pending_;
        const LoadUserReply account = LoadUserReply::read(reply);
        // A failure keeps the figures of the last reply that carried them; the lists keep their marks. An answer for
        // another account than the one now signed in is an old one's.
        if (account.code != Reply::kSuccess) return;
        if (std::to_string(account.uid) != Player::getInstance()->getUid()) return;
        account::takeAccount(account);
        dispatch(events::kUpdatePlayer);
    }

    // Only failures come under this name.
    void onLoadAll(const Reply&) {
        if (pending_ > 0) --pending_;
    }
};

AccountReload* instance() {
    return Session::current().get<AccountReload>();
}

}  // namespace

namespace account {

void reload() {
    if (guide::guiding) return;
    instance()->send();
}

bool isReloading() {
    return instance()->pending_ > 0;
}

}  // namespace account
