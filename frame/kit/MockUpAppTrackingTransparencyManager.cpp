/*
 * Runs the given callback before the call returns, skipping an empty one; a request also writes a
 * log line.
 */
#include "frame/kit/MockUpAppTrackingTransparencyManager.h"

#include "frame/kit/Log.h"

namespace Pellora {

void MockUpAppTrackingTransparencyManager::Initialize(std::function<void()> callback) {
    if (callback) callback();
}

void MockUpAppTrackingTransparencyManager::Request(std::function<void()> callback) {
    Log::Info("Request App Tracking Transparency (ATT)");
    if (callback) callback();
}

}  // namespace Pellora
