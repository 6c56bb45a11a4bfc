#pragma once
// A font family by name (a regular and a bold file), opened through SDL2_ttf at the pixel
// sizes that are asked for. "DejaVuSans" is registered from the start; more files can be
// registered by name (a font for another script), and fallback families supply the glyphs a
// font lacks. Families live for the whole process.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontFace;

class Font {
public:
    static constexpr const char* kDefaultName = "DejaVuSans";

    // False (and a warning) when the regular file does not exist. A second registration of a
    // name replaces its files for sizes opened later.
    static bool RegisterFontFile(const std::string& name, const std::filesystem::path& regular,
                                 const std::filesystem::path& bold = {});
    // Null (and a warning) for an unknown name.
    static std::shared_ptr<Font> Find(const std::string& name);
    // Whether the name is registered, without a warning.
    static bool IsRegistered(const std::string& name);
    static std::shared_ptr<Font> GetDefault();
    // Families tried, in order, for a glyph the font has not.
    static void SetFallbackFamilies(std::vector<std::string> names);
    static const std::vector<std::string>& fallbackFamilies();

    const std::string& name() const { return name_; }
    // The face at this pixel size; null when the file cannot be opened.
    FontFace* Face(int pixelSize, bool bold, bool italic = false);

    Font(std::string name, std::filesystem::path regular, std::filesystem::path bold);
    ~Font();

private:
    std::string name_;
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    struct OpenFace {
        int pixelSize;
        bool bold, italic;
        std::unique_ptr<FontFace> face;
    };
    std::vector<OpenFace> faces_;
};

}  // namespace engine
