#pragma once
// The kit's typed event bus: callbacks by event type, called with the event fired. A callback is
// held as a shared function so that it can be told apart: the same one is never held twice.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "frame/kit/IService.h"

namespace Pellora {

template <typename T>
using GameEventCallback = std::shared_ptr<std::function<void(const T&)>>;

class IGameEventManager : public virtual IService {
public:
    template <typename T>
    void RegisterEvent(const GameEventCallback<T>& callback) {
        if (!callback) return;
        auto& entry = eventTable[std::type_index(typeid(T))];
        const auto held = std::shared_ptr<void>(callback);
        if (std::find(entry.begin(), entry.end(), held) == entry.end()) entry.push_back(held);
    }
    template <typename T>
    void UnregisterEvent(const GameEventCallback<T>& callback) {
        const auto found = eventTable.find(std::type_index(typeid(T)));
        if (found == eventTable.end()) return;
        const auto held = std::shared_ptr<void>(callback);
        std::erase(found->second, held);
    }
    // Calls the callbacks of the event's own type.
    template <typename T>
    void Fire(const T& eventArgs) {
        const auto found = eventTable.find(std::type_index(typeid(T)));
        if (found == eventTable.end()) return;
        // Copied first: a callback may register or unregister others.
        const std::vector<std::shared_ptr<void>> callbacks = found->second;
        for (const auto& callback : callbacks)
            (*std::static_pointer_cast<std::function<void(const T&)>>(callback))(eventArgs);
    }

private:
    std::map<std::type_index, std::vector<std::shared_ptr<void>>> eventTable;
};

class GameEventManager : public IGameEventManager {};

// The bus's event records.
struct BannerLoadedEvent {};
struct HideBannerEvent {};
struct ShowBannerEvent {};

}  // namespace Pellora
