// A request to the local game server, with none or 64 connections open that never send a request:
// the idle connections hold workers of their own, so the request is answered as fast either way.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "tools/gameserver/LocalGameServer.h"

namespace {

void BM_RequestBehindIdleConnections(benchmark::State& state) {
    gameserver::LocalGameServer server({MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR});
    if (!server.Start()) {
        state.SkipWithError("the local server does not start");
        return;
    }
    std::vector<int> idle;
    auto openIdle = [&] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            idle.push_back(socket);
        else
            close(socket);
    };
    httplib::Client client("127.0.0.1", server.port());
    for (auto _ : state) {
        // Fresh idle connections every round: the server closes each after its second.
        state.PauseTiming();
        for (const int socket : idle) close(socket);
        idle.clear();
        for (int i = 0; i < state.range(0); ++i) openIdle();
        state.ResumeTiming();
        const auto answer = client.Get("/");
        if (!answer || answer->status != 200) state.SkipWithError("no answer");
    }
    for (const int socket : idle) close(socket);
    server.Stop();
}
BENCHMARK(BM_RequestBehindIdleConnections)->Arg(0)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
