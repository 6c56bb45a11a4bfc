/*
 * Sends HTTP requests through libcurl's multi interface without blocking on the reply. The factory
 * methods fill an Impl; Send creates its operation and hands the Impl to WebRequestTransfers,
 * which sets up a curl handle and polls it from the engine's Load phase. Curl's callbacks gather
 * headers and body in the Impl, and Complete turns curl's code and the HTTP status into a result.
 * Success, failure and abort all end in Finish, which moves the answer into the operation, frees
 * the handle and completes the operation. Headers and time-out are read at Send, so later changes
 * do not reach the transfer.
 */
#include "engine/io/WebRequest.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Headless frames do not sleep, so without a short wait a loopback reply would take
// thousands of frames; windowed frames are paced by the loop already.
constexpr int kHeadlessWaitMs = 2;
// One more redirect than this makes curl end the transfer with an error, which Complete reports as
// a TransportError.
constexpr long kMaxRedirects = 10;

// Whether the address is this machine's own (127.0.0.0/8, ::1, or IPv4 loopback mapped into IPv6).
bool IsLoopback(const curl_sockaddr& address) {
    if (address.family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address.addr);
        return (ntohl(in->sin_addr.s_addr) >> 24) == 127;
    }
    if (address.family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address.addr);
        if (IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr)) return true;
        // A mapped address keeps its four IPv4 octets in bytes 12 to 15, so byte 12 is the first
        // octet.
        return IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr) && in6->sin6_addr.s6_addr[12] == 127;
    }
    return false;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, which a plain char above 127 may
    // be, hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // Header lines arrive from curl with their line ending, so CR and LF are stripped at the back
    // along with blanks.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// The name must be visible ASCII without the listed separators. In the value, CR or LF would begin
// another header line and NUL would cut the C string given to curl; other bytes are allowed.
bool ValidHeader(std::string_view name, std::string_view value) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c <= 32 || c >= 127 || c == ':' || c == '(' || c == ')' || c == ',' || c == ';' || c == '"') return false;
    for (char c : value)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

}  // namespace

// Everything one request owns. While a transfer runs, curl holds raw pointers into this object, so
// it must stay at one address and outlive the easy handle; the shared_ptr in active_ sees to that.
struct WebRequest::Impl {
    std::string method;
    std::string url;
    std::string body;
    Fields headers;
    long timeoutSeconds = 0;
    // Null until Send, which uses it to recognise a request that was already sent.
    WebRequestOperationPtr operation;

    // Transfer state, alive while the request is in flight.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // Curl writes its message here during the transfer. It stays empty when curl has nothing to
    // add, and Complete then falls back to the general text for the code.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string received;
    std::vector<std::pair<std::string, std::string>> receivedHeaders;
    // Why the transfer was stopped from a callback, when it was.
    std::string refused;
    // Whether the connection before any redirect went to this machine; OnOpenSocket sets it and
    // consults it on later hops.
    bool startedOnLoopback = false;

    ~Impl() { Release(); }
    // May run more than once: Finish calls it and the destructor calls it again, so both pointers
    // are reset. The easy handle goes first because it still refers to the header list.
    void Release() {
        if (easy) curl_easy_cleanup(easy);
        easy = nullptr;
        curl_slist_free_all(headerList);
        headerList = nullptr;
    }
};

// The transfers in flight, polled once per frame by the running engine.
class WebRequestTransfers {
public:
    // Created on first use, so curl's global set-up in the constructor comes before the first easy
    // handle.
    static WebRequestTransfers& Get() {
        static WebRequestTransfers transfers;
        return transfers;
    }

    static WebRequestOperationPtr NewOperation(const std::string& url) {
        auto operation = std::make_shared<WebRequestOperation>();
        operation->url_ = url;
        return operation;
    }
    bool Start(const std::shared_ptr<WebRequest::Impl>& request, std::string& error);
    void Abort(WebRequest::Impl& request, const std::string& why);
    // `asked` marks an end the caller wanted (an abort), which is not worth a warning.
    static void Finish(WebRequest::Impl& request, WebRequestResult result, std::string error, bool asked = false);

