// The wiring of the twenty-seven servo jacks to the computers' servo
// channels and hydraulic systems, and of the nineteen surfaces to their jacks.
#include "FltCtlSurface.h"
#include "HydDistributionRecord.h"
#include "ServoJack.h"
#include "Z26_Bcm.h"
#include "Z26_FltCtls.h"
#include "Z26_Prim.h"
#include "Z26_Sec.h"

namespace {
// These are byte offsets into the shared block, not pressures. InitialiseJack adds one of them to
// block_ to get the address of a system's pressure.
constexpr std::size_t kGreenPressure = hyd_fields::kGreenStandardUsersPressure;
constexpr std::size_t kBluePressure = hyd_fields::kBlueStandardUsersPressure;
constexpr std::size_t kYellowPressure = hyd_fields::kYellowStandardUsersPressure;

// First index is the wing, 0 left and 1 right; the second is the spoiler number less one, so
// [1][2] is "SplrR3".
constexpr const char* kSpoilerNames[2][6] = {{"SplrL1", "SplrL2", "SplrL3", "SplrL4", "SplrL5", "SplrL6"},
                                             {"SplrR1", "SplrR2", "SplrR3", "SplrR4", "SplrR5", "SplrR6"}};

// Sets a channel's command selector: 1 follows the first command, 0 the second.
ServoRecord* Selector(ServoRecord* servo, std::uint8_t side) {
    // A null servo passes straight through, so the result of a Configure call can be wrapped
    // without testing it first.
    if (servo) servo->sideFlag = side;
    return servo;
}
}  // namespace

// The computers, the BCM, the jacks and the surfaces must exist before this runs, because they are
// dereferenced without a test. Within each group the jacks are initialised before their surface
// receives them.
void Z26_FltCtls::Configure() {
    ConfigureElevators();
    ConfigureAilerons();
    ConfigureRudder();
    ConfigureSpoilers();
}

// Joins one jack to one or two servo channels, to the pressure of its hydraulic system and to its
// own status record. A jack with a single channel passes id1 as 0 and servo1 as null.
void Z26_FltCtls::InitialiseJack(int jack, int id0, ServoRecord* servo0, int id1, ServoRecord* servo1, char system,
                                 int position, const char* name) {
    // Green is the starting value, so a letter that is neither blue nor yellow also reads the
    // green pressure.
    std::size_t pressure = kGreenPressure;
    if (system == kHydraulicBlue) pressure = kBluePressure;
    if (system == kHydraulicYellow) pressure = kYellowPressure;
    JackStatusRecord& status = out_.jacks[jack];
    status.name = name;
    JackDescriptor d{};
    d.card0 = id0;
    // A card without a servo gets computer id 0, even if the caller passed an id. Card 0 keeps its
    // id in either case.
    d.card1 = servo1 ? id1 : 0;
    d.servo0 = servo0;
    d.servo1 = servo1;
    // The jack gets the address of the pressure inside the block, not its present value, so later
    // changes are seen without configuring again. The block must therefore outlive the jacks. If
    // block_ is null here, the jack gets a null pointer.
    d.pressure = block_ ? reinterpret_cast<const double*>(static_cast<const std::uint8_t*>(block_) + pressure) : nullptr;
    // The system letter itself serves as the jack's id; the engineering pages cast it back to char
    // to name the system.
    d.id = static_cast<std::int8_t>(system);
    d.status = &status;
    d.type = position;
    jacks_[jack]->Initialise(d);
}

