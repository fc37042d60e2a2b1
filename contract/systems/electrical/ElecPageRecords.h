// Written by Z26_Elex (with Z26_Apu and Z26_IceProt for their lines).
#pragma once
// The data records of the SD ELEC AC (56968..57319) and ELEC DC
// (57320..57527) pages that the electrical model writes every fourth step.
// Colours are ASCII letters: 'G' green, 'A' amber, 'W' white.
#include <cstddef>
#include <cstdint>

#include "AnnunciatorSupplyArea.h"
#include "GenericBlockMap.h"

struct ElecValueCell {
    float value;
    char colour;
    std::uint8_t flag1;
    std::uint8_t flag2;
    std::uint8_t valid;  // always 1
};

// One AC source: voltage, load %, temperature and frequency cells and the
// source's state bytes.
struct ElecGeneratorCell {
    ElecValueCell voltage;      // +0
    ElecValueCell load;         // +8
    ElecValueCell temperature;  // +16, flag 1: within 147..185
    ElecValueCell frequency;    // +24
    char labelColour;           // +32
    std::uint8_t loaded;        // +33
    std::uint8_t switchedOff;   // +34
    std::uint8_t normal;        // +35: all value colours green
    std::uint8_t contactor;     // +36
    std::uint8_t healthy;       // +37 (the APU generator: faulted)
    std::uint8_t spare38[2];
};

struct ElecIdgCell {
    ElecValueCell temperature;  // +0, flag 1: within 147..185 and connected
    std::uint32_t spare8;
    std::uint8_t generatorAvailable;   // +12
    std::uint8_t present;              // +13, 1
    std::uint8_t lowOilPressure;       // +14
    std::uint8_t overTemperature;      // +15
    std::uint8_t disconnectRequested;  // +16
    std::uint8_t spare17[3];
};

// A battery, or with the same layout a transformer-rectifier.
struct ElecBatteryCell {
    float voltage;
    char voltageColour;
    std::uint8_t spare5[3];
    float current;  // absolute value, A
    char currentColour;
    std::uint8_t spare13[3];
    char labelColour;          // +16
    std::uint8_t discharging;  // +17
    std::uint8_t switchedOff;  // +18
    std::uint8_t normal;       // +19: both colours green
};

struct ElecPageLabel {
    char text[10];
    char colour[2];
};

struct ElecAcPageRecord {
    static constexpr std::size_t kOffset = 56968;

    std::uint8_t valid;  // 1
    std::uint8_t spare1[3];
    std::uint32_t synopticBits;  // 56972
    ElecIdgCell idg[2];          // 56976, 56996
    std::uint8_t ac1Powered, ac2Powered, acEssPowered, acEssShedPowered;  // 57016..57019
    std::uint8_t galleyBits;     // 57020: 1 commercial off, 2 main galley shed, 4 part galley shed
    std::uint8_t spare21;
    std::uint8_t inAir;          // 57022
    std::uint8_t staticInverterOn;
    std::uint8_t acEssShedShed;
    std::uint8_t landRecovery;
    std::uint8_t emerGenOnLine;
    std::uint8_t apuAboveNinety;  // 57027
    std::uint8_t apuGlcClosed;
    std::uint8_t apuGenAvailable;
    std::uint8_t extAPowering;    // 57030: AC 1 or AC 2 from external A
    std::uint8_t extBPowering;
    std::uint8_t extAAvailable;   // 57032
    std::uint8_t extBAvailable;
    std::uint8_t acEssFromAc1;    // 57034
    std::uint8_t acEssFromAc2;
    std::uint8_t ac1Source;       // 57036, low byte of the source id
    std::uint8_t ac2Source;
    std::uint8_t spare70[2];
    // Engine 1, engine 2, APU, emergency generator, external A, external B,
    // static inverter (57040 onward).
    ElecGeneratorCell generator[7];
};

struct ElecDcPageRecord {
    static constexpr std::size_t kOffset = 57320;

