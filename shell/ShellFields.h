/*
 * Names byte offsets into the generic block, the raw memory the simulator's parts share, and gives
 * small templates to read and write there. Most offsets are derived from the structs that describe
 * each area, so they follow a change of those structs, and the static_asserts stop the build when
 * certain of them leave their area. The offsets carry no type: the caller picks the one noted
 * beside the constant.
 */
#pragma once
// Generic-block fields that the main dialog reads or writes besides those of
// the class library's map (GenericBlockMap.h, MainIniFields.h, OptionFields.h).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FlightModelOutputArea.h"
#include "FmsNdBlock.h"
#include "FmsOutputArea.h"
#include "FwcOutputFields.h"
#include "GenericBlockMap.h"
#include "GpwsArea.h"
#include "MalfunctionRecord.h"
#include "OptionFields.h"
#include "PedestalPanelAreas.h"
#include "ThrottleBoxOut.h"

namespace ShellField {
using namespace GenericBlock;

// Flight-model and engine fields read by the frame.
// int32
inline constexpr std::size_t kEqmStateWord =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.stateWord);
inline constexpr std::size_t kLeverPosition1 = LeverArea::kOffset + offsetof(LeverArea, rawInput);  // double, percent
inline constexpr std::size_t kLeverPosition2 = lever_fields::kRawInput2;
inline constexpr std::size_t kLeverDetent1 = lever_fields::kDetent;  // int32
// A plain number, unlike its neighbours, so it does not follow when the lever area is laid out
// anew.
inline constexpr std::size_t kLeverDetent2 = 47940;
inline constexpr std::size_t kEcamAuralCode = fwc_fields::kEcamAuralCode;  // int32
inline constexpr std::size_t kGpwsSoundCode = GpwsArea::kOffset + offsetof(GpwsArea, soundCode);  // int32

// Fields of the instructor commands.
// double, m
inline constexpr std::size_t kPublishedAltitude =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.altitude);
inline constexpr std::size_t kV2 = FmsOutputArea::kOffset + offsetof(FmsOutputArea, v2);  // double
// double, engine 1 (engine 2 at + 8)
inline constexpr std::size_t kThrustLeverDemand1 = thrust_lever_fields::kLeverValue;
// LeverValue counts from zero, so index 1 is the second engine.
inline constexpr std::size_t kThrustLeverDemand2 = thrust_lever_fields::LeverValue(1);
// This is the directToUpdate byte of FmsNdBlock under a second name: a write through either name
// is seen through the other.
inline constexpr std::size_t kRepositionByte = FmsNdBlock::kOffset + offsetof(FmsNdBlock, directToUpdate);  // byte
inline constexpr std::size_t kParkBrake = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);  // byte

// Cockpit and option bytes.
inline constexpr std::size_t kJoystickRead = thrust_lever_fields::kExternalMode;  // byte
// These two are fixed numbers as well, for adjacent single bytes; no assertion below covers them.
inline constexpr std::size_t kSingleJoystickAxes1 = 99007; // byte
inline constexpr std::size_t kSingleJoystickAxes2 = 99008; // byte
inline constexpr std::size_t kMousePictureOption = OptionFieldArea::kOffset + offsetof(OptionFieldArea, mousePicture);
inline constexpr std::size_t kDebugLogging = OptionFieldArea::kOffset + offsetof(OptionFieldArea, debugLogging);
inline constexpr std::size_t kCallOutFlags = OptionFieldArea::kOffset + offsetof(OptionFieldArea, callOut);  // 11 bytes
inline constexpr std::size_t kEgpwsFitted = OptionFieldArea::kOffset + offsetof(OptionFieldArea, egpwsFitted);  // byte
inline constexpr std::size_t kAutoSave = OptionFieldArea::kOffset + offsetof(OptionFieldArea, autoSave);  // byte

// Malfunction area.
inline constexpr std::size_t kMalfunctionUpIndex = MalfunctionRecords::kUpIndex;      // int32, 0 to 110
inline constexpr std::size_t kMalfunctionDownIndex = MalfunctionRecords::kDownIndex;  // int32, 109 to 0
inline constexpr std::size_t kRandomWindow = MalfunctionRecords::kRandomWindow;       // double, s

static_assert(kKeyFlag1 >= kShortCutCodesAreaEnd - 8 && kKeyFlag3 < kShortCutCodesAreaEnd);
static_assert(kEqmStateWord >= kFlightModelOutputArea && kEqmStateWord < kFlightModelOutputAreaEnd);
static_assert(kJoystickRead >= kCockpitArea && kJoystickRead < kCockpitAreaEnd);
// One field tests the lower bound and another the upper; the option fields in between are not
// tested themselves.
static_assert(kDebugLogging >= kOptionsArea && kAutoSave < kOptionsAreaEnd);
// The 8 is the size of the double, so its last byte is checked too and not just its start.
static_assert(kMalfunctionUpIndex >= kMalfunctionArea && kRandomWindow + 8 <= kMalfunctionArea + 24);

// Plain accessors: every field goes through memcpy.
template <class T>
inline T Get(const void* block, std::size_t offset) {
    T value;
    // Copying bytes works at any offset, also where a double would be misaligned for a direct
    // read. T must be trivially copyable and match the field; neither the block pointer nor the
    // offset is checked.
    std::memcpy(&value, static_cast<const unsigned char*>(block) + offset, sizeof(T));
    return value;
}
// The number of bytes written follows from the type of the value: Put(block, offset, 1) writes a
// four-byte int, so a double field needs 1.0 and a byte field SetByte.
template <class T>
inline void Put(void* block, std::size_t offset, T value) {
    std::memcpy(static_cast<unsigned char*>(block) + offset, &value, sizeof(T));
}
// A single byte has no alignment to respect, so plain indexing will do here.
inline std::uint8_t Byte(const void* block, std::size_t offset) {
    return static_cast<const std::uint8_t*>(block)[offset];
}
inline void SetByte(void* block, std::size_t offset, std::uint8_t value) {
    static_cast<std::uint8_t*>(block)[offset] = value;
}

}  // namespace ShellField
