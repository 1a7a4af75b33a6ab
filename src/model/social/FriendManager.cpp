#include "model/social/FriendManager.h"

#include "core/Events.h"
#include "core/Singleton.h"
#include "model/ListReplies.h"
#include "model/social/Friend.h"

namespace {

constexpr int kFriendFields = 12;
constexpr int kRequestFields = 9;

/// These replies carry a list with other codes than 0, too.
bool carriesList(const ListReply& list) {
    if (acceptCode(list.code)) return true;
    return list.code != Reply::kNetworkFailure && list.hasCount;
}

void removeByUid(Array* list, int64_t uid) {
    if (list) list->remove(list->find<Friend>([uid](const Friend* entry) { return entry->getUID() == uid; }));
}

}  // namespace

FriendManager* FriendManager::getInstance() {
    return singleton<FriendManager>();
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

void FriendManager::onLoadFriend(const Reply& reply) {
    const ListReply list = ListReply::read(reply);
    if (!carriesList(list)) return;
    friends_ = readRecords(list.records, kFriendFields, [](const std::string& text) { return Friend::create(text); });
    friendsDirty = false;
    dispatch(events::kLoadFriends, friends_);
}

void FriendManager::onLoadFriendReq(const Reply& reply) {
    const ListReply list = ListReply::read(reply);
    if (!carriesList(list)) return;
    requests_ = readRecords(list.records, kRequestFields, Friend::createRequest);
    requestsDirty = false;
    dispatch(events::kLoadFriendRequests, requests_);
}
