#pragma once

#include <string>

#include "core/EngineTypes.h"

/// One entry of the server list.
struct GameServer {
    std::string name;
    std::string ip;
    int port = 0;
    std::string id;

    static GameServer fromRow(const Dictionary& row);
    /// The server of the last start while the list still has its address, else the list's first, else none.
    static GameServer preselect(const Array* serverList);

    void storeAsRecent() const;
    /// Makes the network client talk to this server.
    void use() const;
};
