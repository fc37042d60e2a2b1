#pragma once
// The THR RED/ACC and ENG OUT ACC fields of the TAKE OFF (kind 0, origin
// airport) and GO AROUND (kind 1, destination airport) pages: a page object
// that its owner holds and runs once per frame. Its altitudes live in the
// plan's record; they start 1500 ft above the reference airport, follow it
// when it moves, and stay between 400 ft and 31000 ft above it.
#include <cstdint>

#include "CMcduBasePage.h"

class CAccelAltsPage : public CMcduBasePage {
public:
    static constexpr double kMinimumAbove = 121.92;  // m, 400 ft
    static constexpr double kMaximumAbove = 9448.8;  // m, 31000 ft
    static constexpr double kDefaultAbove = 457.2;   // m, 1500 ft

    struct Binding {
        FmcSharedData* FmcData;
        std::uint8_t Secondary;
        void* Block;
        int Side;
    };

    explicit CAccelAltsPage(int kind);

    bool Initialise(const Binding& binding);
    // One frame of the owner: the reference, the limits, the entries of the
    // keys pressed this frame and the limit pass.
    void Update(bool thrRedKey, bool engOutKey, const char* scratch);
    void ShowThrRedAcc();
    void ShowEngOutAcc();
    void ResetPage() override;

    double GetMinimum() const { return minimum_; }
    double GetMaximum() const { return maximum_; }

private:
    struct Record {
        double* thrRed;
        double* acc;
        double* engOutAcc;
        std::uint8_t* thrRedEntered;
        std::uint8_t* accEntered;
        std::uint8_t* engOutAccEntered;
    };
    bool Bound() const { return record_.thrRed != nullptr; }
    void ThrRedAccEntry(const char* scratch);
    void EngOutAccEntry(const char* scratch);
    void LimitPass();
    // The entered feet of a part, clamped to the limits; false when refused.
    bool Altitude(const char* text, double* metres);

    int kind_;
    Record record_{};
    double minimum_ = kMinimumAbove;
    double maximum_ = kMaximumAbove;
    double elevation_ = 0.0;
    double previousElevation_ = 0.0;
    std::uint8_t elevationChanged_ = 0;
};
