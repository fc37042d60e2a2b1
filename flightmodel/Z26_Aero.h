#pragma once
// Aerodynamic model of the Z26-200: a statically stable, table-driven
// build-up of the six coefficients from wing, fuselage, horizontal tail, fin
// and control surfaces, with dynamic-pressure and Mach corrections, the lift
// loss of the stall model and a wing area that grows with the flaps. Reads air
// data, attitude, rates and surface positions from the generic block and
// publishes forces, moments, coefficients and breakdowns there.
//
// Table angles in degrees, block angles in radians; SI otherwise.
#include <memory>
#include "AerodynamicModel.h"
#include "KT_Remember.h"

class AeroStall;
class EngineeringFilter;
class InitMessage;

// Inputs of one update, as ReadInputs takes them from the block.
struct Z26AeroInputs {
    double dynamicPressure;  // q bar, Pa (air data)
    double mach;
    double trueAirspeed;     // m/s
    double density;          // kg/m3
    double rollRate, pitchRate, yawRate;  // rad/s
    double bank;             // rad
    double alpha;            // rad
    double beta;             // rad
    double alphaF;           // deg, through the lag
    double betaDeg;
    double rollRateDebug;    // rad/s
    double nz;               // g
    double alphaDebug;       // deg
    double flapPosition;     // deg, 0.2 x mean slat + mean flap
    double meanFlap;         // deg
    double gearPosition;     // 0 up .. 1 down
    double speedBrake;       // deg
    double rollSpoiler;      // deg, with its gain
    double spoilerSide;      // -1 left, +1 right
    double elevator;         // deg, with its gain
    double stabiliser;       // deg
    double aileron;          // deg
    double rudder;           // deg
};

class Z26_Aero final : public AerodynamicModel {
public:
    // Terms of the side-force, rolling- and yawing-moment arrays.
    enum Term { kAileron = 0, kSpoiler, kRudder, kRollRateTerm, kPitchRateTerm, kYawRateTerm, kAlphaTerm, kBetaTerm, kTermCount };

    // Geometry of the Z26-200.
    static constexpr double kCleanWingArea = 361.6;  // m2
    static constexpr double kChord = 6.03;           // m
    static constexpr double kSpan = 60.3;            // m
    static constexpr double kTailArm = 35.0;         // m
    static constexpr double kTailArea = 80.0;        // m2
    static constexpr double kTailPitchLength = 8.0;  // m
    static constexpr double kFinArea = 22.0;         // m2
    static constexpr double kFinYawLength = 2.2;     // m
    static constexpr double kRudderYawLength = 38.0; // m
    static constexpr double kAspectRatio = 10.0;
    // Bank angles beyond this give no further rolling moment of the bank term (rad; 33 degrees).
    static constexpr double kBankTermLimit = 33.0 / 57.29577951308232;

    // Without a block nothing is set up and the model must not be iterated.
    explicit Z26_Aero(void* block);
    ~Z26_Aero();
    Z26_Aero(const Z26_Aero&) = delete;
    Z26_Aero& operator=(const Z26_Aero&) = delete;

    void Initialise();
    void Iterate(double dt);
    // The stall model's lift factor; 0.0 without a stall model.
    double GetStallFactor();

    void PreCompute() override;
    double ComputeCL() override;
    double ComputeCD() override;
    double ComputeCY() override;
    double ComputeCl() override;
    double ComputeCm() override;
    double ComputeCn() override;
    void ReadInputs() override;

    const Z26AeroInputs& GetInputs() const { return in_; }
    const double* GetSideForceTerms() const { return cyTerms_; }
    const double* GetRollTerms() const { return clTerms_; }
    const double* GetYawTerms() const { return cnTerms_; }
    double GetWingArea() const { return wingArea_; }
    double GetFlapArea() const { return flapArea_; }
    double GetTailAlpha() const { return tailAlpha_; }
    double GetClw() const { return Clw_; }
    double GetClTail() const { return ClTail_; }
    double GetClf() const { return Clf_; }
    double GetCdWing() const { return CdWing_; }
    double GetCdTail() const { return CdTail_; }
    double GetCdBody() const { return CdBody_; }
    double GetTimeSinceReposition() const { return timeSinceReposition_; }
    AeroStall* GetStall() const { return stall_.get(); }

private:
    static void RegisterIdents();
    void WriteOutputs();
    void WriteDebugPage();

    void* block_;
    double dt_ = 0.0;
    Z26AeroInputs in_{};

    double elevatorGain_ = 0.0, aileronGain_ = 0.0, spoilerGain_ = 0.0, rudderGain_ = 0.0, stabiliserGain_ = 0.0;
    double tailArm_ = 0.0, tailArea_ = 0.0, tailPitchLength_ = 0.0, finArea_ = 0.0, finYawLength_ = 0.0;
    double rudderYawLength_ = 0.0, aspectRatio_ = 0.0, tailLiftMultiplier_ = 0.0, rollAttitudeGain_ = 0.0;
    double cleanWingArea_ = 0.0, flapArea_ = 0.0, wingArea_ = 0.0;

    double CYBVER_ = 0.0, FV_ = 0.0, CYDRER_ = 0.0, CLPER_ = 0.0, KDR_ = 0.0;
    double pHat_ = 0.0, rHat_ = 0.0;
    double tailAlpha_ = 0.0;  // rad
    double Clo_ = 0.0, Cla_ = 0.0, Clw_ = 0.0, Clf_ = 0.0, ClTail_ = 0.0, CL_ = 0.0;
    double CdWing_ = 0.0, CdBody_ = 0.0, CdTail_ = 0.0, CD_ = 0.0;
    double CmWing_ = 0.0, CmZero_ = 0.0, CmTail_ = 0.0, CmTotal_ = 0.0;
    double tailLiftTerm_ = 0.0, tailVolumeTerm_ = 0.0;
    double cyTerms_[kTermCount] = {}, cyTotal_ = 0.0;
    double clTerms_[kTermCount] = {}, clTotal_ = 0.0;
    double cnTerms_[kTermCount] = {}, cnTotal_ = 0.0;

    std::unique_ptr<EngineeringFilter> alphaLag_;
    std::unique_ptr<AeroStall> stall_;
    std::unique_ptr<InitMessage> message_;
    bool tablesHeld_ = false;
    KT_Remember notRepositioning_;
    double timeSinceReposition_ = 0.0;
    int constructed_ = 0;
};
