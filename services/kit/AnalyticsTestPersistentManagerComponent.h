#pragma once
// A test scaffold of the kit's uploader: a registry component, kept across scene loads, that
// declares the routine host and an uploader built as the wrapper builds it; and a routine that
// logs a few events through the uploader taken from the registry.
#include "engine/core/Routine.h"
#include "frame/kit/ManagerSystemComponent.h"

namespace Pellora::Analytics {

class AnalyticsTestPersistentManagerComponent : public ManagerSystemComponent {
public:
    void Awake() override;

protected:
    void DeclareManagers() override;
};

class PelloraAnalyticsTest : public engine::Component {
public:
    // Initialises the registry's uploader with "TestUser", then logs "level_start",
    // "level_clear" and "purchase" a second and more apart.
    engine::Routine StartTest();
};

}  // namespace Pellora::Analytics
