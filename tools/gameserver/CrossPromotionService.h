#pragma once
// The cross-promotion service of the local game server: "POST /xpm/get_xpm_info" answers the
// promotion record (records/CrossPromotion.json, its picture address filled with this server's
// own when the record leaves it empty), and "GET /xpm/images/<name>" serves a picture by the last
// part of its path, from records/xpm or from those a test added. An unknown picture is a 404.
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace gameserver {

class CrossPromotionService {
public:
    using LogLine = std::function<void(const std::string&)>;
    using BaseUrl = std::function<std::string()>;

    // Reads the record and the pictures of the records folder; false (with why) when the record
    // does not read.
    bool Load(const std::string& recordsDir, std::string& error);
    void Route(httplib::Server& server, LogLine log, BaseUrl baseUrl);

    // What the info answers from now on, as JSON text (a test's record, or one that is no record).
    void SetReply(std::string text);
    // A picture served under that name from now on.
    void AddPicture(const std::string& name, std::string bytes);
    // How many picture requests came, served or not.
    int PictureRequests() const;

private:
    mutable std::mutex mutex_;
    std::string reply_;
    std::map<std::string, std::string> pictures_;
    int pictureRequests_ = 0;
};

}  // namespace gameserver
