/*
 * Builds the terrain fill pictures from a table of size, kind, colour and cover, and hands them
 * out by id. The first Get with a known id creates the whole set in a function-local static, and
 * later calls return the same pictures. The store keeps ownership, so callers must not delete what
 * they receive.
 */
#include "TerrainPatterns.h"

#include <cstdint>
#include <memory>

#include "Picture.h"

namespace {
enum class Kind { Solid, Woven, Dots };

// The table is indexed by id minus kFirstId, so the order of its rows is part of the contract.
// Only the dot kind reads the cover.
struct PatternSpec {
    int width, height;
    Kind kind;
    std::uint8_t r, g, b;
    double cover;  // dot fields
};

// By id, from 197.
constexpr PatternSpec kSpecs[TerrainPatterns::kCount] = {
    {156, 129, Kind::Solid, 180, 16, 30, 1.0},   // 197 warning area
    {283, 280, Kind::Solid, 0, 0, 0, 1.0},       // 198 black
    {156, 129, Kind::Woven, 4, 38, 79, 1.0},     // 199 sea
    {281, 259, Kind::Dots, 0, 128, 0, 0.21},     // 200 low-density green
    {283, 280, Kind::Dots, 0, 223, 0, 0.30},     // 201 high-density green
    {156, 129, Kind::Woven, 49, 19, 61, 1.0},    // 202 no data
    {283, 280, Kind::Dots, 119, 15, 26, 0.64},   // 203 high red
    {156, 129, Kind::Solid, 220, 176, 89, 1.0},  // 204 caution area
    {283, 280, Kind::Dots, 169, 135, 69, 0.53},  // 205 high-density amber
    {283, 280, Kind::Dots, 128, 103, 42, 0.35},  // 206 low-density amber
};

std::uint8_t Shade(int v, int delta) {
    // Limits the sum to a byte, since a plain cast would wrap: 4 with -12 gives 0, not 248.
    const int s = v + delta;
    return static_cast<std::uint8_t>(s < 0 ? 0 : (s > 255 ? 255 : s));
}

std::unique_ptr<draw::Picture> Make(const PatternSpec& s, std::uint32_t seed) {
    auto p = std::make_unique<draw::Picture>(s.width, s.height);
    const draw::Colour main = draw::Rgb(s.r, s.g, s.b);
    // A fixed linear congruential sequence: the same dots in every run.
    std::uint32_t state = seed;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Drops the low eight bits, leaving a number from 0 to 16777215.
        return state >> 8;
    };
    // The cover scaled to the same 24-bit range: 0.21 gives 3523215, so about 21 in 100 numbers
    // fall below it and become dots.
    const std::uint32_t threshold = static_cast<std::uint32_t>(s.cover * 16777216.0);
    p->BeginAccess();
    for (int y = 0; y < s.height; ++y) {
        std::uint32_t* row = p->Row(y);
        for (int x = 0; x < s.width; ++x) {
            draw::Colour c = main;
            if (s.kind == Kind::Woven) {
                // Threads of four pixels, over and under in turn.
                const bool over = ((x / 4) + (y / 4)) % 2 == 0;
                // An "over" cell is lightened by 10 with its first row darkened by 12; an "under"
                // cell keeps the main colour with its first column darkened. Pixel (0,0) of the
                // sea pattern thus turns 4, 38, 79 into 0, 26, 67.
                const int d = over ? ((y % 4 == 0) ? -12 : 10) : ((x % 4 == 0) ? -12 : 0);
                c = draw::Rgb(Shade(s.r, d), Shade(s.g, d), Shade(s.b, d));
            } else if (s.kind == Kind::Dots) {
                c = next() < threshold ? main : 0;
            }
            row[x] = draw::Picture::ToPixel(c);
        }
    }
    p->EndAccess(0, 0, s.width, s.height);
    return p;
}

struct Store {
    std::unique_ptr<draw::Picture> pictures[TerrainPatterns::kCount];
    Store() {
        // Each picture gets a seed of its own, so that dot fields of equal size do not repeat the
        // same sequence.
        for (int i = 0; i < TerrainPatterns::kCount; ++i) pictures[i] = Make(kSpecs[i], 0x5EED0000u + static_cast<std::uint32_t>(i));
    }
};
}  // namespace

const draw::Picture* TerrainPatterns::Get(int id) {
    if (id < kFirstId || id >= kFirstId + kCount) return nullptr;
    static const Store store;
    return store.pictures[id - kFirstId].get();
}

double TerrainPatterns::Cover(int id) {
    const draw::Picture* p = Get(id);
    if (!p) return 0.0;
    const PatternSpec& s = kSpecs[id - kFirstId];
    const draw::Colour main = draw::Rgb(s.r, s.g, s.b);
    // Counts the pixels as drawn and does not return the table's cover. A woven pattern gives
    // about 0.375, as just three quarters of its "under" cells keep the main colour.
    long n = 0;
    for (int y = 0; y < p->Height(); ++y)
        for (int x = 0; x < p->Width(); ++x) n += p->GetPixel(x, y) == main;
    return static_cast<double>(n) / (static_cast<double>(p->Width()) * p->Height());
}
