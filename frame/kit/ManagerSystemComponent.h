#pragma once
// A scene component that declares services of the kit's registry and drives their lifecycle: built
// when it is created (PreInitialize), Initialize before its first frame, Tick every frame, the
// focus, pause and quit calls, and disposal and removal when it is destroyed. Each pass visits
// the declarations in the order they were made and skips services not built yet.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "frame/kit/Manager.h"

namespace Pellora {

class ManagerSystemComponent : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Declares T built as itself with the arguments; the first declaration of a type stays (a
    // later one gets a fresh declaration that is never used).
    template <typename T, typename... Args>
    ManagerCreationInfo& Register(Args... args) {
        return Register<T, T>(std::move(args)...);
    }
    // Declares TFrom built with the arguments and registered as TTo.
    template <typename TFrom, typename TTo, typename... Args>
    ManagerCreationInfo& Register(Args... args) {
        ManagerCreationInfo info;
        info.From = std::type_index(typeid(TFrom));
        info.To = std::type_index(typeid(TTo));
        info.FromName = TypeName(*info.From);
        info.ToName = TypeName(*info.To);
        info.Parameters = [args...]() -> std::shared_ptr<IService> {
            std::shared_ptr<TTo> service = std::make_shared<TFrom>(args...);
            return std::dynamic_pointer_cast<IService>(service);
        };
        return Declare(std::move(info));
    }
    // Declares T with an instance made already, registered at once.
    template <typename T>
    void RegisterInstance(std::shared_ptr<T> instance) {
        const std::type_index type(typeid(T));
        if (Declared(type)) return;
        ManagerCreationInfo info;
        info.From = info.To = type;
        info.FromName = info.ToName = TypeName(type);
        Declare(std::move(info));
        if (Manager* registry = Manager::Instance())
            registry->AddInstance(type, std::dynamic_pointer_cast<IService>(std::move(instance)));
    }

    const std::vector<std::pair<std::type_index, ManagerCreationInfo>>& managerInfoTable() const { return declared_; }

protected:
    // The declarations of a concrete component; empty here.
    virtual void DeclareManagers() {}

private:
    ManagerCreationInfo& Declare(ManagerCreationInfo info);
    bool Declared(std::type_index type) const;
    void CreateInstances();
    // Calls the action for every declared service built so far that offers I.
    template <typename I, typename F>
    void ForEach(F action);

    std::vector<std::pair<std::type_index, ManagerCreationInfo>> declared_;
    ManagerCreationInfo unused_;
};

}  // namespace Pellora
