#include "model/Session.h"

#include "core/NetManager.h"
#include "model/Player.h"
#include "model/bag/GearManager.h"
#include "model/bag/ItemManager.h"
#include "model/notices/ActivitiesManager.h"
#include "model/notices/NewSignManager.h"
#include "model/progress/StageRecordManager.h"
#include "model/social/FriendManager.h"
#include "model/social/MailManager.h"
#include "model/social/RankManager.h"

namespace {

// Never destroyed, so that whatever dies at exit may still reach the account.
Session* running = nullptr;

/// What the run keeps of each account that has signed in, by its user id. Never destroyed, as the session.
auto& keptByAccount = *new std::map<std::string, std::map<std::type_index, RefPtr<Ref>>>();

}  // namespace

Session::Session(const Account& account) : player_(std::make_unique<Player>()) {
    player_->account() = account;
}

Session::~Session() = default;

Session& Session::current() {
    if (!running) running = new Session(Account{});
    return *running;
}

void Session::release(Parts& parts) {
    for (auto& [type, part] : parts) {
        part->retain();
        part->autorelease();
    }
    parts.clear();
}

void Session::replace() {
    Session* ended = running;
    running = new Session(ended ? ended->player().account() : Account{});
    if (!ended) return;
    release(ended->parts_);
    delete ended;
}

void Session::begin() {
    replace();
    Session& session = current();
    session.player().reset();
    // Made before the request, in time to hear the lists that come with the account, and each ahead of the handlers
    // that the screens of the new home scene add for the same lists.
    session.get<RankManager>();
    session.get<GearManager>();
    session.get<ItemManager>();
    session.get<NewSignManager>();
    session.get<StageRecordManager>();
    session.get<FriendManager>();
    session.get<MailManager>();
    session.get<ActivitiesManager>();
}

Session::Parts& Session::keptOfAccount() {
    return keptByAccount[player_->getUid()];
}

void Session::end() {
    NetManager::sharedNetManager()->dropCommands();
    replace();
}
