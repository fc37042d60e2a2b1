#pragma once
// The FCU logic proper: reads the FCU panel record (knobs, windows and
// push-buttons), decides between managed and selected speed and altitude,
// turns the selections into the targets that the autopilots and the
// autothrust read from the generic block, and fills the 128-byte FCU record
// that the FCU panel draws: window values, managed dots, lamps and the
// synchronisation values. Stepped by `Fcu` while an FCU side is powered.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "CAtmosphere.h"
#include "EfisControlPanelArea.h"
#include "FcuPanelInputs.h"
#include "FcuPanelOutputs.h"
#include "KT_Remember.h"

class InitMessage;

// Offsets inside the 128-byte FCU record.
namespace fcu_record {
inline constexpr std::size_t kSize = 128;
inline constexpr std::size_t kPowerBytes = 0;     // five bytes
inline constexpr std::size_t kSyncBlock = 8;      // 40 bytes
inline constexpr std::size_t kSyncSize = 40;
inline constexpr std::size_t kLocLamp = 51;
inline constexpr std::size_t kApprLamp = 52;
inline constexpr std::size_t kExpedLamp = 53;
inline constexpr std::size_t kSpeedDot = 55;
inline constexpr std::size_t kNavActive = 56;
inline constexpr std::size_t kVerticalDot = 57;
inline constexpr std::size_t kVsDashed = 58;
inline constexpr std::size_t kSpare59 = 59;
inline constexpr std::size_t kAltitude = 60;        // f32, m
inline constexpr std::size_t kSpeedWindow = 64;     // i32, kt or Mach x 1000
inline constexpr std::size_t kCurrentSpeed = 68;    // i32, kt or Mach x 1000
inline constexpr std::size_t kPreselection = 72;    // u32
inline constexpr std::size_t kLampTest = 76;
inline constexpr std::size_t kLogicOff = 77;
inline constexpr std::size_t kManagedSpeed = 79;
inline constexpr std::size_t kFmNavValid = 80;
inline constexpr std::size_t kAp1Lamp = 81;
inline constexpr std::size_t kAp2Lamp = 82;
inline constexpr std::size_t kAthrLamp = 83;
inline constexpr std::size_t kAp1Engaged = 84;
inline constexpr std::size_t kAp2Engaged = 85;
inline constexpr std::size_t kAthrOn = 86;
inline constexpr std::size_t kChangeToSpeed = 87;
inline constexpr std::size_t kChangeToMach = 88;
inline constexpr std::size_t kSyncValid = 100;
inline constexpr std::size_t kVsSync = 104;   // i32, ft/min
inline constexpr std::size_t kFpaSync = 108;  // i32, tenths of a degree
}  // namespace fcu_record

class KTP0001_02_AfcsFgpInterface {
public:
    explicit KTP0001_02_AfcsFgpInterface(void* block);
    virtual ~KTP0001_02_AfcsFgpInterface();
    KTP0001_02_AfcsFgpInterface(const KTP0001_02_AfcsFgpInterface&) = delete;
    KTP0001_02_AfcsFgpInterface& operator=(const KTP0001_02_AfcsFgpInterface&) = delete;

    static void RegisterRevisions();
    // Fits 7..9 bind the wide-body areas, 10..13 the narrow-body ones; other
    // fits change nothing.
    void SetAircraftFit(int fit);
    int GetAircraftFit() const { return fit_; }
    // One step with the stored time step.
    void Iterate();
    void PowerOff();
    // Record +8..+47 from the autopilot synchronisation block, then the whole
    // record to the destination.
    void PublishRecord(void* destination);

    bool IsSpeedManaged() const { return managedSpeed_ != 0; }
    bool IsAltitudeManaged() const { return managedAltitude_ != 0; }
    int GetAltitudeSource() const { return altitudeSource_; }
    int GetAltitudeCase() const { return altitudeCase_; }
    const unsigned char* Record() const { return record_; }

protected:
    std::size_t EfisLampRecord(int side) const { return efisLamps_[side < 1 ? 0 : 1]; }
    std::size_t EfisInputRecord(int side) const { return efisInputs_[side < 1 ? 0 : 1]; }
    std::size_t FcuRecordArea() const { return recordArea_; }

    void* interfaceBlock_;
    double dt_ = 0.0;
    int fit_ = 0;

private:
    bool Byte(std::size_t offset) const;
    template <class T>
    void Put(std::size_t offset, T value) {
        std::memcpy(record_ + offset, &value, sizeof value);
    }
    // Speed (KTP0001_02_AfcsFgpInterfaceSpeed.cpp).
    void UpdateSpeed();
    void SelectedTarget(int windowValue);
    double CasOfMach(double mach);
    bool SpeedTargetValid() const;
    void UpdateChangeover();
    // Altitude (KTP0001_02_AfcsFgpInterfaceAltitude.cpp).
    void UpdateAltitudeTarget(int pitchMode);
    int SelectAltitudeCase() const;
    void UpdateWindows();
    void UpdateLamps(int pitchMode);
    void UpdateEngagementPulse();
    void UpdateSynchronisation();

    std::uint8_t wideBody_ = 1;
    std::uint8_t managedSpeed_ = 0;
    std::uint8_t managedAltitude_ = 0;
    int altitudeSource_ = 0;
    std::uint8_t onGround_ = 0;
    double mmo_ = 0.86;
    double vmo_ = 169.76705901720305;
    std::size_t efisLamps_[2] = {efis_panel_inputs::kOffset, efis_panel_inputs::kOffset + efis_panel_inputs::kStride};
    std::size_t efisInputs_[2] = {EfisControlPanelArea::kOffset,
                                  EfisControlPanelArea::kOffset + sizeof(EfisControlPanelRecord)};
    std::size_t recordArea_ = FcuPanelInputs::kOffset;
    std::size_t panel_ = FcuPanelOutputs::kOffset;
    unsigned char record_[fcu_record::kSize] = {};
    double machTarget_ = 0.0;
    double speedTarget_ = 0.0;  // kt CAS
    std::uint8_t machFlag_ = 0;
    double altitude_ = 0.0;     // m
    std::unique_ptr<InitMessage> initMessage_;
    CAtmosphere atmosphere_{0};
    KT_Remember preselection_;
    KT_Remember v2Entered_;
    KT_Remember changeover_;
    KT_Remember metricButton_;
    int altitudeCase_ = 0;
    double fcuAltitude_ = 0.0;  // m
    double fmsAltitudeA_ = 0.0;
    double fmsAltitudeB_ = 0.0;
    std::uint8_t lastEngaged_ = 0;
    int pulseCounter_ = 0;
    std::uint8_t lastManagedVertical_ = 0;
    std::uint8_t toMach_ = 0;
    std::uint8_t toSpeed_ = 0;
    std::uint8_t near27_ = 0;
    std::uint8_t near305_ = 0;
    double changeoverTimer_ = 0.0;
    int preselectionCounter_ = 0;
    double vsWindowTimer_ = 0.0;
};
