#include "tools/gameserver/LocalGameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string_view>

#include "engine/io/Gzip.h"
#include "engine/io/Json.h"
#include "engine/io/PrintableText.h"
#include "tools/gameserver/CrossPromotionService.h"
#include "tools/gameserver/LevelStore.h"
#include "tools/gameserver/ServiceKitEndpoints.h"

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

// A field as a whole number; nothing when it is absent or not one.
std::optional<int> IntField(const httplib::Request& req, const std::string& name) {
    const std::string text = Field(req, name);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// 32 hex digits from the system's random source.
std::string MakeEditorKey() {
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    for (int i = 0; i < 32; ++i) key += kHex[source() % 16];
    return key;
}

// Compares in a time that does not depend on where the texts differ.
bool SameSecret(const std::string& given, const std::string& expected) {
    if (given.size() != expected.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

// The level fields a save brings, with the type of each.
const char* const kLevelTextFields[] = {"ab_test", "collect_data", "map_mode"};
const char* const kLevelIntFields[] = {"game_mode", "gid",          "map_count",    "move_count",  "res_level",
                                       "res_star",  "star_point_1", "star_point_2", "star_point_3"};
const char* const kBoardTextFields[] = {"board_data", "drop", "drop_block_prob", "map_param",
                                        "moving",     "road", "rotation"};
const char* const kBoardIntFields[] = {"gid", "mid"};

// The record a save's form fields make; nothing when a number field is absent or not a number.
std::optional<json> RecordOf(const httplib::Request& req, std::span<const char* const> texts,
                             std::span<const char* const> numbers) {
    json record = json::object();
    for (const char* name : texts) record[name] = Field(req, name);
    for (const char* name : numbers) {
        const auto value = IntField(req, name);
        if (!value) return std::nullopt;
        record[name] = *value;
    }
    return record;
}
}  // namespace

struct LocalGameServer::Records {
    json versions, notices, country, coin, option, storePage;
    LevelStore levels;
    json savedUserData = nullptr;
};

LocalGameServer::LocalGameServer(Options options)
    : options_(std::move(options)),
      server_(std::make_unique<httplib::Server>()),
      crossPromotion_(std::make_unique<CrossPromotionService>()),
      serviceKit_(std::make_unique<ServiceKitEndpoints>()) {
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
    startError_.clear();
    auto records = std::make_unique<Records>();
    const std::string& rec = options_.recordsDir;
    const std::string& tab = options_.tablesDir;
    json extra, levels, boards;
    if (!ReadJson(rec + "/TableVersion.json", records->versions) ||
        !ReadJson(rec + "/UserNotice.json", records->notices) || !ReadJson(rec + "/Country.json", records->country) ||
        !ReadJson(rec + "/StorePage.json", records->storePage) || !ReadJson(rec + "/ExtraLevels.json", extra) ||
        !ReadJson(tab + "/CoinShop.json", records->coin) || !ReadJson(tab + "/Option.json", records->option) ||
        !ReadJson(tab + "/LevelData.json", levels) || !ReadJson(tab + "/MapData.json", boards)) {
        startError_ = "a record does not read";
        return false;
    }

    // The higher level count, with the levels above the built-in ones copied from them in turn.
    int builtIn = 0;
    for (const auto& row : levels) builtIn = std::max(builtIn, row.value("gid", 0));
    const int maxLevel = builtIn + extra.value("extra_levels", 0);
    const int copyFrom = extra.value("copy_from", 1);
    for (auto& row : records->option)
        if (row.value("option_id", "") == "MAX_LEVEL") row["option_value"] = std::to_string(maxLevel);
    const json builtInLevels = levels;
    const json builtInBoards = boards;
    for (int gid = builtIn + 1; gid <= maxLevel && builtIn >= copyFrom; ++gid) {
        const int source = copyFrom + (gid - builtIn - 1) % (builtIn - copyFrom + 1);
        auto copy = [&](const json& from, json& into) {
            for (json row : from) {
                if (row.value("gid", 0) != source) continue;
                row["gid"] = gid;
                into.push_back(std::move(row));
            }
        };
        copy(builtInLevels, levels);
        copy(builtInBoards, boards);
    }
    if (!records->levels.Open(options_.dbPath, levels, boards, startError_)) return false;
    if (!crossPromotion_->Load(rec, startError_)) return false;
    if (options_.editorKey.empty()) options_.editorKey = MakeEditorKey();
    records_ = std::move(records);
    Route();

    port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1) : server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        startError_ = "the port cannot be bound";
        return false;
    }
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
        if (Field(req, "patch") == "1") {
            // The level and board tables move on with every edit saved to the store.
            json versions = r.versions;
            const int revision = r.levels.Revision();
            for (auto& row : versions["m_DATA_VERSION"]) {
                const std::string name = row.value("table_name", "");
                if (name == "game" || name == "map") row["table_version"] = row.value("table_version", 0) + revision;
            }
            return answer(req, res, versions);
        }
        json tables = {{"crypt_fail", 0}};
        std::stringstream names(Field(req, "data_info"));
        for (std::string name; std::getline(names, name, ',');) {
            if (name == "coin") tables["m_SPEC_COIN"] = r.coin;
            if (name == "option") tables["m_SPEC_OPTION"] = r.option;
            if (name == "game") tables["m_SPEC_GAME"] = r.levels.Levels();
            if (name == "map") tables["m_SPEC_MAP"] = r.levels.Boards();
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
    // The level editor's commands. A single level's rows when the request names a gid.
    post("/load_game", [answer, ok, &r](const httplib::Request& req, httplib::Response& res) {
        json body = ok;
        body["game"] = r.levels.Levels(IntField(req, "gid").value_or(0));
        answer(req, res, body);
    });
    post("/load_map", [answer, ok, &r](const httplib::Request& req, httplib::Response& res) {
        json body = ok;
        body["map"] = r.levels.Boards(IntField(req, "gid").value_or(0));
        answer(req, res, body);
    });
    // Saves change the levels everyone plays: they need the editor key.
    auto editorOnly = [this](httplib::Server::Handler handler) {
        return [this, handler](const httplib::Request& req, httplib::Response& res) {
            const std::string given = req.get_header_value("Authorization");
            if (SameSecret(given, "Bearer " + options_.editorKey)) return handler(req, res);
            Log(engine::PrintableText(req.method) + ' ' + engine::PrintableText(req.path) +
                " refused (401): " + (given.empty() ? "no editor key" : "wrong editor key"));
            res.status = 401;
            res.set_header("WWW-Authenticate", "Bearer");
            res.set_content("the editor key is needed\n", "text/plain");
        };
    };
    auto badRequest = [this](const httplib::Request& req, httplib::Response& res) {
        Log(engine::PrintableText(req.method) + ' ' + engine::PrintableText(req.path) +
            " refused (400): a number field is missing or not a number");
        res.status = 400;
        res.set_content("a number field is missing or not a number\n", "text/plain");
    };
    post("/save_game", editorOnly([answer, badRequest, ok, &r](const httplib::Request& req, httplib::Response& res) {
             auto record = RecordOf(req, kLevelTextFields, kLevelIntFields);
             if (!record || (*record)["gid"].get<int>() < 1) return badRequest(req, res);
             (*record)["arrival_time"] = 0;
             json body = ok;
             body["mid"] = r.levels.SaveLevel(*record) ? "0" : "";
             answer(req, res, body);
         }));
    post("/save_map", editorOnly([answer, badRequest, ok, &r](const httplib::Request& req, httplib::Response& res) {
             json body = ok;
             if (Field(req, "del") == "1") {
                 const auto gid = IntField(req, "gid");
                 if (!gid || *gid < 1) return badRequest(req, res);
                 // With the count of boards that follow, the level keeps its boards until the
                 // last of them arrives; without it, they go at once.
                 const auto following = IntField(req, "map_count");
                 const bool done = following && *following > 0 ? r.levels.BeginBoardReplacement(*gid, *following)
                                                               : (r.levels.ClearBoards(*gid), true);
                 body["mid"] = done ? "0" : "";
                 return answer(req, res, body);
             }
             auto record = RecordOf(req, kBoardTextFields, kBoardIntFields);
             if (!record || (*record)["gid"].get<int>() < 1 || (*record)["mid"].get<int>() < 0)
                 return badRequest(req, res);
             const int mid = r.levels.SaveBoard(*record);
             body["mid"] = mid > 0 ? std::to_string(mid) : "";
             answer(req, res, body);
         }));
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
        const json& store = r.storePage;
        const auto apps = store.find("apps");
        if (apps == store.end() || !apps->is_object() || !apps->contains(id) || !apps->at(id).is_string()) {
            res.status = 404;
            res.set_content("<html><body>Not found</body></html>", "text/html");
            return;
        }
        res.set_content(
            "<html><body><div class=\"row\"><div>Current Version</div><span class=\"v\"><div><span "
            "class=\"t\">" +
                apps->at(id).get<std::string>() + "</span></div></span></div></body></html>",
            "text/html");
    });
    crossPromotion_->Route(
        *server_, [this](const std::string& line) { Log(line); }, [this] { return BaseUrl(); });
    serviceKit_->Route(*server_, [this](const std::string& line) { Log(line); });
    // The reachability probe: any answer will do.
    server_->Get("/", [this](const httplib::Request&, httplib::Response& res) {
        Log("GET /");
        res.set_content("match3 local game server\n", "text/plain");
    });
}

}  // namespace gameserver
