#pragma once

#include <string>

struct ServerAddress {
    std::string ip;  // Dotted IPv4; names are not looked up.
    int port = 0;
};
