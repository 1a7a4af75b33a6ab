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

/// True for a success that holds every record it announces, the last one whole. A list cut inside its records is no
/// list, rather than the whole of a smaller one, and is reported as the lost answer that it is.
inline bool acceptWholeList(int code, bool whole, const std::vector<std::string>& records, int recordFields) {
    if (!acceptCode(code)) return false;
    if (holdsWholeRecords(whole, records, recordFields)) return true;
    NetManager::handleErrorMessage(Reply::kNetworkFailure);
    return false;
}

/// The same for a list that its reader has read.
inline bool acceptWholeList(const ListReply& list, int recordFields) {
    return acceptWholeList(list.code, list.whole, list.records, recordFields);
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
