/*
 * Rasterises triangles on the CPU into premultiplied 32-bit pixels, with a stencil byte beside
 * each pixel. RasterTriangle cuts a triangle into one span per row and hands the spans to a fill
 * loop picked once per triangle, or draws them from a copy of the texture resampled to the drawn
 * size. While recording, draws are stored as commands with their bounds, and Replay later
 * rasterises those that touch an area. Attributes are therefore worked out from where a span
 * starts on its triangle, not from the clip, so that areas replayed separately fit together.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Selects two 8-bit channels with 8 empty bits above each. One 32-bit multiplication by up to 256
// then serves both, since 255 * 256 = 65280 does not carry into the neighbour.
constexpr std::uint32_t kRB = 0x00FF00FFu;

// The per-pixel helpers must inline into the span loops, which are the renderer's whole cost.
#define ENGINE_PIXEL_INLINE inline __attribute__((always_inline))

// Red goes into the lowest byte and alpha into the highest, each rounded to the nearest step. The
// colour (1, 0.5, 0, 0.5) gives r 128, g 64, b 0, a 128, which is 0x80004080.
std::uint32_t PackPremultiplied(Color c) {
    const float a = Mathf::Clamp01(c.a);
    auto byte = [](float v) { return static_cast<std::uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return byte(c.r * a) | (byte(c.g * a) << 8) | (byte(c.b * a) << 16) | (byte(a) << 24);
}

// dst * (255 - alpha) / 255 + src, two channels at a time.
ENGINE_PIXEL_INLINE std::uint32_t BlendOver(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = src >> 24;
    // The two ends need no arithmetic: an opaque source replaces the pixel, and one with alpha 0
    // leaves it as it is.
    if (sa == 255) return src;
    if (sa == 0) return dst;
    const std::uint32_t inv = 255 - sa;
    // Adding 128 and folding the high byte back in divides by 255 with rounding. For a channel of
    // 200 and inv 127: 25400 + 128 = 25528, plus 25528 >> 8 = 99 gives 25627, and >> 8 gives 100
    // (25400 / 255 = 99.6).
    std::uint32_t rb = (dst & kRB) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
    std::uint32_t ag = ((dst >> 8) & kRB) * inv + 0x00800080u;
    ag = ((ag + ((ag >> 8) & kRB)) >> 8) & kRB;
    // The plain addition relies on premultiplied input: a source channel is at most sa and the
    // scaled destination at most 255 - sa, so no channel carries into the next.
    return src + (rb | (ag << 8));
}

// a + (b - a) * w / 256 for the two channel pairs; w in 0..256.
ENGINE_PIXEL_INLINE std::uint32_t Lerp2(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // The weights add up to 256, so blending two equal channels gives that value exactly. The
    // shortcut for a single texel in FillSpanBilinearRow depends on this.
    const std::uint32_t iw = 256 - w;
    const std::uint32_t rb = (((a & kRB) * iw + (b & kRB) * w) >> 8) & kRB;
    const std::uint32_t ag = ((((a >> 8) & kRB) * iw + ((b >> 8) & kRB) * w) >> 8) & kRB;
    return rb | (ag << 8);
}

// Multiplies a premultiplied texel by a premultiplied tint given as 0..256 factors.
ENGINE_PIXEL_INLINE std::uint32_t Modulate(std::uint32_t p, const std::uint32_t t[4]) {
    // A factor of 256 returns the channel unchanged, which is why the factors run to 256 and not
    // 255. Other products are cut down, not rounded: 255 * 128 >> 8 is 127.
    const std::uint32_t r = ((p & 0xFF) * t[0]) >> 8;
    const std::uint32_t g = (((p >> 8) & 0xFF) * t[1]) >> 8;
    const std::uint32_t b = (((p >> 16) & 0xFF) * t[2]) >> 8;
    const std::uint32_t a = ((p >> 24) * t[3]) >> 8;
    return r | (g << 8) | (b << 16) | (a << 24);
}

// Texture lookups on 16.16 fixed-point texel coordinates, stepped per pixel without floats.
struct Sampler {
    // Lookups are held to the clamp bounds and not just to the texture, so a picture that shares
    // its texture with others does not blend in texels from beyond its own rectangle.
    const std::uint32_t* texels = nullptr;
    int width = 0, height = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // inclusive clamp bounds

    // Texture coordinates to fixed texels; far-off values are clamped so they cannot overflow.
    static std::int32_t Fixed(float texels) {
        // The limit keeps the product inside 32 bits: 16000 * 65536 is about 1.05 billion, and the
        // type holds about 2.15 billion. A coordinate of 10.25 texels becomes 671744.
        return static_cast<std::int32_t>(Mathf::Clamp(texels, -16000.0f, 16000.0f) * 65536.0f);
    }
    ENGINE_PIXEL_INLINE std::uint32_t Nearest(std::int32_t fu, std::int32_t fv) const {
        // The shift rounds down for negative values too, so half a texel left of the texture gives
        // column -1, which the clamp moves to x0.
        const int x = std::clamp(fu >> 16, x0, x1);
        const int y = std::clamp(fv >> 16, y0, y1);
        return texels[static_cast<std::size_t>(y) * width + x];
    }
    // fu, fv are already offset by half a texel, so texel centres blend exactly.
    ENGINE_PIXEL_INLINE std::uint32_t Bilinear(std::int32_t fu, std::int32_t fv) const {
        // The whole part picks the left and upper texel, and the top 8 bits of the fraction are
        // the weight of the right and lower one. At 3.25, ix is 3 and wx is 64, so texel 3 counts
        // 192/256 and texel 4 counts 64/256. Outside the bounds both columns clamp to the same
        // edge texel, which then comes out unmixed.
        const int ix = fu >> 16, iy = fv >> 16;
        const std::uint32_t wx = static_cast<std::uint32_t>((fu >> 8) & 255);
        const std::uint32_t wy = static_cast<std::uint32_t>((fv >> 8) & 255);
        const int xa = std::clamp(ix, x0, x1), xb = std::clamp(ix + 1, x0, x1);
        const int ya = std::clamp(iy, y0, y1), yb = std::clamp(iy + 1, y0, y1);
        const std::uint32_t* ra = texels + static_cast<std::size_t>(ya) * width;
        const std::uint32_t* rb = texels + static_cast<std::size_t>(yb) * width;
        return Lerp2(Lerp2(ra[xa], ra[xb], wx), Lerp2(rb[xa], rb[xb], wx), wy);
    }
};

// Copies of textures resampled to the size they are drawn at (for textures that allow them):
// made when first drawn at that size, kept while drawn, within a memory budget per thread.
struct CopyKey {
    // The version alone stands for the texture in the key. The clamp bounds belong to it because
    // they change which texels are blended along the edges of the copy.
    std::uint64_t version = 0;
    int clampX0 = 0, clampY0 = 0, clampX1 = 0, clampY1 = 0;
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // the texture coordinates the copy spans
    int width = 0, height = 0;
    bool operator==(const CopyKey&) const = default;
};

struct CopyKeyHash {
    std::size_t operator()(const CopyKey& k) const {
        // Hashes the raw bytes, so the key must have no padding: 8 + 4 * 4 + 4 * 4 + 2 * 4 = 48
        // bytes, or 12 words. A field that brought padding in would put undefined bytes into the
        // hash, and equal keys could then miss each other.
        std::uint32_t words[sizeof(CopyKey) / 4];
        std::memcpy(words, &k, sizeof(CopyKey));
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (std::uint32_t w : words) h = (h ^ w) * 0x100000001b3ull;
        return static_cast<std::size_t>(h);
    }
};

class ScaledCopies {
public:
    // The copy's texels, top row first: each is the texture sampled at the centre of that pixel.
    const std::vector<std::uint32_t>& Get(const CopyKey& key, const Sampler& sampler) {
        // Each call takes a new tick and gives it to one entry, so no two entries share a value of
        // used. Evict relies on this to find an entry by its age.
        ++tick_;
        if (auto it = copies_.find(key); it != copies_.end()) {
            it->second.used = tick_;
            return it->second.texels;
        }
        Entry entry;
        entry.used = tick_;
        entry.texels.resize(static_cast<std::size_t>(key.width) * key.height);
        // Texture v runs upwards and rows run downwards, so row 0 is sampled next to v1. With 4
        // rows over v 0 to 1, dv is 0.25 and row 0 is sampled at 0.875. The half texel taken off
        // below is the offset that Bilinear expects.
        const float du = (key.u1 - key.u0) / float(key.width), dv = (key.v1 - key.v0) / float(key.height);
        for (int j = 0; j < key.height; ++j) {
            const std::int32_t fv = Sampler::Fixed((key.v1 - (float(j) + 0.5f) * dv) * sampler.height - 0.5f);
            std::uint32_t* out = &entry.texels[static_cast<std::size_t>(j) * key.width];
            for (int i = 0; i < key.width; ++i)
                out[i] = sampler.Bilinear(Sampler::Fixed((key.u0 + (float(i) + 0.5f) * du) * sampler.width - 0.5f), fv);
        }
        bytes_ += entry.texels.size() * sizeof(std::uint32_t);
        // The reference outlives the eviction below: an unordered_map does not move its elements
        // when others are erased, and the newest entry is spared. A later call may drop this
        // entry, so a caller must be done with the texels before it asks for another copy.
        auto& kept = copies_.emplace(key, std::move(entry)).first->second;
        // Evicting down to three quarters, 6 of the 8 MiB, leaves room for more copies before the
        // next eviction, which sorts and searches the whole map.
        if (bytes_ > kBudget) Evict(kBudget * 3 / 4);
        return kept.texels;
    }

private:
    struct Entry {
        std::vector<std::uint32_t> texels;
        std::uint64_t used = 0;
    };
    static constexpr std::size_t kBudget = std::size_t{8} << 20;

    // Drops the copies used longest ago until the rest fit in the bytes (never the latest).
    void Evict(std::size_t bytes) {
        // Sorting the ages puts the longest unused first. The loop stops at the current tick, so a
        // copy larger than the whole budget still survives the call that made it.
        std::vector<std::uint64_t> ages;
        ages.reserve(copies_.size());
        for (const auto& [key, entry] : copies_) ages.push_back(entry.used);
        std::sort(ages.begin(), ages.end());
        for (std::uint64_t age : ages) {
            if (bytes_ <= bytes || age == tick_) break;
            for (auto it = copies_.begin(); it != copies_.end(); ++it)
                if (it->second.used == age) {
                    bytes_ -= it->second.texels.size() * sizeof(std::uint32_t);
                    copies_.erase(it);
                    break;
                }
        }
    }

    std::unordered_map<CopyKey, Entry, CopyKeyHash> copies_;
    std::size_t bytes_ = 0;
    std::uint64_t tick_ = 0;
};

// With one cache per thread no lock is needed, and another thread cannot evict the copy this one
// is drawing from.
ScaledCopies& Copies() {
    thread_local ScaledCopies copies;
    return copies;
}

// Where a scaled copy draws a triangle from: the whole-pixel rectangle the copy covers.
struct CopyPlacement {
    const std::uint32_t* texels = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
};

// A triangle that is half of an axis-aligned quad whose texture coordinates run along x and
// (upwards) along y, drawn at least a quarter smaller than its texels, is drawn from a copy.
// The quad's rectangle is its triangles' bounding box, so both halves find the same copy.
bool PlaceCopy(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const Sampler& sampler,
               std::uint64_t version, CopyPlacement& out) {
    const RenderVertex* v[3] = {&a, &b, &c};
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    const float u0 = std::min({a.u, b.u, c.u}), u1 = std::max({a.u, b.u, c.u});
    const float v0 = std::min({a.v, b.v, c.v}), v1 = std::max({a.v, b.v, c.v});
    // Phrased as a negation so that a NaN among these values fails the comparison and is refused
    // along with the empty extents.
    if (!(minX < maxX && minY < maxY && u0 < u1 && v0 < v1)) return false;
    // Each vertex must sit on a corner of the bounding box, with the smaller u on the left and the
    // larger v at the top. A rotated, skewed or mirrored quad fails here and is sampled directly.
    // Comparing floats for equality works because the extremes are copies of these same values.
    for (const RenderVertex* p : v) {
        const bool left = p->x == minX, top = p->y == minY;
        if ((!left && p->x != maxX) || (!top && p->y != maxY)) return false;
        if (p->u != (left ? u0 : u1) || p->v != (top ? v1 : v0)) return false;
    }
    constexpr float kLeast = 1.25f;  // texels per pixel
    // 100 texels across 80 pixels just qualify (1.25 * 80 = 100), while across 90 pixels they do
    // not. Both directions must shrink this much.
    if ((u1 - u0) * float(sampler.width) < kLeast * (maxX - minX) ||
        (v1 - v0) * float(sampler.height) < kLeast * (maxY - minY))
        return false;
    // Bounds the memory one copy can take and keeps the conversions to int below within range.
    if (maxX - minX > 4096 || maxY - minY > 4096 || std::fabs(minX) > 1e6f || std::fabs(minY) > 1e6f) return false;
    // The pixels whose centres lie in the rectangle.
    out.left = static_cast<int>(std::ceil(minX - 0.5f));
    out.top = static_cast<int>(std::ceil(minY - 0.5f));
    // A pixel belongs when its centre does, the same rule RasterTriangle uses for spans. From x
    // 10.3 to 14.6, left is ceil(9.8) = 10 and the end is ceil(14.1) = 15, so the copy is 5 wide
    // and covers pixels 10 to 14.
    out.width = static_cast<int>(std::ceil(maxX - 0.5f)) - out.left;
    out.height = static_cast<int>(std::ceil(maxY - 0.5f)) - out.top;
    if (out.width <= 0 || out.height <= 0) return false;
    CopyKey key;
    key.version = version;
    key.clampX0 = sampler.x0;
    key.clampY0 = sampler.y0;
    key.clampX1 = sampler.x1;
    key.clampY1 = sampler.y1;
    key.u0 = u0;
    key.u1 = u1;
    key.v0 = v0;
    key.v1 = v1;
    key.width = out.width;
    key.height = out.height;
    // The refusals above return before this is set, and RasterTriangle decides by this pointer
    // alone. It stays valid until the next Get on this thread, and a triangle asks for one copy at
    // most.
    out.texels = Copies().Get(key, sampler).data();
    return true;
}

// The colour factors carry the alpha, as Modulate multiplies texels that are already
// premultiplied. White at alpha 0.5 gives 128 in all four; opaque white gives 256 in all four,
// which the span loops recognise as no tint.
ENGINE_PIXEL_INLINE void TintFactors(float r, float g, float b, float a, std::uint32_t out[4]) {
    a = Mathf::Clamp01(a);
    out[0] = static_cast<std::uint32_t>(Mathf::Clamp01(r) * a * 256.0f + 0.5f);
    out[1] = static_cast<std::uint32_t>(Mathf::Clamp01(g) * a * 256.0f + 0.5f);
    out[2] = static_cast<std::uint32_t>(Mathf::Clamp01(b) * a * 256.0f + 0.5f);
    out[3] = static_cast<std::uint32_t>(a * 256.0f + 0.5f);
}

// Attribute planes of a triangle: value(x, y) = base + dx * (x - ox) + dy * (y - oy).
struct Plane {
    float base = 0, dx = 0, dy = 0;
};

Plane MakePlane(float a0, float a1, float a2, const RenderVertex& v0, const RenderVertex& v1, const RenderVertex& v2,
                float invArea) {
    // Solves for the plane through the three vertex values. invArea is one over twice the signed
    // area, so its sign cancels the winding. With vertices (0,0), (10,0), (0,10) and values 0, 1,
    // 0, dx is 1 * 10 / 100 = 0.1 and dy is 0.
    Plane p;
    p.base = a0;
    p.dx = ((a1 - a0) * (v2.y - v0.y) - (a2 - a0) * (v1.y - v0.y)) * invArea;
    p.dy = ((a2 - a0) * (v1.x - v0.x) - (a1 - a0) * (v2.x - v0.x)) * invArea;
    return p;
}

struct SpanSetup {
    // Both row pointers start at column 0 of the buffer, not at the span, so the loops index them
    // with x itself. x1 is one past the last pixel.
    std::uint32_t* row;
    std::uint8_t* stencilRow;
    int x0, x1;
    float u, v, du;  // u, v at the first pixel and their steps per pixel
    float dv;
    float c[4], dc[4];
    std::uint32_t flatTint[4];
    std::uint32_t flatColor;  // untextured, uniform colour: the premultiplied pixel
    std::uint8_t ref;
    // Pixels between where the span starts on its triangle and its first drawn pixel (cut off by
    // the clip): the attributes are stepped over them, so that a pixel's value never depends on
    // the clip it is drawn in.
    int skip;
    // Read where the stencil is incremented: a mask can raise the stencil without being seen.
    // Decrement writes no colour whatever this says, and the other modes write it regardless.
    bool colorWrite;
};

// A fixed-point coordinate stepped n times, as the span loops step it.
std::int32_t Advance(std::int32_t value, std::int32_t step, int n) {
    // Unsigned arithmetic wraps where signed overflow would be undefined. The result has the same
    // bits as adding the step n times.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                     static_cast<std::uint32_t>(step) * static_cast<std::uint32_t>(n));
}

// Colours are stepped one pixel at a time; past this many skipped pixels (geometry far off the
// screen) they are moved in one step.
constexpr int kMostSkippedSteps = 4096;

template <bool Textured, bool BilinearFilter, bool Gouraud, StencilMode Stencil>
void FillSpan(SpanSetup s, const Sampler& sampler) {
    // Texel coordinates in fixed point; bilinear sampling centres on texel middles.
    const float half = BilinearFilter ? 0.5f : 0.0f;
    std::int32_t fu = 0, fv = 0, dfu = 0, dfv = 0;
    if constexpr (Textured) {
        // The fraction dropped in this conversion depends on the starting point, so the span is
        // converted at its start on the triangle and then moved in fixed point. Converting at the
        // first drawn pixel could round differently under another clip.
        fu = Sampler::Fixed(s.u * sampler.width - half);
        fv = Sampler::Fixed(s.v * sampler.height - half);
        dfu = Sampler::Fixed(s.du * sampler.width);
        dfv = Sampler::Fixed(s.dv * sampler.height);
    }
    if constexpr (Textured) {
        fu = Advance(fu, dfu, s.skip);
        fv = Advance(fv, dfv, s.skip);
    }
    float c0 = s.c[0], c1 = s.c[1], c2 = s.c[2], c3 = s.c[3];
    if constexpr (Gouraud) {
        // Float steps are added one by one because c + n * dc rounds differently from n additions,
        // and the colour must match that of a span drawn from its start.
        if (s.skip > kMostSkippedSteps) {
            c0 += s.dc[0] * float(s.skip), c1 += s.dc[1] * float(s.skip);
            c2 += s.dc[2] * float(s.skip), c3 += s.dc[3] * float(s.skip);
        } else {
            for (int i = 0; i < s.skip; ++i) c0 += s.dc[0], c1 += s.dc[1], c2 += s.dc[2], c3 += s.dc[3];
        }
    }
    // Multiplying by four factors of 256 would change nothing, so the loop leaves it out.
    const bool flatWhite =
        !Gouraud && s.flatTint[0] == 256 && s.flatTint[1] == 256 && s.flatTint[2] == 256 && s.flatTint[3] == 256;
    for (int x = s.x0; x < s.x1; ++x) {
        bool pass = true;
        // Increment works where the stencil equals ref and raises it to ref + 1; Decrement looks
        // for ref + 1 and puts ref back. Masks can nest this way, with content drawn in Test mode
        // at the level it belongs to.
        if constexpr (Stencil == StencilMode::Test || Stencil == StencilMode::Increment) {
            pass = s.stencilRow[x] == s.ref;
        } else if constexpr (Stencil == StencilMode::Decrement) {
            // The sum is an int, so with ref 255 it is 256, which no stencil byte equals, and the
            // span changes nothing.
            pass = s.stencilRow[x] == s.ref + 1;
        }
        if (pass) {
            std::uint32_t src;
            if constexpr (Textured) {
                src = BilinearFilter ? sampler.Bilinear(fu, fv) : sampler.Nearest(fu, fv);
                if constexpr (Gouraud) {
                    std::uint32_t t[4];
                    TintFactors(c0, c1, c2, c3, t);
                    src = Modulate(src, t);
                } else if (!flatWhite) {
                    src = Modulate(src, s.flatTint);
                }
            } else if constexpr (Gouraud) {
                src = PackPremultiplied(Color(c0, c1, c2, c3));
            } else {
                src = s.flatColor;
            }
            if constexpr (Stencil == StencilMode::Increment || Stencil == StencilMode::Decrement) {
                // Almost clear pixels, alpha 0 to 2 of 255, do not count as part of a mask, so a
                // mask takes the shape of its picture and not of its quad. The same test in both
                // modes lets a second draw of the same mask with Decrement undo the first.
                if ((src >> 24) > 2) {
                    s.stencilRow[x] = Stencil == StencilMode::Increment ? static_cast<std::uint8_t>(s.ref + 1) : s.ref;
                    if (Stencil == StencilMode::Increment && s.colorWrite) s.row[x] = BlendOver(src, s.row[x]);
                }
            } else {
                s.row[x] = BlendOver(src, s.row[x]);
            }
        }
        if constexpr (Textured) {
            fu += dfu;
            fv += dfv;
        }
        if constexpr (Gouraud) {
            c0 += s.dc[0];
            c1 += s.dc[1];
            c2 += s.dc[2];
            c3 += s.dc[3];
        }
    }
}

#if defined(__SSE2__)
// The tint and the blend of one texel already sampled (in 16-bit lanes) over the pixel.
struct FlatBlend {
    // An unpacked texel holds r, g, b, a in lanes 0 to 3, 16 bits each. The tint uses the same
    // order, so one multiplication covers the four channels.
    __m128i zero = _mm_setzero_si128();
    __m128i tint;
    __m128i c128 = _mm_set1_epi16(128);
    __m128i c255 = _mm_set1_epi16(255);
    bool white;

    explicit FlatBlend(const SpanSetup& s)
        : tint(_mm_set_epi16(0, 0, 0, 0, short(s.flatTint[3]), short(s.flatTint[2]), short(s.flatTint[1]),
                             short(s.flatTint[0]))),
          white(s.flatTint[0] == 256 && s.flatTint[1] == 256 && s.flatTint[2] == 256 && s.flatTint[3] == 256) {}

    ENGINE_PIXEL_INLINE __m128i Tinted(__m128i src) const {
        // 255 * 256 = 65280 fits a lane read as unsigned, and the logical shift reads it so. The
        // result is the same as that of Modulate.
        return white ? src : _mm_srli_epi16(_mm_mullo_epi16(src, tint), 8);
    }
    // Blends a tinted texel over the pixel; false when it is transparent (the pixel stays).
    ENGINE_PIXEL_INLINE void Over(__m128i src, std::uint32_t& pixel) const {
        const int alpha = _mm_extract_epi16(src, 3);
        if (alpha == 0) return;
        if (alpha < 255) {
            // dst * (255 - alpha) / 255, rounded, plus src.
            const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(pixel)), zero);
            // The rounded division by 255 from BlendOver, one channel to a lane. The largest
            // intermediate sum stays below 65536, so nothing is lost in the lane.
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(c255, _mm_set1_epi16(short(alpha)))), c128);
            t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
            src = _mm_add_epi16(src, t);
        }
        pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(src, zero)));
    }
    ENGINE_PIXEL_INLINE __m128i Unpack(std::uint32_t texel) const {
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(texel)), zero);
    }

    // Two pixels at once, the first in the low lanes, as Tinted and Over give them. A clear
    // sample (alpha 0) is all zero, premultiplied, and leaves its pixel as it was.
    ENGINE_PIXEL_INLINE __m128i Tinted2(__m128i src) const {
        return white ? src : _mm_srli_epi16(_mm_mullo_epi16(src, _mm_unpacklo_epi64(tint, tint)), 8);
    }
    ENGINE_PIXEL_INLINE void Over2(__m128i src, std::uint32_t* pixels) const {
        // 0xFF picks lane 3 four times, which spreads each pixel's alpha over its own four lanes.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
        const __m128i dst = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), zero);
        // No branch is needed for the extreme alphas. At 255 the pixel is multiplied by 0 and adds
        // nothing; at 0 it is multiplied by 255 and divided by 255 again, which gives it back
        // exactly.
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(c255, alpha)), c128);
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(_mm_add_epi16(src, t), zero));
    }
};

// The four texels around a sample blended by its weights: rows by wy, then columns by wx.
ENGINE_PIXEL_INLINE __m128i BilinearTexel(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, int wx,
                                          __m128i topWeight, __m128i bottomWeight, __m128i zero) {
    // a and b are the left and right texels of the upper row, c and d those of the lower one. The
    // row weights add up to 256, which keeps the sums within 16 bits. BilinearPair rounds at the
    // same two points, so a pixel does not depend on which of the two drew it.
    const __m128i top =
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(a)), _mm_cvtsi32_si128(int(b))), zero);
    const __m128i bottom =
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(c)), _mm_cvtsi32_si128(int(d))), zero);
    const __m128i column =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, topWeight), _mm_mullo_epi16(bottom, bottomWeight)), 8);
    const short l = short(256 - wx), r = short(wx);
    __m128i mixed = _mm_mullo_epi16(column, _mm_set_epi16(r, r, r, r, l, l, l, l));
    // Moves the right texel's share down onto the left's. The upper lanes keep leftovers, which do
    // no harm because Over stores the low four bytes alone.
    mixed = _mm_add_epi16(mixed, _mm_srli_si128(mixed, 8));
    return _mm_srli_epi16(mixed, 8);
}

// Two samples side by side, as BilinearTexel gives each: their texel pairs (the left texel low) in
// the upper and lower rows, each sample's row weights and the column weight of each.
ENGINE_PIXEL_INLINE __m128i BilinearPair(const std::uint32_t* top0, const std::uint32_t* bottom0,
                                         const std::uint32_t* top1, const std::uint32_t* bottom1, __m128i topWeight0,
                                         __m128i bottomWeight0, __m128i topWeight1, __m128i bottomWeight1, int wx0,
                                         int wx1, __m128i zero, bool& clear) {
    // Each load reads two neighbouring texels, so the caller must make sure that the texel to the
    // right of each pointer is inside the clamp.
    const __m128i t0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top0));
    const __m128i b0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom0));
    const __m128i t1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top1));
    const __m128i b1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom1));
    // The loads zero their upper halves, so comparing all 16 bytes is true exactly when the eight
    // texels are zero. The caller then skips the tint and the blend.
    const __m128i any = _mm_or_si128(_mm_or_si128(t0, b0), _mm_or_si128(t1, b1));
    clear = _mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) == 0xFFFF;
    if (clear) return zero;
    // Rows by wy: each sample's two columns.
    const __m128i columns0 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t0, zero), topWeight0),
                                                          _mm_mullo_epi16(_mm_unpacklo_epi8(b0, zero), bottomWeight0)),
                                            8);
    const __m128i columns1 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t1, zero), topWeight1),
                                                          _mm_mullo_epi16(_mm_unpacklo_epi8(b1, zero), bottomWeight1)),
                                            8);
    // Columns by wx: the left columns of both samples, then the right ones.
    const __m128i lefts = _mm_unpacklo_epi64(columns0, columns1);
    const __m128i rights = _mm_unpackhi_epi64(columns0, columns1);
    // Spreads two weights over eight lanes: (wx0, wx1) becomes wx0 twice and wx1 twice, then four
    // of each, matching the two samples side by side in lefts and rights.
    __m128i right = _mm_cvtsi32_si128(wx0 | (wx1 << 16));
    right = _mm_unpacklo_epi16(right, right);
    right = _mm_unpacklo_epi32(right, right);
    const __m128i left = _mm_sub_epi16(_mm_set1_epi16(256), right);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lefts, left), _mm_mullo_epi16(rights, right)), 8);
}

// Whether the span shortcuts are taken (they draw the same pixels as the general path).
bool g_spanShortcuts = true;

// A span that stays on one pair of texel rows (an axis-aligned sprite): the rows and their
// weight are fixed. On whole texels (an unscaled or integer-minified sprite placed on the pixel
// grid) each pixel is one texel; on a single texel (a solid colour) it is the same texel.
template <StencilMode Stencil>
void FillSpanBilinearRow(const SpanSetup& s, const Sampler& sampler, std::int32_t fu, std::int32_t fv,
                         std::int32_t dfu) {
    // The caller has checked that the v step is zero, so the rows and weights worked out here hold
    // for the whole span and the loops advance fu alone.
    const FlatBlend blend(s);
    const int iy = fv >> 16;
    const int ya = std::clamp(iy, sampler.y0, sampler.y1), yb = std::clamp(iy + 1, sampler.y0, sampler.y1);
    const std::uint32_t* ra = sampler.texels + static_cast<std::size_t>(ya) * sampler.width;
    const std::uint32_t* rb = sampler.texels + static_cast<std::size_t>(yb) * sampler.width;
    const int wy = (fv >> 8) & 255;
    const __m128i topWeight = _mm_set1_epi16(short(256 - wy)), bottomWeight = _mm_set1_epi16(short(wy));
    if (sampler.x0 == sampler.x1 && ya == yb) {
        // Every sample blends copies of one texel, which gives that texel.
        const std::uint32_t texel = ra[sampler.x0];
        if (texel == 0) return;
        // The texel is tinted once for the span, and the loop is left with the blend and, in Test
        // mode, the stencil comparison.
        const __m128i src = blend.Tinted(blend.Unpack(texel));
        for (int x = s.x0; x < s.x1; ++x) {
            if constexpr (Stencil == StencilMode::Test) {
                if (s.stencilRow[x] != s.ref) continue;
            }
            blend.Over(src, s.row[x]);
        }
        return;
    }
    // The start must have no fractional weight and the step must be a whole number of texels, so
    // that the weight stays zero to the end. A sprite at its own size on the pixel grid samples at
    // 10.5 - 0.5 = 10.0 and steps by 1.0.
    const bool onTexels = wy == 0 && (dfu & 0xFFFF) == 0 && ((fu >> 8) & 255) == 0;
    auto pixel = [&](int x, std::int32_t at) __attribute__((always_inline)) {
        if constexpr (Stencil == StencilMode::Test) {
            if (s.stencilRow[x] != s.ref) return;
        }
        const int ix = at >> 16;
        const int xa = std::clamp(ix, sampler.x0, sampler.x1);
        if (onTexels) {
            // Both weights are zero: the sample is its first texel.
            const std::uint32_t a = ra[xa];
            if (a == 0) return;
            blend.Over(blend.Tinted(blend.Unpack(a)), s.row[x]);
            return;
        }
        const int xb = std::clamp(ix + 1, sampler.x0, sampler.x1);
        const std::uint32_t a = ra[xa], b = ra[xb], c = rb[xa], d = rb[xb];
        if ((a | b | c | d) == 0) return;  // transparent around a shape
        blend.Over(blend.Tinted(BilinearTexel(a, b, c, d, (at >> 8) & 255, topWeight, bottomWeight, blend.zero)),
                   s.row[x]);
    };
    int x = s.x0;
    // Left out in Test mode because Over2 writes two pixels together, and the stencil may let just
    // one of them through.
    if (Stencil == StencilMode::Off && !onTexels) {
        // Two pixels at a time where both samples' texel pairs lie inside the clamp (each pair
        // is then side by side in its row), with the same arithmetic as one at a time.
        for (; x + 2 <= s.x1; x += 2, fu = Advance(fu, dfu, 2)) {
            const std::int32_t next = Advance(fu, dfu, 1);
            const int i0 = fu >> 16, i1 = next >> 16;
            // A sample on column x1 is turned away too, as its right neighbour would be past the
            // clamp. The single-pixel path handles it by repeating the edge texel.
            if (i0 < sampler.x0 || i0 >= sampler.x1 || i1 < sampler.x0 || i1 >= sampler.x1) {
                pixel(x, fu);
                pixel(x + 1, next);
                continue;
            }
            bool clear;
            const __m128i src = BilinearPair(ra + i0, rb + i0, ra + i1, rb + i1, topWeight, bottomWeight, topWeight,
                                             bottomWeight, (fu >> 8) & 255, (next >> 8) & 255, blend.zero, clear);
            if (!clear) blend.Over2(blend.Tinted2(src), s.row + x);
        }
    }
    // Takes the odd pixel left by the pairs, or the whole span where pairs are not used. fu has
    // moved along with x, so it carries on from the right place.
    for (; x < s.x1; ++x, fu = Advance(fu, dfu, 1)) pixel(x, fu);
}

// The common case, sprites and images: bilinear texels times one tint, blended over. Channels
// go through 16-bit lanes, four at a time.
template <StencilMode Stencil>
void FillSpanBilinearFlat(SpanSetup s, const Sampler& sampler) {
    // The same conversion and stepping as in FillSpan, so a span cut by the clip samples the same
    // points as a whole one.
    const std::int32_t dfu = Sampler::Fixed(s.du * sampler.width);
    const std::int32_t dfv = Sampler::Fixed(s.dv * sampler.height);
    std::int32_t fu = Advance(Sampler::Fixed(s.u * sampler.width - 0.5f), dfu, s.skip);
    std::int32_t fv = Advance(Sampler::Fixed(s.v * sampler.height - 0.5f), dfv, s.skip);
    // Tested after the conversion, so a slope too small for fixed point, under 1/65536 texel per
    // pixel, counts as level.
    if (dfv == 0 && g_spanShortcuts) {
        FillSpanBilinearRow<Stencil>(s, sampler, fu, fv, dfu);
        return;
    }
    const FlatBlend blend(s);
    auto pixel = [&](int x, std::int32_t atU, std::int32_t atV) __attribute__((always_inline)) {
        if constexpr (Stencil == StencilMode::Test) {
            if (s.stencilRow[x] != s.ref) return;
        }
        const int ix = atU >> 16, iy = atV >> 16;
        const int xa = std::clamp(ix, sampler.x0, sampler.x1), xb = std::clamp(ix + 1, sampler.x0, sampler.x1);
        const int ya = std::clamp(iy, sampler.y0, sampler.y1), yb = std::clamp(iy + 1, sampler.y0, sampler.y1);
        const std::uint32_t* ra = sampler.texels + static_cast<std::size_t>(ya) * sampler.width;
        const std::uint32_t* rb = sampler.texels + static_cast<std::size_t>(yb) * sampler.width;
        const std::uint32_t a = ra[xa], b = ra[xb], c = rb[xa], d = rb[xb];
        if ((a | b | c | d) == 0) return;  // transparent around a shape
        const int wy = (atV >> 8) & 255;
        const __m128i src = BilinearTexel(a, b, c, d, (atU >> 8) & 255, _mm_set1_epi16(short(256 - wy)),
                                          _mm_set1_epi16(short(wy)), blend.zero);
        blend.Over(blend.Tinted(src), s.row[x]);
    };
    int x = s.x0;
    if (Stencil == StencilMode::Off && g_spanShortcuts) {
        // Two pixels at a time where both samples' texels lie inside the clamp (a rotated sprite).
        for (; x + 2 <= s.x1; x += 2, fu = Advance(fu, dfu, 2), fv = Advance(fv, dfv, 2)) {
            const std::int32_t nextU = Advance(fu, dfu, 1), nextV = Advance(fv, dfv, 1);
            const int i0 = fu >> 16, i1 = nextU >> 16, j0 = fv >> 16, j1 = nextV >> 16;
            // All four neighbours must be inside, in both directions. In a clamp of columns 0 to
            // 31, column 30 is the last that can start a pair.
            if (i0 < sampler.x0 || i0 >= sampler.x1 || i1 < sampler.x0 || i1 >= sampler.x1 || j0 < sampler.y0 ||
                j0 >= sampler.y1 || j1 < sampler.y0 || j1 >= sampler.y1) {
                pixel(x, fu, fv);
                pixel(x + 1, nextU, nextV);
                continue;
            }
            const std::uint32_t* r0 = sampler.texels + static_cast<std::size_t>(j0) * sampler.width + i0;
            const std::uint32_t* r1 = sampler.texels + static_cast<std::size_t>(j1) * sampler.width + i1;
            const int wy0 = (fv >> 8) & 255, wy1 = (nextV >> 8) & 255;
            bool clear;
            // Adding the width moves down one row in the same column. That row is inside the
            // clamp, since j0 and j1 are below y1. Here the two samples may lie on different rows,
            // so each brings its own row weights.
            const __m128i src =
                BilinearPair(r0, r0 + sampler.width, r1, r1 + sampler.width, _mm_set1_epi16(short(256 - wy0)),
                             _mm_set1_epi16(short(wy0)), _mm_set1_epi16(short(256 - wy1)), _mm_set1_epi16(short(wy1)),
                             (fu >> 8) & 255, (nextU >> 8) & 255, blend.zero, clear);
            if (!clear) blend.Over2(blend.Tinted2(src), s.row + x);
        }
    }
    for (; x < s.x1; ++x, fu = Advance(fu, dfu, 1), fv = Advance(fv, dfv, 1)) pixel(x, fu, fv);
}
#endif

// An untextured span of one colour: an opaque one is a fill.
void FillSpanSolid(SpanSetup s, const Sampler&) {
    // Gives the pixels that BlendOver would, since it returns an opaque source as it is.
    if ((s.flatColor >> 24) == 255 && g_spanShortcuts) {
        std::fill(s.row + s.x0, s.row + s.x1, s.flatColor);
        return;
    }
    for (int x = s.x0; x < s.x1; ++x) s.row[x] = BlendOver(s.flatColor, s.row[x]);
}

// A span drawn from a scaled copy's row: one texel a pixel, tinted, blended over; four pixels at
// a time, skipped when all four are clear (and copied when all four are opaque and untinted).
template <StencilMode Stencil>
ENGINE_PIXEL_INLINE void CopyPixel(const SpanSetup& s, const std::uint32_t* row, int left, int width, bool white,
                                   int x) {
    if constexpr (Stencil == StencilMode::Test) {
        if (s.stencilRow[x] != s.ref) return;
    }
    // The span's ends come from the triangle's edges and the copy's rectangle from its bounding
    // box. Where rounding sets them a pixel apart, the edge texel is repeated and the read stays
    // in the row.
    std::uint32_t texel = row[std::clamp(x - left, 0, width - 1)];
    if (texel == 0) return;
    if (!white) texel = Modulate(texel, s.flatTint);
    s.row[x] = BlendOver(texel, s.row[x]);
}

template <StencilMode Stencil>
void FillSpanFromCopy(const SpanSetup& s, const std::uint32_t* row, int left, int width) {
    const bool white = s.flatTint[0] == 256 && s.flatTint[1] == 256 && s.flatTint[2] == 256 && s.flatTint[3] == 256;
    int x = s.x0;
#if defined(__SSE2__)
    if constexpr (Stencil == StencilMode::Off) {
        const FlatBlend blend(s);
        // Pixels left of the copy need the clamp in CopyPixel, so they are drawn singly before the
        // wide loop starts.
        for (; x < s.x1 && x < left; ++x) CopyPixel<Stencil>(s, row, left, width, white, x);
        // Loads in the loop below are not clamped, so it ends where the copy's row ends even if
        // the span goes further.
        const int end = std::min(s.x1, left + width);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; x + 4 <= end; x += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + (x - left)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, blend.zero)) == 0xFFFF) continue;
            // Opaque and untinted texels replace their pixels, so blending is not needed. With a
            // tint this shortcut is closed, since the tint may lower the alpha or the colour.
            if (white && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, opaque), opaque)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(s.row + x), four);
                continue;
            }
            // The four texels are unpacked into two pairs, and the upper pair goes two pixels
            // further on.
            blend.Over2(blend.Tinted2(_mm_unpacklo_epi8(four, blend.zero)), s.row + x);
            blend.Over2(blend.Tinted2(_mm_unpackhi_epi8(four, blend.zero)), s.row + x + 2);
        }
    }
#endif
    // Finishes what the wide loop left: fewer than four texels, pixels right of the copy, or the
    // whole span in Test mode.
    for (; x < s.x1; ++x) CopyPixel<Stencil>(s, row, left, width, white, x);
}

using SpanFn = void (*)(SpanSetup, const Sampler&);

// Turns the run-time mode into a template argument, so the loops do not branch on the mode for
// each pixel. A mode without a case of its own is drawn as Off.
template <bool Textured, bool BilinearFilter, bool Gouraud>
SpanFn PickStencil(StencilMode mode) {
    switch (mode) {
        case StencilMode::Test:
            return &FillSpan<Textured, BilinearFilter, Gouraud, StencilMode::Test>;
        case StencilMode::Increment:
            return &FillSpan<Textured, BilinearFilter, Gouraud, StencilMode::Increment>;
        case StencilMode::Decrement:
            return &FillSpan<Textured, BilinearFilter, Gouraud, StencilMode::Decrement>;
        default:
            return &FillSpan<Textured, BilinearFilter, Gouraud, StencilMode::Off>;
    }
}

// The specialised loops are tried first and the general one takes the rest. They do not write the
// stencil, so Increment and Decrement must reach FillSpan. Without a texture the filter is
// ignored.
SpanFn PickSpan(bool textured, bool bilinear, bool gouraud, StencilMode mode) {
#if defined(__SSE2__)
    if (textured && bilinear && !gouraud && mode == StencilMode::Off) return &FillSpanBilinearFlat<StencilMode::Off>;
    if (textured && bilinear && !gouraud && mode == StencilMode::Test) return &FillSpanBilinearFlat<StencilMode::Test>;
#endif
    if (!textured && !gouraud && mode == StencilMode::Off) return &FillSpanSolid;
    if (textured) {
        if (bilinear) return gouraud ? PickStencil<true, true, true>(mode) : PickStencil<true, true, false>(mode);
        return gouraud ? PickStencil<true, false, true>(mode) : PickStencil<true, false, false>(mode);
    }
    return gouraud ? PickStencil<false, false, true>(mode) : PickStencil<false, false, false>(mode);
}

}  // namespace

// One flag serves all renderers and is read by the span loops without a lock, so it should be
// changed while no thread is drawing.
void SoftwareRenderer::SetSpanShortcuts(bool on) {
    g_spanShortcuts = on;
}

// Rectangles that do not meet come out inverted: x from 0 to 10 and from 20 to 30 gives 20 to 10.
// Clear, Record and Replay ask empty() before they use the result.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void SoftwareRenderer::Resize(int width, int height) {
    // A size of zero or less becomes 1, so the buffers have at least one pixel. The same size
    // again keeps the contents and resets the clip; a new size also clears both buffers.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        color_.assign(static_cast<std::size_t>(width_) * height_, 0);
        stencil_.assign(static_cast<std::size_t>(width_) * height_, 0);
    }
    clip_ = bounds();
}

void SoftwareRenderer::Clear(Color color) {
    Clear(color, bounds());
}

// Replaces pixels without blending and pays no heed to the clip, just to the buffer's bounds.
void SoftwareRenderer::Clear(Color color, const PixelRect& area) {
    const PixelRect r = area.Intersect(bounds());
    if (r.empty()) return;
    const std::uint32_t p = PackPremultiplied(color);
    if (recording_) {
        DrawCommand c;
        c.owner = owner_;
        c.bounds = r;
        c.clip = r;
        // The command gets no vertices. Replay takes a command with count 0 for a clear, which
        // cannot be confused with a draw because Record stores none without a triangle.
        c.clearPixel = p;
        commands_.push_back(c);
        return;
    }
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = &color_[static_cast<std::size_t>(y) * width_];
        std::fill(row + r.x0, row + r.x1, p);
    }
}

// Acts on this buffer at once, even while recording, and leaves no command behind. A buffer that
// is replayed into needs its own stencil cleared separately.
void SoftwareRenderer::ClearStencil() {
    std::fill(stencil_.begin(), stencil_.end(), 0);
}

void SoftwareRenderer::ClearStencil(const PixelRect& area) {
    const PixelRect r = area.Intersect(bounds());
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint8_t* row = &stencil_[static_cast<std::size_t>(y) * width_];
        std::fill(row + r.x0, row + r.x1, std::uint8_t{0});
    }
}

// Drops the commands and vertices of the previous recording, so whoever replays it must be
// finished by now.
void SoftwareRenderer::BeginRecording() {
    recording_ = true;
    owner_ = nullptr;
    commands_.clear();
    recorded_.clear();
}

void SoftwareRenderer::Record(const RenderVertex* vertices, std::size_t count, const DrawState& state) {
    // Vertices that do not complete a triangle are dropped, as the direct path in DrawTriangles
    // also does.
    count -= count % 3;
    if (count == 0 || clip_.empty()) return;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (std::size_t i = 0; i < count; ++i) {
        x0 = std::min(x0, vertices[i].x);
        y0 = std::min(y0, vertices[i].y);
        x1 = std::max(x1, vertices[i].x);
        y1 = std::max(y1, vertices[i].y);
    }
    if (!(x0 <= x1 && y0 <= y1)) return;  // NaN: draws nothing
    // Pixel centres inside [x0, x1] lie in these whole pixels.
    auto floorInt = [](float v) { return static_cast<int>(std::floor(Mathf::Clamp(v, -1e8f, 1e8f))); };
    auto ceilInt = [](float v) { return static_cast<int>(std::ceil(Mathf::Clamp(v, -1e8f, 1e8f))); };
    // Rounded outwards so that no drawn pixel is missed: 10.6 to 12.2 becomes 10 to 13. Replay
    // uses the box to skip commands, so one too large costs time but one too small would lose
    // pixels.
    const PixelRect box = PixelRect{floorInt(x0), floorInt(y0), ceilInt(x1), ceilInt(y1)}.Intersect(clip_);
    if (box.empty()) return;
    DrawCommand c;
    c.owner = owner_;
    c.bounds = box;
    // The clip in force now is stored because it may have changed by the time of the replay.
    c.clip = clip_;
    c.state = state;
    // The state points at the texture and does not copy its texels, so the texture must live until
    // the last replay of this command.
    c.textureVersion = state.texture ? state.texture->version() : 0;
    // An index and not a pointer, since recorded_ may move its contents as it grows.
    c.first = static_cast<std::uint32_t>(recorded_.size());
    c.count = static_cast<std::uint32_t>(count);
    recorded_.insert(recorded_.end(), vertices, vertices + count);
    commands_.push_back(c);
}

// Copies colour and leaves the stencil alone. Buffers of different sizes are refused, because the
// same offset is used in both.
void SoftwareRenderer::CopyColor(const SoftwareRenderer& from, const PixelRect& area) {
    if (from.width_ != width_ || from.height_ != height_) return;
    const PixelRect r = area.Intersect(bounds());
    for (int y = r.y0; y < r.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width_;
        std::copy(from.color_.begin() + static_cast<std::ptrdiff_t>(row + r.x0),
                  from.color_.begin() + static_cast<std::ptrdiff_t>(row + r.x1),
                  color_.begin() + static_cast<std::ptrdiff_t>(row + r.x0));
    }
}

// Draws commands first up to but not including last, in recorded order, cut to the area. The
// recording is just read, and the colour and stencil written are this renderer's own.
// RasterTriangle is called directly, so nothing here is recorded again.
void SoftwareRenderer::Replay(const SoftwareRenderer& recording, const PixelRect& area, std::size_t first,
                              std::size_t last) {
    const PixelRect saved = clip_;
    const PixelRect within = area.Intersect(bounds());
    const RenderVertex* v = recording.recorded_.data();
    last = std::min(last, recording.commands_.size());
    for (std::size_t k = first; k < last; ++k) {
        const DrawCommand& c = recording.commands_[k];
        const PixelRect r = c.bounds.Intersect(within);
        if (r.empty()) continue;
        if (c.count == 0) {
            for (int y = r.y0; y < r.y1; ++y) {
                std::uint32_t* row = &color_[static_cast<std::size_t>(y) * width_];
                std::fill(row + r.x0, row + r.x1, c.clearPixel);
            }
            continue;
        }
        // A command's own clip still applies inside the area. Attributes do not depend on the
        // clip, so two neighbouring areas give the pixels that one large area would.
        clip_ = c.clip.Intersect(within);
        for (std::uint32_t i = c.first; i + 2 < c.first + c.count; i += 3)
            RasterTriangle(v[i], v[i + 1], v[i + 2], c.state);
    }
    clip_ = saved;
}

// Kept inside the buffer because RasterTriangle uses the clip to index rows and columns without a
// further check.
void SoftwareRenderer::SetClip(const PixelRect& clip) {
    clip_ = clip.Intersect(bounds());
}

void SoftwareRenderer::DrawTriangles(const RenderVertex* vertices, std::size_t count, const DrawState& state) {
    if (recording_) {
        Record(vertices, count, state);
        return;
    }
    for (std::size_t i = 0; i + 2 < count; i += 3) RasterTriangle(vertices[i], vertices[i + 1], vertices[i + 2], state);
}

void SoftwareRenderer::DrawQuad(const RenderVertex (&quad)[4], const DrawState& state) {
    if (recording_) {
        // Both paths split the quad along the diagonal from corner 0 to corner 2, so a replay
        // shows the same triangles. The corners must go round the quad in order.
        const RenderVertex triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
        Record(triangles, 6, state);
        return;
    }
    RasterTriangle(quad[0], quad[1], quad[2], state);
    RasterTriangle(quad[0], quad[2], quad[3], state);
}

void SoftwareRenderer::DrawLine(Vector2 a, Vector2 b, float width, Color color) {
    const Vector2 d = (b - a).normalized();
    if (d == Vector2::zero() || width <= 0) return;
    const Vector2 n = Vector2(-d.y, d.x) * (width * 0.5f);
    // Extends the line by half its width past each end. From (10,20) to (30,20) with width 4 it
    // covers x 8 to 32 and y 18 to 22. A line without length has no direction and draws nothing.
    const Vector2 e = d * (width * 0.5f);
    const Vector2 pts[4] = {a - e + n, b + e + n, b + e - n, a - e - n};
    FillConvexPolygon(pts, 4, color);
}

void SoftwareRenderer::FillConvexPolygon(const Vector2* points, std::size_t count, Color color) {
    if (count < 3) return;
    DrawState state;
    // A fan from the first point: 5 points give 3 triangles. A concave outline would be filled
    // beyond its edges.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        RenderVertex a{points[0].x, points[0].y, 0, 0, color};
        RenderVertex b{points[i].x, points[i].y, 0, 0, color};
        RenderVertex c{points[i + 1].x, points[i + 1].y, 0, 0, color};
        if (recording_) {
            const RenderVertex triangle[3] = {a, b, c};
            Record(triangle, 3, state);
        } else {
            RasterTriangle(a, b, c, state);
        }
    }
}

Color SoftwareRenderer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const std::uint32_t p = color_[static_cast<std::size_t>(y) * width_ + x];
    // Undoes the premultiplication, so 0x80004080 reads back as about (1, 0.5, 0, 0.502). Alpha 0
    // is answered first, as it would divide by zero.
    const float a = (p >> 24) / 255.0f;
    if (a <= 0) return Color::clear();
    return Color((p & 0xFF) / 255.0f / a, ((p >> 8) & 0xFF) / 255.0f / a, ((p >> 16) & 0xFF) / 255.0f / a, a);
}

void SoftwareRenderer::RasterTriangle(const RenderVertex& v0, const RenderVertex& v1, const RenderVertex& v2,
                                      const DrawState& state) {
    if (clip_.empty()) return;
    // Twice the signed area. Either winding is drawn, as the sign matters to the planes alone;
    // slivers with almost no area are left out before the division below.
    const float area = (v1.x - v0.x) * (v2.y - v0.y) - (v2.x - v0.x) * (v1.y - v0.y);
    if (!(std::fabs(area) > 1e-6f)) return;  // also rejects NaN
    const float minY = std::min({v0.y, v1.y, v2.y}), maxY = std::max({v0.y, v1.y, v2.y});
    const float minX = std::min({v0.x, v1.x, v2.x}), maxX = std::max({v0.x, v1.x, v2.x});
    if (maxY <= clip_.y0 - 1 || minY >= clip_.y1 + 1 || maxX <= clip_.x0 - 1 || minX >= clip_.x1 + 1) return;
    // A row is drawn when its centre lies in the triangle, upper end included and lower end not: y
    // 2.2 to 5.5 gives rows 2 to 4, and a neighbour that starts at 5.5 takes row 5. Limiting the
    // values to just outside the clip first keeps far-off ones from overflowing the int.
    const int rowStart = std::max(clip_.y0, static_cast<int>(std::ceil(std::max(minY, float(clip_.y0 - 1)) - 0.5f)));
    const int rowEnd = std::min(clip_.y1, static_cast<int>(std::ceil(std::min(maxY, float(clip_.y1 + 1)) - 0.5f)));
    if (rowStart >= rowEnd) return;

    const Texture* tex = state.texture;
    // A texture without texels is drawn as if there were none, in the vertex colours.
    const bool textured = tex && tex->width() > 0 && tex->height() > 0;
    // Equal colours at the three corners allow a single tint for the triangle, which opens the way
    // to the faster loops and to scaled copies.
    const bool gouraud = v0.color != v1.color || v0.color != v2.color;
    const float invArea = 1.0f / area;

    Sampler sampler;
    if (textured) {
        sampler.texels = tex->premultiplied();
        sampler.width = tex->width();
        sampler.height = tex->height();
        // An empty clamp stands for the whole texture. The rectangle excludes its end and the
        // sampler includes it, hence the - 1: 0 to 32 becomes 0 to 31. The lower limit keeps at
        // least one texel.
        PixelRect c = state.sampleClamp.empty() ? PixelRect{0, 0, tex->width(), tex->height()} : state.sampleClamp;
        sampler.x0 = std::clamp(c.x0, 0, tex->width() - 1);
        sampler.x1 = std::clamp(c.x1 - 1, sampler.x0, tex->width() - 1);
        sampler.y0 = std::clamp(c.y0, 0, tex->height() - 1);
        sampler.y1 = std::clamp(c.y1 - 1, sampler.y0, tex->height() - 1);
    }
    const SpanFn span = PickSpan(textured, state.filter == FilterMode::Bilinear, gouraud, state.stencil);
    CopyPlacement copy;
    // A copy holds plain bilinear samples, so it suits triangles with one tint and that filter.
    // Spans that write the stencil are left to FillSpan. If PlaceCopy refuses, copy.texels stays
    // null and the span function is used.
    if (textured && tex->scaledCopies() && !gouraud && state.filter == FilterMode::Bilinear &&
        (state.stencil == StencilMode::Off || state.stencil == StencilMode::Test))
        PlaceCopy(v0, v1, v2, sampler, tex->version(), copy);

    const Plane pu = MakePlane(v0.u, v1.u, v2.u, v0, v1, v2, invArea);
    const Plane pv = MakePlane(v0.v, v1.v, v2.v, v0, v1, v2, invArea);
    Plane pc[4];
    if (gouraud) {
        pc[0] = MakePlane(v0.color.r, v1.color.r, v2.color.r, v0, v1, v2, invArea);
        pc[1] = MakePlane(v0.color.g, v1.color.g, v2.color.g, v0, v1, v2, invArea);
        pc[2] = MakePlane(v0.color.b, v1.color.b, v2.color.b, v0, v1, v2, invArea);
        pc[3] = MakePlane(v0.color.a, v1.color.a, v2.color.a, v0, v1, v2, invArea);
    }

    // What is set up here holds for the whole triangle; the row loop fills in the rest for each
    // span.
    SpanSetup s{};
    s.ref = state.stencilRef;
    s.colorWrite = state.colorWrite;
    TintFactors(v0.color.r, v0.color.g, v0.color.b, v0.color.a, s.flatTint);
    s.flatColor = PackPremultiplied(v0.color);
    s.du = pu.dx;
    s.dv = pv.dx;
    for (int k = 0; k < 4; ++k) s.dc[k] = pc[k].dx;

    // Edges with their upper end first, so that a shared edge gives both triangles the same x.
    const RenderVertex* ends[3][2] = {{&v0, &v1}, {&v1, &v2}, {&v2, &v0}};
    for (auto& e : ends)
        if (e[0]->y > e[1]->y) std::swap(e[0], e[1]);

    const float lo = float(clip_.x0 - 1), hi = float(clip_.x1 + 1);
    for (int row = rowStart; row < rowEnd; ++row) {
        const float py = row + 0.5f;
        float xl = 1e30f, xr = -1e30f;
        for (const auto& e : ends) {
            const RenderVertex& top = *e[0];
            const RenderVertex& bottom = *e[1];
            // Including the upper end and excluding the lower one counts a corner shared by two
            // edges once. A level edge cannot pass this test, so the division below is not by
            // zero.
            if (py < top.y || py >= bottom.y) continue;
            const float x = top.x + (py - top.y) * (bottom.x - top.x) / (bottom.y - top.y);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (!(xl < xr)) continue;
        // Where the span starts on the triangle, whatever the clip.
        const int start = static_cast<int>(std::ceil(std::clamp(xl, -1e6f, 1e6f) - 0.5f));
        // Keeps the conversions to int in range. The margin of one pixel around the clip leaves
        // the ends inside it unchanged.
        xl = std::clamp(xl, lo, hi);
        xr = std::clamp(xr, lo, hi);
        // Left end included, right end not: an edge at 3.5 starts this span at pixel 3 and ends
        // its neighbour's before pixel 3, so adjoining triangles neither overlap nor leave a gap.
        const int x0 = std::max(clip_.x0, static_cast<int>(std::ceil(xl - 0.5f)));
        const int x1 = std::min(clip_.x1, static_cast<int>(std::ceil(xr - 0.5f)));
        if (x0 >= x1) continue;
        // Measured at the span's start on the triangle, not at x0. If the span starts at pixel 10
        // and the clip at 64, the values are those at 10.5 and skip is 54, so the loop reaches
        // pixel 64 by the same steps as without the clip.
        const float ox = float(start) + 0.5f - v0.x, oy = py - v0.y;
        s.row = &color_[static_cast<std::size_t>(row) * width_];
        s.stencilRow = &stencil_[static_cast<std::size_t>(row) * width_];
        s.x0 = x0;
        s.x1 = x1;
        s.skip = x0 - start;
        s.u = pu.base + pu.dx * ox + pu.dy * oy;
        s.v = pv.base + pv.dx * ox + pv.dy * oy;
        for (int k = 0; k < 4; ++k) s.c[k] = pc[k].base + pc[k].dx * ox + pc[k].dy * oy;
        if (copy.texels) {
            // The row is clamped to the copy for the same reason as the column in CopyPixel.
            const std::uint32_t* texels =
                copy.texels + static_cast<std::size_t>(std::clamp(row - copy.top, 0, copy.height - 1)) * copy.width;
            if (state.stencil == StencilMode::Test)
                FillSpanFromCopy<StencilMode::Test>(s, texels, copy.left, copy.width);
            else
                FillSpanFromCopy<StencilMode::Off>(s, texels, copy.left, copy.width);
            continue;
        }
        span(s, sampler);
    }
}

}  // namespace engine
