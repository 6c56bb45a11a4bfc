/*
 * Queues analytics events, sends them from the head of the queue and saves the queue so that it
 * outlasts the run. LogEvent checks tracking consent, child privacy and configuration; SendEvent
 * then numbers, stores and saves the event, and SendEventData starts SendRoutine for the head. The
 * routine ends in Finished, which removes the entry or leaves it for another try, then calls
 * SendEventData again. While _isSending is set, new events only join the queue. A configuration
 * has to be loaded before Initialize or LogEvent has any effect, and loading it also restores the
 * saved queue.
 */
#include "services/kit/PelloraAnalyticsManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WebRequest.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "frame/kit/Log.h"
#include "frame/kit/WebRequestUtil.h"
#include "services/AnalyticsGameFacts.h"

namespace Pellora::Analytics {
namespace {

constexpr int kRequestTimeoutSeconds = 30;

// Whether the endpoint refused the event for good: a 4xx that is no time-out or rate limit.
bool RefusedForGood(const engine::WebRequestOperation& request) {
    // A 400 drops the event; a 408, 429 or 500 leaves it for a retry, as does a failure whose
    // result is not HttpError. Without the drop, one refused event would hold up the queue behind
    // it.
    const long status = request.responseCode();
    return request.result() == engine::WebRequestResult::HttpError && status >= 400 && status < 500 && status != 408 &&
           status != 429;
}

}  // namespace

PelloraAnalyticsManager::PelloraAnalyticsManager(
    std::shared_ptr<IAssetManager> assetManager, std::shared_ptr<IPelloraAnalyticsLocalBackUp> analyticsLocalBackUp,
    std::shared_ptr<IAppTrackingTransparencyManager> appTrackingTransparencyManager,
    std::shared_ptr<ICoroutineManager> coroutineManager)
    : _analyticsLocalBackUp(std::move(analyticsLocalBackUp)),
      _appTrackingTransparencyManager(std::move(appTrackingTransparencyManager)),
      _assetManager(std::move(assetManager)),
      _coroutineManager(std::move(coroutineManager)) {}

// An address and key both left empty are the shipped state: the uploader is off and says nothing.
// A configuration that is missing, half set or has an address events may not go to is an error.
bool PelloraAnalyticsManager::ConfigUsable(const char* errorText) const {
    if (_config && _config->IsUsable()) return true;
    if (!_config || !(_config->URL().empty() && _config->APIKey().empty())) Log::Error(errorText);
    return false;
}

// Read afresh at each call, so a change of the flag counts from the next event or send attempt.
bool PelloraAnalyticsManager::Silenced() const {
    return Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy;
}

void PelloraAnalyticsManager::LoadConfig(const std::string& configFileName, std::function<void()> loadedCallback) {
    if (!_assetManager) return;
    // The load may finish after the manager is gone. The weak pointer keeps the callback from
    // extending its life, and in that case loadedCallback is not called either.
    std::weak_ptr<PelloraAnalyticsManager> self = weak_from_this();
    _assetManager->LoadAsset<PelloraAnalyticsConfig>(
        configFileName, nullptr,
        [self, loadedCallback = std::move(loadedCallback)](std::shared_ptr<PelloraAnalyticsConfig> config) {
            const auto manager = self.lock();
            if (!manager) return;
            manager->ConfigLoaded(std::move(config));
            if (loadedCallback) loadedCallback();
        });
}

void PelloraAnalyticsManager::SetUpConfig(std::shared_ptr<PelloraAnalyticsConfig> config) {
    ConfigLoaded(std::move(config));
}

// The order matters. The configuration is set first because Restore may start sending at once.
// Restore comes before the registered event, whose save would otherwise overwrite the backup
// before it was read.
void PelloraAnalyticsManager::ConfigLoaded(std::shared_ptr<PelloraAnalyticsConfig> config) {
    _config = std::move(config);
    _isSending = false;
    Restore();
    SendRegisteredEvent();
}

void PelloraAnalyticsManager::Initialize(const std::string& userId, const std::string& pUserId) {
    if (!ConfigUsable("[PelloraAnalyticsManager.Initialize] Config file is not loaded properly.")) return;
    // The ids are stored before the event, since LogEvent reads them from the members. With an
    // unusable configuration this line is not reached and the ids stay as they were.
    SetUserIds(userId, pUserId);
    if (_config->SendSessionStartEvent() && !userId.empty()) LogEvent("session_start", std::nullopt);
}

void PelloraAnalyticsManager::SetUserIds(const std::string& userId, const std::string& pUserId) {
    _userId = userId;
    _pUserId = pUserId;
}

void PelloraAnalyticsManager::LogEvent(const std::string& eventName,
                                       std::optional<std::vector<EventParam>> eventParams) {
    // Events stopped here or by the next two checks are discarded, not kept for later.
    if (_appTrackingTransparencyManager && _appTrackingTransparencyManager->IsDenied()) return;
    if (Silenced()) return;
    if (!ConfigUsable("[PelloraAnalyticsManager.LogEvent] Config file is not loaded properly.")) return;
    SendEvent(eventName, _userId, _pUserId, std::move(eventParams));
}

int PelloraAnalyticsManager::NextIndex() {
    // After 2147483647 the count starts again at 1, which avoids signed overflow and stays within
    // the range ReadEntry accepts.
    _eventIndex = _eventIndex == 2147483647 ? 1 : _eventIndex + 1;
    return _eventIndex;
}

int PelloraAnalyticsManager::GetNetIndex() {
    return NextIndex();
}

void PelloraAnalyticsManager::SendEvent(const std::string& eventName, std::optional<std::string> userId,
                                        std::optional<std::string> pUserId,
                                        std::optional<std::vector<EventParam>> eventParams) {
    if (eventName.empty()) {
        Log::Error("[PelloraAnalyticsManager.SendEvent] EventName is Empty!");
        return;
    }
    if (!_config || _config->APIKey().empty()) {
        Log::Error("[PelloraAnalyticsManager.SendEvent] Config is Null or ApiKey is Empty!");
        return;
    }
    // The index is taken only after the checks above, so a refused event uses up no number.
    _sendDataList.emplace_back(
        AppEventSend(NextIndex(), std::move(userId), std::move(pUserId), eventName, std::move(eventParams)));
    // A full queue lets its oldest waiting event go (never the one being sent).
    while (_sendDataList.size() > kMaxQueuedEvents) {
        auto oldest = _sendDataList.begin();
        // If the head is being sent, the entry after it goes instead, because a failed request
        // needs the head for its retry.
        if (_inFlight && *oldest && (*oldest)->Index == *_inFlight) ++oldest;
        Log::Warning("[PelloraAnalyticsManager] the event queue is full; the oldest event is dropped: {0}",
                     {*oldest ? (*oldest)->EventData.EventName : std::string("null")});
        _sendDataList.erase(oldest);
    }
    // Saved before sending, so that the event is in the backup while its request is under way.
    SaveQueue();
    SendEventData();
}

void PelloraAnalyticsManager::SendEventData() {
    if (_sendDataList.empty() || _isSending) return;
    if (!_sendDataList.front()) {
        Log::Warning("Remove Null Data");
        _sendDataList.pop_front();
        return;
    }
    // A backlog restored without a usable configuration waits for one; nothing goes while the
    // player counts as a child.
    if (!_config || !_config->IsUsable() || Silenced() || !_coroutineManager) return;
    const AppEventSend& head = *_sendDataList.front();
    _isSending = true;
    _inFlight = head.Index;
    // The routine gets its own copy of the index and body, so it does not depend on the queue
    // entry while it waits.
    _coroutineManager->Coroutine(SendRoutine(weak_from_this(), head.Index, head.ToByteEventParams()));
}

engine::Routine PelloraAnalyticsManager::SendRoutine(std::weak_ptr<PelloraAnalyticsManager> self, int index,
                                                     std::string body) {
    std::string url, key;
    {
        // The strong pointer lives only in this block. Holding it across the waits below would
        // keep the manager alive for as long as the request takes.
        const auto manager = self.lock();
        if (!manager || !manager->_config) co_return;
        url = manager->_config->URL();
        key = manager->_config->APIKey();
    }
    auto request =
        engine::WebRequest::Put(url, std::move(body), {{"Content-Type", "application/json"}, {"x-api-key", key}});
    request.SetTimeout(kRequestTimeoutSeconds);
    const engine::WebRequestOperationPtr reply = request.Send();
    co_await reply;
    const bool success = WebRequestUtil::IsWebRequestSuccess(*reply);
    const bool dropped = !success && RefusedForGood(*reply);
    if (dropped) {
        Log::Warning("[PelloraAnalyticsManager] the endpoint refused event {0} ({1}); it is dropped",
                     {index, static_cast<int>(reply->responseCode())});
    }
    if (!success && !dropped) {
        float wait = 0;
        {
            const auto manager = self.lock();
            if (!manager) co_return;
            manager->_retryCount += 1;
            const float step = manager->_config ? manager->_config->RetryDuration() : 0.0f;
            // The wait grows with each failure in a row: with a step of 5 seconds it is 5, then
            // 10, then 15, up to kMaxRetryWaitSeconds. _isSending stays set during the wait, so a
            // new event does not cut it short.
            wait = std::min(step * static_cast<float>(manager->_retryCount), kMaxRetryWaitSeconds);
        }
        // A negative step from the configuration counts as no wait.
        co_await engine::Seconds{std::max(wait, 0.0f)};
    }
    if (const auto manager = self.lock()) manager->Finished(index, success, dropped);
}

// After a failure the head stays in place, and the SendEventData call below sends it again.
// Success or a final refusal clears the retry count, so the next event starts with the shortest
// wait.
void PelloraAnalyticsManager::Finished(int index, bool success, bool dropped) {
    _inFlight.reset();
    _isSending = false;
    if (success || dropped) {
        _retryCount = 0;
        // The index is compared because Restore can replace the queue during a request; an entry
        // with another index must stay.
        if (!_sendDataList.empty() && _sendDataList.front() && _sendDataList.front()->Index == index)
            _sendDataList.pop_front();
    }
    SendEventData();
    // Saved again so that an event already dealt with is not restored and sent in the next run.
    SaveQueue();
}

void PelloraAnalyticsManager::SaveQueue() {
    if (!_analyticsLocalBackUp) return;
    _analyticsLocalBackUp->SaveRestoreFile(
        AppEventSend::ListToJson(std::vector<std::optional<AppEventSend>>(_sendDataList.begin(), _sendDataList.end())));
}

// A backup that reads and is not empty replaces the queue in memory. With no backup, or an empty
// list, the queue and the index count stay as they are.
void PelloraAnalyticsManager::Restore() {
    if (!_analyticsLocalBackUp) return;
    const std::optional<std::string> text = _analyticsLocalBackUp->LoadRestoreData();
    if (!text) return;
    auto list = AppEventSend::ListFromJson(*text);
    if (!list) {
        // The load goes on with the queue it has.
        _analyticsLocalBackUp->MoveAside();
        return;
    }
    if (list->empty()) return;
    // Keeps the newest entries: with three more than the limit, the first three go.
    if (list->size() > kMaxQueuedEvents) list->erase(list->begin(), list->end() - kMaxQueuedEvents);
    _sendDataList.assign(list->begin(), list->end());
    int largest = 1;
    for (const auto& entry : _sendDataList)
        if (entry) largest = std::max(largest, entry->Index);
    // Numbering goes on from the largest restored index, so entries 3 and 7 make the next event 8.
    _eventIndex = largest;
    SendEventData();
}

void PelloraAnalyticsManager::SendRegisteredEvent() {
    // Comes first because the checks below read _config, which is not null once this one passes.
    if (!ConfigUsable("[PelloraAnalyticsManager.Initialize] Config file is not loaded properly.")) return;
    if (_appTrackingTransparencyManager && _appTrackingTransparencyManager->IsDenied()) return;
    if (Silenced() || !_config->SendRegisteredEvent()) return;
    // The stored flag limits the event to one per set of player preferences.
    if (engine::PlayerPrefs::GetInt(RegisteredEventRecordDataKey, 0) == 1) return;
    // The user id is absent, and the device id goes out as p_user_id. The empty vector makes the
    // parameters [] and not null.
    SendEvent("registered", std::nullopt, AnalyticsGameFacts::Get().DeviceId(), std::vector<EventParam>{});
    // Set once the event is queued, not once it is delivered; from here on the queue and its
    // backup carry the event.
    engine::PlayerPrefs::SetInt(RegisteredEventRecordDataKey, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace Pellora::Analytics
