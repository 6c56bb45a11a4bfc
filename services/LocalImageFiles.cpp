/*
 * Loads and saves the three lists of picture names through the player settings, and tells which
 * list serves a source and whether a name is still listed. Load returns a separate object, so what
 * AddList changes in it lasts only once Save is called on that object. AddList relies on ListOf to
 * pick the list and on Holds to decide whether an evicted picture's file may go.
 */
#include "services/LocalImageFiles.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"

namespace {
using nlohmann::json;

// A missing key or a value that is not an array adds nothing, so one damaged list leaves the other
// two readable.
void ReadList(const json& object, const char* key, std::vector<std::string>& into) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return;
    for (const json& entry : *found)
        if (entry.is_string()) into.push_back(entry.get<std::string>());
}
}  // namespace

LocalImageFiles LocalImageFiles::Load() {
    LocalImageFiles files;
    const std::string text = engine::PlayerPrefs::GetString(kSettingKey, "");
    if (text.empty()) return files;
    const auto stored = engine::json::TryParse(text);
    if (!stored || !stored->is_object()) {
        engine::Debug::LogWarning(
            "QbCrossPromotion / the stored LocalImageFiles is not a JSON object; it is read as empty");
        return files;
    }
    ReadList(*stored, "listIcon", files.listIcon);
    ReadList(*stored, "listPopup", files.listPopup);
    ReadList(*stored, "listBanner", files.listBanner);
    return files;
}

std::string LocalImageFiles::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["listIcon"] = listIcon;
    object["listPopup"] = listPopup;
    object["listBanner"] = listBanner;
    // The replace handler writes replacement characters for bytes that are not valid UTF-8; the
    // default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalImageFiles::Save() const {
    engine::PlayerPrefs::SetString(kSettingKey, ToJson());
}

std::vector<std::string>& LocalImageFiles::ListOf(QbXPMSource source) {
    switch (source) {
        case QbXPMSource::Icon:
            return listIcon;
        case QbXPMSource::Popup:
            return listPopup;
        // Any source other than Icon and Popup uses the banner list.
        default:
            return listBanner;
    }
}

// AddList asks this after the new name is in, so evicting a name while adding the same name again
// keeps its file.
bool LocalImageFiles::Holds(std::string_view fileName) const {
    for (const std::vector<std::string>* list : {&listIcon, &listPopup, &listBanner})
        if (std::find(list->begin(), list->end(), fileName) != list->end()) return true;
    return false;
}
