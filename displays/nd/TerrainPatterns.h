#pragma once
// The ten dot-pattern pictures of the terrain picture (ids 197 to 206),
// drawn once per process from a fixed seed: solid red, black and amber, two
// woven textures (sea blue and the purple of cells without data) and five
// random dot fields on black whose cover grows with the terrain band.
namespace draw {
class Picture;
}

class TerrainPatterns {
public:
    static constexpr int kFirstId = 197;
    static constexpr int kCount = 10;

    // The pattern of that id, or null for another id.
    static const draw::Picture* Get(int id);
    // The share of the pattern's pixels in its main colour, 0..1.
    static double Cover(int id);
};
