/*
 * Posts crash records to the configured backend from two sources: exceptions heard on the engine's
 * log, and a file left by a fatal signal in an earlier run. Awake settles the address, fills the
 * fixed part of the record, subscribes to the log, installs the signal handlers and then sends any
 * waiting file. Both sources end in Post, which counts against the run's limit and starts the
 * request as a routine. The signal handler cannot reach the component, so it works from
 * process-wide buffers filled in advance.
 */
#include "services/LogReporterToParse.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/io/WebRequest.h"
#include "frame/BuildInfoSettings.h"
#include "frame/GlobalSetting.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "services/AnalyticsGameFacts.h"

// writeFatalSignals is not listed, so a backend read from the resource keeps its default of true;
// only SetBackend can turn it off.
ENGINE_JSON_RECORD(LogReporterToParse::Backend, backendURL, parseAppID, parseAPIKey)

namespace {

// No value means not decided yet; a value with empty texts means decided, with reports off.
std::optional<LogReporterToParse::Backend>& Configured() {
    static std::optional<LogReporterToParse::Backend> backend;
    return backend;
}

constexpr int kRequestTimeoutSeconds = 30;
// 256 << 10 is 262144 bytes, the most that is read back from a signal file.
constexpr std::uintmax_t kMaxSignalFileBytes = 256u << 10;

// What the fatal-signal handler writes with: fixed buffers filled before any signal comes.
char g_signalPath[4096] = {};
char g_lastException[2048] = {};
bool g_handlersInstalled = false;
constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// One write may take only part of the text, so the rest is tried again. A failed or empty write
// ends the loop: the record may be cut short, but the handler cannot hang here.
void WriteText(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

// Returns literals only, since the handler must not allocate.
const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "unknown signal";
    }
}

// Only async-signal-safe calls: open, write, close, backtrace (loaded before), raise.
void OnFatalSignal(int signal) {
    // O_TRUNC replaces an older record, so the file holds one signal at most.
    const int fd = ::open(g_signalPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        WriteText(fd, "Fatal signal ");
        WriteText(fd, SignalName(signal));
        WriteText(fd, "\n");
        if (g_lastException[0] != '\0') {
            WriteText(fd, "Last exception: ");
            WriteText(fd, g_lastException);
            WriteText(fd, "\n");
        }
        void* frames[64];
        const int count = backtrace(frames, 64);
        backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // The handler was reset on entry: the signal now ends the process as it would have.
    ::raise(signal);
}

}  // namespace

// Counts from the next Awake: a reporter already awake keeps the address and headers it built.
void LogReporterToParse::SetBackend(Backend backend) {
    Configured() = std::move(backend);
}

const LogReporterToParse::Backend& LogReporterToParse::CurrentBackend() {
    std::optional<Backend>& backend = Configured();
    if (!backend) {
        // Stored before the resource is read, so a missing or unreadable one is remembered as
        // "off" and not tried again until ResetBackend.
        backend = Backend{};
        if (const auto text = engine::Resources::LoadText("CrashReportSettings")) {
            if (auto read = engine::json::ReadRecord<Backend>(*text))
                backend = std::move(*read);
            else
                engine::Debug::LogWarning("CrashReportSettings is unreadable; crash reports are off");
        }
    }
    return *backend;
}

void LogReporterToParse::ResetBackend() {
    Configured().reset();
}

// Null when there is no reporter and the engine is not running, so callers must check. Later calls
// find the new reporter because its Awake sets s_instance.
LogReporterToParse* LogReporterToParse::instance() {
    if (LogReporterToParse* reporter = s_instance.get()) return reporter;
    if (!engine::Engine::IsRunning()) return nullptr;
    return engine::GameObject::Create("LogReport")->AddComponent<LogReporterToParse>();
}

bool LogReporterToParse::Usable() const {
    return !postURL.empty();
}

void LogReporterToParse::Awake() {
    s_instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    const Backend& backend = CurrentBackend();
    postURL.clear();
    // All three settings are needed; with one empty, postURL stays empty and Usable is false.
    if (!backend.backendURL.empty() && !backend.parseAppID.empty() && !backend.parseAPIKey.empty()) {
        if (GlobalSetting::IsAllowedServerAddress(backend.backendURL)) {
            // Trailing slashes go because kClassPath brings its own leading one.
            std::string base = backend.backendURL;
            while (!base.empty() && base.back() == '/') base.pop_back();
            postURL = base + kClassPath;
        } else {
            engine::Debug::LogError(
                "the crash reports' backend must be https, or http to this machine; reports are off");
        }
    }
    headers = {{"X-Parse-Application-Id", backend.parseAppID},
               {"X-Parse-REST-API-Key", backend.parseAPIKey},
               {"Content-Type", "application/json"}};
    const AnalyticsGameFacts& facts = AnalyticsGameFacts::Get();
    logJson.AppName = engine::Engine::IsRunning() ? engine::Engine::Get().config().appName : std::string();
    logJson.DeviceUniqueKey = facts.DeviceId();
    logJson.AppVersion = BuildInfoSettings::Instance()->BuildVersion();
    std::array<char, 256> host{};
    // One byte less than the buffer is offered, so the text stays terminated even when the name is
    // cut. On failure Device ends in ":".
    if (::gethostname(host.data(), host.size() - 1) != 0) host[0] = '\0';
    logJson.Device = facts.DeviceModel() + ":" + host.data();
    logJson.OS = facts.OperatingSystem();
    // The record is filled in by now, so Record gives the app and device even when reports are
    // off.
    if (!Usable()) return;
    token_ = engine::Debug::logMessageReceived().Subscribe(
        [this](const std::string& message, engine::LogType type, const std::string& stack) {
            CaptureLog(message, stack, type);
        });
    listening_ = true;
    if (backend.writeFatalSignals) InstallSignalHandlers();
    // Comes last because it posts at once and needs the address, the headers and the filled
    // record.
    PostSignalRecord();
}

