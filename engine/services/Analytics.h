#pragma once

#include <functional>
#include <map>
#include <string>

/// What the game tells its analytics SDK. Every call becomes a Record for the sink that the host supplies; without a
/// sink it goes nowhere.
namespace engine::analytics {

using Fields = std::map<std::string, std::string>;

struct Record {
    /// The call: "account", "account.name", "mission.begin", "event"...
    std::string kind;
    /// Its main argument: the account, mission or event id, or the new value.
    std::string subject;
    Fields fields;
};

void setSink(std::function<void(const Record&)> sink);
void send(const Record& record);

/// Hands the SDK the `JavaVM*` that it talks through.
void attachVirtualMachine(void* machine);

void setAccount(const std::string& id);
void setAccountName(const std::string& name);
void setGameServer(const std::string& server);

void missionBegin(const std::string& mission);
void missionCompleted(const std::string& mission);
void missionFailed(const std::string& mission, const std::string& cause);

void event(const std::string& id, const Fields& fields = {});

}  // namespace engine::analytics
