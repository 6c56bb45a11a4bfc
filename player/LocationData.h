#pragma once
// The geo-IP answer.
#include <string>

class LocationData {
public:
    std::string countryCode;
};
