#pragma once
// The uploader's queue in the data folder, "AppEventRestore.json", rewritten whole at each change.
#include "services/kit/IPelloraAnalyticsLocalBackUp.h"

namespace Pellora::Analytics {

class PelloraAnalyticsLocalBackUp : public IPelloraAnalyticsLocalBackUp {
public:
    static constexpr const char* kFileName = "AppEventRestore.json";
    // A larger file is not read (the queue's cap keeps it far smaller).
    static constexpr std::size_t kMaxBytes = 16u << 20;

    std::optional<std::string> LoadRestoreData() override;
    void SaveRestoreFile(const std::string& text) override;
    void MoveAside() override;
};

}  // namespace Pellora::Analytics
