#include "tools/gameserver/LocalGameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/io/Gzip.h"
#include "engine/io/Json.h"
#include "engine/io/PrintableText.h"

namespace gameserver {
namespace {
using nlohmann::json;

bool ReadJson(const std::string& path, json& out) {
    std::ifstream in(path);
    if (!in) return false;
    out = json::parse(in, nullptr, false);
    return !out.is_discarded();
}

// Fields the log never shows.
const std::set<std::string> kSecretFields = {"access_token", "device_id", "ad_id"};

// A connection that sends no request within this is closed.
constexpr int kIdleSeconds = 1;
// Workers: enough for this many idle connections waiting out their second, and more, so that
// they never hold up a request.
constexpr std::size_t kWorkers = 64 + 16;
// Connections the system keeps waiting for the server to take them.
constexpr int kListenQueue = 128;

// Whether the body is JSON (it starts with a bracket or a brace) nested deeper than the game's
// JSON reader takes: parsing, copying or printing it would recurse once a level.
bool NestedTooDeep(const std::string& body) {
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (body[first] == '[' || body[first] == '{') && engine::json::NestsTooDeep(body);
}

std::string Field(const httplib::Request& req, const std::string& name) {
    if (req.has_param(name)) return req.get_param_value(name);
    if (req.has_file(name)) return req.get_file_value(name).content;
    return {};
}
}  // namespace

struct LocalGameServer::Records {
    json versions, notices, country, coin, option, levels, boards, storePage;
    json savedUserData = nullptr;
};

LocalGameServer::LocalGameServer(Options options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    // One request per connection, so Stop() never waits for a kept-alive connection.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(kIdleSeconds);
    server_->set_read_timeout(kIdleSeconds, 0);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_socket_options([this](int socket) {
        httplib::default_socket_options(socket);
        listenSocket_ = socket;
    });
}

LocalGameServer::~LocalGameServer() {
    Stop();
}

std::string LocalGameServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::vector<std::string> LocalGameServer::RequestLog() const {
    const std::lock_guard lock(mutex_);
    return log_;
}

void LocalGameServer::Log(const std::string& line) {
    {
        const std::lock_guard lock(mutex_);
        log_.push_back(line);
    }
    if (onLog) onLog(line);
}

bool LocalGameServer::Start(int port) {
    if (thread_.joinable()) return true;
    auto records = std::make_unique<Records>();
    const std::string& rec = options_.recordsDir;
    const std::string& tab = options_.tablesDir;
    json extra;
    if (!ReadJson(rec + "/TableVersion.json", records->versions) ||
        !ReadJson(rec + "/UserNotice.json", records->notices) || !ReadJson(rec + "/Country.json", records->country) ||
        !ReadJson(rec + "/StorePage.json", records->storePage) || !ReadJson(rec + "/ExtraLevels.json", extra) ||
        !ReadJson(tab + "/CoinShop.json", records->coin) || !ReadJson(tab + "/Option.json", records->option) ||
        !ReadJson(tab + "/LevelData.json", records->levels) || !ReadJson(tab + "/MapData.json", records->boards))
        return false;

    // The higher level count, with the levels above the built-in ones copied from them in turn.
    int builtIn = 0;
    for (const auto& row : records->levels) builtIn = std::max(builtIn, row.value("gid", 0));
    const int maxLevel = builtIn + extra.value("extra_levels", 0);
    const int copyFrom = extra.value("copy_from", 1);
    for (auto& row : records->option)
        if (row.value("option_id", "") == "MAX_LEVEL") row["option_value"] = std::to_string(maxLevel);
    const json builtInLevels = records->levels;
    const json builtInBoards = records->boards;
    for (int gid = builtIn + 1; gid <= maxLevel && builtIn >= copyFrom; ++gid) {
        const int source = copyFrom + (gid - builtIn - 1) % (builtIn - copyFrom + 1);
        auto copy = [&](const json& from, json& into) {
            for (json row : from) {
                if (row.value("gid", 0) != source) continue;
                row["gid"] = gid;
                into.push_back(std::move(row));
            }
        };
        copy(builtInLevels, records->levels);
        copy(builtInBoards, records->boards);
    }
    records_ = std::move(records);
    Route();

    port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1) : server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    // The library listens with a queue of 5; a burst of connections beyond it would wait for the
    // client's retry, a second or more. Listening again sets the queue.
    if (listenSocket_ >= 0) ::listen(listenSocket_, kListenQueue);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_->is_running();
}

void LocalGameServer::Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

