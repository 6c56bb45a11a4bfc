#pragma once
// The crash record the reporter posts. Members never set are written as empty texts.
#include <string>

struct LogJson {
    std::string AppName;
    std::string AppVersion;
    std::string CCID;
    std::string Device;
    std::string DeviceUniqueKey;
    std::string ExceptionLog;
    std::string OS;
    std::string UID;
    std::string UserName;

    // The record as JSON, members in this order, every character outside ASCII as "?".
    std::string ToAsciiJson() const;
};
