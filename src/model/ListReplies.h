#pragma once

#include <string>

#include "core/NetManager.h"
#include "engine/values/Array.h"

// What the caches of server lists have in common.

/// True for a success of at least `fieldCount` fields. Of the failures, only that of the network is shown.
inline bool acceptReply(const Reply& reply, int fieldCount) {
    const int code = reply.code(fieldCount);
    if (code == Reply::kNetworkFailure) NetManager::handleErrorMessage(code);
    return code == Reply::kSuccess;
}

/// An object for each record that follows the count in `countField`. A record of fewer than `recordFields` fields was
/// cut short and is left out.
template <class Factory>
engine::Array* readRecords(const Reply& reply, int countField, int recordFields, Factory create) {
    engine::Array* objects = engine::Array::create();
    for (const std::string& text : reply.list(countField)) {
        if (Record(text).size() >= recordFields) objects->add(create(text));
    }
    return objects;
}
