#include "core/net/ReplyHandlers.h"

void ReplyHandlers::add(std::string_view name, engine::Ref* target, std::string identity, Function function) {
    std::erase_if(callbacks_, [](const auto& callback) { return !callback->target; });
    for (const auto& callback : callbacks_) {
        if (callback->name == name && callback->target == target && callback->identity == identity) {
            callback->function = std::move(function);
            return;
        }
    }
    callbacks_.push_back(std::make_shared<NetCmdCallBack>(
        NetCmdCallBack{std::string(name), target, std::move(identity), std::move(function)}));
}

void ReplyHandlers::remove(std::string_view name, const engine::Ref* target) {
    // The entry is swept by the next `add`; a dispatch that is under way sees at once that it has no target.
    for (const auto& callback : callbacks_) {
        if (callback->name == name && callback->target == target) callback->target.reset();
    }
}

void ReplyHandlers::invoke(std::string_view name, engine::Array* fields) {
    const auto snapshot = callbacks_;
    for (const auto& callback : snapshot) {
        if (callback->name != name) continue;
        if (const engine::RefPtr<engine::Ref> alive = callback->target.lock()) {
            const Function function = callback->function;  // The handler may replace itself.
            function(fields);
        }
    }
}
