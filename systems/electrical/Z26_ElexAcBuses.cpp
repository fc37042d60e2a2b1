// The AC side: which source feeds each AC bus, the ground/flight buses, the
// emergency generator and the static inverter, and the emergency flags.
#include "Z26_Elex.h"

namespace {
constexpr double kSlatsOut = 0.1;
constexpr double kEmerGenShedPressure = 186.155599470979;  // bar, about 2700 psi
constexpr double kEmerGenShedAirspeed = 133.75586468022058;  // m/s, 260 kt
}  // namespace

// One live bus is enough to keep this false. The emergency generator logic and the emergency flags
// both start from it.
void Z26_Elex::UpdateAcLostFlag() { acLost_ = !Powered(kBusAc1) && !Powered(kBusAc2); }

void Z26_Elex::UpdateGroundFlightBuses() {
    // From the AC 1, AC 2 and DC 2 states of the previous update.
    const int pairs[3][2] = {{kBusAcGndFlt1, kBusAc1}, {kBusAcGndFlt2, kBusAc2}, {kBusDcGndFlt, kBusDc2}};
    // Each bus is cleared first and then copies the source of its partner, so a dead partner
    // leaves it unpowered with source -1.
    for (const auto& p : pairs) {
        ElectricalBus& bus = bus_[p[0]];
        bus.SetPowered(false);
        bus.SetSourceIdOnly(-1);
        if (Powered(p[1])) bus.SetSource(Source(p[1]));
    }
}

void Z26_Elex::UpdateEmergencyGenerator() {
    // The latch holds itself: once the manual switch has been seen on, releasing the switch does
    // not drop it here.
    emerGenManualLatch_ = in_.emerGenManOn || emerGenManualLatch_;
    emerGenTest_ = in_.emerGenTest;
    emerGenInFlightOrTest_ = emerGenTest_ || inAir_;
    emerGenAcLostOrTest_ = emerGenTest_ || acLost_;
    ratOut_ = eng1BelowIdle_ && eng2BelowIdle_;
    slatsOut_ = in_.slat[0] > kSlatsOut && in_.slat[1] > kSlatsOut;
    // In flight or under test, deactivation needs ratOut_, both slats beyond 0.1, and AC lost or
    // the test. On the ground without a test, ratOut_ alone is enough. Example: airborne with AC
    // lost and ratOut_ true, slats at 0.05 keep the generator activated, while 0.2 on both
    // deactivates it.
    emerGenDeactivate_ = emerGenInFlightOrTest_ ? ratOut_ && slatsOut_ && emerGenAcLostOrTest_ : ratOut_;
    emerGenActivate_ =
        ((emerGenAcLostOrTest_ && emerGenInFlightOrTest_) || emerGenManualLatch_) && !emerGenDeactivate_;
    // Reads the contactor that UpdateContactors sets from emerGenActivate_, so a new activation
    // counts here only after that method has run.
    emerGenOnLine_ = Closed(kEmerGenContactor) && in_.greenHeavyUsers;
    emerGenShed_ = emerGenOnLine_ && in_.greenHeavyPressure < kEmerGenShedPressure && in_.ratDeployed &&
                   in_.ratPressureOk && in_.airspeed < kEmerGenShedAirspeed;
}

void Z26_Elex::UpdateStaticInverter() {
    // The inverter needs a live DC ESS as its input. When it is off, its bus simply follows AC
    // ESS.
    staticInverterOn_ = emergencyOnBatteries_ && Powered(kBusDcEss);
    bus_[kBusAcStatInv].SetSource(-1);
    bus_[kBusAcStatInv].SetSource(staticInverterOn_ ? std::int32_t{kSourceStaticInv} : Source(kBusAcEss));
}

void Z26_Elex::UpdateEmergencyFlags() {
    // With AC lost, exactly one of two cases holds: generator on line, or batteries alone.
    // emergencyConfig_ covers both.
    emergencyOnBatteries_ = acLost_ && !emerGenOnLine_;
    emerGenOnLineCopy_ = emerGenOnLine_;
    emergencyConfig_ = emergencyOnBatteries_ || emerGenOnLine_;
    emergencyOnBatteriesInFlight_ = emergencyOnBatteries_ && inAir_;
    emerGenShedCopy_ = emerGenShed_;
}

