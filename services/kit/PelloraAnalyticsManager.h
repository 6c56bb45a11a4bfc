#pragma once
// The service kit's analytics uploader. Every event gets a running index and joins a queue that is
// written whole to the backup file before anything is sent; the queue goes out one event at a time
// as an HTTP PUT of its JSON body with "Content-Type" and "x-api-key", and an event leaves it only
// when its request succeeded or the endpoint refused it for good (a 4xx other than 408 and 429,
// logged). Other failures are retried after RetryDuration × the failures in a row, at most
// 5 minutes. The queue holds at most 1,000 events (the oldest waiting one goes). Events of an
// earlier run come back from the backup and go first; a backup that does not read is moved aside.
// Nothing is queued or sent without a usable address and key, nor while the age gate marks the
// player as a child.
#include <deque>
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "frame/kit/IAppTrackingTransparencyManager.h"
#include "frame/kit/IAssetManager.h"
#include "frame/kit/ICoroutineManager.h"
#include "frame/kit/IService.h"
#include "services/kit/AppEventSend.h"
#include "services/kit/IPelloraAnalyticsLocalBackUp.h"
#include "services/kit/IPelloraAnalyticsManager.h"
#include "services/kit/PelloraAnalyticsConfig.h"

namespace Pellora::Analytics {

class PelloraAnalyticsManager : public IPelloraAnalyticsManager,
                                public virtual IService,
                                public std::enable_shared_from_this<PelloraAnalyticsManager> {
public:
    static constexpr const char* RegisteredEventRecordDataKey = "pellora_app_event_registered_event";
    static constexpr std::size_t kMaxQueuedEvents = 1000;
    static constexpr float kMaxRetryWaitSeconds = 300.0f;

    PelloraAnalyticsManager(std::shared_ptr<IAssetManager> assetManager,
                            std::shared_ptr<IPelloraAnalyticsLocalBackUp> analyticsLocalBackUp,
                            std::shared_ptr<IAppTrackingTransparencyManager> appTrackingTransparencyManager,
                            std::shared_ptr<ICoroutineManager> coroutineManager);

    void Initialize(const std::string& userId, const std::string& pUserId) override;
    void LoadConfig(const std::string& configFileName, std::function<void()> loadedCallback) override;
    void SetUserIds(const std::string& userId, const std::string& pUserId) override;
    void LogEvent(const std::string& eventName, std::optional<std::vector<EventParam>> eventParams) override;
    // The steps of a finished configuration load, without the callback.
    void SetUpConfig(std::shared_ptr<PelloraAnalyticsConfig> config);
    // Gives out the next index as an enqueue would.
    int GetNetIndex();

    // What the uploader holds, for the game's tests and tools.
    std::size_t QueuedCount() const { return _sendDataList.size(); }
    bool IsSending() const { return _isSending; }
    int RetryCount() const { return _retryCount; }
    const PelloraAnalyticsConfig* Config() const { return _config.get(); }

private:
    void ConfigLoaded(std::shared_ptr<PelloraAnalyticsConfig> config);
    void Restore();
    void SendRegisteredEvent();
    void SendEvent(const std::string& eventName, std::optional<std::string> userId, std::optional<std::string> pUserId,
                   std::optional<std::vector<EventParam>> eventParams);
    void SendEventData();
    void SaveQueue();
    int NextIndex();
    bool Silenced() const;
    bool ConfigUsable(const char* errorText) const;
    static engine::Routine SendRoutine(std::weak_ptr<PelloraAnalyticsManager> self, int index, std::string body);
    void Finished(int index, bool success, bool dropped);

    std::shared_ptr<PelloraAnalyticsConfig> _config;
    std::shared_ptr<IPelloraAnalyticsLocalBackUp> _analyticsLocalBackUp;
    std::shared_ptr<IAppTrackingTransparencyManager> _appTrackingTransparencyManager;
    std::shared_ptr<IAssetManager> _assetManager;
    std::shared_ptr<ICoroutineManager> _coroutineManager;
    std::string _userId;
    std::string _pUserId;
    std::deque<std::optional<AppEventSend>> _sendDataList;
    bool _isSending = false;
    int _retryCount = 0;
    int _eventIndex = 0;
    // The index of the event whose request runs; the queue's cap never drops it.
    std::optional<int> _inFlight;
};

}  // namespace Pellora::Analytics
