#pragma once
// The ground proximity warning computer: reads radio height, air data,
// attitude, glideslope, gear and flaps; runs the alert modes 1 to 5 and the
// too-low alerts over their envelopes and the terrain look-ahead over the
// terrain program's grid; arbitrates the one aural code of the sound word;
// runs the self-test. What differs by aircraft (the panel, the gear and flap
// inputs, the lights, the fault report, the debug pages) is the derived
// computer's, through the virtual operations.
//
// Units: metres, metres per second and seconds unless a name says feet,
// feet per minute or knots. Values that are not finite are taken as invalid.
#include <cstdint>
#include <memory>

#include "EngineeringFilter.h"
#include "GpwsArea.h"
#include "KT_Remember.h"
#include "NavGeogFcns.h"
#include "TerrainBlockMap.h"
#include "Ymxc.h"

class CTrnShm;
class InitMessage;
class KTP0001_02_ArincBus;

class CGpwc {
public:
    enum Sound : std::int32_t {
        kSilent = 0,
        kPullUp = 51,
        kSinkRate = 52,
        kTerrain = 53,
        kDontSink = 54,
        kTooLowFlaps = 55,
        kTooLowGear = 56,
        kGlideSlope = 57,
        kTooLowTerrain = 58,
        kTerrainAhead = 59,
    };
    enum Mode { kMode1, kMode2, kMode3, kMode4, kMode5, kModeCount };
    enum Line { kL1s, kL1p, kL2a, kL2b, kL2u, kL4a, kL4b, kL5, kL3, kLineCount };
    static constexpr int kInhibitCodes = 71;  // latches for the codes 0 to 70
    static constexpr double kWindowLow = 9.144;     // m, 30 ft
    static constexpr double kWindowHigh = 746.76;   // m, 2450 ft
    static constexpr double kFeetPerMetre = 3.280839895;
    static constexpr double kFeetPerMinute = 196.848;  // per m/s
    static constexpr double kKnotsPerMetrePerSecond = 1.94384;

    // The inputs of one step, as read.
    struct Inputs {
        double radioHeight = 0.0;
        double baroAltitude = 0.0;
        double flightPathAngle = 0.0;  // inertial signal 15, degrees
        double verticalSpeed = 0.0;    // climb positive
        double airspeed = 0.0;         // calibrated
        double pitch = 0.0;            // degrees
        double roll = 0.0;
        double glideSlope = 0.0;       // degrees, positive above
        bool radioHeightValid = false;
        bool baroAltitudeValid = false;
        bool flightPathValid = false;
        bool verticalSpeedValid = false;
        bool airspeedValid = false;
        bool pitchValid = false;
        bool rollValid = false;
        bool glideSlopeValid = false;
        bool fmgc1Healthy = false;
        bool lgciu1Healthy = false;
    };
    // The panel and power inputs.
    struct Panel {
        bool terrOnNd[2] = {};  // captain, first officer
        bool sysOn = false;
        bool glideSlopeModeOff = false;
        bool flapModeOff = false;
        bool terrOff = false;
        bool landingConfig3 = false;
        bool powered = false;
    };

    explicit CGpwc(void* block);
    virtual ~CGpwc();
    CGpwc(const CGpwc&) = delete;
    CGpwc& operator=(const CGpwc&) = delete;

    // The scheduler step (every fourth model step, 4 dt).
    void Iterate(double dt);

    // The sound word: a request overwrites it, a cancel clears only its own code.
    void RequestSound(std::int32_t code) { sound_ = code; }
    void CancelSound(std::int32_t code) {
        if (sound_ == code) sound_ = kSilent;
    }
    void CancelAllSounds();
    void InhibitSound(std::int32_t code);
    bool IsSoundInhibited(std::int32_t code) const;
    std::int32_t GetSound() const { return sound_; }
    static const char* SoundName(std::int32_t code);

