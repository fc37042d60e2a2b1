#pragma once
// The main program's side of the "KtCockpitShm" block that an external
// cockpit interface shares: it opens the block and turns the joystick's
// throttle panel add-on, while it is fitted, into requests for the gear,
// autobrake, parking brake, speed brake and flap panels. CockpitFieldCopy
// copies the groups.
#include <cstdint>
#include <memory>
#include "JoystickConfigRecord.h"

class CockpitShm;

class CockpitShmLink {
public:
    static constexpr std::size_t kFrameCounter = 88;  // u32
    static constexpr std::size_t kRequestArea1 = 96;
    static constexpr std::size_t kRequestArea2 = 496;
    static constexpr std::size_t kRequestArea3 = 720;
    static constexpr std::size_t kLampArea1 = 1040;
    static constexpr std::size_t kLampArea2 = 1448;
    static constexpr std::size_t kLampArea3 = 1768;
    // The Thrustmaster panel fields of the joystick configuration record.
    static constexpr std::size_t kJoystickRecord = JoystickConfigRecord::kOffset;
    static constexpr std::size_t kPanelOption = kJoystickRecord + 68;
    static constexpr std::size_t kGearButton = kJoystickRecord + 81;
    static constexpr std::size_t kParkBrakeButton = kJoystickRecord + 83;
    static constexpr std::size_t kSpoilerButtons = kJoystickRecord + 85;  // RET, QTR, HLF, 34, FULL every second byte
    static constexpr std::size_t kAutobrake2Button = kJoystickRecord + 99;
    static constexpr std::size_t kAutobrake3Button = kJoystickRecord + 101;
    static constexpr std::size_t kLowButton = kJoystickRecord + 103;
    static constexpr std::size_t kHighButton = kJoystickRecord + 105;
    static constexpr std::size_t kBtvButton = kJoystickRecord + 107;
    static constexpr std::size_t kFlapAxis = kJoystickRecord + 112;  // i32

    CockpitShmLink();
    virtual ~CockpitShmLink();
    CockpitShmLink(const CockpitShmLink&) = delete;
    CockpitShmLink& operator=(const CockpitShmLink&) = delete;

    virtual void Update() {}
    virtual void Bind() {}

    // Opens (or creates) the block; a block of another version leaves the link unconnected.
    void Open(void* block);
    void Close();
    bool IsConnected() const { return base_ && block_; }
    void MapJoystickPanel();
    std::uint8_t* GetBase() const { return base_; }
    // The last autobrake selection of the joystick panel, 0 before the first.
    int GetAutobrakeSelection() const { return autobrake_; }

protected:
    std::unique_ptr<CockpitShm> shm_;
    std::uint8_t* base_ = nullptr;
    std::uint8_t* block_ = nullptr;
    int autobrake_ = 0;
    bool panelTaken_ = false;  // the throttle panel's groups were written in the last step
};
