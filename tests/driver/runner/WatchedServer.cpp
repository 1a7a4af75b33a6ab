#include "tests/driver/runner/WatchedServer.h"

namespace driver {

namespace {

std::string commandOf(const std::string& request) {
    return request.substr(0, request.find(';'));
}

}  // namespace

WatchedServer::WatchedServer(devserver::Options options) : options_(std::move(options)) {
    options_.intercept = std::bind_front(&WatchedServer::intercept, this);
    options_.complain = [this](const std::string& problem) {
        const std::scoped_lock lock(mutex_);
        complaints_.push_back("the server complains: " + problem);
    };
    start();
}

void WatchedServer::start() {
    if (!server_) server_.emplace(options_);
}

devserver::Server& WatchedServer::get() {
    if (!server_) throw std::runtime_error("the server is stopped");
    return *server_;
}

void WatchedServer::overrideNext(const std::string& command, Override override) {
    const std::scoped_lock lock(mutex_);
    overrides_[command].push_back(std::move(override));
}

std::optional<std::string> WatchedServer::intercept(const std::string& request,
                                                    const std::function<std::string()>& answer) {
    const std::scoped_lock lock(mutex_);
    std::deque<Override>& overrides = overrides_[commandOf(request)];
    std::optional<std::string> reply;
    if (overrides.empty()) {
        reply = answer();
    } else {
        if (overrides.front().carriedOut) answer();
        reply = overrides.front().reply;
        overrides.pop_front();
    }
    traffic_.push_back({request, reply});
    return reply;
}

std::vector<WatchedServer::Exchange> WatchedServer::traffic(const std::string& command) {
    const std::scoped_lock lock(mutex_);
    std::vector<Exchange> matching;
    std::copy_if(traffic_.begin(), traffic_.end(), std::back_inserter(matching),
                 [&](const Exchange& exchange) { return command.empty() || commandOf(exchange.request) == command; });
    return matching;
}

std::vector<std::string> WatchedServer::takeComplaints() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(complaints_, {});
}

}  // namespace driver
