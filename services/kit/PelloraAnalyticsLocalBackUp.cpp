/*
 * Keeps the event queue as one text file in the data folder. Loading tells an absent queue from an
 * unreadable one, and the manager answers the second by calling MoveAside, which renames the file
 * or, failing that, deletes it.
 */
#include "services/kit/PelloraAnalyticsLocalBackUp.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/Clock.h"
#include "engine/io/DataFolder.h"

namespace Pellora::Analytics {

std::optional<std::string> PelloraAnalyticsLocalBackUp::LoadRestoreData() {
    engine::DataFolder::ReadResult read = engine::DataFolder::Read(kFileName, kMaxBytes);
    // The returned byte is no valid JSON, so ListFromJson refuses it and the manager moves the
    // file aside.
    if (read.status == engine::DataFolder::ReadStatus::TooLarge) {
        // Too large to be a queue of ours: it reads as one that does not read.
        return std::string("\x01");
    }
    if (read.status != engine::DataFolder::ReadStatus::Read || read.bytes.empty()) return std::nullopt;
    return std::move(read.bytes);
}

void PelloraAnalyticsLocalBackUp::SaveRestoreFile(const std::string& text) {
    if (!engine::DataFolder::WriteAll(kFileName, text))
        engine::Debug::LogWarning("[PelloraAnalyticsLocalBackUp] the event backup could not be written");
}

// The new name adds ".broken-" and the UTC time to the second. If that name is taken, "-2" is
// added, then "-3", up to "-99".
void PelloraAnalyticsLocalBackUp::MoveAside() {
    const auto from = engine::DataFolder::FullPath(kFileName);
    if (!from) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    std::error_code error;
    for (int n = 1; n < 100; ++n) {
        const std::string name =
            std::string(kFileName) + ".broken-" + stamp + (n > 1 ? "-" + std::to_string(n) : std::string());
        const auto to = engine::DataFolder::FullPath(name);
        // A taken name is skipped because a rename can replace an existing file.
        if (!to || std::filesystem::exists(*to, error)) continue;
        std::filesystem::rename(*from, *to, error);
        if (!error) {
            engine::Debug::LogWarning("[PelloraAnalyticsLocalBackUp] the event backup does not read; moved aside to " +
                                      name);
            return;
        }
        // A failed rename ends the search, and the file is deleted instead.
        break;
    }
    // Also reached when no free name was found. Without the delete, the next load would meet the
    // same unreadable text.
    engine::DataFolder::Delete(kFileName);
    engine::Debug::LogWarning("[PelloraAnalyticsLocalBackUp] the event backup does not read; removed");
}

}  // namespace Pellora::Analytics
