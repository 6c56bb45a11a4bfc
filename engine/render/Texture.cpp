/*
 * Keeps each texture's pixels twice: raw_ in the texture's own format and premultiplied_ for the
 * renderer. Writes land in raw_, and Apply converts them and stamps a new version from a counter
 * shared by all textures. A texture with a waiting drawing has no pixel memory until an access
 * goes through Draw, which runs the drawing once.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"
#include "engine/core/SceneChanges.h"

namespace engine {
namespace {
// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5, stored as 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}

// Adding 127 before dividing by 255 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
// Red takes the lowest byte and alpha the highest.
std::uint32_t Premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    auto mul = [a](std::uint8_t c) -> std::uint32_t { return (std::uint32_t(c) * a + 127) / 255; };
    return mul(r) | (mul(g) << 8) | (mul(b) << 16) | (std::uint32_t(a) << 24);
}

// Atomic, so that textures changed on different threads still get different numbers.
std::atomic<std::uint64_t> g_textureVersion{0};

int BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::Alpha8 ? 1 : 4;
}
}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format) {
    TakeMemory();
    version_ = ++g_textureVersion;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
    return std::make_shared<Texture>(width, height, format);
}

std::shared_ptr<Texture> Texture::CreateDrawnLater(int width, int height, TextureFormat format, Drawing draw) {
    // Built as 0 by 0 so the constructor takes no pixel memory; the real size is set afterwards.
    // Without a drawing the memory is taken at once.
    auto texture = std::make_shared<Texture>(0, 0, format);
    texture->width_ = std::max(width, 0);
    texture->height_ = std::max(height, 0);
    texture->draw_ = std::move(draw);
    if (!texture->draw_) texture->TakeMemory();
    return texture;
}

void Texture::TakeMemory() const {
    // Widening before the multiplication keeps a large width times height from overflowing int.
    raw_.assign(static_cast<std::size_t>(width_) * height_ * BytesPerPixel(format_), 0);
    premultiplied_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

void Texture::RunDrawing() const {
    // The drawing is moved out and draw_ cleared before it runs, because the calls it makes on the
    // texture go through Draw themselves and would otherwise start it again.
    const Drawing draw = std::move(draw_);
    draw_ = nullptr;
    TakeMemory();
    // A drawing changes the pixels as a loading call would; the texture is the same object to
    // everything that holds it.
    draw(const_cast<Texture&>(*this));
}

bool Texture::LoadRawTextureData(const std::uint8_t* data, std::size_t size) {
    // raw_ is still empty while a drawing waits, so memory must be taken before the size check
    // below.
    if (draw_) {
        draw_ = nullptr;
        TakeMemory();
    }
    if (size != raw_.size() || (size > 0 && !data)) {
        Debug::LogError("LoadRawTextureData: not enough data provided (will result in overread).");
        return false;
    }
    std::copy(data, data + size, raw_.begin());
    Apply();
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    // Checked before Draw, so a coordinate outside the texture does not set off a waiting drawing.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    Draw();
    const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) return Color(1, 1, 1, raw_[i] / 255.0f);
    const std::uint8_t* p = &raw_[i * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Draw();
    const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) {
        raw_[i] = ToByte(color.a);
        return;
    }
    std::uint8_t* p = &raw_[i * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture::Fill(Color color) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, color);
}

void Texture::Apply() {
    Apply(0, 0, width_, height_);
}

void Texture::Apply(int x, int y, int width, int height) {
    Draw();
    // Clips the block to the texture: x = -2 with width 5 refreshes columns 0 to 2.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) {
            const std::size_t i = static_cast<std::size_t>(row) * width_ + col;
            if (format_ == TextureFormat::Alpha8) {
                const std::uint32_t a = raw_[i];
                // White premultiplied by its alpha has that alpha in every channel: 0x80 becomes
                // 0x80808080.
                premultiplied_[i] = a | (a << 8) | (a << 16) | (a << 24);
            } else {
                const std::uint8_t* p = &raw_[i * 4];
                premultiplied_[i] = Premultiply(p[0], p[1], p[2], p[3]);
            }
        }
    }
    version_ = ++g_textureVersion;
    SceneChanges::MarkDrawing();
}

std::uint8_t* Texture::rawData() {
    Draw();
    return raw_.data();
}

}  // namespace engine