void LocalGameServer::Route() {
    // Every answer goes through here: logged, and gzip-compressed when the request asks for it.
    auto answer = [this](const httplib::Request& req, httplib::Response& res, const json& body) {
        std::ostringstream line;
        line << engine::PrintableText(req.method) << ' ' << engine::PrintableText(req.path);
        for (const auto& [name, value] : req.params)
            line << ' ' << engine::PrintableText(name) << '='
                 << (kSecretFields.count(name) ? "***" : engine::PrintableText(value));
        for (const auto& [name, file] : req.files)
            line << ' ' << engine::PrintableText(name) << '='
                 << (kSecretFields.count(name) ? "***" : engine::PrintableText(file.content));
        if (req.get_header_value("Content-Type") == "application/json") line << " json";
        Log(line.str());
        const std::string text = body.dump();
        if (Field(req, "zip") == "1")
            res.set_content(engine::Gzip::Compress(text), "application/octet-stream");
        else
            res.set_content(text, "application/json");
    };
    const json ok = {{"crypt_fail", 0}, {"network_result", 0}};
    Records& r = *records_;
    // Every command's body is looked at before its handler sees it.
    auto post = [this](const char* path, httplib::Server::Handler handler) {
        server_->Post(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
            if (!NestedTooDeep(req.body)) return handler(req, res);
            Log(engine::PrintableText(req.method) + ' ' + engine::PrintableText(req.path) +
                " refused: JSON nested deeper than " + std::to_string(engine::json::kMaxDepth));
            res.status = 400;
            res.set_content("JSON nested too deep\n", "text/plain");
        });
    };

    post("/game_data", [answer, &r](const httplib::Request& req, httplib::Response& res) {
        if (Field(req, "patch") == "1") return answer(req, res, r.versions);
        json tables = {{"crypt_fail", 0}};
        std::stringstream names(Field(req, "data_info"));
        for (std::string name; std::getline(names, name, ',');) {
            if (name == "coin") tables["m_SPEC_COIN"] = r.coin;
            if (name == "option") tables["m_SPEC_OPTION"] = r.option;
            if (name == "game") tables["m_SPEC_GAME"] = r.levels;
            if (name == "map") tables["m_SPEC_MAP"] = r.boards;
        }
        answer(req, res, tables);
    });
    for (const char* path : {"/game_start", "/game_end", "/read_user_notice", "/resume"})
        post(path, [answer, ok](const httplib::Request& req, httplib::Response& res) { answer(req, res, ok); });
    post("/get_user_notice",
         [answer, &r](const httplib::Request& req, httplib::Response& res) { answer(req, res, r.notices); });
    post("/canvas/save", [this, answer, ok, &r](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        {
            const std::lock_guard lock(mutex_);
            if (body.is_object() && body.contains("user_data")) r.savedUserData = body["user_data"];
        }
        answer(req, res, ok);
    });
    post("/canvas/load", [this, answer, &r](const httplib::Request& req, httplib::Response& res) {
        json body = {{"crypt_fail", 0}};
        {
            const std::lock_guard lock(mutex_);
            body["f_USER_DATA"] = r.savedUserData.is_null() ? json{{"gid", 0}} : r.savedUserData;
        }
        answer(req, res, body);
    });
    server_->Get("/json/", [this, &r](const httplib::Request& req, httplib::Response& res) {
        // The key stays out of the log.
        Log("GET /json/ fields=" + engine::PrintableText(req.get_param_value("fields")) +
            (req.has_param("key") ? " key=***" : ""));
        res.set_content(r.country.dump(), "application/json");
    });
    // An app's public store page, with its version where the store writes it; an app the record
    // does not list has no page.
    server_->Get("/store/apps/details", [this, &r](const httplib::Request& req, httplib::Response& res) {
        const std::string id = req.get_param_value("id");
        Log("GET /store/apps/details id=" + engine::PrintableText(id));
        const json& apps = r.storePage["apps"];
        if (!apps.is_object() || !apps.contains(id) || !apps[id].is_string()) {
            res.status = 404;
            res.set_content("<html><body>Not found</body></html>", "text/html");
            return;
        }
        res.set_content("<html><body><h1>" + engine::PrintableText(id) +
                            "</h1><div class=\"row\"><div>Current Version</div><span class=\"v\"><div><span "
                            "class=\"t\">" +
                            apps[id].get<std::string>() + "</span></div></span></div></body></html>",
                        "text/html");
    });
    // The reachability probe: any answer will do.
    server_->Get("/", [this](const httplib::Request&, httplib::Response& res) {
        Log("GET /");
        res.set_content("match3 local game server\n", "text/plain");
    });
}

}  // namespace gameserver
