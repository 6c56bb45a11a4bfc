/*
 * Loads a promotion record and its pictures into memory, then answers HTTP requests from those
 * copies without touching the disk again. Load, SetReply and AddPicture fill the shared state, and
 * the handlers that Route registers read it on the server's worker threads. One mutex guards the
 * reply text, the pictures and the request count. Each handler copies what it needs under the lock
 * and sends it afterwards.
 */
#include "tools/gameserver/CrossPromotionService.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/PrintableText.h"

namespace gameserver {
namespace {
using nlohmann::json;

constexpr const char* kImagesPath = "xpm/images/";

// The match is case-sensitive, so a name ending in ".PNG" falls through to the generic type.
std::string ContentTypeOf(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return "image/jpeg";
    return "application/octet-stream";
}
}  // namespace

bool CrossPromotionService::Load(const std::string& recordsDir, std::string& error) {
    std::ifstream in(recordsDir + "/CrossPromotion.json");
    std::stringstream text;
    text << in.rdbuf();
    if (!in || json::parse(text.str(), nullptr, false).is_discarded()) {
        error = "a record does not read";
        return false;
    }
    // Taken only once the record has parsed, so a failed Load leaves the earlier reply and
    // pictures in place.
    const std::lock_guard lock(mutex_);
    reply_ = text.str();
    // With the error code, a missing xpm folder yields an empty loop instead of an exception, and
    // the record is served without pictures.
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(recordsDir + "/xpm", failed)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream picture(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << picture.rdbuf();
        pictures_[entry.path().filename().string()] = bytes.str();
    }
    return true;
}

void CrossPromotionService::SetReply(std::string text) {
    const std::lock_guard lock(mutex_);
    reply_ = std::move(text);
}

void CrossPromotionService::AddPicture(const std::string& name, std::string bytes) {
    const std::lock_guard lock(mutex_);
    pictures_[name] = std::move(bytes);
}

int CrossPromotionService::PictureRequests() const {
    const std::lock_guard lock(mutex_);
    return pictureRequests_;
}

// The handlers capture this, so the service must outlive the server's requests. baseUrl is called
// per request because LocalGameServer calls Route before it binds its port.
void CrossPromotionService::Route(httplib::Server& server, LogLine log, BaseUrl baseUrl) {
    server.Post("/xpm/get_xpm_info", [this, log, baseUrl](const httplib::Request& req, httplib::Response& res) {
        log("POST /xpm/get_xpm_info app_key=" + engine::PrintableText(req.get_param_value("app_key")) +
            " device=" + engine::PrintableText(req.get_param_value("device")) +
            " country_code=" + engine::PrintableText(req.get_param_value("country_code")));
        std::string text;
        {
            const std::lock_guard lock(mutex_);
            text = reply_;
        }
        // A record without a picture address gets this server's.
        json reply = json::parse(text, nullptr, false);
        // Text that is not JSON parses to a discarded value, which is no object, so it goes out
        // unchanged.
        if (reply.is_object() && reply.contains("xpm_image_info") && reply["xpm_image_info"].is_object() &&
            reply["xpm_image_info"].value("url", "").empty()) {
            reply["xpm_image_info"]["url"] = baseUrl() + kImagesPath;
            text = reply.dump();
        }
        res.set_content(text, "application/json");
    });
    server.Get(R"(/xpm/(.*))", [this, log](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.path.substr(req.path.rfind('/') + 1);
        std::string bytes;
        bool found = false;
        {
            const std::lock_guard lock(mutex_);
            // Counted before the lookup, so a 404 counts too.
            ++pictureRequests_;
            const auto picture = pictures_.find(name);
            if (picture != pictures_.end()) {
                bytes = picture->second;
                found = true;
            }
        }
        log("GET " + engine::PrintableText(req.path) + (found ? "" : " (404)"));
        if (!found) {
            res.status = 404;
            res.set_content("no such picture\n", "text/plain");
            return;
        }
        res.set_content(bytes, ContentTypeOf(name));
    });
}

}  // namespace gameserver
