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
#include "engine/scene/Director.h"
#include "engine/widgets/MessageBox.h"
#include "tutorial/Guide.h"

namespace {

NetManager::StandIn standIn = nullptr;

constexpr float kPassInterval = 0.02f;
constexpr int kTimeOutSeconds = 20;

/// A response that may answer a command of another name, and so needs a waiting command of its own.
struct Companion {
    std::string_view command;
    std::string_view response;
    bool silent;
};

constexpr Companion kCompanions[] = {
    {commands::kLoadAll, commands::kLoadUser, false},       {commands::kLoadAll, commands::kLoadHero, false},
    {commands::kLoadAll, commands::kLoadSoldier, false},    {commands::kLoadAll, commands::kLoadGears, false},
    {commands::kLoadAll, commands::kLoadConsumables, true}, {commands::kAlterUserName, commands::kRegister, true},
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

void NetManager::queue(std::string_view name, std::string content, bool silent) {
    init();  // A reset of the director drops the timers.
    if (const auto reply = standIn ? standIn(name) : std::nullopt) {
        simulateServerResponse(name, *reply);
        return;
    }

    NetCmd command{std::string(name), std::move(content), silent, Clock::now()};
    const bool repeated = std::ranges::any_of(pending_, [&](const NetCmd& other) { return command.repeats(other); });
    if (repeated && name != commands::kGuideRecord) return;
    pending_.push_back(std::move(command));
    if (!silent) showLoading();
}

void NetManager::simulateServerResponse(std::string_view name, const std::string& reply) {
    addWaitingCmd({std::string(name), NetResponse(reply).getContent(), true, Clock::now()});
    localReplies_.push_back(reply);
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
        addWaitingCmd(
            {std::string(companion.response), command.content, companion.silent, Clock::now(), command.exchange, true});
    }
}

void NetManager::addWaitingCmd(NetCmd command) {
    std::erase_if(waiting_, [&](const NetCmd& other) { return command.repeats(other); });
    waiting_.push_back(std::move(command));
}

void NetManager::removeWaitingCmd(std::string_view name) {
    if (const auto command = std::ranges::find(waiting_, name, &NetCmd::name); command != waiting_.end()) {
        waiting_.erase(command);
    }
}

void NetManager::receiveSchedule(float) {
    std::vector<Transport::Arrival> replies;
    for (std::string& reply : std::exchange(localReplies_, {})) replies.push_back({0, std::move(reply)});
    std::ranges::move(Transport::shared().takeReplies(), std::back_inserter(replies));
    for (const auto& [exchange, reply] : replies) {
        bool answered = false;
        for (const NetResponse& response : wire::parseReply(reply)) answered |= deliver(response);
        if (answered) failLeftOutCompanions(exchange);
    }
    failOverdueCommands();
    if (std::ranges::all_of(waiting_, &NetCmd::silent)) hideLoading();
}

// A response answers the oldest waiting command of its name. Without one it is late or unasked for, and is dropped.
bool NetManager::deliver(const NetResponse& response) {
    const auto command = std::ranges::find(waiting_, response.getCmd(), &NetCmd::name);
    if (command == waiting_.end()) return false;
    answer(command, response);
    return true;
}

// A reply carries all that answers its command. The companions that a reply cut short left out will not come later,
// so they fail now rather than hold the overlay until they time out.
void NetManager::failLeftOutCompanions(uint64_t exchange) {
    const auto findLeftOut = [&] {
        return std::ranges::find_if(waiting_,
                                    [&](const NetCmd& each) { return each.companion && each.exchange == exchange; });
    };
    for (auto command = findLeftOut(); command != waiting_.end(); command = findLeftOut()) {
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
    waiting_.erase(command);
    invokeCallbacks(response, silent);
    for (const std::string_view name : settledBy(response)) removeWaitingCmd(name);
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
