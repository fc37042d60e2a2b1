#pragma once
// The navigation sensors stepped as the aircraft-model scheduler steps them,
// over a real generic block: the real-time atmosphere, the radio altimeters
// and the ADIRS every step, the GPS on odd steps with 2 dt and the navigation
// radios on steps 2 modulo 4 with 4 dt. The test writes the aircraft state,
// the terrain fields and the electrical buses; the avionics bus is read back
// through its own bus object.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "AdirsArea.h"
#include "AdirsPanelArea.h"
#include "ArincBusArea.h"
#include "CNavRadioSystem.h"
#include "FlightModelOutputArea.h"
#include "GenericSimBlockFixture.h"
#include "KTP0001_02_ArincBus.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "NavRadioArea.h"
#include "NavSensorInputs.h"
#include "OptionFields.h"
#include "RadioManagementPanelArea.h"
#include "RadioTuningArea.h"
#include "RealTimeAtmosphere.h"
#include "StartupPause.h"
#include "SystemFaultArea.h"
#include "WeatherOutputArea.h"
#include "Z26_Adirs.h"
#include "Z26_Gps.h"

class NavSensorRig {
public:
    static constexpr double kDt = 1.0 / 60.0;

    explicit NavSensorRig(void* block)
        : atmosphere(block), radioAltimeter(block), adirs(block), gps(block), radios(block) {
        adirs.Initialise();
        gps.Initialise();
        radios.SelectFitSources(8);
    }

    void Step() {
        if (++cycle_ > 15) cycle_ = 0;
        atmosphere.Iterate();
        radioAltimeter.Iterate(kDt);
        adirs.Iterate(kDt);
        if (cycle_ % 2 == 1) gps.Iterate(2.0 * kDt);
        if (cycle_ % 4 == 2) radios.Iterate(4.0 * kDt);
        time_ += kDt;
    }
    void Run(double seconds) {
        const long n = std::lround(seconds / kDt);
        for (long i = 0; i < n; ++i) Step();
    }
    double Time() const { return time_; }

    RealTimeAtmosphere atmosphere;
    KTP0001_02_RadioAltimeter radioAltimeter;
    Z26_Adirs adirs;
    Z26_Gps gps;
    CNavRadioSystem radios;

private:
    int cycle_ = 0;
    double time_ = 0.0;
};

// A real block with every bus powered, the aircraft parked at the given
// place, the ADIRS selectors at OFF and the standard day.
class NavSensorTest : public testsupport::GenericSimBlockTest {
protected:
    NavSensorTest() : GenericSimBlockTest("nav") {}

