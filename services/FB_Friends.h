#pragma once
// The friend list as the social network answers it (the keys are the answer's own, "Pictrue"
// spelled so).
#include <string>
#include <vector>

struct FB_Friends_Pictrue_Data {
    bool is_silhouette = false;
    std::string url;
};

struct FB_Friends_Picture {
    FB_Friends_Pictrue_Data data;
};

struct FB_Friends_Data {
    std::string first_name;
    std::string id;
    FB_Friends_Picture picture;
};

struct FB_Friends {
    std::vector<FB_Friends_Data> data;
};
