#pragma once
// The callback of a game-server command: takes the typed answer record (null when nothing was
// read). A callback of a scene object names its owner, and is skipped once the owner is gone,
// since it would run on a destroyed object.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"

template <typename RES_PACKET>
class NetReqCompleteHandler {
public:
    using Call = std::function<void(RES_PACKET*)>;

    NetReqCompleteHandler() = default;
    // A callback that belongs to no object.
    template <typename F, typename = std::enable_if_t<std::is_constructible_v<Call, F>>>
    NetReqCompleteHandler(F call) : call_(std::move(call)) {}  // NOLINT
    // A callback of owner's, named for the log.
    NetReqCompleteHandler(engine::Object* owner, Call call, std::string method)
        : call_(std::move(call)), target_(owner), hasTarget_(true), method_(std::move(method)) {}

    explicit operator bool() const { return static_cast<bool>(call_); }
    // False when the callback had an owner that has been destroyed since.
    bool TargetAlive() const { return !hasTarget_ || static_cast<bool>(target_); }
    const std::string& Method() const { return method_; }
    void operator()(RES_PACKET* res) const { call_(res); }

private:
    Call call_;
    engine::Ref<engine::Object> target_;
    bool hasTarget_ = false;
    std::string method_;
};