    std::uint8_t valid;  // 1
    std::uint8_t dcEssShedShed;
    std::uint8_t landRecovery;
    std::uint8_t inAir;
    std::uint32_t synopticBits;  // 57324
    std::uint8_t dc1Powered, dc2Powered, dcEssPowered, dcEssShedPowered, batBusPowered;  // 57328..57332
    std::uint8_t dc2PoweredCopy;     // 57333
    std::uint8_t apuBatteryBusPowered;  // 57334
    std::uint8_t spare15;
    ElecBatteryCell tr[4];       // TR 1, TR 2, TR ESS, TR APU (57336)
    ElecBatteryCell battery[3];  // battery 1, battery 2, APU battery (57416)
    ElecPageLabel label[4];      // AC 1, AC 2, TR ESS input, AC 2 (57476)
    std::uint8_t valid2;         // 57524, 1
    std::uint8_t extPowerEnginesStopped;  // 57525: external power available, not both engines running
    std::uint8_t extPowerEnginesRunning;  // 57526
    std::uint8_t emerGenOnLine;           // 57527
};

namespace elec_page_layout {
constexpr std::size_t Ac(std::size_t member) { return ElecAcPageRecord::kOffset + member; }
constexpr std::size_t Dc(std::size_t member) { return ElecDcPageRecord::kOffset + member; }
static_assert(sizeof(ElecValueCell) == 8 && sizeof(ElecGeneratorCell) == 40);
static_assert(offsetof(ElecGeneratorCell, labelColour) == 32 && offsetof(ElecGeneratorCell, healthy) == 37);
static_assert(sizeof(ElecIdgCell) == 20 && offsetof(ElecIdgCell, generatorAvailable) == 12 &&
              offsetof(ElecIdgCell, disconnectRequested) == 16);
static_assert(sizeof(ElecBatteryCell) == 20 && offsetof(ElecBatteryCell, current) == 8 &&
              offsetof(ElecBatteryCell, labelColour) == 16 && offsetof(ElecBatteryCell, normal) == 19);
static_assert(sizeof(ElecPageLabel) == 12);
static_assert(Ac(offsetof(ElecAcPageRecord, synopticBits)) == 56972);
static_assert(Ac(offsetof(ElecAcPageRecord, idg) + sizeof(ElecIdgCell)) == 56996);
static_assert(Ac(offsetof(ElecAcPageRecord, ac1Powered)) == 57016);
static_assert(Ac(offsetof(ElecAcPageRecord, galleyBits)) == 57020);
static_assert(Ac(offsetof(ElecAcPageRecord, inAir)) == 57022);
static_assert(Ac(offsetof(ElecAcPageRecord, apuAboveNinety)) == 57027);
static_assert(Ac(offsetof(ElecAcPageRecord, ac2Source)) == 57037);
static_assert(Ac(offsetof(ElecAcPageRecord, generator)) == 57040);
static_assert(Ac(offsetof(ElecAcPageRecord, generator) + 6 * sizeof(ElecGeneratorCell)) == 57280);
static_assert(Ac(sizeof(ElecAcPageRecord)) == ElecDcPageRecord::kOffset);
static_assert(Dc(offsetof(ElecDcPageRecord, synopticBits)) == 57324);
static_assert(Dc(offsetof(ElecDcPageRecord, dc1Powered)) == 57328);
static_assert(Dc(offsetof(ElecDcPageRecord, apuBatteryBusPowered)) == 57334);
static_assert(Dc(offsetof(ElecDcPageRecord, tr)) == 57336);
static_assert(Dc(offsetof(ElecDcPageRecord, battery)) == 57416);
static_assert(Dc(offsetof(ElecDcPageRecord, label)) == 57476);
static_assert(Dc(offsetof(ElecDcPageRecord, label) + 3 * sizeof(ElecPageLabel)) == 57512);
static_assert(Dc(offsetof(ElecDcPageRecord, valid2)) == 57524);
static_assert(Dc(sizeof(ElecDcPageRecord)) == annunciator_supply::kLightTransformerBanks);
}  // namespace elec_page_layout
