#include "pvp/base/editor/BuildingFailures.h"

#include "core/NetManager.h"
#include "core/Toast.h"

const char* buildingFailureKey(int code, const char* otherwise, bool gemCommand) {
    switch (code) {
        case 74: return "text_no_building_byid";
        case 75: return "text_castle_level_not_enough";
        case 76:
        case 79:
        case 82: return "text_build_position_error";
        case 77: return "text_resource_not_enough";
        case 78: return "text_building_id_error";
        case 83: return gemCommand ? "text_wrong_gemid" : otherwise;
        case 84: return "text_nomore_diamond";
        default: return otherwise;
    }
}

void showBuildingFailure(int code, const char* otherwise, bool gemCommand) {
    if (code == Reply::kNetworkFailure) {
        NetManager::handleErrorMessage(code);
        return;
    }
    showTip(buildingFailureKey(code, otherwise, gemCommand));
}
