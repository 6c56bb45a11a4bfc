#pragma once
// The crash reporter: for every exception the engine logs it posts one crash record (app, version,
// device, system, the player's device id, the exception with its stack) as JSON to the hosted
// backend's "CrashReport" class. The record is built when the exception is logged. The same
// message goes at most once a minute and at most 20 records go in a run; what the reporter's own
// sending logs is never reported. A fatal signal writes the record, with async-signal-safe calls
// only, to "CrashSignal.txt" in the data folder; the next start posts it. The backend's address
// and keys are settings ("CrashReportSettings"), empty as shipped: then nothing is posted or
// written. Nothing goes while the age gate marks the player as a child.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "services/LogJson.h"

class LogReporterToParse : public engine::Component {
public:
    static constexpr const char* kClassPath = "/1/classes/CrashReport";
    static constexpr const char* kSignalFileName = "CrashSignal.txt";
    static constexpr int kMaxPostsPerRun = 20;
    static constexpr double kSameMessageSeconds = 60.0;

    // The backend: its address (scheme and host) and its two keys. Read from the built-in resource
    // "CrashReportSettings" when the first reporter starts, unless set before.
    struct Backend {
        std::string backendURL;
        std::string parseAppID;
        std::string parseAPIKey;
        // Whether a fatal signal is written down for the next start (the game's tests that run
        // in one process with others leave the process's signal handling alone).
        bool writeFatalSignals = true;
    };
    static void SetBackend(Backend backend);
    static const Backend& CurrentBackend();
    // Forgets a backend set or read, so that the next start reads the resource again.
    static void ResetBackend();

    // The reporter made earlier, or a new object named "LogReport" carrying one.
    static LogReporterToParse* instance();

    void Awake() override;
    void OnDestroy() override;

    void CaptureLog(const std::string& condition, const std::string& stacktrace, engine::LogType type);
    void SetUserInfo(const std::string& UID, const std::string& userName);
    void SetUserInfo_Guest(const std::string& CCID);
    void CreateObject() {}
    void SomethingReallyBadHappened() {}

    const LogJson& Record() const { return logJson; }
    int PostsThisRun() const { return posts_; }

private:
    bool Usable() const;
    void Post(std::string body);
    void PostSignalRecord();
    void InstallSignalHandlers();
    engine::Routine SendRoutine(std::string body);

    static inline engine::Ref<LogReporterToParse> s_instance;
    std::vector<std::pair<std::string, std::string>> headers;
    LogJson logJson;
    std::string postURL;
    engine::EventToken token_{};
    bool listening_ = false;
    bool sending_ = false;
    int posts_ = 0;
    // When each message was last posted (unscaled seconds of the run).
    std::map<std::string, double> lastPosted_;
};
