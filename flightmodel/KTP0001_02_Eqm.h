#pragma once
// The aircraft-system model that moves the aircraft: gathers the forces and
// moments that the aerodynamic model, the engines and the landing gear publish
// in the generic block, integrates the rigid-body motion with the quaternion
// equations of motion and the position on the earth ellipsoid, publishes the
// flight-model output area, trims the aircraft after a reposition, reports an
// overstress crash and writes two debug pages.
#include <cstdint>
#include <memory>
#include <string>

#include "DebugPage.h"
#include "DebugPageIds.h"
#include "EquationsOfMotion.h"
#include "FreeBody.h"
#include "GeogPosOutput.h"
#include "KT_ErrorReport.h"

class CGeogPos;
class SimStateLink;
struct FlightModelOutputArea;
struct SimControlArea;

class KTP0001_02_Eqm : public FreeBody {
public:
    enum TrimStage : std::int32_t { kInit = 0, kLift = 1, kCm = 2, kThrust = 3, kAll = 4, kComplete = 5 };
    static constexpr int kDebugPageId = debug_page_ids::kEquationsOfMotion;
    static constexpr int kTrimIterationLimit = 3001;
    // Rounds of lift and stabiliser search repeated after the last pass while
    // the aircraft still climbs or sinks.
    static constexpr int kTrimFinalRounds = 10;
    static constexpr int kMassBlendCalls = 200;
    static constexpr double kOverstressLimit = 3.0;  // g, sensed normal load factor

    KTP0001_02_Eqm();
    explicit KTP0001_02_Eqm(void* block);
    KTP0001_02_Eqm(void* block, int typeIndex);
    ~KTP0001_02_Eqm();
    KTP0001_02_Eqm(const KTP0001_02_Eqm&) = delete;
    KTP0001_02_Eqm& operator=(const KTP0001_02_Eqm&) = delete;

    static void RegisterRevisions();

    // False when already initialised.
    bool Initialise(double groundOffset);
    void Reset();
    void Iterate(double dt);

    double GetBaseMass() const;
    double GetTotalMass() const;

    // For the engineering display and the tests.
    std::int32_t GetTrimStage() const { return trimStage_; }
    std::int32_t GetTrimPass() const { return trimPass_; }
    std::int32_t GetTrimCounter() const { return trimCounter_; }
    std::int32_t GetTrimRounds() const { return trimRounds_; }
    double GetPitchDemand() const { return pitchDemand_; }
    const EquationsOfMotion& GetEquationsOfMotion() const { return eom_; }
    // The last rejected-input report ("" when none).
    const char* GetErrorText() { return errors_.GetErrorText(); }

private:
    void Construct(void* block);

    // Eqm unit.
    void UpdatePosition();
    void ReadInputs();
    void OverstressTest();
    void BaseMassBlend();
    void PublishMass();
    void InstructorRequests();
    void ResetTrimState();
    double FuelMass() const;

    // QuatEqm unit.
    void QuaternionStep(double dt);
    void Publish();
    void RepositionDispatch(double dt);
    void GroundReset();
    void HeadingReset(double headingDeg);
    void SpeedReset(double speed, bool withPath, double pathDeg);
    void TrimInAir(double dt);
    void TrimStageStep();
    void SetStateWord(std::int32_t word);
    void SetResetAcknowledge(std::uint16_t value);
    void WriteDebugPages();
    void WriteTrimPage();
    void WriteLoadFactorPage();
    void SetEomState(double pitchDeg, double rollDeg, double headingDeg, double speed, double altitude);

    bool initialised_ = false;
    std::unique_ptr<SimStateLink> stateLink_;
    std::unique_ptr<CGeogPos> position_;
    unsigned char* positionOutput_ = nullptr;
    GeogPosInput positionInput_{};
    void* block_ = nullptr;
    SimControlArea* control_ = nullptr;
    FlightModelOutputArea* out_ = nullptr;
    std::string crashText_;
    double lastFuelMass_ = 10000.0;
    EquationsOfMotion eom_;

    double pitchDemand_ = 0.0;
    std::int32_t trimStage_ = kInit;
    std::int32_t trimCounter_ = 0;
    std::int32_t trimPass_ = 0;
    double pitchStep_ = 0.05;
    double stabiliserStep_ = 0.02;
    double liftTolerance_ = 0.1;
    double cmTolerance_ = 2.0;
    double trimSpeed_ = 0.0;
    std::int32_t trimRounds_ = 0;

    std::int32_t blendCountdown_ = 0;
    double blendedMass_ = 0.0;
    double blendIncrement_ = 0.0;

    DebugPage debugPage_;
    KT_ErrorReport errors_;
    long reportedRejects_ = 0;
};
