#pragma once
// One row of the server text table.
#include <string>

class PacketDataLanguageData {
public:
    std::string lang_key;
    std::string lang_value;
};
