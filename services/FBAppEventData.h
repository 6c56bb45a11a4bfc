#pragma once
// Base of the capture records of the app-analytics service: each record is filled step by step
// where its happening takes place and read when its record is sent.
#include <string>

class FBAppEventData {
public:
    virtual ~FBAppEventData() = default;
    virtual void Dispose() {}
    virtual void Initlize() {}

    // The player's lives as the records send them: the decimal count, or the unlimited-lives text
    // (spelled "unlimtited" by every record but the coin gain's, which the back-ends keep apart).
    static std::string LivesText(const char* unlimitedText = "unlimtited");
};