    ~WebRequestTransfers() {
        // Handles leave the multi handle before active_ drops its references, because dropping the
        // last one cleans up the easy handle, and the multi handle itself goes last.
        for (auto& [easy, request] : active_) curl_multi_remove_handle(multi_, easy);
        active_.clear();
        if (multi_) curl_multi_cleanup(multi_);
    }

private:
    WebRequestTransfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    void Poll();
    void AbortAll(const std::string& why);
    void Attach();
    void Detach();
    static void Complete(WebRequest::Impl& request, CURLcode code);

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    static curl_socket_t OnOpenSocket(void* user, curlsocktype purpose, curl_sockaddr* address);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);

    // Null if curl_multi_init failed; Start checks this and reports it as an error.
    CURLM* multi_ = nullptr;
    // Keyed by easy handle, since that is what curl's completion messages carry. The shared_ptr
    // keeps a request alive even if the caller drops it after Send.
    std::map<CURL*, std::shared_ptr<WebRequest::Impl>> active_;
    // The engine that the two tokens below belong to, or null when no handlers are registered.
    Engine* engine_ = nullptr;
    EventToken loadToken_ = 0;
    EventToken shutdownToken_ = 0;
};

std::size_t WebRequestTransfers::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<WebRequest::Impl*>(user);
    // received never grows past the cap, so the subtraction cannot wrap. Testing the remaining
    // room also covers answers that declare no length, which curl's own size limit cannot stop in
    // advance.
    if (size * count > WebRequest::kMaxAnswerBytes - request->received.size()) {
        request->refused = fmt::format("the answer is larger than {} MB", WebRequest::kMaxAnswerBytes >> 20);
        return 0;  // curl ends the transfer with a write error
    }
    // An exception must not travel through curl's C code, so running out of memory becomes a short
    // return count.
    try {
        request->received.append(data, size * count);
    } catch (const std::exception&) {
        return 0;  // curl ends the transfer with a write error
    }
    return size * count;
}

// Every connection is checked before it is made: a redirect may lead to plain http only from
// this machine to this machine (a local test server); otherwise redirects stay on https.
curl_socket_t WebRequestTransfers::OnOpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
    auto* request = static_cast<WebRequest::Impl*>(user);
    const bool loopback = IsLoopback(*address);
    long redirects = 0;
    curl_easy_getinfo(request->easy, CURLINFO_REDIRECT_COUNT, &redirects);
    if (redirects == 0) {
        // Curl may try several addresses for one host, and each attempt overwrites the flag, so it
        // reflects the latest address tried.
        request->startedOnLoopback = loopback;
    } else {
        const char* url = nullptr;
        curl_easy_getinfo(request->easy, CURLINFO_EFFECTIVE_URL, &url);
        const bool https = url && Lower(std::string_view(url).substr(0, 8)) == "https://";
        if (!https && !(loopback && request->startedOnLoopback)) {
            // Curl sees just a failed connection; this text lets Complete name the actual reason.
            request->refused = "a redirect to plain http was refused";
            return CURL_SOCKET_BAD;
        }
    }
    // SOCK_CLOEXEC keeps the socket from being inherited by programs the process starts.
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

std::size_t WebRequestTransfers::OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<WebRequest::Impl*>(user);
    const std::string_view line(data, size * count);
    try {
        // A new status line starts the headers of a redirect target (or follows a 100 Continue).
        if (line.starts_with("HTTP/")) {
            request->receivedHeaders.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            // Names are stored in lower case because responseHeader compares them that way:
            // "Content-Type: text/html" is kept as "content-type" and "text/html". Lines without a
            // colon, such as the blank one that ends the headers, are ignored.
            request->receivedHeaders.emplace_back(Lower(Trim(line.substr(0, colon))),
                                                  std::string(Trim(line.substr(colon + 1))));
        }
    } catch (const std::exception&) {
        return 0;
    }
    return size * count;
}

