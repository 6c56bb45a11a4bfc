/*
 * Turns a frame of premultiplied pixels into a PNG through a cairo image surface. Capture renders
 * first if nothing was rendered this frame, then the pixels pass down to the WritePng overload
 * that converts and writes them. The file is complete before it gets its real name, and a failed
 * write removes the temporary one.
 */
#include "engine/render/Screenshot.h"

#include <cairo.h>

#include <system_error>

#include "engine/core/Debug.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

bool Screenshot::Capture(const std::filesystem::path& path) {
    RenderSystem& rs = RenderSystem::Get();
    if (!rs.renderedThisFrame()) rs.RenderFrame();
    return WritePng(path, rs.framebuffer());
}

bool Screenshot::WritePng(const std::filesystem::path& path, const SoftwareRenderer& frame) {
    return WritePng(path, frame.width(), frame.height(), frame.pixels());
}

bool Screenshot::WritePng(const std::filesystem::path& path, int width, int height, const std::uint32_t* pixels) {
    if (width <= 0 || height <= 0 || !pixels) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Debug::LogError("Screenshot: no memory for a " + std::to_string(width) + "x" + std::to_string(height) +
                        " picture");
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Cairo chooses its own row length in bytes, which may exceed width * 4, so rows are found
        // by stride here and by width in the source.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        const std::uint32_t* src = pixels + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = src[x];  // a b g r (bytes r g b a) -> native a r g b
            // Green and alpha stay, red and blue change places: 0x11223344 becomes 0x11443322.
            row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
    // Pairs with the flush above: cairo must be told that its pixels were written directly.
    cairo_surface_mark_dirty(surface);
    std::filesystem::path temp = path;
    temp += ".tmp";
    const cairo_status_t status = cairo_surface_write_to_png(surface, temp.c_str());
    cairo_surface_destroy(surface);
    std::error_code ec;
    if (status == CAIRO_STATUS_SUCCESS) std::filesystem::rename(temp, path, ec);
    if (status != CAIRO_STATUS_SUCCESS || ec) {
        // Taken before the remove below, which overwrites ec.
        const std::string reason = status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status) : ec.message();
        std::filesystem::remove(temp, ec);
        Debug::LogError("Screenshot: could not write " + path.string() + ": " + reason);
        return false;
    }
    return true;
}

}  // namespace engine
