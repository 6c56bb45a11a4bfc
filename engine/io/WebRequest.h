#pragma once
// HTTP requests driven by the frame loop (libcurl's multi interface, polled in the Load
// phase; no thread of our own). A routine waits for one with co_await:
//
//   auto request = WebRequest::Post(url, {{"id", playerId}, {"score", "1200"}});
//   request.SetTimeout(10);
//   auto reply = request.Send();
//   co_await reply;
//   if (reply->result() == WebRequestResult::Success) Use(reply->text());
//
// TLS certificates and host names are always verified; only http and https are spoken.
// Redirects stay on https: plain http is followed only from this machine to this machine
// (a local server). An answer larger than kMaxAnswerBytes (counted after gzip or deflate)
// is abandoned as a TransportError. Nothing throws: every failure ends the operation with a
// result and an error text. Logs show addresses without their query. Like the rest of the
// frame loop, requests are made and read on the thread that runs the frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class WebRequestTransfers;

enum class WebRequestResult {
    InProgress,
    Success,
    HttpError,       // the server answered with a status of 400 or more
    TransportError,  // no usable answer: refused, name lookup, TLS, aborted...
    Timeout,
};

class WebRequestOperation : public AsyncOperation {
public:
    WebRequestResult result() const { return result_; }
    // The HTTP status, or 0 when no answer came.
    long responseCode() const { return responseCode_; }
    // The body as received (decompressed when the server used gzip or deflate).
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
    }
    // What went wrong, for logs; empty on success.
    const std::string& error() const { return error_; }
    // A header of the final answer (name in any case; repeated headers joined with ", ").
    std::optional<std::string> responseHeader(std::string_view name) const;
    const std::string& url() const { return url_; }

private:
    friend class WebRequestTransfers;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string body_;
    std::string error_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> headers_;  // names in lower case
};

using WebRequestOperationPtr = std::shared_ptr<WebRequestOperation>;

// A request being prepared or sent. Copies share the same request.
class WebRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::size_t kMaxAnswerBytes = 32u << 20;

    static WebRequest Get(std::string url);
    // An application/x-www-form-urlencoded body of the fields, names and values escaped.
    static WebRequest Post(std::string url, const Fields& form);
    // A multipart/form-data body with one part per field, for fields too long to escape.
    static WebRequest PostMultipart(std::string url, const Fields& form);
    // The body as given; Content-Type defaults to application/octet-stream.
    static WebRequest PostRaw(std::string url, std::string body, const Fields& headers = {});
    static WebRequest Put(std::string url, std::string body, const Fields& headers = {});

    // A name or value that could split the header (CR, LF, ':' in the name...) is refused
    // with a warning.
    WebRequest& SetRequestHeader(std::string name, std::string value);
    // Whole request, in seconds; 0 means none.
    WebRequest& SetTimeout(int seconds);

    // Starts the transfer on the running engine's frames. With no engine running the
    // operation ends at once with TransportError. Sending twice gives the same operation.
    WebRequestOperationPtr Send();
    // Ends a transfer in flight at once with TransportError ("aborted"); otherwise nothing.
    void Abort();

    const std::string& url() const;
    const std::string& method() const;
    // Null until sent.
    WebRequestOperationPtr operation() const;

    // Percent-encoding of everything but the unreserved characters (RFC 3986), for query
    // strings and form bodies.
    static std::string Escape(std::string_view text);
    static std::string EncodeForm(const Fields& form);
    // The address without its query and fragment, for logs (a query may carry a key).
    static std::string WithoutQuery(std::string_view url);

    struct Impl;

private:
    explicit WebRequest(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
    static WebRequest Make(std::string method, std::string url, std::string body, const Fields& headers);

    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
