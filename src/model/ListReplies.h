#pragma once

#include <string>
#include <vector>

#include "core/NetManager.h"
#include "engine/values/Array.h"
#include "model/replies/ListReply.h"

// What the caches of server lists have in common.

/// True for a success. Of the failures, only that of the network is shown.
inline bool acceptCode(int code) {
    if (code == Reply::kNetworkFailure) NetManager::handleErrorMessage(code);
    return code == Reply::kSuccess;
}

/// True when every record that the list's count announces came, the last one with at least `recordFields` fields: a
/// reply cut short loses its end. A list cut inside its records is no list, rather than the whole of a smaller one.
inline bool holdsWholeRecords(const ListReply& list, int recordFields) {
    return list.whole && (list.records.empty() || Record(list.records.back()).size() >= recordFields);
}

/// An object for each record. A record of fewer than `recordFields` fields was cut short and is left out.
template <class Factory>
engine::Array* readRecords(const std::vector<std::string>& records, int recordFields, Factory create) {
    engine::Array* objects = engine::Array::create();
    for (const std::string& text : records) {
        if (Record(text).size() >= recordFields) objects->add(create(text));
    }
    return objects;
}
