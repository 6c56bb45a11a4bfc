#pragma once
// A game server for development and tests, on 127.0.0.1 only: answers every game command and the
// geo-IP lookup "/json/" from recorded records — the table versions, the built-in tables (with
// extra levels made from the built-in ones and MAX_LEVEL raised to match), the support notices
// and a country — serves the store pages of the recorded apps ("/store/apps/details?id=", for
// the store version check) and logs each request. The progress copy saved with "canvas/save" is kept in memory
// and answered by "canvas/load". The cross-promotion service answers under "/xpm/" (CrossPromotionService). The levels
// and boards live in a level store (a SQLite file with
// --db, else memory) that the level editor's commands read and write: "load_game" and "load_map"
// for everyone, "save_game" and "save_map" only with the editor key as a bearer credential
// (refused with 401 and logged otherwise); "game_data" serves the same rows, and every write
// raises the level and board table versions. A body nested deeper than 256 levels is refused (400) before it
// is parsed, a connection that sends no request is closed after 1 s, there are workers enough for
// 64 such connections and more, and logged fields have their control characters escaped. The crash
// reports' and the analytics events' endpoints are ServiceKitEndpoints'.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace gameserver {

class CrossPromotionService;
class ServiceKitEndpoints;

class LocalGameServer {
public:
    struct Options {
        // The built-in tables as readable JSON (content/tables).
        std::string tablesDir;
        // The recorded answers (tools/gameserver/records).
        std::string recordsDir;
        // The level store's file; empty keeps the rows in memory for the server's life.
        std::string dbPath = {};
        // The credential the editor's saves must bring; empty: one is made at start.
        std::string editorKey = {};
    };

    explicit LocalGameServer(Options options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // Reads the records and serves on 127.0.0.1:port (0: a port the system picks) on a thread of
    // its own; false when a record does not read or the port cannot be bound.
    bool Start(int port = 0);
    void Stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/", the game's --server value.
    std::string BaseUrl() const;
    // The editor's credential (the given one, or the one made at start).
    const std::string& EditorKey() const { return options_.editorKey; }
    // Why the last Start failed; empty after a good one.
    const std::string& StartError() const { return startError_; }
    // The cross-promotion info and its pictures ("/xpm/...").
    CrossPromotionService& CrossPromotion() { return *crossPromotion_; }
    // The request lines logged so far ("POST /game_data patch=1 ...").
    std::vector<std::string> RequestLog() const;
    // The crash reports' and the service kit's analytics endpoints.
    ServiceKitEndpoints& ServiceKit() { return *serviceKit_; }
    // Also called with each line as it is logged (from the server's thread).
    std::function<void(const std::string&)> onLog;

private:
    struct Records;
    void Route();
    void Log(const std::string& line);

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<Records> records_;
    std::unique_ptr<CrossPromotionService> crossPromotion_;
    std::unique_ptr<ServiceKitEndpoints> serviceKit_;
    std::string startError_;
    std::thread thread_;
    int port_ = -1;
    int listenSocket_ = -1;
    mutable std::mutex mutex_;
    std::vector<std::string> log_;
};

}  // namespace gameserver