// Each elevator jack has a PRIM on card 0 and the SEC of the same number on card 1. The left side
// uses blue and green, the right side green and yellow, so with green lost each side still has the
// jack of PRIM2 and SEC2.
void Z26_FltCtls::ConfigureElevators() {
    Z26_Prim& p1 = *prims_[0];
    Z26_Prim& p2 = *prims_[1];
    Z26_Sec& s1 = *secs_[0];
    Z26_Sec& s2 = *secs_[1];
    InitialiseJack(kJackElevL1, kIdPrim2, p2.ConfigureElevatorServo('B', 0), kIdSec2, s2.ConfigureElevatorServo('B', 0),
                   'B', 0, "ElevL1");
    InitialiseJack(kJackElevL2, kIdPrim1, p1.ConfigureElevatorServo('G', 0), kIdSec1, s1.ConfigureElevatorServo('G', 0),
                   'G', 0, "ElevL2");
    InitialiseJack(kJackElevR1, kIdPrim1, p1.ConfigureElevatorServo('G', 1), kIdSec1, s1.ConfigureElevatorServo('G', 1),
                   'G', 1, "ElevR1");
    InitialiseJack(kJackElevR2, kIdPrim2, p2.ConfigureElevatorServo('Y', 1), kIdSec2, s2.ConfigureElevatorServo('Y', 1),
                   'Y', 1, "ElevR2");
    // A surface takes an array of three jack pointers; a null entry fills the place of a jack it
    // does not have. The jacks stay owned by jacks_.
    ServoJack* left[3] = {jacks_[kJackElevL1].get(), jacks_[kJackElevL2].get(), nullptr};
    ServoJack* right[3] = {jacks_[kJackElevR1].get(), jacks_[kJackElevR2].get(), nullptr};
    // The travel limits are read at this point, so out_.limits must be filled in before Configure.
    const DeflectionLimit& e = out_.limits.elevator;
    surfaces_[kSurfaceElevatorLeft]->Configure(left, e.upper, e.lower);
    surfaces_[kSurfaceElevatorRight]->Configure(right, e.upper, e.lower);
}

// Inner jacks have a PRIM and a SEC, outer jacks a single computer. The selector is 1 for the left
// wing and 0 for the right. The channels given here must agree with the groups in
// ArbitrateAilerons: SEC1 channel 0 is left outer, 1 left inner and 2 right inner.
void Z26_FltCtls::ConfigureAilerons() {
    Z26_Prim& p1 = *prims_[0];
    Z26_Prim& p2 = *prims_[1];
    Z26_Prim& p3 = *prims_[2];
    Z26_Sec& s1 = *secs_[0];
    Z26_Sec& s2 = *secs_[1];
    // Servo index 4 is channel 0, 5 channel 1 and 6 channel 2 of a computer.
    InitialiseJack(kJackAilLI1, kIdPrim1, Selector(p1.ConfigureAileronServo('G', 0), 1), kIdSec1,
                   Selector(s1.ConfigureAileronServo('G', 1), 1), 'G', 0, "AilLI1");
    InitialiseJack(kJackAilLI2, kIdPrim2, Selector(p2.ConfigureAileronServo('B', 0), 1), kIdSec2,
                   Selector(s2.ConfigureAileronServo('B', 0), 1), 'B', 0, "AilLI2");
    InitialiseJack(kJackAilLO1, kIdPrim3, Selector(p3.ConfigureAileronServo('Y', 0), 1), 0, nullptr, 'Y', 1, "AilLO1");
    InitialiseJack(kJackAilLO2, kIdSec1, Selector(s1.ConfigureAileronServo('G', 0), 1), 0, nullptr, 'G', 1, "AilLO2");
    InitialiseJack(kJackAilRI1, kIdPrim1, Selector(p1.ConfigureAileronServo('G', 1), 0), kIdSec1,
                   Selector(s1.ConfigureAileronServo('G', 2), 0), 'G', 0, "AilRI1");
    InitialiseJack(kJackAilRI2, kIdPrim2, Selector(p2.ConfigureAileronServo('B', 1), 0), kIdSec2,
                   Selector(s2.ConfigureAileronServo('B', 1), 0), 'B', 0, "AilRI2");
    InitialiseJack(kJackAilRO1, kIdSec2, Selector(s2.ConfigureAileronServo('Y', 2), 0), 0, nullptr, 'Y', 1, "AilRO1");
    InitialiseJack(kJackAilRO2, kIdPrim3, Selector(p3.ConfigureAileronServo('G', 1), 0), 0, nullptr, 'G', 1, "AilRO2");
    struct {
        int surface, jack1, jack2;
    } const kSurfaces[] = {{kSurfaceAileronLeftOuter, kJackAilLO1, kJackAilLO2},
                           {kSurfaceAileronLeftInner, kJackAilLI1, kJackAilLI2},
                           {kSurfaceAileronRightOuter, kJackAilRO1, kJackAilRO2},
                           {kSurfaceAileronRightInner, kJackAilRI1, kJackAilRI2}};
    const DeflectionLimit& a = out_.limits.aileron;
    for (const auto& s : kSurfaces) {
        ServoJack* jacks[3] = {jacks_[s.jack1].get(), jacks_[s.jack2].get(), nullptr};
        surfaces_[s.surface]->Configure(jacks, a.upper, a.lower);
    }
}

