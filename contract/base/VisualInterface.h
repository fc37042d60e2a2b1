#pragma once
// Writer of the main program's side of the "VisualInterface" block: the
// aircraft position and attitude, times, nearest airport and view code.
#include <cstdint>

class VisualInterface {
public:
    // View types 7 to 9 give an eye height of 30.0, 10 to 13 of 20.0, others 0.
    // Null blocks make every operation do nothing.
    VisualInterface(void* genericBlock, void* visualBlock, int viewType);

    // Once per model step, with the joystick's point-of-view hat angle in degrees.
    void Update(std::int32_t hatAngle);
    // Run status 0xFFFFFF: the main program is closing.
    void SetStopped();

    // View code for a hat angle: eight directions, 8 when the hat is centred.
    static std::int32_t ViewCode(std::int32_t hatAngle);
    double EyeHeightOffset() const { return eyeHeightOffset_; }

private:
    void* generic_;
    void* visual_;
    double eyeHeightOffset_;
};
