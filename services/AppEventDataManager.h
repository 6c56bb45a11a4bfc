#pragma once
// Keeps one capture record of each kind of the app-analytics service for the whole process; the
// code around each happening fills its record and the record's sender reads it. A record is never
// reset as a whole: each capture step resets the values it owns. Gaining the window's focus sends
// the app-open record.
#include <memory>
#include <vector>

#include "frame/MonoSingleton.h"
#include "services/FBAppEventData.h"

class AppEventDataManager : public MonoSingleton<AppEventDataManager> {
public:
    // When created: the seven records.
    void Awake() override;
    // Focus gained: the app-open record; focus lost: nothing.
    void OnApplicationFocus(bool focused) override;
    void OnAppFocus(bool focused);

    void CreateData();

    // The record of that kind; null when there is none.
    template <typename T>
    T* GetData() {
        for (const std::unique_ptr<FBAppEventData>& data : _appEventData)
            if (T* record = dynamic_cast<T*>(data.get())) return record;
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<FBAppEventData>> _appEventData;
};
