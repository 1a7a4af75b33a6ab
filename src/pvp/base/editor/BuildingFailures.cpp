/*
 * Turns a failed building command into what the player sees. A code with a text of its own is a
 * refusal and becomes a toast, while a code without one is reported as an unknown outcome, whose
 * true result tells the caller to reload.
 */
#include "pvp/base/editor/BuildingFailures.h"

#include "core/ResultCodes.h"
#include "core/Toast.h"
#include "model/UnknownOutcome.h"

const char* buildingRefusalKey(int code, bool gemCommand) {
    switch (code) {
        case results::kNoSuchBuilding: return "text_no_building_byid";
        case results::kCastleTooLow: return "text_castle_level_not_enough";
        case results::kBadPosition1:
        case results::kBadPosition2:
        case results::kBadPosition3: return "text_build_position_error";
        case results::kResourcesShort: return "text_resource_not_enough";
        case results::kBadBuildingId: return "text_building_id_error";
        // This code counts as a refusal for the gem command alone; elsewhere it gives null and so
        // is settled as unknown.
        case results::kBadGem: return gemCommand ? "text_wrong_gemid" : nullptr;
        case results::kDiamondsShort: return "text_nomore_diamond";
        default: return nullptr;
    }
}

bool settleBuildingFailure(int code, bool gemCommand) {
    if (const char* key = buildingRefusalKey(code, gemCommand)) {
        showTip(key);
        return false;
    }
    outcome::reportUnknown(Stake::kCastle);
    return true;
}
