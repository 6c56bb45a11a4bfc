#pragma once
// Keeps one capture record of each kind of the app-analytics service for the whole process. Only
// the records filled so far exist.
#include <type_traits>

#include "frame/MonoSingleton.h"
#include "services/FBAppEvent_GetData.h"
#include "services/FBAppEvent_LvFinishData.h"

class AppEventDataManager : public MonoSingleton<AppEventDataManager> {
public:
    // The record of that kind.
    template <typename T>
    T* GetData() {
        if constexpr (std::is_same_v<T, FBAppEvent_LvFinishData>)
            return &lvFinish_;
        else if constexpr (std::is_same_v<T, FBAppEvent_GetData>)
            return &get_;
        else
            return nullptr;
    }

private:
    FBAppEvent_GetData get_;
    FBAppEvent_LvFinishData lvFinish_;
};
