#pragma once
// An engine-driven hydraulic pump: it only decides whether it pressurises;
// its circuit turns that into pressure.
class EngPump {
public:
    static constexpr double kMinimumN2 = 40.0;  // per cent, exclusive

    // Switched on, not failed and the engine's N2 above 40 %.
    static bool IsPressurising(bool on, bool failed, double n2) { return on && !failed && n2 > kMinimumN2; }
};
