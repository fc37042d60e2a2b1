#pragma once
// What the Ground Services dialog does, without its window: ground power and
// ground air, the external power units, the doors, the push-back request, the
// environment read-outs and the three condition lamps. Every action takes
// effect at once; nothing is left for the opener to apply.
#include <string>

class Doors;
class SimManager;
class Z26_Elex;

class GroundServicesEditor {
public:
    enum Control : int {
        kEnvironment = 1004, kGroundPowerLamp = 1013, kAltitudeText = 1012, kMagVar = 1014,
        kWindDirection = 1015, kWindSpeed = 1016, kOnGroundLamp = 1017, kParkBrakeLamp = 1018,
        kSteeringLamp = 1019, kGroundAirLamp = 1020, kCloseDoors = 1023, kGroundPower = 1024, kPushRight = 1025,
        kPushLeft = 1026, kGroundAir = 1027, kGroundPowerText = 1044, kGroundAirText = 1045, kOat = 1063,
        kQnh = 1070, kDistanceSlider = 1099, kDistanceText = 1100, kExtA = 1119, kExtB = 1120,
    };
    enum Lamp { kGrey, kGreen, kRed };

    struct Links {
        void* Block = nullptr;
        SimManager* Sim = nullptr;
        Z26_Elex* Electrical = nullptr;
        Doors* AircraftDoors = nullptr;
        const char* EnvironmentText = nullptr;
    };

    explicit GroundServicesEditor(const Links& links) : links_(links) {}

    // Reads the block and sets every control; resets the push-back distance to 50 m.
    void Open();

    const std::string& Text(int id) const;
    Lamp LampOf(int id) const;
    bool Enabled(int id) const;
    bool Checked(int id) const;  // "Ext A", "Ext B"
    int SliderPosition() const { return sliderPosition_; }

    void PressGroundPower();
    void PressGroundAir();
    void CloseAllDoors();
    void PushNoseRight() { Push(1); }
    void PushNoseLeft() { Push(0); }
    // The vertical slider released at position 0 (top, 100 m) to 100 (bottom, 0 m).
    void DistanceReleased(int position);
    void ToggleExtA();
    void ToggleExtB();

private:
    static constexpr int kFirstId = 1004;
    static constexpr int kIdCount = kExtB - kFirstId + 1;

    std::string& Slot(int id);
    void ShowGroundPower();
    void SetGroundAir(bool attached);
    void Push(int noseRight);

    Links links_;
    bool groundPowerBlocked_ = false;  // ground power may not be handled in this opening
    bool onGround_ = false;
    bool pushEnabled_ = false;
    int sliderPosition_ = 50;
    Lamp lamps_[kIdCount] = {};
    std::string texts_[kIdCount];
};
