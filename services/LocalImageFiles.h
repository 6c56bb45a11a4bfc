#pragma once
// The names of the cross-promotion pictures kept as files, oldest first, one list per source, at
// most kMaxNames each (a name may stand more than once). Stored as one JSON object under the
// setting "LocalImageFiles". An evicted name's file is deleted only when no list names it any more.
#include <string>
#include <string_view>
#include <vector>

#include "services/QbXPMSource.h"

class LocalImageFiles {
public:
    static constexpr const char* kSettingKey = "LocalImageFiles";
    static constexpr std::size_t kMaxNames = 10;

    std::vector<std::string> listIcon;
    std::vector<std::string> listPopup;
    std::vector<std::string> listBanner;

    // The stored lists; a missing, empty or unreadable setting gives three empty lists (the last
    // with a warning), and entries that are not texts are left out.
    static LocalImageFiles Load();
    // The lists as the setting stores them.
    std::string ToJson() const;
    void Save() const;

    std::vector<std::string>& ListOf(QbXPMSource source);
    // Appends the name to the source's list, first evicting the oldest when the list is full;
    // deleteFile is called for an evicted name that no list holds any more.
    template <typename DeleteFile>
    void AddList(QbXPMSource source, const std::string& fileName, DeleteFile deleteFile) {
        std::vector<std::string>& list = ListOf(source);
        std::string evicted;
        if (list.size() >= kMaxNames) {
            evicted = list.front();
            list.erase(list.begin());
        }
        list.push_back(fileName);
        if (!evicted.empty() && !Holds(evicted)) deleteFile(evicted);
    }
    bool Holds(std::string_view fileName) const;
};
