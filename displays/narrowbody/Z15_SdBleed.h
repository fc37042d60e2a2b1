#pragma once
// The narrow-body BLEED page of the system display (code 29): the wide-body
// BLEED page with three outlet triangles, grey bleed boxes, the APU caption
// always shown, green GND while ground air is connected, the narrow-body
// packs and its own cross-bleed, RAM AIR and pack-valve rules, all from the
// narrow-body bleed area that the SD formatter copies into the page data.
#include "DisplayBleed.h"
#include "SdBleedFields.h"
#include "SdPageData.h"

class Z15_SdBleed : public DisplayBleed {
public:
    // Page-data offsets (from the page data at record +56).
    struct Fields {
        // f32 Pa
        static constexpr std::size_t kEngine1Pressure = sdpage::InPageArea(sdpage::bleed::narrow::kEngine1Pressure);
        static constexpr std::size_t kEngine2Pressure = sdpage::InPageArea(sdpage::bleed::narrow::kEngine2Pressure);
        // i32 states
        static constexpr std::size_t kEngine1Hp = sdpage::InPageArea(sdpage::bleed::narrow::kEngine1Hp);
        static constexpr std::size_t kEngine1Bleed = sdpage::InPageArea(sdpage::bleed::narrow::kEngine1Bleed);
        static constexpr std::size_t kEngine2Hp = sdpage::InPageArea(sdpage::bleed::narrow::kEngine2Hp);
        static constexpr std::size_t kEngine2Bleed = sdpage::InPageArea(sdpage::bleed::narrow::kEngine2Bleed);
        static constexpr std::size_t kEngineStride = kEngine2Hp - kEngine1Hp;
        static constexpr std::size_t kApu = sdpage::InPageArea(sdpage::bleed::narrow::kApu);
        static constexpr std::size_t kCrossBleed = sdpage::InPageArea(sdpage::bleed::narrow::kCrossBleed);
        static constexpr std::size_t kRamAir = sdpage::InPageArea(sdpage::bleed::narrow::kRamAir);
        static constexpr std::size_t kApuShown = sdpage::InPageArea(sdpage::bleed::narrow::kApuShown);
        static constexpr std::size_t kGndConnected = sdpage::InPageArea(sdpage::bleed::narrow::kGndConnected);
        static constexpr std::size_t kGndShown = sdpage::InPageArea(sdpage::bleed::narrow::kGndShown);
        static constexpr std::size_t kEngineValid = sdpage::InPageArea(sdpage::bleed::narrow::kEngineValid);  // + e
        static constexpr std::size_t kWingAntiIce = sdpage::InPageArea(sdpage::bleed::narrow::kWingAntiIce);  // + e
        static constexpr std::size_t kPack = sdpage::InPageArea(sdpage::bleed::narrow::kPack);
        static constexpr std::size_t kPackStride = sdpage::bleed::narrow::kPackStride;
        static constexpr std::size_t kPackFlow = sdpage::InPageArea(sdpage::bleed::narrow::kPackFlow);
        static constexpr std::size_t kBox = sdpage::InPageArea(sdpage::bleed::narrow::kBox);
        static constexpr std::size_t kBoxStride = sdpage::bleed::narrow::kBoxStride;
        static constexpr std::size_t kBoxPressureNormal =
            sdpage::bleed::narrow::kPressureNormal - sdpage::bleed::narrow::kBox;
        // i32 + 4 p
        static constexpr std::size_t kPackValve = sdpage::InPageArea(sdpage::bleed::narrow::kPackValve);
        static constexpr std::size_t kOutletPressure = sdpage::InPageArea(sdpage::bleed::narrow::kOutletPressure);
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
