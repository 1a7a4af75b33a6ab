/*
 * Starts a thread for each GET request and brings its progress and answer back to the main thread
 * as posted tasks. Main-thread code keeps the callbacks in a map under the request's number; a
 * posted task looks the number up and does nothing if it is gone. Only the cancel flag and the
 * in-flight count are shared with the workers, and both are atomic.
 */
#include "engine/services/Http.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <thread>

#include "engine/services/HttpTransfer.h"
#include "engine/services/MainThread.h"

namespace engine::http {

namespace {

/// Runs each request on a worker of its own. Callbacks may hold engine objects, so they never leave the main thread:
/// a worker knows only its request's number.
class Client {
public:
    ~Client() { cancelAll(); }

    void start(Request request, Callback callback) {
        const unsigned id = ++lastId_;
        Pending& pending = pending_[id];
        pending.callback = std::move(callback);
        // Taken out of the request before the worker gets it; the replacement only posts the
        // number and the percentage.
        pending.onProgress = std::exchange(request.onProgress, nullptr);
        if (pending.onProgress) {
            request.onProgress = [this, id](int percent) { main_thread::post([=, this] { report(id, percent); }); };
        }

        ++inFlight_;
        pending.worker = std::thread([this, id, request = std::move(request)] {
            // The transfer runs here on the worker, while the task's captures are being built;
            // only the finished response is posted.
            main_thread::post([this, id, response = transfer(request, cancelled_)] { finish(id, response); });
            // Counted down after posting, so a count of zero means that each answer is already in
            // the queue.
            --inFlight_;
        });
    }

    void cancelAll() {
        cancelled_ = true;
        // Joined before the flag is reset, or a slow worker could miss it, and before the map is
        // cleared, since destroying a joinable thread ends the process.
        for (auto& [id, pending] : pending_) pending.worker.join();
        cancelled_ = false;
        pending_.clear();
    }

    int inFlight() const { return inFlight_; }

private:
    struct Pending {
        std::thread worker;
        Callback callback;
        std::function<void(int)> onProgress;
    };

    void report(unsigned id, int percent) {
        const auto found = pending_.find(id);
        if (found == pending_.end()) return;
        // Copied, because the callback may cancel everything and so destroy the stored one while
        // it runs.
        const auto onProgress = found->second.onProgress;
        onProgress(percent);
    }

    void finish(unsigned id, const Response& response) {
        // Taken out of the map before the callback runs, so the callback may start or cancel
        // requests without this thread being joined twice.
        const auto done = pending_.extract(id);
        if (!done) return;
        done.mapped().worker.join();
        if (done.mapped().callback) done.mapped().callback(response);
    }

    std::map<unsigned, Pending> pending_;
    unsigned lastId_ = 0;
    std::atomic<int> inFlight_ = 0;
    std::atomic<bool> cancelled_ = false;
};

Client& client() {
    prepareTransfers();
    static Client instance;
    return instance;
}

}  // namespace

void get(Request request, Callback callback) {
    client().start(std::move(request), std::move(callback));
}

void get(std::string url, Callback callback) {
    get(Request{.url = std::move(url)}, std::move(callback));
}

void get(std::string url, Ref* owner, Callback callback) {
    get(std::move(url), [owner = WeakPtr<Ref>(owner), callback = std::move(callback)](const Response& response) {
        if (const RefPtr<Ref> alive = owner.lock()) callback(response);
    });
}

std::string encode(std::string_view value) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : value) {
        if (kUnreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // The cast keeps bytes from 0x80 up positive: "é" in UTF-8 becomes "%C3%A9", and a
            // space "%20".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

int transfersInFlight() {
    return client().inFlight();
}

void cancelAll() {
    client().cancelAll();
}

}  // namespace engine::http
