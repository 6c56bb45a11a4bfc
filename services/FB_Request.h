#pragma once
// An app request as the social network answers it: the request id and its recipients.
#include <string>
#include <vector>

struct FB_Request {
    std::string request;
    std::vector<std::string> to;
};
