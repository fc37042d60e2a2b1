// Written by Z26_DisplaySystem and its three Dmc (in-process only).
#pragma once
// What the display-management computers share inside the display-system
// model: the wiring and family, each DMC's power, validity and display-unit
// formats, the DMC switching of the six display units, the source selections,
// the last display-unit inputs, the ECAM control panel interface and the
// values one formatter hands another. In-process only: its fields matter,
// not its bytes.
#include <cstddef>
#include <cstdint>

#include "ArincBusArea.h"
#include "EcamPanelInputs.h"
#include "SdStatusListBlock.h"

namespace dmc {
// Display units, in the order of their records and bits.
enum Du : int { kPfdL = 0, kPfdR = 1, kNdL = 2, kNdR = 3, kEwd = 4, kSd = 5, kDuCount = 6 };
// Display-unit format codes.
enum Format : std::int32_t {
    kCaptainPfd = 0, kFirstOfficerPfd = 1, kCaptainNd = 2, kFirstOfficerNd = 3, kSdFormat = 4, kEwdFormat = 5,
};
// Wiring codes.
enum Wiring : std::int32_t { kNoWiring = 0, kZ28Wiring = 6, kZ26Wiring = 9, kZ15Wiring = 13 };
inline constexpr int kDmcCount = 3;

constexpr std::uint8_t DuBit(int du) { return static_cast<std::uint8_t>(1u << (du < 0 || du > 5 ? 0 : du)); }
}  // namespace dmc

struct DmcState {
    std::uint8_t powered = 0;
    std::uint8_t valid = 0;        // powered and not failed
    std::int32_t format[dmc::kDuCount] = {};  // PFD L, PFD R, ND L, ND R, EWD, SD
    // Offsets of the EFIS control panel records the DMC reads (captain, first
    // officer); 0 where the DMC reads none.
    std::size_t efisRecord[2] = {};
    ArincSourceRecord outsideAirTemperature = {};  // bus signal 46 of the DMC's ADR
    ArincSourceRecord totalAirTemperature = {};    // bus signal 45, in degrees C
};

struct DuInputs {
    std::uint8_t power = 0;
    std::uint8_t switchedOn = 0;
};

// What the ECAM control panel model passes between the panel and the SD
// formatters of the three DMCs.
struct EcamPanelInterface {
    std::int32_t keyWord = -1;       // the page request passed on, -1 none
    std::int32_t acknowledged = 0;   // the last request the SD formatter took
    std::uint8_t clr = 0;
    std::uint8_t rcl = 0;
    std::uint8_t sts = 0;
    std::uint8_t powered = 0;        // the panel's 28 V
    char typeText[5] = {};           // "Z26" or "Z15"
    // Each DMC's panel record (shown page, lit key, flash key, CLR lamp),
    // written by its SD formatter; the panel model copies one to the panel.
    alignas(4) EcamPanelInputs record[dmc::kDmcCount] = {};  // aligned: the record is packed
    std::int32_t inopSystems = 0;
    std::int32_t inopPages = 0;
    std::int32_t inopSystemsPerPage = 0;
    std::int32_t currentInopPage = 0;
    EcamPanelInputs* output = nullptr;  // the panel's input area in the block
};

struct DisplaySystemData {
    std::int32_t firstValidDmc = 0;
    std::int32_t wiring = dmc::kNoWiring;
    std::uint8_t narrowBody = 0;
    std::uint8_t wideBody = 0;
    std::uint8_t fourEngine = 0;
    DmcState dmc[dmc::kDmcCount];
    std::int32_t duDmc[dmc::kDuCount] = {};  // DMC index 0..2 of each display unit
    float weightUnitFactor = 0.0f;
    std::uint8_t ground = 0;
    std::uint8_t ndOption = 0;               // true-north reference
    std::uint8_t pfdNdTransfer[2] = {};      // captain, first officer
    std::uint8_t ecamNdTransfer[2] = {};     // ECAM picture on the captain's, the first officer's ND unit
    // Source selections.
    std::uint8_t irOn3[2] = {};              // captain, first officer
    std::uint8_t adrOn3[2] = {};
    std::uint8_t eisOn3[2] = {};
    std::uint8_t eisNormal = 0;
    DuInputs du[dmc::kDuCount];
    EcamPanelInterface ecamPanel;
    std::int32_t sdLastPage = 0;
    std::int32_t sdCurrentPage = 0;
    std::int32_t sdCallUpReason = 0;
    std::int32_t fmgcSide[dmc::kDmcCount] = {};
    std::int32_t pfdDmc[2] = {};             // DMC last copied to PFD L and PFD R
    std::int32_t ewdToSd[2] = {};            // fuel on board and its status, from the E/WD formatter
    std::uint8_t sdOnUpper = 0;
    std::uint8_t ewdOnLower = 0;
    // The inoperative-systems list, kept by the first running DMC's SD formatter.
    SdStatusListBlock statusList = {};
};
