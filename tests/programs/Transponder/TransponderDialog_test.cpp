// Transponder's dialog in its real window on an X server of the test's own,
// over a "VisualInterface" block of the test's namespace, sending from a port
// of its own to a real listener on a port of its own: the datagram and its
// views, the trackbars, the
// lamp, bad block values and Offsets.Dat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "AirportManager.h"
#include "BlockField.h"
#include "CTransponderDlg.h"
#include "CVisShm.h"
#include "CommaLocale.h"
#include "PositionListener.h"
#include "SharedBlock.h"
#include "TestSupport.h"
#include "VisualBlockMap.h"
#include "WxDialogWindow.h"

// Last: it brings the X11 headers.
#include "JoymuxTestDisplay.h"

namespace {
namespace vb = VisualBlock;
using transponder_test::ParseDatagram;
using transponder_test::ParsedDatagram;
using transponder_test::PositionListener;

// SaveOffsets is checked against this text byte for byte, so the space after "Earth" and the blank
// line at the end count. Input files and expected files are both built from it.
constexpr const char* kHeader = ";\n;Airport ground level datum offsets for Google Earth \n\n";

// SetUp builds the surroundings the dialog reads: environment, working directory, Offsets.Dat and
// the shared block. Open then makes the dialog, and Datagram steps it and reads what reached
// listener_. A test that wants other settings or another file must change them before Open. The
// listener is a member, so its socket is bound and its port known before SetUp runs.
class TransponderDialogTest : public ::testing::Test {
protected:
    // A skip or a failed ASSERT in here keeps the test body from running, but TearDown still runs,
    // so it has to cope with a window, dialog or block that was not made.
    void SetUp() override {
        if (!joymux_test::StartToolkit()) GTEST_SKIP() << "no X server";
        // Set before CVisShm is constructed, so that the block is made under this test's own name
        // and not under one that another run uses.
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("xpd") + "_").c_str(), 1);
        ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
        // Emptied here and again in TearDown, so that airports loaded by one test do not show up
        // in the next.
        AirportManager().ClearDataBase();
        // listener_ already holds its port at this moment, so the spare port cannot be the same
        // one.
        sendPort_ = transponder_test::SparePort();
        setenv(CTransponderDlg::kViewerPortVariable, std::to_string(listener_.Port()).c_str(), 1);
        setenv(CTransponderDlg::kPortVariable, std::to_string(sendPort_).c_str(), 1);
        testsupport::WriteFile(dir_.File("Offsets.Dat"),
                               std::string(kHeader) + "EGLL|    0.0| LONDON\nEGCC|   12.5| MANCHESTER\n");
        block_ = std::make_unique<CVisShm>();
        ASSERT_TRUE(block_->IsValid());
        // Points into the view of block_, so it is good only while block_ lives.
        base_ = static_cast<unsigned char*>(block_->GetView());
        SetAircraft(51.4775, -0.461389, 123.4, 270.0, 2.5, 1.25, 7);
        SetField<std::int32_t>(base_, vb::kRunStatus, vb::kStatusRunning);
        SetField<std::int32_t>(base_, vb::kViewCode, 8);
    }
    void TearDown() override {
        // The window was built on a reference to the dialog, so it goes first. The dialog goes
        // before the block it is attached to.
        window_.reset();
        dialog_.reset();
        block_.reset();
        // Must come before the namespace variable is unset, because the block is removed by its
        // name within that namespace.
        SharedBlock::Remove(CVisShm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
        unsetenv(CTransponderDlg::kViewerPortVariable);
        unsetenv(CTransponderDlg::kPortVariable);
        AirportManager().ClearDataBase();
        // Steps out of the temporary directory before dir_ is destroyed with the fixture.
        if (chdir("/") != 0) ADD_FAILURE();
    }
    // The altitude is kept 1000 above the eye altitude so that a datagram shows which of the two
    // was sent: with an eye altitude of 123.4 the other choice would read 1123.4.
    void SetAircraft(double lat, double lon, double eye, double heading, double pitch, double roll, int time) {
        SetField<double>(base_, vb::kLatitude, lat);
        SetField<double>(base_, vb::kLongitude, lon);
        SetField<double>(base_, vb::kEyeAltitude, eye);
        SetField<double>(base_, vb::kAltitude, eye + 1000.0);
        SetField<double>(base_, vb::kHeading, heading);
        SetField<double>(base_, vb::kPitch, pitch);
        SetField<double>(base_, vb::kRoll, roll);
        SetField<std::int32_t>(base_, vb::kUtcTime, time);
    }
    // The dialog open and connected; its loop is stepped by the test.
    void Open() {
        dialog_ = std::make_unique<CTransponderDlg>();
        dialog_->SetLoopRunsOnConnect(false);
        window_ = std::make_unique<WxDialogWindow>(nullptr, *dialog_);
        window_->Initialise();
        window_->Show();
        ASSERT_TRUE(dialog_->IsBlockAttached()) << dialog_->GetBlockError();
        window_->Click(CTransponderDlg::kConnect);
        ASSERT_TRUE(dialog_->IsConnected());
    }
    // Two steps: one datagram; what arrived (empty when nothing did).
    std::string Datagram(int* from = nullptr) {
        // Without this, a datagram left over from earlier steps would be taken for the one these
        // two steps send.
        listener_.Drain();
        dialog_->FrameStep();
        dialog_->FrameStep();
        // The wait ends as soon as a datagram arrives. A test that expects none waits the full
        // five seconds for each call.
        return listener_.Receive(5000, from);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. When parsing
    // fails, the fields not reached stay zero and the caller's comparisons go on.
    ParsedDatagram Parsed() {
        const std::string text = Datagram();
        ParsedDatagram d;
        EXPECT_TRUE(ParseDatagram(text.data(), text.size(), d)) << text;
        return d;
    }

    testsupport::TempDir dir_;
    PositionListener listener_;
    int sendPort_ = 0;
    std::unique_ptr<CVisShm> block_;
    unsigned char* base_ = nullptr;
    std::unique_ptr<CTransponderDlg> dialog_;
    std::unique_ptr<WxDialogWindow> window_;
};

// Twelve steps are counted by hand here: one that sends nothing, one that sends 1510, two inside
// Parsed and eight in the loop. They are frames 0 to 11, so the last one is the refresh that shows
// "11". A further step anywhere in the test would shift that result.
TEST_F(TransponderDialogTest, FirstDatagramCarriesTheAircraftFromThePortInUse) {
    ASSERT_TRUE(listener_.IsBound());
    Open();
    EXPECT_FALSE(window_->IsControlEnabled(CTransponderDlg::kPortEdit));
    dialog_->FrameStep();  // frame 0: nothing sent
    EXPECT_TRUE(listener_.Receive(100).empty());
    EXPECT_FALSE(window_->IsControlEnabled(CTransponderDlg::kAddress1));
    dialog_->FrameStep();
    int from = 0;
    // Tilt is 90 plus the pitch, 90 + 2.5 = 92.5, and the roll of 1.25 changes its sign. The
    // altitude is the eye altitude, since the blend is on and the aircraft is low. The last two
    // fields are the reserved zero and the block's time.
    EXPECT_EQ(listener_.Receive(5000, &from),
              "1510,51.477500,-0.461389,123.400000,270.000000,92.500000,-1.250000,0,7,");
    EXPECT_EQ(from, sendPort_);
    EXPECT_EQ(window_->GetText(CTransponderDlg::kPortEdit), std::to_string(sendPort_));
    // The next one counts on, one per two steps.
    EXPECT_EQ(Parsed().counter, 1511);
    // The read-outs refresh every eleventh step.
    for (int i = 0; i < 8; ++i) dialog_->FrameStep();
    EXPECT_EQ(window_->GetText(CTransponderDlg::kFrameText), "11");
    EXPECT_EQ(window_->GetText(CTransponderDlg::kAirportText), "EGLL");
}

// A port counts only when the whole text is a number from 1 to 65535, and 65535 itself is still
// taken. Trailing letters, as in "71x", void it all instead of giving 71.
TEST_F(TransponderDialogTest, ThePortEditStartsAt7000UnlessAPortIsGiven) {
    struct Case {
        const char* given;  // null: unset
        const char* shown;
    } cases[] = {{nullptr, "7000"}, {"", "7000"},      {"0", "7000"},     {"65536", "7000"},
                 {"-5", "7000"},    {"71x", "7000"},   {"7100", "7100"}, {"65535", "65535"}};
    for (const Case& c : cases) {
        if (c.given)
            setenv(CTransponderDlg::kPortVariable, c.given, 1);
        else
            unsetenv(CTransponderDlg::kPortVariable);
        // A new dialog for each case, made after the variable is set. It is not connected, so the
        // edit stays enabled.
        CTransponderDlg dialog;
        WxDialogWindow window(nullptr, dialog);
        window.Initialise();
        EXPECT_EQ(window.GetText(CTransponderDlg::kPortEdit), c.shown) << (c.given ? c.given : "unset");
        EXPECT_TRUE(window.IsControlEnabled(CTransponderDlg::kPortEdit));
    }
}

// With slew off, a view's full heading offset is in the first datagram after the click. Headings
// wrap into one turn: 350 + 20 gives 10 and 350 + 90 gives 80. The look-down of 5 comes off every
// tilt but those of the forward and map views, so forward right has 90 + 2 - 5 = 87. In the side
// windows roll takes the place of pitch: left 90 + 4 - 5 = 89, right 90 - 4 - 5 = 81, with no roll
// sent.
TEST_F(TransponderDialogTest, EachViewSendsItsHeadingTiltAndRoll) {
    ASSERT_TRUE(listener_.IsBound());
    SetAircraft(51.0, -1.0, 250.0, 350.0, 2.0, 4.0, 7);  // look-down 5 degrees
    Open();
    window_->Slide(CTransponderDlg::kMapAltitudeSlider, 50);
    struct Case {
        int button;
        double heading, tilt, roll, altitude;
    } cases[] = {
        {CTransponderDlg::kForwardView, 350.0, 92.0, -4.0, 250.0},
        {CTransponderDlg::kForwardRight, 10.0, 87.0, -4.0, 250.0},
        {CTransponderDlg::kForwardLeft, 330.0, 87.0, -4.0, 250.0},
        {CTransponderDlg::kLeftWindowView, 260.0, 89.0, 0.0, 250.0},
        {CTransponderDlg::kRightWindowView, 80.0, 81.0, 0.0, 250.0},
        {CTransponderDlg::kMapView, 350.0, 0.0, 0.0, 12500.0},  // the map altitude alone
    };
    for (const Case& c : cases) {
        window_->Click(c.button);
        const ParsedDatagram d = Parsed();
        EXPECT_DOUBLE_EQ(d.values[3], c.heading) << c.button;
        EXPECT_DOUBLE_EQ(d.values[4], c.tilt) << c.button;
        EXPECT_DOUBLE_EQ(d.values[5], c.roll) << c.button;
        EXPECT_DOUBLE_EQ(d.values[2], c.altitude) << c.button;
        EXPECT_TRUE(window_->GetCheck(c.button)) << c.button;
        EXPECT_EQ(d.reserved, 0);
    }
    // The hat: right 90 stays when it is centred again; its view checks no button.
    SetField<std::int32_t>(base_, vb::kViewCode, 2);
    // Run for its steps alone: the dialog has to see the hat at 2 before it is centred, or the
    // view would not change.
    Parsed();
    SetField<std::int32_t>(base_, vb::kViewCode, 8);
    // 350 + 90 - 360 = 80, the same heading as the right window view, which is why the view itself
    // is compared next.
    EXPECT_DOUBLE_EQ(Parsed().values[3], 80.0);
    EXPECT_EQ(dialog_->GetView(), CTransponderDlg::kRight90);
    for (int id : {CTransponderDlg::kForwardView, CTransponderDlg::kMapView, CTransponderDlg::kRightWindowView})
        EXPECT_FALSE(window_->GetCheck(id));
    // Code 99 is no hat position: the view stays.
    SetField<std::int32_t>(base_, vb::kViewCode, 99);
    Parsed();
    EXPECT_EQ(dialog_->GetView(), CTransponderDlg::kRight90);
}

TEST_F(TransponderDialogTest, SlewBlendAndLookDown) {
    ASSERT_TRUE(listener_.IsBound());
    Open();
    // Slew: 10 per cent of what is left per datagram towards the right window.
    window_->Click(CTransponderDlg::kSlew);
    window_->Click(CTransponderDlg::kRightWindowView);
    // The target is 90: 9, then 9 + 8.1 = 17.1, then 17.1 + 7.29 = 24.39.
    for (double expected : {9.0, 17.1, 24.39}) {
        Parsed();
        EXPECT_NEAR(dialog_->GetHeadingOffset(), expected, 1e-9);
    }
    // Slew goes off again first, so that the return to the forward view is not spread over the
    // datagrams of the altitude cases.
    window_->Click(CTransponderDlg::kSlew);
    window_->Click(CTransponderDlg::kForwardView);
    // At 5500 both altitudes weigh one half, giving 6000. At 4000 the eye altitude is sent alone
    // and at 7000 the other one alone.
    struct Case {
        double eye;
        bool blend;
        double altitude;
    } cases[] = {
        {5500.0, true, 0.5 * 5500.0 + 0.5 * 6500.0},
        {4000.0, true, 4000.0},
        {7000.0, true, 8000.0},
        {300.0, false, 1300.0},  // blend off: the altitude at any height
    };
    for (const Case& c : cases) {
        // A click toggles the box, so it is pressed only when its state differs from the one the
        // case wants.
        if (window_->GetCheck(CTransponderDlg::kAgl) != c.blend) window_->Click(CTransponderDlg::kAgl);
        SetField<double>(base_, vb::kEyeAltitude, c.eye);
        SetField<double>(base_, vb::kAltitude, c.eye + 1000.0);
        EXPECT_DOUBLE_EQ(Parsed().values[2], c.altitude) << c.eye;
    }
    // Look-down: 0.02 degrees a metre, at most 10.
    window_->Click(CTransponderDlg::kForwardLeft);
    // 90 + 2.5 - 0.02 * 250 = 87.5. At 800 the product would be 16, so the limit of 10 applies and
    // 82.5 is left. The block's other altitude stays at 1300 from the last blend case, which would
    // reach the limit both times, so the first value also proves that the eye altitude is used.
    for (auto [eye, tilt] : {std::pair{250.0, 87.5}, std::pair{800.0, 82.5}}) {
        SetField<double>(base_, vb::kEyeAltitude, eye);
        EXPECT_DOUBLE_EQ(Parsed().values[4], tilt) << eye;
    }
}

TEST_F(TransponderDialogTest, TrackbarsAndSpinSetTheOffsetAndMapAltitude) {
    Open();
    // The datum scale is zero in the middle, and its ends are 50 cubed over 300, one of them
    // negative. The map values fit the position squared up to 10 and the position cubed over 10
    // from there: 5 gives 25, 50 gives 12500, and both rules give 100 at 10.
    struct Case {
        int slider, position;
        const char* text;
        double value;
    } cases[] = {
        {CTransponderDlg::kDatumSlider, 50, "0.0", 0.0},
        {CTransponderDlg::kDatumSlider, 0, "-416.7", -125000.0 / 300.0},
        {CTransponderDlg::kDatumSlider, 100, "416.7", 125000.0 / 300.0},
        {CTransponderDlg::kMapAltitudeSlider, 5, "25", 25.0},
        {CTransponderDlg::kMapAltitudeSlider, 10, "100", 100.0},
        {CTransponderDlg::kMapAltitudeSlider, 50, "12500", 12500.0},
        {CTransponderDlg::kMapAltitudeSlider, 100, "100000", 100000.0},
    };
    for (const Case& c : cases) {
        window_->Slide(c.slider, c.position);
        const bool datum = c.slider == CTransponderDlg::kDatumSlider;
        EXPECT_DOUBLE_EQ(datum ? dialog_->GetDatumOffset() : dialog_->GetMapAltitude(), c.value);
        if (datum) {
            EXPECT_EQ(window_->GetText(CTransponderDlg::kDatumText), c.text);
        }
    }
    // Back to zero, so that the spin's steps of 0.5 can be read off directly: one up gives 0.5,
    // two down from there -0.5.
    window_->Slide(CTransponderDlg::kDatumSlider, 50);
    window_->Spin(CTransponderDlg::kDatumSpin, true);
    EXPECT_DOUBLE_EQ(dialog_->GetDatumOffset(), 0.5);
    window_->Spin(CTransponderDlg::kDatumSpin, false);
    window_->Spin(CTransponderDlg::kDatumSpin, false);
    EXPECT_DOUBLE_EQ(dialog_->GetDatumOffset(), -0.5);
    EXPECT_EQ(window_->GetText(CTransponderDlg::kAltitudeText), "Static") << "no datagram yet";
}

TEST_F(TransponderDialogTest, BadBlockValuesSendNothingThatCycleAndTheLampFollowsTheLink) {
    ASSERT_TRUE(listener_.IsBound());
    Open();
    // 1e300 is a finite number, so a check for NaN and infinity alone would let it through.
    struct Case {
        const char* what;
        std::size_t offset;
        double value;
    } cases[] = {
        {"NaN latitude", vb::kLatitude, std::numeric_limits<double>::quiet_NaN()},
        {"latitude 1e300", vb::kLatitude, 1e300},
        {"infinite roll", vb::kRoll, std::numeric_limits<double>::infinity()},
        {"heading 1e300", vb::kHeading, 1e300},
    };
    // Proves that the feed works with good values, so that silence below can be put down to the
    // bad one.
    EXPECT_FALSE(Datagram().empty());
    for (const Case& c : cases) {
        const double kept = GetField<double>(base_, c.offset);
        SetField<double>(base_, c.offset, c.value);
        EXPECT_TRUE(Datagram().empty()) << c.what;
        SetField<double>(base_, c.offset, kept);
        // With the good value back, the very next cycle must send again: a refused cycle leaves
        // nothing behind.
        const std::string next = Datagram();
        ParsedDatagram d;
        EXPECT_TRUE(ParseDatagram(next.data(), next.size(), d)) << c.what << ": " << next;
    }
    // An ident filling its five bytes is read as five characters, never beyond.
    std::memcpy(base_ + vb::kAirportIdent, "ABCDEFGH", 5);
    EXPECT_FALSE(Datagram().empty());

    // Green from the refresh after a sent datagram; orange once 48 in a row have failed.
    for (int i = 0; i < 22; ++i) dialog_->FrameStep();
    // The 22 steps above make eleven datagrams and, with a refresh every eleventh step, are sure
    // to contain a refresh.
    EXPECT_EQ(dialog_->GetLinkState(), CTransponderDlg::kLinkGood);
    SetField<double>(base_, vb::kLatitude, std::numeric_limits<double>::quiet_NaN());
    // 46 failures in a row, still short of the 48 that change the lamp.
    for (int i = 0; i < 2 * 46; ++i) dialog_->FrameStep();
    EXPECT_EQ(dialog_->GetLinkState(), CTransponderDlg::kLinkGood);
    // Brings the run to 60. The 48th failure falls after four of these 28 steps, and the 24 that
    // follow are sure to include a refresh.
    for (int i = 0; i < 2 * 14; ++i) dialog_->FrameStep();
    EXPECT_EQ(dialog_->GetLinkState(), CTransponderDlg::kLinkLost);
    SetField<double>(base_, vb::kLatitude, 51.0);
    for (int i = 0; i < 22; ++i) dialog_->FrameStep();
    EXPECT_EQ(dialog_->GetLinkState(), CTransponderDlg::kLinkGood);
    SetField<std::int32_t>(base_, vb::kRunStatus, vb::kStatusStopped);
    for (int i = 0; i < 22; ++i) dialog_->FrameStep();
    EXPECT_EQ(dialog_->GetLinkState(), CTransponderDlg::kSimulationClosed);
}

TEST_F(TransponderDialogTest, DecimalCommaLocaleStillSendsPoints) {
    ASSERT_TRUE(listener_.IsBound());
    Open();
    // Made after Open, so that it is in force while the datagram is written.
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no decimal-comma locale";
    const std::string text = Datagram();
    // A comma also ends each field of a datagram, so "51,477500" would be read as two fields.
    EXPECT_NE(text.find("51.477500"), std::string::npos) << text;
}

TEST_F(TransponderDialogTest, OffsetsRoundTripAndTwoSavesKeepTheFirstAsBackup) {
    // Replaces the file from SetUp and has to be written before Open. The last row is deliberately
    // uneven: an ident of five letters, a narrower number and no space before the name.
    testsupport::WriteFile(dir_.File("Offsets.Dat"), std::string(kHeader) +
                                                         "EGLL|    0.0| LONDON\n"
                                                         "KJFK|    3.0| NEW YORK\n"
                                                         "LFPGX|  -2.0|PARIS\n");
    Open();
    // The aircraft at EGLL: the offset set now belongs to EGLL, the first airport of the file.
    SetField<std::int32_t>(base_, vb::kRunStatus, vb::kStatusRunning);
    dialog_->FrameStep();
    dialog_->FrameStep();
    window_->Slide(CTransponderDlg::kDatumSlider, 0);
    window_->Click(CTransponderDlg::kSave);
    const std::string first = testsupport::ReadFile(dir_.File("Offsets.Dat"));
    // Rows come back in one form: four letters of ident, a number seven wide with one decimal, and
    // a space before the name. The slider's -416.67 is rounded to -416.7.
    EXPECT_EQ(first, std::string(kHeader) +
                         "EGLL| -416.7| LONDON\n"
                         "KJFK|    3.0| NEW YORK\n"
                         "LFPG|   -2.0| PARIS\n");
    window_->Slide(CTransponderDlg::kDatumSlider, 50);
    window_->Click(CTransponderDlg::kSave);
    // The second save moves the result of the first into the backup, so it is not the file the
    // test began with that is found there.
    EXPECT_EQ(testsupport::ReadFile(dir_.File("Offsets_old.Dat")), first);
    EXPECT_NE(testsupport::ReadFile(dir_.File("Offsets.Dat")).find("EGLL|    0.0| LONDON\n"), std::string::npos);
    // Both names are the one file: no second one appears.
    EXPECT_FALSE(std::filesystem::exists(dir_.File("Offsets.dat")));
}

TEST_F(TransponderDialogTest, AFailedSaveSaysSo) {
    Open();
    // A folder where the file should go cannot be replaced.
    std::filesystem::remove(dir_.File("Offsets.Dat"));
    std::filesystem::create_directory(dir_.File("Offsets.Dat"));
    std::string shown;
    // The message box is answered from inside its modal loop.
    wxTheApp->CallAfter([&] {
        // Null when no dialog is open; then shown stays empty and the comparison at the end fails.
        if (wxDialog* box = WxDialogWindow::Innermost()) {
            shown = box->GetTitle().utf8_string();
            // Ends the box's modal loop. Until then the Click on Save does not return.
            box->EndModal(wxID_OK);
        }
    });
    // The answer must be queued before this click, because nothing after it runs while the box is
    // open.
    window_->Click(CTransponderDlg::kSave);
    EXPECT_EQ(shown, "CTransponderDlg::SaveOffsets");
}

}  // namespace
