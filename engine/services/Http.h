#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

/// HTTP and HTTPS GET on worker threads, with time-outs and certificate checks. Callbacks run on the main thread, in
/// a later frame.
namespace engine::http {

struct Response {
    /// True when a whole answer with a 2xx status arrived.
    bool succeeded = false;
    /// 0 when no answer arrived.
    int status = 0;
    std::string body;
    /// What went wrong, for the log.
    std::string error;
};

using Callback = std::function<void(const Response&)>;

struct Request {
    std::string url;
    /// How long to wait for the connection, and after that for each next byte.
    int timeoutSeconds = 20;
    /// A longer answer is a failure.
    size_t maxBytes = size_t{4} << 20;
    /// For content that will be run: refuses an address that is not `isTrusted`, also after a redirect.
    bool trustedOnly = false;
    /// Optional; told each new percentage when the size is known.
    std::function<void(int percent)> onProgress = nullptr;
};

void get(Request request, Callback callback);
void get(std::string url, Callback callback);
/// The callback is dropped when its owner has died, and keeps it alive while it runs.
void get(std::string url, Ref* owner, Callback callback);

/// Whether nobody on the way can change the answer: an HTTPS address, or one on this device's loopback.
bool isTrusted(const std::string& url);

/// Percent-encodes a query value.
std::string encode(std::string_view value);

/// Requests whose answer has not yet been queued for the main thread.
int transfersInFlight();

/// Abandons every transfer and waits for the workers to end; their callbacks are never called.
void cancelAll();

}  // namespace engine::http
