#pragma once
// A picture held on the CPU. Pixel (0, 0) is the bottom-left one, rows go up, like the engine
// the game was written for. The software renderer reads the premultiplied copy that Apply()
// (and every loading call) refreshes. A texture may be drawn later: its pixels are made (and
// their memory taken) by its drawing function when something first reads or writes them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/SceneChanges.h"

namespace engine {

// RGBA32: four bytes per pixel (r, g, b, a, straight alpha). Alpha8: one byte per pixel,
// drawn as white with that alpha so that a colour tint gives it its colour.
ENGINE_ENUM(TextureFormat, int, RGBA32 = 0, Alpha8)
ENGINE_ENUM(FilterMode, int, Point = 0, Bilinear)

class Texture {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    // Drawn when its pixels are first used: draw loads them (LoadRawTextureData, or writes and
    // Apply). Loading pixels before that drops the drawing.
    using Drawing = std::function<void(Texture&)>;
    static std::shared_ptr<Texture> CreateDrawnLater(int width, int height, TextureFormat format, Drawing draw);
    // False while a drawing waits.
    bool drawn() const { return !draw_; }

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) {
        filterMode_ = mode;
        SceneChanges::MarkDrawing();
    }

    // A texture drawn smaller than it is (by at least a quarter, on an axis-aligned quad) may be
    // drawn from a copy resampled once to the drawn size in whole pixels: each pixel then takes
    // one texel of the copy, and the picture lands on whole pixels (shifted by under half a
    // pixel). Off by default; for art drawn at one size many times over (the pieces).
    bool scaledCopies() const { return scaledCopies_; }
    void SetScaledCopies(bool on) {
        scaledCopies_ = on;
        SceneChanges::MarkDrawing();
    }

    // Raw bytes in the texture's format, bottom row first; a size mismatch logs an error and
    // leaves the texture as it was. The pixels take effect at once.
    bool LoadRawTextureData(const std::uint8_t* data, std::size_t size);
    bool LoadRawTextureData(const std::vector<std::uint8_t>& data) {
        return LoadRawTextureData(data.data(), data.size());
    }
    const std::vector<std::uint8_t>& GetRawTextureData() const {
        Draw();
        return raw_;
    }
    // Writable raw bytes (in the texture's format); changes show after Apply().
    std::uint8_t* rawData();

    // Single pixels; out-of-range coordinates read clear and write nothing. Writes show after Apply().
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    void Apply();
    // Refreshes only a block of pixels (glyph caches write small pieces of large textures).
    void Apply(int x, int y, int width, int height);

    // Renderer use: premultiplied pixels, bytes r, g, b, a, bottom row first.
    const std::uint32_t* premultiplied() const {
        Draw();
        return premultiplied_.data();
    }
    // Set anew by every change that reached the premultiplied copy; no two textures ever share
    // a version, so (texture, version) names its pixels even when a texture's memory is reused.
    std::uint64_t version() const { return version_; }

private:
    // Runs the waiting drawing, if any, into newly taken pixel memory.
    void Draw() const {
        if (draw_) RunDrawing();
    }
    void RunDrawing() const;
    void TakeMemory() const;

    int width_;
    int height_;
    TextureFormat format_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    bool scaledCopies_ = false;
    std::string name_;
    // Pixels are made on first use: the memory and the drawing are the texture's own business, so
    // reading them stays a const operation.
    mutable Drawing draw_;
    mutable std::vector<std::uint8_t> raw_;
    mutable std::vector<std::uint32_t> premultiplied_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
