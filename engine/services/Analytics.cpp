/*
 * Turns each analytics call into a record with a kind, a subject and optional fields, and hands it
 * to a single replaceable sink through send.
 */
#include "engine/services/Analytics.h"

namespace engine::analytics {

namespace {

// A local static is built on first use, so a sink can be set even during static initialisation.
std::function<void(const Record&)>& currentSink() {
    static std::function<void(const Record&)> sink;
    return sink;
}

}  // namespace

void setSink(std::function<void(const Record&)> sink) {
    currentSink() = std::move(sink);
}

void send(const Record& record) {
    // Calling an empty std::function would throw, so the record is dropped instead.
    if (currentSink()) currentSink()(record);
}

void attachVirtualMachine(void* machine) {
    send({"attach", machine ? "java" : "none", {}});
}

void setAccount(const std::string& id) {
    send({"account", id, {}});
}

void setAccountName(const std::string& name) {
    send({"account.name", name, {}});
}

void setGameServer(const std::string& server) {
    send({"account.server", server, {}});
}

void missionBegin(const std::string& mission) {
    send({"mission.begin", mission, {}});
}

void missionCompleted(const std::string& mission) {
    send({"mission.completed", mission, {}});
}

void missionFailed(const std::string& mission, const std::string& cause) {
    send({"mission.failed", mission, {{"cause", cause}}});
}

void event(const std::string& id, const Fields& fields) {
    send({"event", id, fields});
}

}  // namespace engine::analytics