// Each rudder jack has a PRIM on card 0. Card 1 is the BCM for blue and yellow and SEC1 for green.
// The selector is set to 0 on the PRIM channels; the BCM and SEC1 channels are passed on as they
// come.
void Z26_FltCtls::ConfigureRudder() {
    InitialiseJack(kJackRdr1B, kIdPrim2, Selector(prims_[1]->ConfigureRudderServo('B'), 0), kIdBcm,
                   bcm_->ConfigureServo('B', 0), 'B', 0, "Rdr1B");
    InitialiseJack(kJackRdr2G, kIdPrim1, Selector(prims_[0]->ConfigureRudderServo('G'), 0), kIdSec1,
                   secs_[0]->ConfigureRudderServo('G'), 'G', 0, "Rdr2G");
    InitialiseJack(kJackRdr3Y, kIdPrim3, Selector(prims_[2]->ConfigureRudderServo('Y'), 0), kIdBcm,
                   bcm_->ConfigureServo('Y', 1), 'Y', 0, "Rdr3Y");
    ServoJack* jacks[3] = {jacks_[kJackRdr1B].get(), jacks_[kJackRdr2G].get(), jacks_[kJackRdr3Y].get()};
    const DeflectionLimit& r = out_.limits.rudder;
    surfaces_[kSurfaceRudder]->Configure(jacks, r.upper, r.lower);
}

void Z26_FltCtls::ConfigureSpoilers() {
    // By spoiler number: the computer, its channel (servo index less 13) and the system.
    struct Channel {
        int computer;  // record index
        int channel[2];  // left, right wing
        char system;
    };
    // Indexed by spoiler number less one. PRIM3 serves two pairs and so uses four channels: for
    // the right spoiler 1 the entry gives PRIM3, channel 3, green.
    static constexpr Channel kChannels[6] = {
        {kRecordPrim3, {2, 3}, 'G'}, {kRecordPrim3, {0, 1}, 'B'}, {kRecordSec2, {0, 1}, 'B'},
        {kRecordPrim2, {0, 1}, 'Y'}, {kRecordPrim1, {0, 1}, 'G'}, {kRecordSec1, {0, 1}, 'Y'},
    };
    // Turns a record index into a computer id; the order must follow the record indices, PRIMs
    // first.
    constexpr int kIds[kComputerCount] = {kIdPrim1, kIdPrim2, kIdPrim3, kIdSec1, kIdSec2};
    for (int wing = 0; wing < 2; ++wing)
        for (int n = 0; n < 6; ++n) {
            const Channel& c = kChannels[n];
            // PRIMs and SECs are kept in separate arrays, so a SEC's record index is reduced by
            // kRecordSec1 before use.
            ServoRecord* servo = c.computer < kPrimCount
                                     ? prims_[c.computer]->ConfigureSpoilerServo(c.system, c.channel[wing])
                                     : secs_[c.computer - kRecordSec1]->ConfigureSpoilerServo(c.system, c.channel[wing]);
            const int jack = (wing == 0 ? kJackSplrL1 : kJackSplrR1) + n;
            // Spoiler jacks have a single channel, and their position is the spoiler number less
            // one.
            InitialiseJack(jack, kIds[c.computer], Selector(servo, 0), 0, nullptr, c.system, n, kSpoilerNames[wing][n]);
            ServoJack* jacks[3] = {jacks_[jack].get(), nullptr, nullptr};
            // A spoiler surface works in fractions of full travel: 0 to 1.
            surfaces_[(wing == 0 ? kSurfaceSpoilerL1 : kSurfaceSpoilerR1) + n]->Configure(jacks, 1.0, 0.0);
        }
}