    void SetUp() override {
        GenericSimBlockTest::SetUp();
        SetStartupPause(NoPause);
        GenericBlock::AreaAt<OptionFieldArea>(block_)->aircraft = OptionFieldArea::kZ26;
        Set<double>(weather_out::kEnvPO, 101325.0);
        Set<double>(weather_out::kEnvTO, 288.15);
        PowerAll(true);
        Park(51.47, -0.46, 25.3, 270.0);
        for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kOff);
    }
    void TearDown() override {
        rig_.reset();
        SetStartupPause(nullptr);
        GenericSimBlockTest::TearDown();
    }

    NavSensorRig& Rig() {
        if (!rig_) rig_ = std::make_unique<NavSensorRig>(block_);
        return *rig_;
    }

    static constexpr std::size_t kBuses[] = {navinputs::kAc1Bus,       navinputs::kAc2Bus,     navinputs::kAcEssBus,
                                             navinputs::kBusRecord3,   navinputs::kAcStatInvBus, navinputs::kDc1Bus,
                                             navinputs::kDc2Bus,       navinputs::kDcEssBus,   navinputs::kBatHot1Bus,
                                             navinputs::kBatHot2Bus};
    void PowerAll(bool on) {
        for (std::size_t bus : kBuses) Set<std::uint8_t>(bus, on);
        for (std::size_t supply : {navinputs::kAnnunciatorSys1, navinputs::kAnnunciatorSys2,
                                   navinputs::kAnnunciatorStatInv, navinputs::kAnnunciatorEss,
                                   navinputs::kAnnunciatorUnit1Lp2A2, navinputs::kAnnunciatorUnit1Lp3A2})
            Set<std::uint8_t>(supply, on ? 2 : 0);
    }
    void Power(std::size_t bus, bool on) { Set<std::uint8_t>(bus, on); }

    // On the ground, at rest, at the place; the altitude also where the
    // receivers and the GPS read it.
    void Park(double latitude, double longitude, double altitude, double heading) {
        Place(latitude, longitude, altitude);
        Set<double>(flight_model_out::kPubHeading, heading);
        Move(0.0, 0.0);
        OnGround(true);
    }
    void Place(double latitude, double longitude, double altitude) {
        Set<double>(flight_model_out::kLatitude, latitude);
        Set<double>(flight_model_out::kLongitude, longitude);
        Set<double>(42608, altitude);
        Set<double>(flight_model_out::kAltitude, altitude);
        Set<double>(navinputs::kReceiverAltitude, altitude);
    }
    // North and east velocity (m/s), also as the ground speed.
    void Move(double north, double east) {
        Set<double>(flight_model_out::kVelocityNorth, north);
        Set<double>(flight_model_out::kVelocityEast, east);
        Set<double>(43352, std::hypot(north, east));
    }
    void OnGround(bool on) {
        for (std::size_t gear : {navinputs::kNoseGearOnGround, navinputs::kLeftGearOnGround,
                                 navinputs::kRightGearOnGround})
            Set<std::uint8_t>(gear, on);
    }
    void Selector(int unit, std::int32_t position) {
        GenericBlock::AreaAt<AdirsPanelArea>(block_)->modeSelector[unit] = position;
    }

    KTP0001_02_ArincBus& Bus1() {
        if (!bus_) bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block_, 1));
        return *bus_;
    }
    // The combined value of a double signal of bus 1; NaN when it is not valid.
    double Signal(int signal) {
        double value = 0.0;
        return Bus1().ReadSignal(signal, value, ArincBus::kDouble) ? value : std::nan("");
    }
    bool Valid(int signal) { return !std::isnan(Signal(signal)); }
    // The slot record of one unit's LRI (blank while the LRI is unpowered).
    const ArincSourceRecord& Slot(int lri, int signal, int slot) { return Bus1().GetSourceEntry(lri, signal, slot); }
    bool LriPowered(int lri) { return Bus1().IsLriPowered(lri); }

    // The radios' tuning sources and their area.
    RadioTuningRecord& Tuning(int side) { return GenericBlock::AreaAt<RadioTuningArea>(block_)->side[side]; }
    RadioManagementPanelArea& Panels() { return *GenericBlock::AreaAt<RadioManagementPanelArea>(block_); }
    const NavRadioArea& Area() { return *GenericBlock::AreaAt<NavRadioArea>(block_); }

    AdiruRecord Unit(int u) {
        return GetField<AdiruRecord>(block_, AdirsArea::kOffset + offsetof(AdirsArea, units) + sizeof(AdiruRecord) * u);
    }
    const AdiruRecord& Live(int u) { return Rig().adirs.GetOutputs().adiru[u]; }

    // The text of a posted fault and its level; empty when the id is not posted.
    std::string Fault(std::int32_t id, int* level = nullptr) {
        const SystemFaultArea* area = GenericBlock::AreaAt<SystemFaultArea>(block_);
        for (const FaultList& list : area->faultLists)
            for (const FaultEntry& e : list.entries)
                if (e.id == id) {
                    if (level) *level = e.level;
                    return std::string(e.name, strnlen(e.name, sizeof e.name));
                }
        return "";
    }

    std::unique_ptr<NavSensorRig> rig_;

private:
    static void NoPause(int) {}
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
};
