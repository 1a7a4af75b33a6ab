#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Commands.h"
#include "core/Format.h"
#include "core/Reply.h"
#include "core/net/NetCmd.h"
#include "core/net/ReplyHandlers.h"
#include "core/net/ServerAddress.h"
#include "core/net/Transport.h"
#include "engine/base/Ref.h"

class NetResponse;
class WaitingOverlay;

/// The game's network client. It queues commands, sends each over a connection of its own, and hands every response
/// to all handlers of its name, on the main thread. A command without an answer fails with code -1 after 20 seconds.
class NetManager : public engine::Ref {
public:
    static NetManager* sharedNetManager();

    NetManager();
    ~NetManager() override;
    bool init();

    /// Queues a command; its arguments, numbers or texts, are joined by ";". Gives its serial, as `answering` does
    /// while its response is handed on (that of the same command already queued, when it repeats one).
    template <class... Args>
    uint64_t sendCmd(std::string_view name, const Args&... args) {
        return queue(name, joinValues(FormatArgs{FormatArg(args)...}, ";"), isSilent);
    }

    /// The same without the loading overlay; its time-out reaches no handler.
    template <class... Args>
    uint64_t sendCmdSilently(std::string_view name, const Args&... args) {
        return queue(name, joinValues(FormatArgs{FormatArg(args)...}, ";"), true);
    }

    /// While handlers hear a response, the serial of the command that it answers, so that one who sent the same
    /// command again can leave the answer of an older one; 0 otherwise.
    uint64_t answering() const { return answering_; }

    /// Calls a member of the target, which takes a `const Reply&` or the field array, for every response of that name
    /// until it is unregistered or the target dies. Registering the same member again changes nothing.
    template <class Target, class Member>
    requires std::is_member_function_pointer_v<Member>
    void registerCmdCallBack(std::string_view name, Target* target, Member member) {
        handlers_.add(name, target, ReplyHandlers::identify(member),
                      [target, member](engine::Array* fields) { (target->*member)(fields); });
    }
    /// The same for a function. A target has one function per command: a later one replaces it.
    void registerCmdCallBack(std::string_view name, engine::Ref* target, std::function<void(const Reply&)> handler);
    /// Removes every handler of that name that the target registered.
    void unregisterCmdCallBack(std::string_view name, const engine::Ref* target);

    /// The reply to a command that is answered here, in the server's stead, or nothing. Start-up installs the
    /// tutorial's.
    using StandIn = std::optional<std::string> (*)(std::string_view command);
    static void setStandIn(StandIn standIn);

    /// Shows the toast of a failure code; false when the code's text is empty.
    static bool handleErrorMessage(int code);

    /// The overlay that blocks touches. It goes by itself once no command that is not silent is waiting.
    void showLoading();
    void hideLoading();

    void setServerIP(std::string ip) { gameServer_.ip = std::move(ip); }
    void setServerPort(int port) { gameServer_.port = port; }
    void setServerId(std::string id) { serverId_ = std::move(id); }
    const std::string& getServerId() const { return serverId_; }
    void setLoginServerIP(std::string ip) { loginServer_.ip = std::move(ip); }
    void setLoginServerPort(int port) { loginServer_.port = port; }

    /// True while a connection is still open. Whoever steps frames faster than real time holds the clock meanwhile.
    bool hasRepliesOnTheirWay() const;
    /// Blocks until no connection is open, at most for `limit` of real time; false when one still is.
    bool waitForReplies(std::chrono::milliseconds limit) const;
    /// True when nothing is left that further frames would send or deliver, time-outs apart.
    bool isSettled() const;
    /// Forgets every command and closes its connection. Handlers stay.
    void dropCommands();

    /// While this is set, `sendCmd` sends silently.
    bool isSilent = false;

private:
    uint64_t queue(std::string_view name, std::string content, bool silent);
    void simulateServerResponse(std::string_view name, const std::string& reply);

    void sendSchedule(float);
    void transmit(NetCmd command);
    void addWaitingCmd(NetCmd command);
    void removeWaitingCmd(std::string_view name, uint64_t exchange);

    void receiveSchedule(float);
    void take(const Transport::Arrival& arrival);
    /// False when no command was waiting for it on that connection.
    bool deliver(uint64_t exchange, const NetResponse& response);
    /// Answers what still waits on the connection with -1, as a time-out would.
    void failExchange(uint64_t exchange);
    void failOverdueCommands();
    void answer(std::vector<NetCmd>::iterator command, const NetResponse& response);
    void invokeCallbacks(const NetResponse& response, bool silent);

    ServerAddress gameServer_;
    ServerAddress loginServer_;
    std::string serverId_;

    ReplyHandlers handlers_;
    std::vector<NetCmd> pending_;  // Both oldest first.
    std::vector<NetCmd> waiting_;
    std::vector<Transport::Arrival> localReplies_;
    uint64_t lastLocalExchange_ = 0;
    uint64_t lastSerial_ = 0;
    uint64_t answering_ = 0;
    engine::RefPtr<WaitingOverlay> overlay_;
};

/// `sendCommand(commands::kBuyItem, id, amount)`
template <class... Args>
uint64_t sendCommand(std::string_view name, const Args&... args) {
    return NetManager::sharedNetManager()->sendCmd(name, args...);
}

template <class... Args>
uint64_t sendSilently(std::string_view name, const Args&... args) {
    return NetManager::sharedNetManager()->sendCmdSilently(name, args...);
}

/// `onReply(commands::kBuyItem, this, &ShopItem::onBought)`; a lambda does too. It ends with the target.
template <class Target, class Handler>
void onReply(std::string_view name, Target* target, Handler handler) {
    NetManager::sharedNetManager()->registerCmdCallBack(name, target, std::move(handler));
}

inline void stopReplies(std::string_view name, const engine::Ref* target) {
    NetManager::sharedNetManager()->unregisterCmdCallBack(name, target);
}
