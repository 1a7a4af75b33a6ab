#pragma once

#include <atomic>

#include "engine/services/Http.h"

/// The blocking half of Http.h, which runs on the workers.
namespace engine::http {

/// Fetches an address, following redirects. Gives up soon after `cancelled` is set.
Response transfer(const Request& request, const std::atomic<bool>& cancelled);

}  // namespace engine::http
