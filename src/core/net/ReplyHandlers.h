#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

/// Who hears which responses. A handler ends with its target and keeps it alive while it runs.
class ReplyHandlers {
public:
    using Function = std::function<void(engine::Array* fields)>;

    /// Member pointers of different classes cannot be compared, but their bytes can.
    template <class Member>
    static std::string identify(const Member& member) {
        return {reinterpret_cast<const char*>(&member), sizeof member};
    }

    /// A handler with the same name, target and identity keeps its place and takes the new function.
    void add(std::string_view name, engine::Ref* target, std::string identity, Function function);
    void remove(std::string_view name, const engine::Ref* target);

    /// Calls the handlers in order of registration. Those added meanwhile wait for the next response; those removed
    /// meanwhile are skipped.
    void invoke(std::string_view name, engine::Array* fields);

private:
    struct NetCmdCallBack {
        std::string name;
        engine::WeakPtr<engine::Ref> target;
        std::string identity;
        Function function;
    };

    std::vector<std::shared_ptr<NetCmdCallBack>> callbacks_;
};
