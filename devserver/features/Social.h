#pragma once

#include "devserver/Feature.h"

namespace devserver::social {

/// Notes that the player is about now; friends see how long ago that was.
void touch(World& world, Account& player);
void seen(Account& player, int64_t time);
/// When the player was last about; never before the account's last recovered energy.
int64_t activeTime(World& world, Account& player);

/// A handler that first notes that the player is about.
template <Features::Handler kHandler>
Response touching(Request& request) {
    touch(request.world, request.player());
    return kHandler(request);
}

}  // namespace devserver::social
