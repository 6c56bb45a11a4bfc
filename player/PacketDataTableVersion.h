#pragma once
// One row of the table-version answer: a server table and its version.
#include <string>

class PacketDataTableVersion {
public:
    int seq = 0;
    std::string table_name;
    int table_version = 0;
};
