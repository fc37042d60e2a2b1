#pragma once
// The narrow-body BLEED page of the system display (code 29): the wide-body
// BLEED page with three outlet triangles, grey bleed boxes, the APU caption
// always shown, green GND while ground air is connected, the narrow-body
// packs and its own cross-bleed, RAM AIR and pack-valve rules, all from the
// narrow-body bleed area that the SD formatter copies into the page data.
#include "DisplayBleed.h"

class Z15_SdBleed : public DisplayBleed {
public:
    // Page-data offsets (from the page data at record +56).
    struct Fields {
        static constexpr std::size_t kEngine1Pressure = 4, kEngine2Pressure = 16;  // f32 Pa
        static constexpr std::size_t kEngine1Hp = 184, kEngine1Bleed = 188;        // i32 states
        static constexpr std::size_t kEngine2Hp = 208, kEngine2Bleed = 212;
        static constexpr std::size_t kEngineStride = kEngine2Hp - kEngine1Hp;
        static constexpr std::size_t kApu = 232, kCrossBleed = 236, kRamAir = 240;
        static constexpr std::size_t kApuShown = 244, kGndConnected = 245, kGndShown = 246;
        static constexpr std::size_t kEngineValid = 249;  // + e
        static constexpr std::size_t kWingAntiIce = 251;  // + e
        static constexpr std::size_t kPack = 256, kPackStride = 16, kPackFlow = 260;
        static constexpr std::size_t kBox = 288, kBoxStride = 12, kBoxPressureNormal = 9;
        static constexpr std::size_t kPackValve = 312;  // i32 + 4 p
        static constexpr std::size_t kOutletPressure = 324;
    };

    Z15_SdBleed();

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    // The RAM AIR valve position of a state; -1 no symbol.
    static int RamAirPosition(int state);

private:
    const unsigned char* Data() const;
    void DrawNarrowApu(const unsigned char* d);
    void DrawNarrowRamAir(int state);
    void DrawNarrowCrossBleed(const unsigned char* d);
    void DrawNarrowOutlets(const unsigned char* d);
    void DrawNarrowPackValves(const unsigned char* d);
};