// Configures the curl handle and puts the request in flight. On false, error is filled in, no
// handle is left behind and active_ is unchanged, so Send can pass the error straight to Finish.
bool WebRequestTransfers::Start(const std::shared_ptr<WebRequest::Impl>& request, std::string& error) {
    if (!multi_) {
        error = "curl_multi_init failed";
        return false;
    }
    WebRequest::Impl& r = *request;
    r.easy = curl_easy_init();
    if (!r.easy) {
        error = "curl_easy_init failed";
        return false;
    }
    // Holds the first failure: once an option is refused, set skips the rest, and a single check
    // at the end is enough.
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(r.easy, option, value);
    };
    set(CURLOPT_URL, r.url.c_str());
    set(CURLOPT_ERRORBUFFER, r.errorBuffer);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_USERAGENT, "match3-engine");
    set(CURLOPT_WRITEFUNCTION, &WebRequestTransfers::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&r));
    set(CURLOPT_HEADERFUNCTION, &WebRequestTransfers::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&r));
    set(CURLOPT_OPENSOCKETFUNCTION, &WebRequestTransfers::OnOpenSocket);
    set(CURLOPT_OPENSOCKETDATA, static_cast<void*>(&r));
    // A declared length over the cap ends the transfer before the body comes.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebRequest::kMaxAnswerBytes));
    // Zero means no limit, so the option is left unset. Curl takes milliseconds here: 5 seconds
    // become 5000.
    if (r.timeoutSeconds > 0) set(CURLOPT_TIMEOUT_MS, r.timeoutSeconds * 1000L);

    // A line that cannot be added (out of memory) is left out; the list so far stays valid.
    auto addHeader = [&](const char* line) {
        // Curl copies the line, so the temporary string built for each header may go away. A null
        // result leaves the old list in place.
        if (curl_slist* grown = curl_slist_append(r.headerList, line)) r.headerList = grown;
    };
    bool hasContentType = false;
    for (const auto& [name, value] : r.headers) {
        // Remembered so that the default content type below does not join one the caller chose.
        if (Lower(name) == "content-type") hasContentType = true;
        // curl drops "Name:" with nothing after it; "Name;" sends the header empty.
        addHeader((value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    if (r.method == "GET") {
        set(CURLOPT_HTTPGET, 1L);
    } else {
        // Methods such as PUT use curl's POST path to send the body, and this replaces just the
        // method name in the request line. Curl does not copy the body set below, so it must stay
        // unchanged in the Impl until the transfer ends.
        if (r.method != "POST") set(CURLOPT_CUSTOMREQUEST, r.method.c_str());
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        set(CURLOPT_POSTFIELDS, r.body.data());
        // Without this line curl would label the body as a URL-encoded form.
        if (!hasContentType) addHeader("Content-Type: application/octet-stream");
        // Servers that ignore "Expect: 100-continue" would cost each upload a second's wait.
        addHeader("Expect:");
    }
    set(CURLOPT_HTTPHEADER, r.headerList);
    if (rc != CURLE_OK) {
        error = fmt::format("cannot set up the transfer ({})", curl_easy_strerror(rc));
        r.Release();
        return false;
    }
    if (const CURLMcode added = curl_multi_add_handle(multi_, r.easy); added != CURLM_OK) {
        error = fmt::format("cannot start the transfer ({})", curl_multi_strerror(added));
        r.Release();
        return false;
    }
    // From here the map shares ownership of the Impl, whose address curl's callbacks already hold.
    active_[r.easy] = request;
    Attach();
    return true;
}

// Advances the transfers by one step per frame, then finishes those that ended. Ended requests are
// first collected, then detached, then completed, in three separate passes.
void WebRequestTransfers::Poll() {
    if (active_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    // The wait returns early on network activity, and the second perform handles what arrived, so
    // a quick reply can finish within this frame.
    if (running > 0 && Engine::IsRunning() && Engine::Get().headless()) {
        curl_multi_poll(multi_, nullptr, 0, kHeadlessWaitMs, nullptr);
        curl_multi_perform(multi_, &running);
    }
    std::vector<std::pair<std::shared_ptr<WebRequest::Impl>, CURLcode>> done;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = active_.find(message->easy_handle);
        // The result is copied out now because a message is no longer valid once its handle is
        // removed. The shared_ptr keeps the Impl alive after it leaves active_.
        if (it != active_.end()) done.emplace_back(it->second, message->data.result);
    }
    for (auto& [request, code] : done) {
        // The easy handle itself stays open, since Complete still reads the response code from it.
        curl_multi_remove_handle(multi_, request->easy);
        active_.erase(request->easy);
    }
    // Completion callbacks may send new requests; they run once the bookkeeping is done.
    for (auto& [request, code] : done) Complete(*request, code);
}

// Maps the outcome to a result: with CURLE_OK, a status of 404 gives HttpError and 200 gives
// Success. Other codes give Timeout or TransportError.
void WebRequestTransfers::Complete(WebRequest::Impl& r, CURLcode code) {
    long status = 0;
    // Must be read before Finish, which releases the handle. The status stays 0 when no response
    // came.
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
    r.operation->responseCode_ = status;
    const std::string detail = r.errorBuffer[0] ? std::string(r.errorBuffer) : std::string(curl_easy_strerror(code));
    if (code == CURLE_FILESIZE_EXCEEDED)
        r.refused = fmt::format("the answer is larger than {} MB", WebRequest::kMaxAnswerBytes >> 20);
    if (code != CURLE_OK && !r.refused.empty()) {
        // What our own callbacks stopped is told as such, and its partial body is dropped.
        r.received.clear();
        Finish(r, WebRequestResult::TransportError, r.refused);
    } else if (code == CURLE_OK) {
        if (status >= 400)
            Finish(r, WebRequestResult::HttpError, fmt::format("HTTP {}", status));
        else
            Finish(r, WebRequestResult::Success, {});
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        Finish(r, WebRequestResult::Timeout, detail);
    } else {
        Finish(r, WebRequestResult::TransportError, detail);
    }
}

// Ends a request, including one that never started. The result fields are filled and the handle
// released before op.Complete(), so whoever reacts to completion finds the operation ready to
// read.
void WebRequestTransfers::Finish(WebRequest::Impl& r, WebRequestResult result, std::string error, bool asked) {
    WebRequestOperation& op = *r.operation;
    op.result_ = result;
    op.body_ = std::move(r.received);
    // On an HTTP error the server's body and headers are handed over too, so the caller can read
    // its explanation.
    op.headers_ = std::move(r.receivedHeaders);
    op.error_ = std::move(error);
    r.Release();
    if (asked)
        Debug::Log(fmt::format("WebRequest: {} {} {}", r.method, WebRequest::WithoutQuery(r.url), op.error_));
    else if (result != WebRequestResult::Success)
        Debug::LogWarning(
            fmt::format("WebRequest: {} {} failed: {}", r.method, WebRequest::WithoutQuery(r.url), op.error_));
    op.Complete();
}

void WebRequestTransfers::Abort(WebRequest::Impl& request, const std::string& why) {
    const auto it = active_.find(request.easy);
    // A request that Poll or AbortAll has already taken out of active_ is being finished there;
    // returning keeps it from being completed twice.
    if (!request.easy || it == active_.end()) return;
    // Erasing the map entry may drop the last other reference, and Finish still needs the request.
    const auto keep = it->second;
    curl_multi_remove_handle(multi_, request.easy);
    active_.erase(it);
    Finish(request, WebRequestResult::TransportError, why, true);
}

void WebRequestTransfers::AbortAll(const std::string& why) {
    // Moves the map aside, so requests sent or aborted by completion handlers cannot disturb the
    // loops below.
    auto stopping = std::move(active_);
    active_.clear();
    for (auto& [easy, request] : stopping) curl_multi_remove_handle(multi_, easy);
    for (auto& [easy, request] : stopping) Finish(*request, WebRequestResult::TransportError, why);
}

// Hooks polling into the running engine once; later calls for the same engine return early. A new
// engine gets its own handlers after the old registration is forgotten.
void WebRequestTransfers::Attach() {
    if (!Engine::IsRunning()) return;
    Engine* current = &Engine::Get();
    if (engine_ == current) return;
    Detach();
    engine_ = current;
    loadToken_ = current->AddPhaseHandler(FramePhase::Load, [this] { Poll(); });
    // Requests end with the engine that drives them.
    shutdownToken_ = current->shuttingDown.Subscribe([this] {
        AbortAll("the engine shut down");
        Detach();
    });
}

void WebRequestTransfers::Detach() {
    // The stored pointer is compared with the running engine before it is used, because the old
    // engine may be gone. In that case its tokens are dropped without a call.
    if (engine_ && Engine::IsRunning() && &Engine::Get() == engine_) {
        engine_->RemovePhaseHandler(FramePhase::Load, loadToken_);
        engine_->shuttingDown.Unsubscribe(shutdownToken_);
    }
    engine_ = nullptr;
}

// ---- WebRequestOperation ----------------------------------------------------------------

std::optional<std::string> WebRequestOperation::responseHeader(std::string_view name) const {
    const std::string wanted = Lower(name);
    std::optional<std::string> value;
    for (const auto& [key, text] : headers_) {
        if (key != wanted) continue;
        if (value)
            *value += ", " + text;
        else
            value = text;
    }
    return value;
}

// ---- WebRequest -------------------------------------------------------------------------

WebRequest WebRequest::Make(std::string method, std::string url, std::string body, const Fields& headers) {
    auto impl = std::make_shared<Impl>();
    impl->method = std::move(method);
    impl->url = std::move(url);
    impl->body = std::move(body);
    WebRequest request(std::move(impl));
    // Headers pass through SetRequestHeader, so the same checks apply as for later calls, and of
    // two equal names the last one wins.
    for (const auto& [name, value] : headers) request.SetRequestHeader(name, value);
    return request;
}

WebRequest WebRequest::Get(std::string url) {
    return Make("GET", std::move(url), {}, {});
}

WebRequest WebRequest::Post(std::string url, const Fields& form) {
    return Make("POST", std::move(url), EncodeForm(form), {{"Content-Type", "application/x-www-form-urlencoded"}});
}

WebRequest WebRequest::PostMultipart(std::string url, const Fields& form) {
    // A boundary that occurs in no value, so no part can end early.
    std::string boundary = "match3-form-boundary";
    auto occurs = [&](const std::string& b) {
        return std::any_of(form.begin(), form.end(), [&](const auto& field) {
            return field.first.find(b) != std::string::npos || field.second.find(b) != std::string::npos;
        });
    };
    // Tries suffixes from 0 upwards until one is absent from all names and values. A finite form
    // cannot contain them all, so the loop ends.
    for (int n = 0; occurs(boundary); ++n) boundary = fmt::format("match3-form-boundary-{}", n);
    std::string body;
    for (const auto& [name, value] : form) {
        std::string quoted;
        // The name sits inside a quoted string on a header line. Quotes and backslashes are
        // escaped, so a"b becomes a\"b, and line breaks are dropped because they would end the
        // line.
        for (char c : name) {
            if (c == '"' || c == '\\') quoted += '\\';
            if (c != '\r' && c != '\n') quoted += c;
        }
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted + "\"\r\n\r\n";
        body += value;
        body += "\r\n";
    }
    // The two trailing dashes mark the end of the form; an empty form consists of this line alone.
    body += "--" + boundary + "--\r\n";
    return Make("POST", std::move(url), std::move(body),
                {{"Content-Type", "multipart/form-data; boundary=" + boundary}});
}

WebRequest WebRequest::PostRaw(std::string url, std::string body, const Fields& headers) {
    return Make("POST", std::move(url), std::move(body), headers);
}

WebRequest WebRequest::Put(std::string url, std::string body, const Fields& headers) {
    return Make("PUT", std::move(url), std::move(body), headers);
}

WebRequest& WebRequest::SetRequestHeader(std::string name, std::string value) {
    // A refused header changes nothing: an earlier value under the same name stays.
    if (!ValidHeader(name, value)) {
        Debug::LogWarning(fmt::format("WebRequest: refused the header \"{}\"", name));
        return *this;
    }
    // A header set again replaces the earlier value, as it would on the wire.
    const std::string key = Lower(name);
    auto& headers = impl_->headers;
    // Names are compared in lower case, so setting "x-id" replaces "X-Id", and the new spelling is
    // the one sent.
    headers.erase(std::remove_if(headers.begin(), headers.end(), [&](const auto& h) { return Lower(h.first) == key; }),
                  headers.end());
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

WebRequest& WebRequest::SetTimeout(int seconds) {
    if (seconds < 0) {
        Debug::LogWarning(fmt::format("WebRequest: a time-out of {} s means none", seconds));
        seconds = 0;
    }
    impl_->timeoutSeconds = seconds;
    return *this;
}

// Starts the request once; a second call warns and returns the same operation. Failures to start
// are reported through the operation too, which is then already finished when it is returned.
WebRequestOperationPtr WebRequest::Send() {
    if (impl_->operation) {
        Debug::LogWarning(fmt::format("WebRequest: {} was already sent", WithoutQuery(impl_->url)));
        return impl_->operation;
    }
    impl_->operation = WebRequestTransfers::NewOperation(impl_->url);
    if (!Engine::IsRunning()) {
        WebRequestTransfers::Finish(*impl_, WebRequestResult::TransportError, "no engine is running to drive it");
        return impl_->operation;
    }
    std::string error;
    if (!WebRequestTransfers::Get().Start(impl_, error))
        WebRequestTransfers::Finish(*impl_, WebRequestResult::TransportError, error);
    return impl_->operation;
}

void WebRequest::Abort() {
    // Before Send, or after the operation is done, there is nothing to stop and the call has no
    // effect.
    if (impl_->operation && !impl_->operation->isDone()) WebRequestTransfers::Get().Abort(*impl_, "aborted");
}

const std::string& WebRequest::url() const {
    return impl_->url;
}
const std::string& WebRequest::method() const {
    return impl_->method;
}
WebRequestOperationPtr WebRequest::operation() const {
    return impl_->operation;
}

// Percent-encodes every byte except letters, digits and "-._~", so "a b" becomes "a%20b". Text in
// UTF-8 is encoded byte by byte: C3 A9 becomes "%C3%A9".
std::string WebRequest::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Unsigned, so bytes from 128 up format as two hex digits instead of a negative number.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved)
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

// Gives the form of a url used in log lines: "shop/item?id=5#top" becomes "shop/item". Without "?"
// or "#" the whole text is kept.
std::string WebRequest::WithoutQuery(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

std::string WebRequest::EncodeForm(const Fields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // After the first pair the body holds at least "=", so this test places "&" between pairs
        // even when names and values are empty. The pairs a, "1 2" and b, "" give "a=1%202&b=".
        if (!body.empty()) body += '&';
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return body;
}

}  // namespace engine
