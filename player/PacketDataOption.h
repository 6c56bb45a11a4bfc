#pragma once
// One row of the option table: a key and its value as text.
#include <string>

class PacketDataOption {
public:
    std::string option_id;
    std::string option_value;
};
