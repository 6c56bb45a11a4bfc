/*
 * Keeps an ordered list of declarations and passes each lifecycle call on to the services behind
 * them. Awake must come first: it makes the registry if needed, collects the declarations and
 * hands them over for building. The later calls go through ForEach, which looks services up in the
 * registry by declared type and picks those offering the wanted interface.
 */
#include "frame/kit/ManagerSystemComponent.h"

namespace Pellora {

// Needs info.To to be set. The returned reference points into the vector, so use it, for SetLazy
// say, before the next declaration, which may reallocate the storage.
ManagerCreationInfo& ManagerSystemComponent::Declare(ManagerCreationInfo info) {
    const std::type_index type = *info.To;
    if (Declared(type)) {
        // Reset each time, so settings made on an earlier rejected declaration do not linger.
        unused_ = ManagerCreationInfo{};
        return unused_;
    }
    declared_.emplace_back(type, std::move(info));
    return declared_.back().second;
}

bool ManagerSystemComponent::Declared(std::type_index type) const {
    for (const auto& [declared, info] : declared_)
        if (declared == type) return true;
    return false;
}

template <typename I, typename F>
void ManagerSystemComponent::ForEach(F action) {
    Manager* registry = Manager::Instance();
    if (!registry) return;
    // Copied first: a call may declare or remove services.
    std::vector<std::shared_ptr<I>> services;
    for (const auto& [type, info] : declared_) {
        // Has comes before Get because Get would build a pending service. A lazy service built
        // later joins only the passes that run after that.
        if (!registry->Has(type)) continue;
        if (auto service = std::dynamic_pointer_cast<I>(registry->Get(type))) services.push_back(std::move(service));
    }
    for (const auto& service : services) action(*service);
}

void ManagerSystemComponent::CreateInstances() {
    Manager* registry = Manager::Instance();
    for (const auto& [type, info] : declared_) registry->CreateInstance(&info);
}

void ManagerSystemComponent::Awake() {
    // The registry must exist before DeclareManagers, since RegisterInstance adds its object only
    // when there is one. CreateInstances then finds that type registered and leaves it alone; it
    // also uses the registry without a null check.
    if (!Manager::Instance()) Manager::CreateInstance();
    DeclareManagers();
    CreateInstances();
    ForEach<IPreInitializable>([](IPreInitializable& s) { s.PreInitialize(); });
}

void ManagerSystemComponent::Start() {
    ForEach<IInitializable>([](IInitializable& s) { s.Initialize(); });
}

void ManagerSystemComponent::Update() {
    ForEach<ITick>([](ITick& s) { s.Tick(); });
}

void ManagerSystemComponent::OnApplicationFocus(bool hasFocus) {
    ForEach<IApplicationFocus>([hasFocus](IApplicationFocus& s) { s.OnApplicationFocus(hasFocus); });
}

void ManagerSystemComponent::OnApplicationPause(bool pauseStatus) {
    ForEach<IApplicationPause>([pauseStatus](IApplicationPause& s) { s.OnApplicationPause(pauseStatus); });
}

void ManagerSystemComponent::OnApplicationQuit() {
    ForEach<IApplicationQuit>([](IApplicationQuit& s) { s.OnApplicationQuit(); });
}

void ManagerSystemComponent::OnDestroy() {
    // Disposal comes before removal because ForEach finds services through the registry. Lazy
    // services still pending are dropped without being built or disposed.
    ForEach<IDisposable>([](IDisposable& s) { s.Dispose(); });
    if (Manager* registry = Manager::Instance())
        for (const auto& [type, info] : declared_) registry->RemoveInstance(type);
}

}  // namespace Pellora
