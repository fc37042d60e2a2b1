#pragma once
// The TCAS computer over a real generic block and a real "VisualInterface"
// at its scheduler rate (every second step, 2 dt): the own aircraft written
// where the air data and the flight model publish it, bus 1's air-data,
// inertial and radio-altimeter sources powered, TCAS fitted and the panel at
// TA/RA. Traffic moves in straight lines; a frame (the table's counter and
// each aircraft's counter one up) is written every second.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "AirDataArea.h"
#include "ArincBusArea.h"
#include "CTcasCmptr.h"
#include "CTrnShm.h"
#include "CVisShm.h"
#include "FlightModelOutputArea.h"
#include "KTP0001_02_ArincBus.h"
#include "NavSensorRig.h"
#include "RadioAltimeterArea.h"
#include "SharedBlock.h"
#include "TcasPanelArea.h"
#include "TrafficTable.h"

namespace tcas_rig {
constexpr double kFeet = 0.3048;
constexpr double kKnot = 0.5144456333854638;
constexpr double kNm = 1851.60413505;
constexpr double kStep = 2.0 / 60.0;
constexpr double kMetresPerDegree = 6378137.0 * 0.017453292519943295;  // on the flat earth of the ranges

// An aircraft moving in a straight line, in metres north and east of a reference point.
struct Mover {
    double north = 0.0, east = 0.0;          // m
    double altitude = 0.0;                   // m
    double northSpeed = 0.0, eastSpeed = 0.0;  // m/s
    double verticalSpeed = 0.0;              // m/s, climb positive
    void Advance(double dt) {
        north += northSpeed * dt;
        east += eastSpeed * dt;
        altitude += verticalSpeed * dt;
    }
};
}  // namespace tcas_rig

class TcasTest : public NavSensorTest {
protected:
    static constexpr double kLatitude = 45.0;
    static constexpr double kLongitude = 5.0;

    void SetUp() override {
        NavSensorTest::SetUp();
        OnGround(false);
        GenericBlock::AreaAt<OptionFieldArea>(block_)->tcasFitted = 1;
        Panel(7, 7, 2, 4);
        bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block_, 1));
        for (int lri : {1, 4, 58}) bus_->SetLriPowered(true, lri);
        own_.altitude = 12000.0 * tcas_rig::kFeet;
        RadioHeight(own_.altitude);
        PlaceOwn();
    }
    void TearDown() override {
        tcas_.reset();
        visual_.reset();
        bus_.reset();
        SharedBlock::Remove(CVisShm::kName);
        NavSensorTest::TearDown();
    }

    CTcasCmptr& Tcas() {
        if (!tcas_) {
            tcas_ = std::make_unique<CTcasCmptr>(block_);
            tcas_->SetPanelPointers();
        }
        return *tcas_;
    }
    // The traffic table as the traffic program sees it.
    TrafficTableArea& Table() {
        if (!visual_) visual_ = std::make_unique<CVisShm>();
        return *reinterpret_cast<TrafficTableArea*>(static_cast<unsigned char*>(visual_->GetView()) +
                                                    TrafficTableArea::kOffset);
    }
    std::int32_t Aural() { return Table().auralRequest; }
    TcasArea& Area() { return *GenericBlock::AreaAt<TcasArea>(block_); }
    const TcasIntruder& Intruder(int slot) { return *Tcas().GetList().GetIntruder(slot); }

    // Transponder, side, altitude band and mode selector words.
    void Panel(std::int32_t transponder, std::int32_t side, std::int32_t band, std::int32_t mode) {
        auto* words = PanelAreaAt<TcasPanelOutputs>(block_, TcasPanelOutputs::kOffset);
        words->knob[0] = transponder;
        words->knob[1] = side;
        words->knob[2] = band;
        words->knob[3] = mode;
    }
    void RadioHeight(double metres) { Set<double>(radio_altimeter_out::kRadioHeight, metres); }
    // The own aircraft at its place: position, air-data altitude and the down velocity.
    void PlaceOwn() {
        Set<double>(flight_model_out::kLatitude, ownLatitude_ + own_.north / tcas_rig::kMetresPerDegree);
        Set<double>(flight_model_out::kLongitude,
                    kLongitude + own_.east / (tcas_rig::kMetresPerDegree * std::cos(kLatitude * 0.017453292519943295)));
        Set<double>(AirDataArea::kOffset + 13 * sizeof(double), own_.altitude);
        Set<double>(42712, -own_.verticalSpeed);
    }
    // A traffic record of a mover.
    TrafficRecord Record(const tcas_rig::Mover& m, std::uint32_t id, const char* callSign) const {
        TrafficRecord r{};
        std::memcpy(r.callSign, callSign, strnlen(callSign, 8));
        r.id = id;
        r.latitude = kLatitude + m.north / tcas_rig::kMetresPerDegree;
        r.longitude = kLongitude + m.east / (tcas_rig::kMetresPerDegree * std::cos(kLatitude * 0.017453292519943295));
        r.altitude = r.altitudeCopy = m.altitude;
        r.verticalSpeed = m.verticalSpeed;
        r.speed = std::hypot(m.northSpeed, m.eastSpeed);
        return r;
    }
    // One frame: the table zeroed, the movers' records, the counters one up.
    void WriteFrame() {
        TrafficTableArea& t = Table();
        std::memset(t.records, 0, sizeof t.records);
        t.count = static_cast<std::int32_t>(traffic_.size());
        for (std::size_t k = 0; k < traffic_.size(); ++k) {
            t.records[k] = Record(traffic_[k], static_cast<std::uint32_t>(1000 + k), "TRF");
            t.records[k].updateCounter = frames_;
        }
        t.updateCounter = ++frames_;
    }
    // One TCAS step: the own aircraft moved; the traffic moved and written once a second.
    void Step() {
        own_.Advance(tcas_rig::kStep);
        PlaceOwn();
        time_ += tcas_rig::kStep;
        if (time_ >= nextFrame_ && frameOn_) {
            for (tcas_rig::Mover& m : traffic_) m.Advance(1.0);
            WriteFrame();
            nextFrame_ += 1.0;
        }
        Tcas().Iterate(tcas_rig::kStep);
    }
    void Run(double seconds) {
        const long n = std::lround(seconds / tcas_rig::kStep);
        for (long i = 0; i < n; ++i) Step();
    }

    std::unique_ptr<CTcasCmptr> tcas_;
    std::unique_ptr<CVisShm> visual_;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    tcas_rig::Mover own_;
    std::vector<tcas_rig::Mover> traffic_;
    bool frameOn_ = true;
    std::int32_t frames_ = 10;
    double time_ = 0.0;
    double nextFrame_ = 1.0;
    double ownLatitude_ = kLatitude;
};