    // State, for the lights, the debug pages and the tests.
    const Inputs& GetInputs() const { return in_; }
    const Panel& GetPanel() const { return panel_; }
    double GetCorrectedHeight() const { return correctedHeight_; }
    double GetRadioHeightFeet() const { return radioHeightFeet_; }
    double GetHeightRateFeetPerMinute() const { return heightRateFpm_; }
    double GetAirspeedKnots() const { return airspeedKnots_; }
    double GetTimeSincePowerUp() const { return sincePowerUp_; }
    double GetMode2Timer() const { return mode2Timer_; }
    double GetMode2Reference() const { return mode2Reference_; }
    bool IsInWindow() const { return inWindow_; }
    bool IsSensorsValid() const { return sensorsValid_; }
    bool IsOnGround() const { return onGround_; }
    bool IsAirborneArmed() const { return airborneArmed_; }
    bool IsApproachMode() const { return approachMode_; }
    bool IsTakeOffOrGoAround() const { return takeOffOrGoAround_; }
    bool IsTerrainInhibit() const { return terrainInhibit_; }
    bool IsSmallAngle() const { return smallAngle_; }
    bool IsLandingFlaps() const { return landingFlaps_; }
    bool IsGearNotDownFlag() const { return gearNotDown_; }
    bool IsWarningActive() const { return warningActive_; }
    bool IsSilenced() const { return silenced_; }
    bool IsSelfTestActive() const { return selfTestActive_; }
    bool IsGlideSlopeCancelled() const { return glideSlopeCancelled_; }
    bool IsFault() const { return fault_; }
    bool IsTerrainAlert() const { return terrainAlert_; }
    bool IsTerrainStandby() const { return terrainStandby_; }
    bool GetModeValid(int mode) const { return modeValid_[Clip(mode)]; }
    bool GetModeCaution(int mode) const { return modeCaution_[Clip(mode)]; }
    bool GetModeWarning(int mode) const { return modeWarning_[Clip(mode)]; }
    int GetSelfTestStep() const { return selfTestStep_; }
    int GetTooLowFlapsReason() const { return tooLowFlapsReason_; }
    const Ymxc& GetLine(Line line) const { return lines_[line]; }
    // The look-ahead: its results of the last complete sweep and the cursor.
    bool HasTerrainBlock() const { return terrainView_ != nullptr; }
    bool GetLookAheadCaution() const { return cautionResult_; }
    bool GetLookAheadWarning() const { return warningResult_; }
    int GetCursorI() const { return tileI_; }
    int GetCursorJ() const { return tileJ_; }
    int GetTilesAheadCount() const { return tilesAheadCount_; }
    std::int32_t GetTileAhead(int k) const { return k >= 0 && k < 4 ? tilesAhead_[k] : 0; }
    int GetCautionTop() const { return cautionRect_.top; }
    int GetWarningTop() const { return warningRect_.top; }

protected:
    // The aircraft's own parts, in slot order.
    virtual void UpdateFault() = 0;
    virtual bool IsGpwsButtonPressed() = 0;
    virtual void ClearPanelLights() {}
    virtual void ReadPanel() = 0;
    virtual bool IsGearNotDown() = 0;
    virtual void WriteOutputs() = 0;
    virtual void SelfTestLamps() {}
    virtual void SetModeValidity() = 0;
    virtual void WriteDebugPages() = 0;
    virtual void UpdateLandingFlaps() = 0;

    void ResetOutputs();
    // The aircraft altitude the look-ahead compares with the elevations (m).
    double AircraftAltitude() const;

    void* block_;
    double dt_ = 0.0;
    Inputs in_;
    Panel panel_;
    GpwsArea out_{};
    std::int32_t sound_ = kSilent;

    // Health left by the fault monitor for the next step's mode validity.
    bool radioHeightHealthy_ = false;
    bool adr1Healthy_ = false;
    bool attitudeHealthy_ = false;
    bool lgciuHealthy_ = false;
    bool mode5Enable_ = true;
    bool fault_ = false;

