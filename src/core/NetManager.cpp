#include "core/NetManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/Configs.h"
#include "core/Singleton.h"
#include "core/Toast.h"
#include "core/net/Transport.h"
#include "core/net/WaitingOverlay.h"
#include "core/net/Wire.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MessageBox.h"
#include "tutorial/Guide.h"

namespace {

NetManager::StandIn standIn = nullptr;

constexpr float kPassInterval = 0.02f;
constexpr int kTimeOutSeconds = 20;

/// A response that may answer a command of another name, and so needs a waiting command of its own. The parts of a
/// command come together in one reply or not at all; a companion that is no part answers in the command's stead.
struct Companion {
    std::string_view command;
    std::string_view response;
    bool silent;
    bool part;
};

constexpr Companion kCompanions[] = {
    {commands::kLoadAll, commands::kLoadUser, false, true},
    {commands::kLoadAll, commands::kLoadHero, false, true},
    {commands::kLoadAll, commands::kLoadSoldier, false, true},
    {commands::kLoadAll, commands::kLoadGears, false, true},
    {commands::kLoadAll, commands::kLoadConsumables, true, true},
    {commands::kAlterUserName, commands::kRegister, true, false},
};

/// The waiting commands that will get no response of their own once this one has come.
std::vector<std::string_view> settledBy(const NetResponse& response) {
    const std::string& name = response.getCmd();
    if (name == commands::kLoadUser) return {commands::kLoadAll};
    if (name == commands::kRegister) return {commands::kAlterUserName};
    if (name == commands::kLoadAll && response.getSucc() == Reply::kSuccess) return {};

    std::vector<std::string_view> companions;
    for (const Companion& companion : kCompanions) {
        if (companion.command == name) companions.push_back(companion.response);
    }
    return companions;
}

/// Whether the responses hold some of the parts of the command but not all: what a reply that lost its end leaves.
bool holdsPartsOnly(std::string_view command, const std::vector<NetResponse>& responses) {
    size_t parts = 0;
    size_t found = 0;
    for (const Companion& companion : kCompanions) {
        if (companion.command != command || !companion.part) continue;
        ++parts;
        found += std::ranges::any_of(responses,
                                     [&](const NetResponse& each) { return each.getCmd() == companion.response; });
    }
    return found > 0 && found < parts;
}

/// The exchanges of replies made here, in the server's stead, counted apart from those of the transport.
constexpr uint64_t kLocalExchanges = uint64_t{1} << 63;
constexpr size_t kShownBytes = 120;

}  // namespace

NetManager* NetManager::sharedNetManager() {
    return singleton<NetManager>();
}

void NetManager::setStandIn(StandIn replies) {
    standIn = replies;
}

NetManager::NetManager() : loginServer_{configs()->getLoginServerIP(), configs()->getLoginServerPort()} {}

NetManager::~NetManager() = default;

bool NetManager::init() {
    Scheduler* scheduler = Scheduler::getInstance();
    if (!scheduler->isScheduled(this, &NetManager::sendSchedule)) {
        scheduler->schedule(this, &NetManager::sendSchedule, kPassInterval);
        scheduler->schedule(this, &NetManager::receiveSchedule, kPassInterval);
    }
    return true;
}

void NetManager::registerCmdCallBack(std::string_view name, Ref* target, std::function<void(const Reply&)> handler) {
    handlers_.add(name, target, {}, std::move(handler));
}

void NetManager::unregisterCmdCallBack(std::string_view name, const Ref* target) {
    handlers_.remove(name, target);
}

bool NetManager::handleErrorMessage(int code) {
    const std::string message = Configs::getNetRetMessage(code);
    if (!message.empty()) showMessage(message, "network");
    return !message.empty();
}

void NetManager::showLoading() {
    if (isSilent) return;
    if (!overlay_) overlay_ = make<WaitingOverlay>();
    overlay_->show();
}

void NetManager::hideLoading() {
    if (overlay_) overlay_->hide();
}

bool NetManager::hasRepliesOnTheirWay() const {
    return !waitForReplies(std::chrono::milliseconds(0));
}

bool NetManager::waitForReplies(std::chrono::milliseconds limit) const {
    return Transport::shared().waitUntilQuiet(limit);
}

bool NetManager::isSettled() const {
    return pending_.empty() && localReplies_.empty() && Transport::shared().isEmpty();
}

void NetManager::dropCommands() {
    pending_.clear();
    waiting_.clear();
    localReplies_.clear();
    Transport::shared().cancelAll();
    hideLoading();
}

uint64_t NetManager::queue(std::string_view name, std::string content, bool silent) {
    init();  // A reset of the director drops the timers.
    if (const auto reply = standIn ? standIn(name) : std::nullopt) {
        simulateServerResponse(name, *reply);
        return lastSerial_;
    }

    NetCmd command{std::string(name), std::move(content), silent, Clock::now()};
    const auto repeated = std::ranges::find_if(pending_, [&](const NetCmd& other) { return command.repeats(other); });
    if (repeated != pending_.end() && name != commands::kGuideRecord) return repeated->serial;
    command.serial = ++lastSerial_;
    pending_.push_back(std::move(command));
    if (!silent) showLoading();
    return lastSerial_;
}

