#pragma once
// A small multicast callback list. Handlers added or removed while the event is being
// invoked take effect from the next invocation.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        const EventToken token = ++lastToken_;
        handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }

    bool Unsubscribe(EventToken token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->token == token) {
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }
    void operator-=(EventToken token) { Unsubscribe(token); }

    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        // Snapshot so that handlers may change the list while it is being walked.
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) {
            if (entry.handler && *entry.handler) (*entry.handler)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> handlers_;
    EventToken lastToken_ = 0;
};

}  // namespace engine
