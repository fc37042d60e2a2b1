// The load model: each bus carries a load from a fixed table, the AC 1 and
// AC 2 cabin loads following the flight phase and the galley and commercial
// push-buttons, with washouts that give a transient when a load steps. Each
// bus's load is then put on the source that feeds it.
#include "LimitFunctions.h"
#include "Z26_Elex.h"

namespace {
constexpr double kFixedLoad = 1.2;
constexpr double kOverloadGalley = 1100.0;
// By the FMGS phase 0 to 8 (undetermined, preflight, take-off, climb,
// cruise, descent, approach, go-around, done).
constexpr double kCommercialByPhase[9] = {15.0, 80.0, 20.0, 200.0, 340.0, 100.0, 20.0, 10.0, 40.0};
constexpr double kGalleyByPhase[9] = {10.0, 40.0, 10.0, 150.0, 300.0, 80.0, 20.0, 10.0, 40.0};

double ByPhase(const double (&table)[9], std::int32_t phase) { return phase >= 0 && phase <= 8 ? table[phase] : 0.0; }
}  // namespace

double Z26_Elex::ApuStartCurrent() const { return in_.apuStarting ? (100.0 - in_.apuSpeed) * 0.5 : 0.0; }

double Z26_Elex::GetBusLoad(int id) {
    switch (id) {
        case kBusAc1: {
            const double c = commercialOff_ ? 0.0 : 10.0 + ByPhase(kCommercialByPhase, in_.flightPhase);
            return Limit(25.0, c + loadFilter_[0].Filter(c, dt_), 1500.0) + kFixedLoad;
        }
        case kBusAc2: {
            const double g =
                mainGalleyShed_ ? 0.0 : (acBus2Overload_ ? kOverloadGalley : 25.0) + ByPhase(kGalleyByPhase, in_.flightPhase);
            return Limit(35.0, g + loadFilter_[1].Filter(g, dt_), 1500.0) + kFixedLoad;
        }
        case kBusAcEss: return 25.0 + kFixedLoad;
        case kBusAcEssShed: return 7.4 + kFixedLoad;
        case kBusAcLndRcvy: return 5.4 + kFixedLoad;
        case kBusAcEssGnd: return 12.6 + kFixedLoad;
        case kBusAcGndFlt1: return 4.9 + kFixedLoad;
        case kBusAcGndFlt2: return 10.2 + kFixedLoad;
        case kBusDc1: return Limit(39.0, 45.0 + loadFilter_[2].Filter(45.0, dt_), 450.0) + kFixedLoad;
        // The lower limit is above the input: DC 2 never carries less than 49.2.
        case kBusDc2: return Limit(48.0, 35.0 + loadFilter_[3].Filter(35.0, dt_), 450.0) + kFixedLoad;
        case kBusDcEss: return 18.3 + kFixedLoad;
        case kBusDcEssShed: return 10.5 + kFixedLoad;
        case kBusDcLndRcvyShed:
        case kBusDcLndRcvy:
        case kBusDcGndFlt: return 7.9 + kFixedLoad;
        case kBusHotBat1: return 0.05;
        case kBusHotBat2: return 0.04;
        case kBusBatBus: return 12.9 + kFixedLoad;
        default: return 0.0;
    }
}

void Z26_Elex::ApplyBusLoads() {
    // The emergency generator and the static inverter keep their loads.
    for (int u = kGen1Unit; u <= kExtBUnit; ++u) generator_[u].SetLoad(0.0);
    apuGenLoaded_ = false;
    for (int id = 0; id < kBusCount; ++id) {
        ElectricalBus& bus = bus_[id];
        bus.SetLoad(GetBusLoad(id));
        const double x = bus.GetLoad();
        // A battery takes the load of the last bus it feeds, not the sum.
        switch (bus.GetSource()) {
            case kSourceGen1: generator_[kGen1Unit].AddLoad(x); break;
            case kSourceExtB: generator_[kExtBUnit].AddLoad(x); break;
            case kSourceGen2: generator_[kGen2Unit].AddLoad(x); break;
            case kSourceExtA: generator_[kExtAUnit].AddLoad(x); break;
            case kSourceApuGen:
                apuGenLoaded_ = true;
                generator_[kApuGenUnit].AddLoad(x);
                break;
            case kSourceStaticInv:
            case kSourceBat12:
                battery_[kBattery1].SetCurrent(x / 2.0);
                battery_[kBattery2].SetCurrent(x / 2.0);
                break;
            case kSourceBat1: battery_[kBattery1].SetCurrent(x); break;
            case kSourceBat2: battery_[kBattery2].SetCurrent(x); break;
            case kSourceApuBat: battery_[kApuBattery].SetCurrent(x); break;
            default: break;
        }
    }
}
