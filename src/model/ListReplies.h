#pragma once

#include <string>
#include <vector>

#include "core/NetManager.h"
#include "engine/values/Array.h"

// What the caches of server lists have in common.

/// True for a success of at least `fieldCount` fields. Of the failures, only that of the network is shown.
inline bool acceptReply(const Reply& reply, int fieldCount) {
    const int code = reply.code(fieldCount);
    if (code == Reply::kNetworkFailure) NetManager::handleErrorMessage(code);
    return code == Reply::kSuccess;
}

/// True when every record that the count in `countField` announces came, the last one with at least `recordFields`
/// fields: a reply cut short loses its end. A list cut inside its records is no list, rather than the whole of a
/// smaller one.
inline bool holdsWholeRecords(const Reply& reply, int countField, int recordFields) {
    if (!reply.holdsWholeList(countField)) return false;
    const std::vector<std::string> records = reply.list(countField);
    return records.empty() || Record(records.back()).size() >= recordFields;
}

/// True for a success that holds every record it announces. A list cut inside its records is reported as the lost
/// answer that it is.
inline bool acceptWholeList(const Reply& reply, int countField, int recordFields) {
    if (!acceptReply(reply, countField + 1)) return false;
    if (holdsWholeRecords(reply, countField, recordFields)) return true;
    NetManager::handleErrorMessage(Reply::kNetworkFailure);
    return false;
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