void LogReporterToParse::OnDestroy() {
    // The subscription holds this object's address and must end before the object does. The signal
    // handlers stay, as they use nothing of it.
    if (listening_) engine::Debug::logMessageReceived().Unsubscribe(token_);
    listening_ = false;
}

void LogReporterToParse::SetUserInfo(const std::string& UID, const std::string& userName) {
    logJson.UID = UID;
    logJson.UserName = userName;
}

void LogReporterToParse::SetUserInfo_Guest(const std::string& CCID) {
    logJson.CCID = CCID;
}

void LogReporterToParse::CaptureLog(const std::string& condition, const std::string& stacktrace, engine::LogType type) {
    if (type != engine::LogType::Exception || sending_ || !Usable()) return;
    // Kept for a fatal signal that may follow (an exception that ends the program). The first
    // character goes in last, so that a handler never reads a half-copied text.
    const std::size_t kept = std::min(condition.size(), sizeof g_lastException - 1);
    // With "abc" the buffer first reads as empty, then "bc" and the end mark go in, then "a".
    // Longer messages are cut to 2047 characters. This runs before the limits below, so an
    // exception that is not posted is still at hand for a signal.
    g_lastException[0] = '\0';
    if (kept > 1) std::memcpy(g_lastException + 1, condition.data() + 1, kept - 1);
    g_lastException[kept] = '\0';
    if (kept > 0) g_lastException[0] = condition[0];
    if (Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy) return;
    if (posts_ >= kMaxPostsPerRun) return;
    const double now = engine::Time::unscaledTimeAsDouble();
    // Messages are compared without their stacks. After a post at 100.0 s, a repeat at 130.0 is
    // dropped without renewing the time, so one at 160.0 goes out.
    if (const auto last = lastPosted_.find(condition);
        last != lastPosted_.end() && now - last->second < kSameMessageSeconds)
        return;
    // Noted only for messages that are posted, so the post limit also keeps this map small.
    lastPosted_[condition] = now;
    logJson.ExceptionLog = "Exception " + condition + "\n" + stacktrace;
    Post(logJson.ToAsciiJson());
}

// Counts attempts, not successes. sending_ is set while the routine is being started, so an
// exception logged inside that call does not lead CaptureLog back here.
void LogReporterToParse::Post(std::string body) {
    ++posts_;
    sending_ = true;
    StartRoutine(SendRoutine(std::move(body)));
    sending_ = false;
}

// The body is taken by value because the routine outlives the call to Post; a reference would
// dangle after the first wait.
engine::Routine LogReporterToParse::SendRoutine(std::string body) {
    auto request = engine::WebRequest::PostRaw(postURL, std::move(body), headers);
    request.SetTimeout(kRequestTimeoutSeconds);
    const engine::WebRequestOperationPtr reply = request.Send();
    // The answer is not read; a failed post is dropped.
    co_await reply;
}

void LogReporterToParse::InstallSignalHandlers() {
    const auto path = engine::DataFolder::FullPath(kSignalFileName);
    // Without a path that fits the buffer no handler is installed, as a cut path would name
    // another file.
    if (!path || path->string().size() >= sizeof g_signalPath) return;
    std::strncpy(g_signalPath, path->c_str(), sizeof g_signalPath - 1);
    // Handlers belong to the process, so a second reporter only refreshes the path.
    if (g_handlersInstalled) return;
    g_handlersInstalled = true;
    // backtrace loads its library on first use, which a signal handler must not do.
    void* frames[4];
    backtrace(frames, 4);
    // An alternate stack, so that a stack overflow can still be written down.
    static std::array<char, 64 * 1024> alternate;
    stack_t stack{};
    stack.ss_sp = alternate.data();
    stack.ss_size = alternate.size();
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action on entry, and SA_NODEFER leaves the signal
    // unblocked, so the raise at the handler's end takes effect at once. SA_ONSTACK selects the
    // alternate stack.
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    for (int signal : kFatalSignals) ::sigaction(signal, &action, nullptr);
}

void LogReporterToParse::PostSignalRecord() {
    engine::DataFolder::ReadResult read = engine::DataFolder::Read(kSignalFileName, kMaxSignalFileBytes);
    if (read.status == engine::DataFolder::ReadStatus::Missing) return;
    // Deleted before anything is sent, so a record goes out at most once, even if the post fails.
    // It is also deleted when the checks below stop the post.
    engine::DataFolder::Delete(kSignalFileName);
    if (read.status != engine::DataFolder::ReadStatus::Read || read.bytes.empty()) return;
    if (Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy || posts_ >= kMaxPostsPerRun) return;
    const std::string& text = read.bytes;
    const std::size_t lineEnd = text.find('\n');
    // The first line, such as "Fatal signal SIGSEGV", serves as the message; the last exception
    // and the frames serve as its stack.
    const std::string first = text.substr(0, lineEnd);
    const std::string rest = lineEnd == std::string::npos ? std::string() : text.substr(lineEnd + 1);
    // A copy, so the old crash does not stay in logJson. The version and device are those of this
    // run.
    LogJson record = logJson;
    record.ExceptionLog = "Exception " + first + "\n" + rest;
    Post(record.ToAsciiJson());
}
