// The reachability gate: no server address is Offline with no traffic; an address is probed
// every 30 s and any HTTP answer verifies it; a change to NetVerified restarts a store whose
// start failed.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "frame/GlobalSetting.h"
#include "player/IAPManager.h"
#include "player/IRVManager.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TestHttpServer.h"

namespace {
using engine::ReachabilityStatus;

// Checks how the network gate finds its status and what a change of status does to the store. Some
// tests let the verifier probe a loopback server that counts the requests, or an address where
// none answers; others switch the verifier off and set the status by hand. Gate writes the address
// to the global setting before it asks for the instance, and TearDown clears it because it
// outlives the test.
class Reachability : public testing_support::HeadlessFixture {
protected:
    void TearDown() override {
        GlobalSetting::GameServerURL.clear();
        HeadlessFixture::TearDown();
    }
    IRVManager& Gate(const std::string& address) {
        GlobalSetting::GameServerURL = address;
        return *IRVManager::Instance();
    }
    void Serve() {
        server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
            ++probes_;
            res.status = 404;  // any answer will do
        });
        ASSERT_TRUE(server_.Start());
    }
    testing_support::TestHttpServer server_;
    // Raised on the server's thread and read on the test's, hence atomic.
    std::atomic<int> probes_{0};
};
}  // namespace

TEST_F(Reachability, NoServerAddressIsOfflineAndProbesNothing) {
    // The server runs although the gate has no address, and 100 frames pass, so a stray probe
    // would have somewhere to arrive and time to do so.
    Serve();
    IRVManager& gate = Gate("");
    Step(100);
    EXPECT_EQ(gate.CurrentNetStatus(), ReachabilityStatus::Offline);
    EXPECT_EQ(probes_, 0);
}

TEST_F(Reachability, AnAnsweringServerIsVerifiedAndProbedEvery30Seconds) {
    Serve();
    IRVManager& gate = Gate(server_.BaseUrl() + "/");
    // Read before any frame has run: an address alone is not enough for NetVerified.
    EXPECT_EQ(gate.CurrentNetStatus(), ReachabilityStatus::PendingVerification);
    ASSERT_TRUE(RunUntil([&] { return gate.CurrentNetStatus() == ReachabilityStatus::NetVerified; }));
    EXPECT_TRUE(log->Contains("PendingVerification"));
    EXPECT_TRUE(log->Contains("NetVerified"));
    EXPECT_EQ(probes_, 1);
    // This is one second short of the interval, so the count must stand still. The next wait
    // covers the rest.
    StepSeconds(29);
    EXPECT_EQ(probes_, 1);
    ASSERT_TRUE(RunUntil([&] { return probes_ == 2; }, 200));
}

TEST_F(Reachability, NoAnswerIsOfflineWithTheErrorKept) {
    IRVManager& gate = Gate("http://127.0.0.1:1/");
    ASSERT_TRUE(RunUntil([&] { return gate.CurrentNetStatus() == ReachabilityStatus::Offline; }));
    EXPECT_FALSE(gate.verifier->lastError().empty());
    // With probing off, no later probe can overwrite the status set by hand.
    gate.verifier->SetEnabled(false);
    gate.verifier->SetStatus(ReachabilityStatus::Error);
    EXPECT_TRUE(log->Contains("netStatusChanged() / error  = " + gate.verifier->lastError()));
}

TEST_F(Reachability, VerifiedAgainRestartsAStoreWhoseStartFailed) {
    IRVManager& gate = Gate("");
    IAPManager* store = IAPManager::Instance();
    gate.verifier->SetEnabled(false);
    struct Case {
        bool initialized;
        bool failed;
        bool restarted;
    };
    // An initialized store is left alone, and so is one that has not failed. Only the failed one
    // starts again.
    for (const Case c : {Case{true, false, false}, Case{false, false, false}, Case{false, true, true}}) {
        store->IsStoreInitialized = c.initialized;
        store->IsStoreInitFailed = c.failed;
        store->Initializing = false;
        // The restart hangs on a change of status. After the first pass the gate is already at
        // NetVerified, so it has to go Offline before it can change again.
        gate.verifier->SetStatus(ReachabilityStatus::Offline);
        gate.verifier->SetStatus(ReachabilityStatus::NetVerified);
        EXPECT_EQ(store->Initializing, c.restarted);
        // This holds in the third case too, because the restart takes back the failed flag it
        // began with.
        EXPECT_EQ(store->IsStoreInitFailed, false);
        EXPECT_EQ(store->IsStoreInitialized, c.initialized);
    }
}
