// The local game server: match3_gameserver [--port N] [--tables DIR] [--records DIR] [--db FILE]
// [--editor-key KEY]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tools/gameserver/LocalGameServer.h"

namespace {
// A signal handler may portably write little more than a volatile sig_atomic_t, so it only sets
// this flag and main does the stopping.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

void Usage() {
    std::fprintf(stderr,
                 "usage: match3_gameserver [--port N] [--tables DIR] [--records DIR] [--db FILE] [--editor-key KEY]\n"
                 "  serves on 127.0.0.1 (port %d by default) until interrupted; levels and boards are kept in\n"
                 "  the SQLite file FILE (made from the built-in tables when new), else in memory; level saves\n"
                 "  need KEY (one is made and printed when none is given)\n",
                 8080);
}
}  // namespace

int main(int argc, char** argv) {
    int port = 8080;
    // dbPath and editorKey start empty, which means rows in memory and a key made by the server.
    gameserver::LocalGameServer::Options options{MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        // Every option apart from help takes a value, so a last argument standing alone is a usage
        // error (exit code 2).
        if (i + 1 >= argc) {
            Usage();
            return 2;
        }
        // Takes the next argument whatever it looks like: "--db --port" names a file "--port".
        const std::string value = argv[++i];
        if (arg == "--port") {
            char* end = nullptr;
            const long parsed = std::strtol(value.c_str(), &end, 10);
            // "80x" fails because end stops at the x; an empty value parses as 0 and fails the
            // range, as does an overflow, which strtol clamps to the limits of long. Port 0, which
            // Start accepts, is not offered here.
            if (!end || *end != '\0' || parsed < 1 || parsed > 65535) {
                std::fprintf(stderr, "--port needs a number from 1 to 65535\n");
                return 2;
            }
            port = static_cast<int>(parsed);
        } else if (arg == "--tables") {
            options.tablesDir = value;
        } else if (arg == "--records") {
            options.recordsDir = value;
        } else if (arg == "--db") {
            if (value.empty()) {
                std::fprintf(stderr, "--db needs a file name\n");
                return 2;
            }
            options.dbPath = value;
        } else if (arg == "--editor-key") {
            if (value.empty()) {
                std::fprintf(stderr, "--editor-key needs a key\n");
                return 2;
            }
            options.editorKey = value;
        } else {
            Usage();
            return 2;
        }
    }
    gameserver::LocalGameServer server(options);
    // Set before Start, since the server's thread may call it as soon as requests arrive. The
    // flush makes each line show at once when the output is piped.
    server.onLog = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    // Taken from the local options, which the server does not change; server.EditorKey() also
    // returns a key that was made at start.
    const bool keyGiven = !options.editorKey.empty();
    if (!server.Start(port)) {
        std::fprintf(stderr, "cannot serve on 127.0.0.1:%d: %s\n", port, server.StartError().c_str());
        return 1;
    }
    std::printf("serving on %s\n", server.BaseUrl().c_str());
    // A key made here is shown once, so that the editor can be given it (MATCH3_EDITOR_KEY).
    if (!keyGiven) std::printf("editor key: %s\n", server.EditorKey().c_str());
    std::fflush(stdout);
    // Until these lines an interrupt ends the process in the default way; from here on it leads to
    // Stop, within about 100 ms.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
