#include "features/friends/FriendContent.h"

FriendContent* FriendContent::create() {
    return make<FriendContent>();
}

bool FriendContent::init() {
    return ContentView::init("friends");
}
