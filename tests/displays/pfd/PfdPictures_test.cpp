// The three pictures of PFD L: the reference flight, the flags and the
// unpowered unit, written under the build folder's pictures/.
#include "PfdFixture.h"

using namespace DisplayColour;

namespace {

using PfdPictures = PfdFixture;

TEST_F(PfdPictures, Reference) {
    record = ReferenceRecord();
    bus = ReferenceBus();
    Draw();
    Save("pfd-reference.png");
}

TEST_F(PfdPictures, Flags) {
    record = ReferenceRecord();
    record.pitch.status = 4;
    for (DuValue* v : {&record.roll, &record.heading, &record.airspeed, &record.altitude, &record.verticalSpeed,
                       &record.radioAltitude, &record.speedTrend, &record.mach, &record.maxSpeed})
        v->status = 2;
    record.speedTargetAvailable = 0;
    bus = ReferenceBus();
    bus.noHealthyFmgc = 1;
    bus.guidanceValid = 0;
    std::memcpy(bus.lowerMessage, "MAN PITCH TRIM ONLY", 19);
    bus.lowerAttribute = 0x0020;
    Draw();
    Save("pfd-flags.png");
}

TEST_F(PfdPictures, Approach) {
    record = ApproachRecord();
    record.ground = 0;
    bus = ReferenceBus();
    // Airborne for more than two seconds: the flight markers with their speeds.
    for (int i = 0; i < 80; ++i) Draw();
    Save("pfd-approach.png");
}

TEST_F(PfdPictures, Unpowered) {
    record = ReferenceRecord();
    bus = ReferenceBus();
    Draw(false);
    Save("pfd-unpowered.png");
}

}  // namespace
