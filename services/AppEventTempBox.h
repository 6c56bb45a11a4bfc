#pragma once
// The analytics scratch record of the process. Only the fields written so far are declared.
#include "services/AppEventManager.h"

class AppEventTempBox {
public:
    AppEventManager::AdAccessedBy adAccessedBy = AppEventManager::AdAccessedBy::Etc;
};
