/*
 * Packs and unpacks byte strings through zlib, one 64 KiB output chunk at a time. Both directions
 * run the same loop: Refill points the stream at the next input slice, zlib fills the stack
 * buffer, and what it produced is appended to the result. Once initialised, a stream is ended on
 * the success, failure and exception paths alike, and failures show in the return value.
 */
#include "engine/io/Gzip.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// zlib takes 15 as the largest window (32 KiB); adding 16 selects the gzip wrapper, adding 32
// detects gzip or zlib from the header.
constexpr int kGzipWindow = 15 + 16;
constexpr int kAutoDetectWindow = 15 + 32;
constexpr std::size_t kChunk = 64 * 1024;

// zlib counts in uInt; feed larger inputs in slices.
uInt Slice(std::size_t remaining) {
    return static_cast<uInt>(std::min<std::size_t>(remaining, UINT_MAX));
}

// Hands zlib the next slice of the input once it has used up the last one.
void Refill(z_stream& stream, const Bytef*& next, std::size_t& remaining) {
    // remaining counts only what lies beyond the slice already handed over, so it can be 0 while
    // avail_in still holds unread bytes.
    if (stream.avail_in != 0 || remaining == 0) return;
    stream.next_in = const_cast<Bytef*>(next);
    stream.avail_in = Slice(remaining);
    next += stream.avail_in;
    remaining -= stream.avail_in;
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        Debug::LogError("Gzip: deflateInit2 failed");
        return {};
    }
    std::string out;
    try {
        out.reserve(deflateBound(&stream, static_cast<uLong>(bytes.size())));
        const auto* next = reinterpret_cast<const Bytef*>(bytes.data());
        std::size_t remaining = bytes.size();
        int status = Z_OK;
        char buffer[kChunk];
        do {
            Refill(stream, next, remaining);
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            // Z_FINISH starts with the last slice and stays on until Z_STREAM_END, as zlib
            // requires. Empty input finishes too, giving a header and trailer around no data.
            status = deflate(&stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
            if (status == Z_STREAM_ERROR) break;
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (status != Z_STREAM_END);
        deflateEnd(&stream);
        if (status != Z_STREAM_END) {
            Debug::LogError(fmt::format("Gzip: deflate failed ({})", status));
            return {};
        }
        return out;
    } catch (const std::exception& e) {
        deflateEnd(&stream);
        Debug::LogError(fmt::format("Gzip: {}", e.what()));
        return {};
    }
}

std::optional<std::string> Gzip::Decompress(std::string_view data, std::size_t maxSize) {
    auto fail = [](std::string_view why) {
        Debug::LogWarning(fmt::format("Gzip: {}", why));
        return std::nullopt;
    };
    if (data.empty()) return fail("no data");

    z_stream stream{};
    if (inflateInit2(&stream, kAutoDetectWindow) != Z_OK) return fail("inflateInit2 failed");
    std::string out;
    const auto* next = reinterpret_cast<const Bytef*>(data.data());
    std::size_t remaining = data.size();
    char buffer[kChunk];
    std::optional<std::string> result;
    try {
        while (true) {
            Refill(stream, next, remaining);
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            const int status = inflate(&stream, Z_NO_FLUSH);
            const std::size_t produced = sizeof buffer - stream.avail_out;
            // Checked before appending, so out never grows past maxSize, however far a small input
            // expands; exactly maxSize bytes still pass.
            if (out.size() + produced > maxSize) {
                // Inside the loop fail only logs: result stays empty and the break leads to
                // inflateEnd.
                fail(fmt::format("output exceeds {} bytes", maxSize));
                break;
            }
            out.append(buffer, produced);
            if (status == Z_STREAM_END) {
                const std::size_t left = stream.avail_in + remaining;
                if (left == 0) {
                    result = std::move(out);
                    break;
                }
                // Another gzip member may follow; anything else is garbage.
                const auto* rest = stream.next_in;
                if (stream.avail_in < 2 || rest[0] != 0x1f || rest[1] != 0x8b) {
                    fail("trailing data after the stream");
                    break;
                }
                // The reset keeps next_in and avail_in, so the next round starts at the new
                // member's header; out keeps growing, and maxSize limits the members' total.
                if (inflateReset(&stream) != Z_OK) {
                    fail("inflateReset failed");
                    break;
                }
                continue;
            }
            // No input left and nothing produced means the end of the stream can no longer come;
            // without this exit the loop would spin forever.
            if (status == Z_BUF_ERROR && stream.avail_in == 0 && remaining == 0 && produced == 0) {
                fail("truncated stream");
                break;
            }
            if (status != Z_OK && status != Z_BUF_ERROR) {
                fail(fmt::format("corrupt stream ({})", stream.msg ? stream.msg : zError(status)));
                break;
            }
        }
    } catch (const std::exception& e) {
        fail(e.what());
        result.reset();
    }
    inflateEnd(&stream);
    return result;
}

}  // namespace engine
