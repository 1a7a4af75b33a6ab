#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

/// Makes a struct storable. Members that an older save lacks keep their initial values.
#define STORED(Type, ...) [[maybe_unused]] NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

namespace devserver {

/// Lets each feature keep a struct of its own, stored under its `kKey`, without the owner knowing the type.
class States {
public:
    template <class T>
    T& get() {
        auto& slot = open_[T::kKey];
        if (!slot) slot = std::make_unique<Opened<T>>(stored_.value(T::kKey, T{}));
        return static_cast<Opened<T>&>(*slot).value;
    }

    friend void to_json(nlohmann::json& json, const States& states);
    friend void from_json(const nlohmann::json& json, States& states);

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual nlohmann::json toJson() const = 0;
    };

    template <class T>
    struct Opened : Slot {
        explicit Opened(T initial) : value(std::move(initial)) {}
        nlohmann::json toJson() const override { return value; }
        T value;
    };

    nlohmann::json stored_ = nlohmann::json::object();
    std::map<std::string, std::shared_ptr<Slot>> open_;
};

}  // namespace devserver
