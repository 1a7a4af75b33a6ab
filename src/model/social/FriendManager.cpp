#include "model/social/FriendManager.h"

#include "core/Events.h"
#include "model/ListReplies.h"
#include "model/Session.h"
#include "model/social/Friend.h"

namespace {

constexpr int kFriendFields = 12;
constexpr int kRequestFields = 9;

/// These replies carry a list with other codes than 0, too.
bool carriesList(const ListReply& list) {
    if (acceptCode(list.code)) return true;
    return list.code != Reply::kNetworkFailure && list.hasCount;
}

/// What a list cut inside its records shows: the toast of a lost answer, which it is.
void showCut() {
    NetManager::handleErrorMessage(Reply::kNetworkFailure);
}

void removeByUid(Array* list, int64_t uid) {
    if (list) list->remove(list->find<Friend>([uid](const Friend* entry) { return entry->getUID() == uid; }));
}

}  // namespace

FriendManager* FriendManager::getInstance() {
    return Session::current().get<FriendManager>();
}

bool FriendManager::init() {
    onReply(commands::kLoadFriend, this, &FriendManager::onLoadFriend);
    onReply(commands::kLoadFriendReq, this, &FriendManager::onLoadFriendReq);
    return true;
}

Array* FriendManager::getFriends() {
    return cachedOrLoad(friends_, friendsDirty, commands::kLoadFriend);
}

Array* FriendManager::getFriendRequests() {
    return cachedOrLoad(requests_, requestsDirty, commands::kLoadFriendReq);
}

// The flag stays set until a list comes: one that is cut, refused or never answered leaves the list to load again.
Array* FriendManager::cachedOrLoad(Array* list, bool& dirty, std::string_view command) {
    if (list && !dirty) return list;
    sendCommand(command);
    return nullptr;
}

void FriendManager::updateFriends(Array* friends) {
    friends_ = friends;
}

Array* FriendManager::friendsFrom(const std::vector<std::string>& records, bool whole) {
    if (!holdsWholeRecords(ListReply{.whole = whole, .records = records}, kFriendFields)) return nullptr;
    return readRecords(records, kFriendFields, [](const std::string& text) { return Friend::create(text); });
}

void FriendManager::deleteFriendByID(int64_t uid) {
    removeByUid(friends_, uid);
}

void FriendManager::deleteFriend(Friend* entry) {
    if (entry) deleteFriendByID(entry->getUID());
}

void FriendManager::removeFriendRequest(Friend* entry) {
    if (entry) removeByUid(requests_, entry->getUID());
}

void FriendManager::clear() {
    friends_.reset();
    requests_.reset();
    friendsDirty = true;
    requestsDirty = true;
}

// A list cut inside its records is no list, rather than the whole of a smaller one: its flag stays set, so that it is
// asked for again when it is next shown.
void FriendManager::onLoadFriend(const Reply& reply) {
    const ListReply list = ListReply::read(reply);
    if (!carriesList(list)) return;
    Array* friends = friendsFrom(list.records, list.whole);
    if (!friends) return showCut();
    friends_ = friends;
    friendsDirty = false;
    dispatch(events::kLoadFriends, friends_);
}

void FriendManager::onLoadFriendReq(const Reply& reply) {
    const ListReply list = ListReply::read(reply);
    if (!carriesList(list)) return;
    if (!holdsWholeRecords(list, kRequestFields)) return showCut();
    requests_ = readRecords(list.records, kRequestFields, Friend::createRequest);
    requestsDirty = false;
    dispatch(events::kLoadFriendRequests, requests_);
}