    bool modeValid_[kModeCount] = {};
    bool modeCaution_[kModeCount] = {};
    bool modeWarning_[kModeCount] = {};
    bool terrainAwarenessValid_ = false;
    bool landingFlaps_ = false;
    bool flapModeOffCopy_ = false;
    bool gearNotDown_ = false;
    bool selfTestActive_ = false;
    bool terrainStandby_ = false;
    bool terrainAlert_ = false;
    bool warningResult_ = false;
    bool cautionResult_ = false;

private:
    struct Rect {
        int left, top, right, bottom;
    };
    // The look-ahead's copy of the grids, taken at the end of a sweep: the
    // cells the next sweep reads around the aircraft's cell and the 25 tiles.
    struct GridWindow {
        static constexpr int kSide = 6;  // rows and columns -2 .. +3 of the aircraft's cell
        bool taken = false;              // false: the grids read as zeros
        int row = 0;
        int column = 0;
        TerrainGridRecord fine[kSide][kSide] = {};
        TerrainGridRecord coarse[5][5][3][3] = {};
    };
    // One point of a tile: where it lies from the aircraft, once computed in a step.
    struct PointPlace {
        bool known = false;
        bool usable = false;
        int x = 0;
        int y = 0;
    };

    static int Clip(int mode) { return mode < 0 || mode >= kModeCount ? 0 : mode; }

    void Compute();
    void ReadInputs();
    void SelfTest();
    void SelfTestSequencer();

    // Alert modes.
    void RunModes();
    bool Mode1();
    bool Mode2();
    bool Mode3();
    bool TooLowGear();
    bool TooLowFlaps();
    bool TooLowTerrain();
    bool Mode5();

    // Terrain look-ahead.
    bool AttachTerrainBlock();
    void InitLookAhead();
    bool TerrainAlert();
    bool ScanTile();
    void TakeGridWindow();
    TerrainGridRecord FinePoint(int first, int second) const;
    void TestPoint(const TerrainGridRecord& p00, double fLat, double fLon, int latIndex, int lonIndex,
                   std::int32_t elevation);
    bool InRect(const Rect& r, int x, int y) const { return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom; }

    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    std::unique_ptr<InitMessage> message_;
    EngineeringFilter rateFilter_{2.0};
    Ymxc lines_[kLineCount];  // the envelopes, made by the constructor
    KT_Remember testRequest_;

    double sincePowerUp_ = 0.0;
    double correctedHeight_ = 0.0;
    double previousCorrectedHeight_ = 0.0;
    double heightRate_ = 0.0;
    double radioHeightFeet_ = 0.0;
    double heightRateFpm_ = 0.0;
    double airspeedKnots_ = 0.0;
    bool sensorsValid_ = false;
    bool onGround_ = false;
    bool airborneArmed_ = false;
    bool approachMode_ = false;
    bool takeOffMode_ = false;
    bool takeOffOrGoAround_ = false;
    bool terrainInhibit_ = false;
    bool smallAngle_ = false;
    bool inWindow_ = false;
    bool gpwsButton_ = false;
    bool warningActive_ = false;
    bool silenced_ = false;
    bool airborneTest_ = false;
    int selfTestStep_ = 0;
    int selfTestHold_ = 0;
    std::uint8_t inhibit_[kInhibitCodes] = {};
    std::int32_t lastPhase_ = 0;

    double mode2Timer_ = 0.0;
    bool mode2Terrain_ = false;
    bool mode2PullUp_ = false;
    double mode2Reference_ = 0.0;
    double mode3Reference_ = 0.0;
    bool glideSlopeCancelled_ = false;
    int tooLowFlapsReason_ = 0;

    // Look-ahead state.
    std::unique_ptr<CTrnShm> terrainShm_;
    void* terrainView_ = nullptr;
    std::unique_ptr<GridWindow> window_;
    int tileI_ = 6;
    int tileJ_ = 10;
    Rect cautionRect_{172, 333, 198, 333};
    Rect warningRect_{172, 333, 198, 333};
    bool cautionLatch_ = false;
    bool warningLatch_ = false;
    LonLat own_{0.0, 0.0};
    std::int32_t tilesAhead_[4] = {};
    int tilesAheadCount_ = 0;
    bool soundMark_ = false;
    PointPlace places_[4][4];
};
