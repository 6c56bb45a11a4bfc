#pragma once
// The cross-promotion service's reply: whether to promote (show_on 1), the promoted game's link
// and where its pictures are. Fields the reply lacks keep these defaults.
#include <string>

struct QbCPData_DataVersion {
    int table_version = 0;
};

struct QbCPData_ImageInfo {
    int app_id = 0;
    // The pictures' base address; a picture's address is it followed by the file name.
    std::string url;
    std::string icon_name;
    std::string front_popup_name;
    std::string banner_name;
};

struct QbCPData {
    int show_on = 0;
    QbCPData_DataVersion data_version;
    std::string xpm_url;
    QbCPData_ImageInfo xpm_image_info;
};
