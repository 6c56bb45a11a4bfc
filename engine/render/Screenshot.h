#pragma once
// Writes the frame to a PNG file: the frame drawn in this frame's Render phase when there is
// one, else the current state of the world rasterised now, by the same renderer a window uses.
#include <cstdint>
#include <filesystem>

namespace engine {

class SoftwareRenderer;

class Screenshot {
public:
    // False (and an error logged) when the file cannot be written.
    static bool Capture(const std::filesystem::path& path);
    // Premultiplied pixels, bytes r, g, b, a, top row first. Written to a temporary name and
    // renamed, so a reader never sees half a file.
    static bool WritePng(const std::filesystem::path& path, int width, int height, const std::uint32_t* pixels);
    static bool WritePng(const std::filesystem::path& path, const SoftwareRenderer& frame);
};

}  // namespace engine
