/*
 * Saving lays the opened structs over the stored document, so keys that nothing has opened are
 * kept unchanged.
 */
#include "devserver/world/States.h"

namespace devserver {

void to_json(nlohmann::json& json, const States& states) {
    json = states.stored_;
    for (const auto& [key, slot] : states.open_) json[key] = slot->toJson();
}

void from_json(const nlohmann::json& json, States& states) {
    states.stored_ = json;
    states.open_.clear();
}

}  // namespace devserver
