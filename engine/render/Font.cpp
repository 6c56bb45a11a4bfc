/*
 * Maps family names to shared Font objects and opens their files on demand. A caller finds a Font
 * by name, then asks it for a face, which is opened at the first request for that size and style
 * and kept with the Font. The fallback names are only stored here; no lookup in this code consults
 * them.
 */
#include "engine/render/Font.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/render/FontFace.h"

namespace engine {
namespace {
const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

// The default family is put in at first use, without checking that its files exist; a missing one
// shows only when a face is opened.
std::map<std::string, std::shared_ptr<Font>>& Families() {
    static std::map<std::string, std::shared_ptr<Font>> families = [] {
        std::map<std::string, std::shared_ptr<Font>> f;
        const std::string dir = kDejaVuFolder;
        f[Font::kDefaultName] =
            std::make_shared<Font>(Font::kDefaultName, dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf");
        return f;
    }();
    return families;
}

std::vector<std::string>& Fallbacks() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

Font::Font(std::string name, std::filesystem::path regular, std::filesystem::path bold)
    : name_(std::move(name)), regular_(std::move(regular)), bold_(std::move(bold)) {}

Font::~Font() = default;

bool Font::RegisterFontFile(const std::string& name, const std::filesystem::path& regular,
                            const std::filesystem::path& bold) {
    std::error_code ec;
    if (!std::filesystem::exists(regular, ec)) {
        Debug::LogWarning("Font file " + regular.string() + " does not exist; font '" + name + "' not registered.");
        return false;
    }
    // Registering a name again puts a new Font in the map. Code still holding the old shared
    // pointer keeps the old files and faces until it calls Find again.
    Families()[name] = std::make_shared<Font>(name, regular, bold);
    return true;
}

bool Font::IsRegistered(const std::string& name) {
    return Families().count(name) > 0;
}

std::shared_ptr<Font> Font::Find(const std::string& name) {
    auto it = Families().find(name);
    if (it != Families().end()) return it->second;
    Debug::LogWarning("Font '" + name + "' is not registered.");
    return nullptr;
}

std::shared_ptr<Font> Font::GetDefault() {
    return Families()[kDefaultName];
}

void Font::SetFallbackFamilies(std::vector<std::string> names) {
    Fallbacks() = std::move(names);
}

const std::vector<std::string>& Font::fallbackFamilies() {
    return Fallbacks();
}

FontFace* Font::Face(int pixelSize, bool bold, bool italic) {
    // Clamped before the search, so sizes 0 and 1 share one entry.
    pixelSize = std::max(pixelSize, 1);
    for (const auto& f : faces_)
        if (f.pixelSize == pixelSize && f.bold == bold && f.italic == italic) return f.face.get();
    std::error_code ec;
    const bool boldFile = bold && !bold_.empty() && std::filesystem::exists(bold_, ec);
    // Without a bold file the regular one is emboldened.
    auto face = FontFace::Open(boldFile ? bold_ : regular_, pixelSize, bold && !boldFile, italic);
    if (!face) {
        // Remembered, so that a missing file is reported once.
        faces_.push_back({pixelSize, bold, italic, nullptr});
        return nullptr;
    }
    faces_.push_back({pixelSize, bold, italic, std::move(face)});
    // The face is owned through a unique_ptr, so the returned pointer stays valid when faces_
    // grows, but not beyond the Font's life.
    return faces_.back().face.get();
}

}  // namespace engine