void NetManager::simulateServerResponse(std::string_view name, const std::string& reply) {
    const uint64_t exchange = kLocalExchanges + ++lastLocalExchange_;
    addWaitingCmd({.name = std::string(name),
                   .content = NetResponse(reply).getContent(),
                   .silent = true,
                   .createdAt = Clock::now(),
                   .exchange = exchange,
                   .serial = ++lastSerial_});
    localReplies_.push_back({exchange, reply});
}

void NetManager::sendSchedule(float) {
    for (NetCmd& command : std::exchange(pending_, {})) transmit(std::move(command));
}

void NetManager::transmit(NetCmd command) {
    const ServerAddress& server = wire::goesToLoginServer(command.name) ? loginServer_ : gameServer_;
    command.exchange = Transport::shared().send(server, wire::requestLine(command));
    addWaitingCmd(command);
    for (const Companion& companion : kCompanions) {
        if (companion.command != command.name) continue;
        addWaitingCmd({.name = std::string(companion.response),
                       .content = command.content,
                       .silent = companion.silent,
                       .createdAt = Clock::now(),
                       .exchange = command.exchange,
                       .companion = true,
                       .serial = command.serial});
    }
}

void NetManager::addWaitingCmd(NetCmd command) {
    std::erase_if(waiting_, [&](const NetCmd& other) { return command.repeats(other); });
    waiting_.push_back(std::move(command));
}

void NetManager::removeWaitingCmd(std::string_view name, uint64_t exchange) {
    const auto command = std::ranges::find_if(
        waiting_, [&](const NetCmd& each) { return each.name == name && each.exchange == exchange; });
    if (command != waiting_.end()) waiting_.erase(command);
}

void NetManager::receiveSchedule(float) {
    std::vector<Transport::Arrival> replies = std::exchange(localReplies_, {});
    std::ranges::move(Transport::shared().takeReplies(), std::back_inserter(replies));
    for (const Transport::Arrival& arrival : replies) take(arrival);
    failOverdueCommands();
    if (std::ranges::all_of(waiting_, &NetCmd::silent)) hideLoading();
}

// A reply answers only what its own connection asked. One that was cut, or that holds some parts of its command but
// not all, answers nothing: what waits on its connection fails as at a time-out, since nothing else will bring it.
void NetManager::take(const Transport::Arrival& arrival) {
    if (arrival.reply.empty()) return;  // Not a byte came: the command times out.
    const std::vector<NetResponse> responses = wire::parseReply(arrival.reply);
    const auto asked = std::ranges::find_if(
        waiting_, [&](const NetCmd& each) { return each.exchange == arrival.exchange && !each.companion; });
    const bool cut = !arrival.whole || (asked != waiting_.end() && holdsPartsOnly(asked->name, responses));
    if (cut) {
        engine::log::info("net", "a reply was cut short: {}", std::string_view(arrival.reply).substr(0, kShownBytes));
        return failExchange(arrival.exchange);
    }
    bool answered = false;
    for (const NetResponse& response : responses) answered |= deliver(arrival.exchange, response);
    if (answered) failExchange(arrival.exchange);
}

// A response answers the waiting command of its name on its connection. Without one it is late, doubled or carried
// on a reply that did not ask for it, and is dropped.
bool NetManager::deliver(uint64_t exchange, const NetResponse& response) {
    const auto command = std::ranges::find_if(
        waiting_, [&](const NetCmd& each) { return each.name == response.getCmd() && each.exchange == exchange; });
    if (command == waiting_.end()) return false;
    answer(command, response);
    return true;
}

// Handlers may change the list, so the search starts afresh after each.
void NetManager::failExchange(uint64_t exchange) {
    const auto findLeft = [&] { return std::ranges::find(waiting_, exchange, &NetCmd::exchange); };
    for (auto command = findLeft(); command != waiting_.end(); command = findLeft()) {
        answer(command, NetResponse(formatText("%s;%d", command->name, Reply::kNetworkFailure)));
    }
}

void NetManager::failOverdueCommands() {
    const int64_t now = Clock::now();
    const auto findOverdue = [&] {
        return std::ranges::find_if(waiting_,
                                    [&](const NetCmd& each) { return now - each.createdAt > kTimeOutSeconds; });
    };
    // Handlers may change the list, so the search starts afresh after each.
    for (auto command = findOverdue(); command != waiting_.end(); command = findOverdue()) {
        Transport::shared().cancel(command->exchange);
        answer(command, NetResponse(formatText("%s;%d", command->name, Reply::kNetworkFailure)));
    }
}

void NetManager::answer(std::vector<NetCmd>::iterator command, const NetResponse& response) {
    const bool silent = command->silent;
    const uint64_t exchange = command->exchange;
    const uint64_t outer = std::exchange(answering_, command->serial);
    waiting_.erase(command);
    invokeCallbacks(response, silent);
    answering_ = outer;
    for (const std::string_view name : settledBy(response)) removeWaitingCmd(name, exchange);
}

void NetManager::invokeCallbacks(const NetResponse& response, bool silent) {
    if (response.getSucc() == Reply::kNetworkFailure) {
        if (silent && response.getCmd() != commands::kLoadAll) return;
        if (guide::guiding) {
            guide::abandon("ui_network_problem");
            return;
        }
    }
    handlers_.invoke(response.getCmd(), response.getRet());
}
