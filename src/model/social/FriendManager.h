#pragma once

#include <cstdint>
#include <string_view>

#include "core/EngineTypes.h"

class Friend;
class Reply;

/// The cache of the friend list and of the pending friend requests.
class FriendManager : public Ref {
public:
    static FriendManager* getInstance();
    bool init();

    /// Null, after asking the server, when the list is missing or its flag is set. An event then carries the new list.
    Array* getFriends();
    Array* getFriendRequests();

    void updateFriends(Array* friends);
    /// The friends that a reply lists after its count in `countField`; null for a list cut inside its records.
    static Array* friendsFrom(const std::vector<std::string>& records, bool whole);
    /// Null for a list that is not loaded or is marked to be loaded again. These send nothing.
    Array* cachedFriends() const { return friendsDirty ? nullptr : friends_.get(); }
    Array* cachedFriendRequests() const { return requestsDirty ? nullptr : requests_.get(); }
    void deleteFriendByID(int64_t uid);
    void deleteFriend(Friend* entry);
    void removeFriendRequest(Friend* entry);
    void clear();

    /// Each list has its flag, so that loading one leaves the other to load when it is next asked for.
    bool friendsDirty = false;
    bool requestsDirty = false;

private:
    Array* cachedOrLoad(Array* list, bool& dirty, std::string_view command);
    void onLoadFriend(const Reply& reply);
    void onLoadFriendReq(const Reply& reply);

    RefPtr<Array> friends_;
    RefPtr<Array> requests_;
};
