#pragma once
// Where the service-kit uploader keeps its queue between runs.
#include <optional>
#include <string>

namespace Pellora::Analytics {

class IPelloraAnalyticsLocalBackUp {
public:
    virtual ~IPelloraAnalyticsLocalBackUp() = default;
    // The saved text; nothing when there is none or it is empty.
    virtual std::optional<std::string> LoadRestoreData() = 0;
    // Replaces the saved text as a whole.
    virtual void SaveRestoreFile(const std::string& text) = 0;
    // Moves a saved text that does not read aside, so that the next save starts afresh.
    virtual void MoveAside() = 0;
};

}  // namespace Pellora::Analytics
