#pragma once
// Characteristic speeds built on the 1-g stall speed: the lowest selectable
// speed (VLS) and fixed multiples of the stall speed, from weight, high-lift
// configuration, angle of attack, Mach and spoilers. The computation is split
// into virtual steps that a derived model may replace.
//
// Speeds m/s, angles deg, weight kg, altitude m.
#include <memory>
#include <cstdint>

class Table;
class Z26_PerformanceTables;
class Z26_PerformanceTablesRev14;

struct CharSpdInputs {
    double alpha;          // deg
    double alphaRate;      // deg/s
    double weight;         // kg
    double flapAngle;      // deg
    double slatAngle;      // deg
    double altitude;       // m
    double mach;
    double leftSpoiler;
    double rightSpoiler;
};
static_assert(sizeof(CharSpdInputs) == 72);

struct CharSpdOutputs {
    double vls;
    double v123;      // 1.23 Vstall
    double v110;      // 1.1 Vstall
    double vStall;
    double v094;      // 0.94 Vstall
    double reserved;  // never written
};
static_assert(sizeof(CharSpdOutputs) == 48);

class CharSpd {
public:
    CharSpd();
    virtual ~CharSpd();
    CharSpd(const CharSpd&) = delete;
    CharSpd& operator=(const CharSpd&) = delete;

    static void RegisterRevisions();

    // Runs the steps in the order alpha increment, flags, configuration,
    // stall speed, 1.1 Vstall, VLS. Inputs that are not finite count as 0.
    void ComputeSpeeds(const CharSpdInputs& in, CharSpdOutputs& out);

    double GetVs1g(double configuration, double weight, double altitude);
    double GetVs1gNoAltitude(double configuration, double weight) { return GetVs1g(configuration, weight, 0.0); }
    double GetVs1gWide(double configuration, double weight);
    double GetVs1gNarrow(double configuration, double weight, double altitude);

    void SetWideBody() { wideBody_ = 1; }
    void ClearWideBody() { wideBody_ = 0; }

    const CharSpdOutputs& GetOutputs() const { return outputs_; }
    double GetConfiguration() const { return configuration_; }
    double GetMachIncrement() const { return machIncrement_; }
    double GetSpeedBrakeIncrement() const { return speedBrakeIncrement_; }
    double GetVstall() const { return vStall_; }
    double GetAlphaIncrement() const { return alphaIncrement_; }
    bool IsFlapsUp() const { return flapsUp_ != 0; }
    bool IsClean() const { return clean_ != 0; }
    bool IsFlapsDown() const { return flapsDown_ != 0; }

protected:
    virtual double ComputeConfiguration();
    virtual void ComputeStallSpeed();
    virtual double ComputeSpeedBrakeIncrement();
    virtual void ComputeVls();
    virtual void ComputeConfigurationFlags();
    virtual void ComputeSpeed110();
    virtual void ComputeAlphaIncrement();

    std::uint8_t wideBody_ = 1;
    CharSpdInputs inputs_{};
    CharSpdOutputs outputs_{};
    std::unique_ptr<Z26_PerformanceTablesRev14> wideTables_;
    std::unique_ptr<Z26_PerformanceTables> currentTables_;
    double configuration_ = 0.0;
    double machIncrement_ = 0.0;
    double speedBrakeIncrement_ = 0.0;
    double vStall_ = 0.0;
    double v113_ = 0.0;
    double v094_ = 0.0;
    double v123_ = 0.0;
    double alphaIncrement_ = 0.0;
    std::uint8_t flapsUp_ = 0;
    std::uint8_t clean_ = 0;
    std::uint8_t flapsDown_ = 0;
    std::unique_ptr<Table> machTable_;
};
