#pragma once

#include <atomic>

#include "engine/services/Http.h"

/// The blocking half of Http.h, which runs on the workers.
namespace engine::http {

/// To be called on the main thread before the first transfer.
void prepareTransfers();

/// Fetches an address, following redirects. Gives up soon after `cancelled` is set.
Response transfer(const Request& request, const std::atomic<bool>& cancelled);

}  // namespace engine::http
