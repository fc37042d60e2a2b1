// The GPWS and the TCAS in the running program, on an X server of the
// test's own: the traffic table of "VisualInterface" as the TCAS leaves it,
// silence at the start, three aircraft that this process writes as the
// traffic program would, tracked once the aircraft has AC power, and a real
// pointer click on the ATC/TCAS panel at its place on the pedestal.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

#include "AirDataArea.h"
#include "BlockField.h"
#include "CVisShm.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "GpwsArea.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TcasArea.h"
#include "TestSupport.h"
#include "TrafficTable.h"
#include "VisualBlockMap.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

class SurveillanceInProgramTest : public programtest::ProgramTest {};
}  // namespace

#ifdef HAVE_XTEST
TEST_F(SurveillanceInProgramTest, TrafficIsTrackedOnAcPowerAndTheTcasPanelTakesAClick) {
    programtest::OwnDisplay server;
    Display* const screen = server.Get();
    if (!screen) GTEST_SKIP() << "no X server of the test's own";
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(screen, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTEST on the display";

    // The ELEC push-buttons in their normal positions before the start, as the overhead would have them.
    KT_P_0001_02_Shm early;
    ASSERT_TRUE(early.IsValid());
    void* g = early.GetView();
    programtest::ElecButtonsNormal(g);

    const std::string folder = Installation("data");
    std::vector<std::string> environment = Environment(true);
    environment.push_back(server.Variable());
    Program program(folder, environment);
    ASSERT_TRUE(WaitForWindowOn(screen, program)) << testsupport::ReadFile(folder + "/program-output.txt");
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 30; }, 20s));

    // The TCAS put its two test intruders in the traffic table.
    SharedBlock visualMapping;
    auto* v = static_cast<unsigned char*>(Peek(visualMapping, CVisShm::kName, VisualBlock::kSize));
    ASSERT_NE(v, nullptr);
    auto* table = reinterpret_cast<TrafficTableArea*>(v + TrafficTableArea::kOffset);
    EXPECT_EQ(table->count, 2);
    EXPECT_STREQ(table->records[0].callSign, "BAW123");
    EXPECT_STREQ(table->records[1].callSign, "EZY65");

    // Standing at the start, out of the freeze: the TCAS asks for silence, the GPWS is silent.
    static_cast<std::uint8_t*>(g)[GenericBlock::kTotalFreeze] = 0;
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(Field<std::int32_t>(v, VisualBlock::kTcasAuralRequest), 10);
    EXPECT_EQ(Field<std::int32_t>(g, GpwsArea::kOffset), 0);

    // Ground power on line with EXT A (the warm start's ground cart).
    ASSERT_TRUE(programtest::ExternalPowerOnLine(g));
    const TcasArea* tcas = GenericBlock::AreaAt<TcasArea>(g);
    EXPECT_TRUE(WaitFor([&] { return tcas->powered == 1; }, 5s));

    // Three aircraft 1,000 ft above the aircraft, a frame a second, as the traffic program writes them.
    const double latitude = Field<double>(g, flight_model_out::kLatitude);
    const double longitude = Field<double>(g, flight_model_out::kLongitude);
    const double altitude = Field<double>(g, AirDataArea::kOffset + 13 * sizeof(double));
    for (int frame = 1; frame <= 6; ++frame) {
        std::memset(table->records, 0, sizeof table->records);
        for (int k = 0; k < 3; ++k) {
            TrafficRecord& r = table->records[k];
            std::snprintf(r.callSign, sizeof r.callSign, "TRF%d", k + 1);
            r.id = 7000 + k;
            r.latitude = latitude + 0.02 * (k + 1) + frame * 120.0 / 111319.49;  // north at 120 m/s
            r.longitude = longitude - 0.01 * k;
            r.altitude = r.altitudeCopy = altitude + 1000.0 * 0.3048;
            r.speed = 120.0;
            r.updateCounter = 100 + frame;
        }
        table->count = 3;
        table->updateCounter = 500 + frame;
        std::this_thread::sleep_for(1s);
    }
    EXPECT_TRUE(WaitFor([&] { return tcas->trackedCount == 3; }, 5s)) << tcas->trackedCount;
    int active = 0;
    for (const TcasDisplayRecord& d : tcas->display) active += d.state == 0 && d.id >= 7000 && d.id < 7003;
    EXPECT_EQ(active, 3) << "three ACTIVE display records";

    // Down to the pedestal with the arrow key held (four seconds, and on a
    // busy machine, whose view moves slower, until key 7 is in view); key 7
    // of the panel at its slot.
    draw::Picture key7, key1;
    ASSERT_TRUE(key7.Load(folder + "/CockpitBitmapsSmall/Buttons/Atc7/OffOut.bmp"));
    ASSERT_TRUE(key1.Load(folder + "/CockpitBitmapsSmall/Buttons/Atc1/OffOut.bmp"));
    XTestFakeKeyEvent(screen, XKeysymToKeycode(screen, XK_Down), True, 0);
    XFlush(screen);
    std::this_thread::sleep_for(4s);
    WaitFor([&] {
        const auto [x, y] = programtest::Find(programtest::ScreenShot(screen), key7);
        return x >= 0 && y >= 0;
    }, 60s);
    XTestFakeKeyEvent(screen, XKeysymToKeycode(screen, XK_Down), False, 0);
    XFlush(screen);
    // The view stops once the program has seen the key let go: the shot once key 7 stands still.
    programtest::FindSettled(screen, key7);
    draw::Picture shot = programtest::ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-tcas-panel.png"));
    const auto [x7, y7] = programtest::Find(shot, key7);
    ASSERT_GE(x7, 0) << "key 7 is in the pedestal view";
    // The panel's keys at their places: key 1 lies 34 px above key 7, key 7 at (86, 95) of the panel (1530, 3465).
    EXPECT_TRUE(programtest::SameAt(shot, x7, y7 - 65, key1)) << "key 1 of the same panel";
    EXPECT_EQ(Field<std::int32_t>(g, 98204), 2000);
    programtest::MoveTo(screen, x7 + 13, y7 + 13);
    programtest::Button(screen, 1, true);
    std::this_thread::sleep_for(100ms);
    programtest::Button(screen, 1, false);
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, 98204) == 7000; }, 3s)) << Field<std::int32_t>(g, 98204);
    programtest::WaitForPaints(g);
    ASSERT_TRUE(programtest::ScreenShot(screen).SavePng(testsupport::PictureDir() + "/Veltrane-tcas-panel-7000.png"));

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    visualMapping.Close();
}
#endif
