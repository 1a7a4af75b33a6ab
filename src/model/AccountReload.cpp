#include "model/AccountReload.h"

#include "core/Events.h"
#include "core/NetManager.h"
#include "core/Singleton.h"
#include "model/LoadUserReply.h"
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

    void send() {
        asked_ = true;
        sendSilently(commands::kLoadAll);
    }

    bool asked_ = false;

private:
    void onLoadUser(const Reply& reply) {
        if (!std::exchange(asked_, false)) return;
        const LoadUserReply account(reply);
        // A failure keeps the figures of the last reply that carried them; the lists keep their marks.
        if (account.code() != Reply::kSuccess) return;
        account.applyAccount();
        dispatch(events::kUpdatePlayer);
    }

    // Only failures come under this name.
    void onLoadAll(const Reply&) { asked_ = false; }
};

AccountReload* instance() {
    return singleton<AccountReload>();
}

}  // namespace

namespace account {

void reload() {
    if (guide::guiding) return;
    instance()->send();
}

bool isReloading() {
    return instance()->asked_;
}

void forgetReload() {
    instance()->asked_ = false;
}

}  // namespace account
