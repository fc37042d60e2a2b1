#pragma once
// The navigation radios: on each side a VOR receiver with its DME, an ADF
// receiver and an ILS receiver, and the marker lamps. The receivers are
// tuned from the flight-management tuning block or, when a radio management
// panel is in navigation back-up, from that panel; the model publishes the
// ILS deviations and identification, the bearing-pointer and VOR data of each
// navigation display, the marker lamps, the power flags and the receiver
// status records in the radio area, answers the repositioning dialog with an
// ILS intercept point and posts the inoperative receivers.
#include <cstdint>

#include "AirportManager.h"
#include "BaseModel.h"
#include "DebugPage.h"
#include "InitMessage.h"
#include "NavRadio.h"
#include "OffsetIls.h"

struct NavRadioArea;

// The repositioning record of an ILS approach.
struct IlsInterceptPosition {
    double latitude;   // degrees
    double longitude;  // degrees
    double altitude;   // m
    double heading;    // degrees
};

class CNavRadioSystem : public BaseModel {
public:
    static constexpr int kReceivers = 6;
    static constexpr double kNearbyAirportRange = 60000.0;  // m
    static constexpr double kInterceptDistance = 30000.0;   // m before the threshold, on the localiser
    static constexpr double kInterceptAngle = 20.0;         // degrees off the runway heading
    static constexpr double kInterceptRun = 9260.0;         // m (5 NM) flown on that heading to the localiser
    static constexpr double kInterceptHeight = 1219.2;      // m (4000 ft) above the runway

    explicit CNavRadioSystem(void* block);
    ~CNavRadioSystem() override;

    // Fits 7 to 9 (wide body) and 10 to 13 (narrow body); any other fit changes nothing.
    void SelectFitSources(int fit);
    // One step of four model steps.
    void Iterate(double dt);
    void UpdateInops() override;
    // False while no ILS is valid or the point cannot be computed.
    bool GetIlsInterceptPosition(IlsInterceptPosition* out) const;

    // Receiver 3k VOR k with DME k, 3k + 1 ADF k, 3k + 2 ILS k (k 0 left, 1 right).
    NavRadio& GetReceiver(int i) { return radios_[i < 0 ? 0 : (i >= kReceivers ? kReceivers - 1 : i)]; }
    bool IsNarrowFit() const { return narrowFit_; }
    bool IsInBackup() const { return backup_; }
    bool IsIlsValid() const { return ilsValid_; }
    double GetLocaliserCourse(int side) const { return localiserCourse_[side == 0 ? 0 : 1]; }
    std::int32_t GetBackupIlsIndex() const { return backupIlsIndex_; }
    std::int32_t GetNormalIlsIndex() const { return normalIlsIndex_; }

private:
    enum Power : int { kVor1, kVor2, kIls1, kIls2, kAdf1, kAdf2, kDme1, kDme2, kPowerCount };

    void ReadPower();
    void TuneSide(int side);
    void TuneBackupVorAdf(int side);
    void TuneIlsNormal(int side);
    void TuneIlsBackup();
    std::int32_t FindIlsByFrequency(int side, double frequency, double magneticCourse);
    void Step(int receiver, std::int32_t station, bool powered);
    void GiveAircraftPosition(int receiver);
    double MagneticVariation() const;
    // A course read from a panel or the flight management, brought onto the circle 0..360.
    static double OnCircle(double degrees);

    // Outputs.
    void SelectBearingPointers(int side);
    void WritePointer(int side, int pointer);
    void WriteVorRecord(int side);
    void IlsOutput(int side);
    void TakeRunwayData(NavRadio& ils);
    void CopySideIls();
    void PublishIlsValues();
    void PublishPower();
    void MarkerBeacons();
    void WriteTuningRecord(int side);
    void WriteStatusRecords(int side);

    // Debug pages.
    void WriteDebugPages();
    void WritePowerPage();
    void WriteIlsReceiverPage(int side);
    void WriteIlsDataPage();
    void WriteMarkerPage();
    void WriteBackupPage();

    NavRadio radios_[kReceivers];
    NavRadioArea* area_ = nullptr;
    bool narrowFit_ = false;
    std::size_t efisPanel_[2] = {};
    std::size_t powerBytes_[3] = {};
    bool power_[kPowerCount] = {};
    AirportManager airports_;
    OffsetIls offsetIls_;
    NavRadioInput input_{};
    std::int32_t normalIlsIndex_ = -1;
    std::int32_t backupIlsIndex_ = -1;
    bool ilsInRange_[2] = {};
    bool ilsValid_ = false;
    std::int32_t vorCourse_[2] = {};
    std::int32_t ilsCourse_[2] = {};  // magnetic
    double localiserCourse_[2] = {};  // true
    float localiserDeviation_[2] = {};
    float glideSlopeDeviation_[2] = {};
    float ilsDistance_[2] = {};
    std::int32_t backupIlsCourse_ = 0;
    bool backupFromLeft_ = true;
    bool backupFromRight_ = false;
    bool backup_ = false;
    std::int32_t lastIlsStation_ = 0;
    double runwayLatitude_ = 0.0;
    double runwayLongitude_ = 0.0;
    double runwayElevation_ = 0.0;
    double runwayHeading_ = 0.0;
    double airportVariation_ = 0.0;
    float ilsRunwayElevationValue_ = -1.0f;
    float ilsDistanceValue_ = 100000.0f;
    double previousIlsDistance_ = 0.0;
    bool firstStep_ = true;
    InitMessage message_;
    DebugPage debug_;
};