void Z26_Elex::UpdateAcBuses() {
    // The tie buses, from the AC 1 and AC 2 states of the previous update.
    const bool busTie = Closed(kBusTieContactor);
    // First match wins. The APU and EXT B reach this side directly; EXT A and AC 2 also need the
    // bus tie contactor. tie2 mirrors this with EXT A first, so with both the APU and EXT A closed
    // and available, tie1 takes the APU and tie2 takes EXT A.
    std::int32_t tie1 = -1;
    if (Closed(kApuGlc) && generator_[kApuGenUnit].IsAvailable())
        tie1 = kSourceApuGen;
    else if (Closed(kExtBContactor) && generator_[kExtBUnit].IsAvailable())
        tie1 = kSourceExtB;
    else if (Closed(kExtAContactor) && busTie && generator_[kExtAUnit].IsAvailable())
        tie1 = kSourceExtA;
    else if (Closed(kAc2TieContactor) && busTie && Powered(kBusAc2))
        tie1 = Source(kBusAc2);
    std::int32_t tie2 = -1;
    if (Closed(kExtAContactor) && generator_[kExtAUnit].IsAvailable())
        tie2 = kSourceExtA;
    else if (Closed(kApuGlc) && generator_[kApuGenUnit].IsAvailable())
        tie2 = kSourceApuGen;
    else if (Closed(kExtBContactor) && busTie && generator_[kExtBUnit].IsAvailable())
        tie2 = kSourceExtB;
    else if (Closed(kAc1TieContactor) && busTie && Powered(kBusAc1))
        tie2 = Source(kBusAc1);
    tieBus1_.SetSource(tie1);
    tieBus2_.SetSource(tie2);

    // Must come before the shed decisions below, which read these flags.
    UpdateEmergencyFlags();

    // AC 1 and AC 2 from their engine generators, else over their AC ties.
    const struct {
        int bus, failure, glc;
        std::int32_t generator;
        int tie;
        const ElectricalBus& tieBus;
    } sides[2] = {{kBusAc1, kAcBus1Fail, kGlc1, kSourceGen1, kAc1TieContactor, tieBus1_},
                  {kBusAc2, kAcBus2Fail, kGlc2, kSourceGen2, kAc2TieContactor, tieBus2_}};
    for (const auto& s : sides) {
        ElectricalBus& ac = bus_[s.bus];
        ac.SetSource(-1);
        // A failed bus stays at the -1 set just before, whatever its contactors do.
        if (failure_[s.failure]) continue;
        // A closed GLC wins over a closed tie, so the engine generator has priority.
        if (Closed(s.glc))
            ac.SetSource(s.generator);
        else if (Closed(s.tie))
            ac.SetSource(s.tieBus.GetSource());
    }

    // While AC ESS BUS FAIL is active the feed flags and the AC ESS source
    // keep their last values for the buses behind AC ESS.
    bus_[kBusAcEss].SetSource(-1);
    if (!failure_[kAcEssBusFail]) {
        // Each feed flag requires the other contactor to be open; with both closed, neither feed
        // counts.
        acEssFromAc1_ = Closed(kAcEssFromAc1) && !Closed(kAcEssFromAc2);
        acEssFromAc2_ = Closed(kAcEssFromAc2) && !Closed(kAcEssFromAc1);
        acEssFromEmerGen_ = false;
        acEssSource_ = -1;
        if (acEssFromAc1_) {
            acEssSource_ = Source(kBusAc1);
        } else if (acEssFromAc2_) {
            acEssSource_ = Source(kBusAc2);
        } else if (emerGenOnLine_) {
            acEssFromEmerGen_ = true;
            acEssSource_ = kSourceEmerGen;
        } else if (staticInverterOn_) {
            acEssSource_ = kSourceStaticInv;
        }
        if (acEssFromAc1_ || acEssFromAc2_ || emerGenOnLine_ || staticInverterOn_)
            bus_[kBusAcEss].SetSource(acEssSource_);
    }

    acEssShedShed_ = true;
    bus_[kBusAcEssShed].SetSource(-1);
    // Shed on batteries alone, or when the emergency generator sheds load.
    if (!emergencyOnBatteries_ && !emerGenShedCopy_) {
        bus_[kBusAcEssShed].SetSource(acEssSource_);
        acEssShedShed_ = false;
    }
    acEssGndShed_ = true;
    bus_[kBusAcEssGnd].SetSource(-1);
    // On batteries this bus is dropped in flight but stays fed on the ground; an emergency
    // generator on line drops it in both cases.
    if (!emergencyOnBatteriesInFlight_ && !emerGenOnLineCopy_) {
        bus_[kBusAcEssGnd].SetSource(acEssSource_);
        acEssGndShed_ = false;
    }
    acLndRcvyShed_ = true;
    bus_[kBusAcLndRcvy].SetSource(-1);
    // landRecovery_ brings the bus back while the emergency generator is on line.
    if (!emerGenOnLineCopy_ || landRecovery_) {
        bus_[kBusAcLndRcvy].SetSource(acEssSource_);
        acLndRcvyShed_ = false;
    }
    // Runs last, so the AC ESS side keeps the source it took from AC 1 or AC 2 before any
    // interruption.
    CheckAcTransfers();
}

void Z26_Elex::CheckAcTransfers() {
    // A change of source that is no permitted no-break transfer interrupts
    // the bus for this update.
    struct Side {
        int bus;
        std::int32_t& remembered;
        const Z26_Ecmu& unit;
    };
    const Side sides[2] = {{kBusAc1, rememberedAc1Source_, ecmu_[0]}, {kBusAc2, rememberedAc2Source_, ecmu_[1]}};
    for (const Side& s : sides) {
        const std::int32_t source = Source(s.bus);
        if (source != s.remembered && !s.unit.IsTransferAllowed(s.remembered, source)) bus_[s.bus].SetSource(-1);
        // Stores the wanted source, not the -1, so the interruption lasts one update. Example: a
        // refused change from GEN 1 to the APU gives -1 now; next update the APU equals the
        // remembered source and passes.
        s.remembered = source;
    }
}
