// The program options: what the dialog shows and writes into the block, and
// the option file it saves, read back by the program's own option reader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "BlockField.h"
#include "CIniRead.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "OptionFileWriter.h"
#include "OptionsEditor.h"
#include "StartupPause.h"
#include "TestSupport.h"

namespace {
using testsupport::TempDir;
using E = OptionsEditor;

// A zeroed block on the heap, aligned for its doubles.
class Block {
public:
    // The trailing parentheses zero the array, and the extra element covers a size that is not a
    // multiple of 8.
    Block() : words_(new double[GenericBlock::kSize / 8 + 1]()) {}
    void* get() { return words_.get(); }
    // Raw view for the cases that name an option by its byte offset in the block.
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(words_.get()); }
    // A typed view of the same memory, not a copy: what a test writes through it is what the
    // editor and the file writer read.
    OptionFieldArea* options() { return GenericBlock::AreaAt<OptionFieldArea>(get()); }

private:
    std::unique_ptr<double[]> words_;
};

// Stands in for the startup pause so that no test waits.
void NoPause(int) {}

// Holds a block with plausible options, a temporary directory for the files and the three repeat
// bytes that belong to the dialog's opener.
class OptionsEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetStartupPause(NoPause);
        OptionFieldArea* o = block.options();
        o->aircraft = OptionFieldArea::kZ26;
        o->optionRate = 20;
        o->unitsKg = 1;
        // These thresholds start inside the limits the dialog enforces on opening. In the first
        // test terrain is still -2000 when it is stepped to -2100, and the glide slope is saved as
        // the same -100.
        o->gpwsSinkRate = -3000;
        o->gpwsPullUp = -4000;
        o->gpwsTerrain = -2000;
        o->gpwsDontSink = -500;
        o->gpwsTooLowGear = 700;
        o->gpwsTooLowFlaps = 1000;
        o->gpwsGlideSlope = -100;
        // Index 0 is the Z axis in the option file and index 2 is SLDR_2; moving a lever means
        // clearing one entry and setting the other.
        o->thrustLeverL[0] = o->thrustLeverR[0] = 1;
    }
    // The hook is not tied to the fixture, so it has to be put back or NoPause would stay in place
    // for whatever runs next.
    void TearDown() override { SetStartupPause(nullptr); }

    // Points the terrain and traffic file slots at files that exist.
    void FitPrograms() {
        // Opening the dialog clears the EGPWS and TCAS fits when these files are missing, so a
        // test that relies on either must call this before Open. The contents do not matter here,
        // only that the files exist.
        testsupport::WriteFile(dir.File("terrasyn.ini"), "[X]\n");
        testsupport::WriteFile(dir.File("traffic.ini"), "[X]\n");
        SetTextField(block.get(), PathSlotArea::kOffset + offsetof(PathSlotArea, terrasyn), PathSlotArea::kSlot,
                     dir.File("terrasyn.ini").c_str());
        SetTextField(block.get(), PathSlotArea::kOffset + offsetof(PathSlotArea, trafficFile), PathSlotArea::kSlot,
                     dir.File("traffic.ini").c_str());
    }
    // Every editor made from this record works on the same block and the same repeat bytes, so
    // changes outlive the editor that made them.
    OptionsData Record() { return OptionsData{block.get(), repeat}; }

    TempDir dir;
    Block block;
    std::uint8_t repeat[3] = {0, 0, 0};
};

// The full round trip: dialog actions change the block, Save writes the file, and the program's
// reader loads it into a zeroed block, so wrong keys or formats on either side show up as
// differences.
TEST_F(OptionsEditorTest, ChangesMadeInTheDialogAreSavedAndReadBackIntoAFreshBlock) {
    FitPrograms();
    const std::string file = dir.File("Options.ini");
    OptionsEditor editor(Record(), file);
    editor.Open();
    // Rates are chosen by list index, not by value: index 1 is 30, and the default 20 is index 2.
    editor.SelectRate(1);
    editor.SelectPilot(1);
    // A gain is the position times 0.00018, so 37 gives 0.00666 and 100 gives 0.018. A dead band
    // is the position divided by 100, so 25 gives 0.25.
    editor.ReleaseTrackbar(0, 37);   // pitch gain
    editor.ReleaseTrackbar(3, 25);   // roll dead band
    editor.ReleaseTrackbar(6, 100);  // tiller gain
    // Each click flips its option from the SetUp state. Mass in lbs is the inverse of unitsKg, so
    // this click turns the 1 into a 0.
    for (int id : {int(E::kFullRate), int(E::kAutoSave), int(E::kMassInLbs), int(E::kCallOut1000), int(E::kCallOut10),
                   int(E::kEgpwsEnabled), int(E::kEgpwsHalf), int(E::kTcasEnabled), int(E::kCf6)})
        editor.Click(id);
    editor.StepGpws(6, 10);  // terrain threshold 100 ft/min steeper
    OptionFieldArea* o = block.options();
    // These are changed in the block behind the open editor; they still reach the file, which
    // shows that Save takes the block as it is then and not as it was at opening.
    o->apButton1 = 3;
    o->apButton2 = 4;
    o->tcasCallsign = 1;
    o->thrustLeverR[0] = 0;
    o->thrustLeverR[2] = 1;
    o->aircraft = OptionFieldArea::kZ26_100;
    std::string error;
    ASSERT_TRUE(editor.Save(error)) << error;

    // Starting from zeros, none of the values below can be left over from the first block.
    Block fresh;
    CIniRead reader(fresh.get(), file.c_str());
    ASSERT_TRUE(reader.ReadOptionFile());
    const OptionFieldArea* r = fresh.options();
    EXPECT_EQ(r->optionRate, 30);
    EXPECT_EQ(r->pilotInCommand, 1);
    EXPECT_DOUBLE_EQ(r->pitch.sensitivity, 0.00666);
    EXPECT_DOUBLE_EQ(r->roll.deadBand, 0.25);
    EXPECT_DOUBLE_EQ(r->tiller.sensitivity, 0.018);
    EXPECT_EQ(r->fullUpdate, 1);
    EXPECT_EQ(r->autoSave, 1);
    EXPECT_EQ(r->unitsKg, 0);
    EXPECT_EQ(r->callOut[OptionFieldArea::k1000], 1);
    EXPECT_EQ(r->callOut[OptionFieldArea::k10], 1);
    // This call-out was never clicked, so it guards against one box setting its neighbours.
    EXPECT_EQ(r->callOut[OptionFieldArea::k500], 0);
    EXPECT_EQ(r->egpwsFitted, 1);
    EXPECT_EQ(r->egpwsRate, 50);
    EXPECT_EQ(r->tcasFitted, 1);
    EXPECT_EQ(r->tcasCallsign, 1);
    EXPECT_EQ(r->engine, OptionFieldArea::kGeCf6);
    EXPECT_DOUBLE_EQ(r->gpwsTerrain, -2100.0);
    EXPECT_DOUBLE_EQ(r->gpwsGlideSlope, -100.0);
    EXPECT_EQ(r->apButton1, 3);
    EXPECT_EQ(r->apButton2, 4);
    EXPECT_EQ(r->thrustLeverR[2], 1);
    EXPECT_EQ(r->thrustLeverR[0], 0);
    EXPECT_EQ(r->aircraft, OptionFieldArea::kZ26_100);
}

TEST_F(OptionsEditorTest, EveryAircraftCodeReadsBackAsItselfOrWritesNoLine) {
    struct Case {
        std::int32_t code;
        const char* line;      // null: no AIRCRAFT line
        std::int32_t readsAs;  // what the reader makes of the file
    };
    // Most codes come back unchanged, but 7 is written as Veltrane, which the reader takes as 8.
    // Codes 4, 10 and 15 write no line, and the reader then settles on 10.
    const Case cases[] = {
        {5, "AIRCRAFT\t\t= Z28_200\n", 5},  {6, "AIRCRAFT\t\t= Z28\n", 6},  {7, "AIRCRAFT\t\t= Veltrane\n", 8},
        {8, "AIRCRAFT\t\t= Z26_100\n", 8},  {9, "AIRCRAFT\t\t= Z26\n", 9},  {10, nullptr, 10},
        {11, "AIRCRAFT\t\t= Z17\n", 11},    {12, "AIRCRAFT\t\t= Z13\n", 12}, {13, "AIRCRAFT\t\t= Z15\n", 13},
        {14, "AIRCRAFT\t\t= Z11\n", 14},    {4, nullptr, 10},               {15, nullptr, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        block.options()->aircraft = c.code;
        // All cases reuse one file name, so a case without a line also shows that the previous
        // case's line is gone.
        const std::string file = dir.File("aircraft.ini");
        std::string error;
        ASSERT_TRUE(OptionFileWriter::Write(block.get(), file.c_str(), error)) << error;
        const std::string text = testsupport::ReadFile(file);
        // The searched line includes its newline, so "= Z28" cannot be satisfied by "= Z28_200".
        if (c.line) EXPECT_NE(text.find(c.line), std::string::npos);
        else EXPECT_EQ(text.find("AIRCRAFT"), std::string::npos);
        // The aircraft code starts at 0 here, so a 10 read without an AIRCRAFT line comes from the
        // reader.
        Block fresh;
        CIniRead reader(fresh.get(), file.c_str());
        ASSERT_TRUE(reader.ReadOptionFile());
        EXPECT_EQ(fresh.options()->aircraft, c.readsAs);
    }
}

TEST_F(OptionsEditorTest, FixedLinesOfTheFileAreWrittenAsTheReaderExpectsThem) {
    OptionFieldArea* o = block.options();
    o->engine = OptionFieldArea::kGeCfm56;
    o->egpwsFitted = 0;
    // The rate stays at 100 while EGPWS is not fitted; the file must then carry a rate of 0
    // whatever the block holds.
    o->egpwsRate = 100;
    o->thrustLeverL[0] = 0;
    o->thrustLeverL[2] = 1;
    // Compose returns the text without touching a file, so spacing and tabs can be compared
    // exactly.
    const std::string text = OptionFileWriter::Compose(block.get());
    const std::size_t mainOptions = text.find("[MAIN_OPTIONS]\n");
    const std::size_t joystick = text.find("[JOY_STICK]\n");
    const std::size_t options = text.find("[OPTIONS]\n");
    ASSERT_LT(mainOptions, joystick);
    ASSERT_LT(joystick, options);
    // The UNITS line has to fall between the first two section headings, because an ini key
    // belongs to the section above it.
    const std::size_t units = text.find("UNITS\t\t\t= Kg\n");
    EXPECT_GT(units, mainOptions);
    EXPECT_LT(units, joystick);
    for (const char* line : {"ENGINE = GE_CFM56\n", "EGPWS_FITTED\t= false\n", "EGPWS_RATE\t\t=  0\n",
                             "THRUST_LEVER_L = SLDR_2\n", "THRUST_LEVER_R = Z_AXIS\n", "THRUST_SENS = 1.0\n",
                             "EWD_Z26\t\t= false\n", "SD_Z26_FUEL\t= false\n", "TCAS_CALLSIGN\t= false\n",
                             "GPWS_TERRAIN\t= -2000.000000\n", "PIC\t\t\t= CAPTAIN\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The key is spelled EWD_Z26, as in the list above; the swapped spelling must not appear as
    // well.
    EXPECT_EQ(text.find("Z26_EWD"), std::string::npos);
    o->egpwsFitted = 1;
    // 30 is none of the dialog's rates; it is written as 25, now that EGPWS is fitted.
    o->egpwsRate = 30;
    EXPECT_NE(OptionFileWriter::Compose(block.get()).find("EGPWS_FITTED\t= true\nEGPWS_RATE\t=  25\n"),
              std::string::npos);
}

TEST_F(OptionsEditorTest, ValuesThatAreNoNumberAreSavedAsTheReadersDefaults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    OptionFieldArea* o = block.options();
    o->pitch.sensitivity = nan;
    o->yaw.deadBand = inf;
    o->gpwsSinkRate = nan;
    o->gpwsTerrain = -inf;
    // Composed before any dialog is opened, so the replacement of bad values is the writer's own
    // work.
    const std::string text = OptionFileWriter::Compose(block.get());
    // The search covers the whole text, so no line may print a value that is no number or is
    // infinite.
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_NE(text.find("PITCH_SENS = 0.009000\n"), std::string::npos);
    EXPECT_NE(text.find("GPWS_SINK_RATE\t\t= -3000.000000\n"), std::string::npos);
    // The dialog opens such values at the bottom of their range, never as "nan".
    OptionsEditor editor(Record(), dir.File("Options.ini"));
    // The dialog and the writer replace bad values differently: a sink rate of NaN is saved as
    // -3000 but opens at -6000, the bottom of its range.
    editor.Open();
    EXPECT_EQ(editor.TrackbarPosition(0), 0);
    EXPECT_EQ(editor.Readout(0), "0.000000");
    EXPECT_EQ(editor.GpwsText(0), "-6000 ft/min");
    // Index 6 is the terrain threshold, set to minus infinity above, and it lands on the same
    // lower limit.
    EXPECT_EQ(editor.GpwsText(6), "-6000 ft/min");
}

TEST_F(OptionsEditorTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    const std::string file = dir.File("Options.ini");
    testsupport::WriteFile(file, "old\n");
    std::string error;
    // The target is another path, in a folder that does not exist, so the failure must leave the
    // existing options file alone.
    EXPECT_FALSE(OptionFileWriter::Write(block.get(), dir.File("missing/Options.ini").c_str(), error));
    // A result of 0 from rfind with start 0 means that the message begins with this text; the size
    // check below then asks for a reason after it.
    EXPECT_EQ(error.rfind("Cant open a log file\n", 0), 0u) << error;
    EXPECT_GT(error.size(), std::strlen("Cant open a log file\n"));
    EXPECT_EQ(testsupport::ReadFile(file), "old\n");
}

TEST_F(OptionsEditorTest, OpeningClampsTheGpwsThresholdsAndShowsThem) {
    OptionFieldArea* o = block.options();
    // Each value lies outside its range on the upper side: sink rate and pull up may not rise
    // above -2000, the glide slope above -1 or the gear threshold above 1800.
    o->gpwsSinkRate = -1000;
    o->gpwsPullUp = -1500;
    o->gpwsGlideSlope = 100;
    o->gpwsTooLowGear = 2500;
    OptionsEditor editor(Record(), dir.File("Options.ini"));
    editor.Open();
    // The clamped values are written back to the block on opening, not merely shown.
    EXPECT_DOUBLE_EQ(o->gpwsSinkRate, -2000);
    EXPECT_DOUBLE_EQ(o->gpwsPullUp, -2000);
    EXPECT_DOUBLE_EQ(o->gpwsGlideSlope, -1);
    EXPECT_DOUBLE_EQ(o->gpwsTooLowGear, 1800);
    EXPECT_EQ(editor.GpwsText(0), "-2000 ft/min");
    EXPECT_EQ(editor.GpwsText(2), "1800 ft");
    // The glide slope is held in hundredths of a dot, so -1 reads as -0.01.
    EXPECT_EQ(editor.GpwsText(5), " -0.01 Dots");
    // Clamping on opening does not count as a change by the user, so Save stays disabled.
    EXPECT_FALSE(editor.Enabled(E::kSave));
    // A positive count lowers a threshold and a negative one raises it, so this pushes the glide
    // slope up against its limit of -1.
    editor.StepGpws(5, -50);
    EXPECT_DOUBLE_EQ(o->gpwsGlideSlope, -1);  // clamped again
    // One step is 10 ft/min: 100 steps take -2000 down to -3000.
    editor.StepGpws(0, 100);
    EXPECT_DOUBLE_EQ(o->gpwsSinkRate, -3000);
    EXPECT_TRUE(editor.Enabled(E::kSave));
}

TEST_F(OptionsEditorTest, TrackbarsSpanTheJoystickGainsAndDefaultsRestoreThem) {
    struct Case {
        int trackbar;
        double value;     // in the block when the dialog opens
        int position;     // where the trackbar opens
        int released;     // where it is let go
        double written;   // what the block then holds
        const char* text; // and the read-out shows
    };
    // A gain opens at its share of 0.018, so 0.009 is position 50, and 0.5 stops at 100. A dead
    // band opens at its value times 100, cut to a whole number: 0.375 opens at 37, and letting go
    // there stores 0.37. A negative value opens at 0.
    const Case cases[] = {
        {0, 0.009, 50, 50, 0.009, "0.009000"},
        {2, 0.018, 100, 0, 0.0, "0.000000"},
        {4, 0.5, 100, 100, 0.018, "0.018000"},
        {1, 0.375, 37, 37, 0.37, "0.370000"},
        {7, -0.2, 0, 10, 0.1, "0.100000"},
    };
    OptionFieldArea* o = block.options();
    // The order is the trackbar numbering: even numbers are gains and odd ones dead bands, which
    // the loop over the defaults relies on.
    double* fields[] = {&o->pitch.sensitivity, &o->pitch.deadBand, &o->roll.sensitivity, &o->roll.deadBand,
                        &o->yaw.sensitivity,   &o->yaw.deadBand,   &o->tiller.sensitivity, &o->tiller.deadBand};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trackbar);
        *fields[c.trackbar] = c.value;
        OptionsEditor editor(Record(), dir.File("Options.ini"));
        editor.Open();
        EXPECT_EQ(editor.TrackbarPosition(c.trackbar), c.position);
        editor.ReleaseTrackbar(c.trackbar, c.released);
        // The written value is computed from the position, so a tiny rounding difference is
        // allowed.
        EXPECT_NEAR(*fields[c.trackbar], c.written, 1e-12);
        EXPECT_EQ(editor.Readout(c.trackbar), c.text);
        // In the first row the bar is let go where it opened and the value stays 0.009, yet Save
        // is enabled: the release counts, not a difference.
        EXPECT_TRUE(editor.Enabled(E::kSave));
    }
    OptionsEditor editor(Record(), dir.File("Options.ini"));
    editor.Open();
    // Moves the rate away from index 2, so that finding 20 again below is the work of Defaults.
    editor.SelectRate(0);
    editor.Defaults();
    for (int i = 0; i < E::kTrackbarCount; ++i) {
        // Gains return to 0.009, the middle of the bar, and dead bands to 0.
        EXPECT_DOUBLE_EQ(*fields[i], i % 2 == 0 ? 0.009 : 0.0);
        EXPECT_EQ(editor.TrackbarPosition(i), i % 2 == 0 ? 50 : 0);
    }
    EXPECT_EQ(o->optionRate, 20);
    EXPECT_EQ(editor.RateIndex(), 2);
    EXPECT_EQ(o->stndbySmooth, 1);
    // After Defaults there is nothing to save as far as the button is concerned, even though
    // values in the block were changed.
    EXPECT_FALSE(editor.Enabled(E::kSave));
}

TEST_F(OptionsEditorTest, BoxesToggleTheirOptionAndOnlyOptionsOfTheFileEnableSave) {
    // Without these files opening would clear the EGPWS and TCAS bytes, and the first click on
    // their boxes would set them instead of clearing them.
    FitPrograms();
    struct Case {
        int id;
        std::size_t offset;  // the block byte the box toggles
        bool enablesSave;
    };
    const Case cases[] = {
        {E::kFullRate, 99048, true},         {E::kStandbyFast, 99049, true},   {E::kEngineStartFuel, 99050, true},
        {E::kCheckMouse, 99051, false},      {E::kLogFile, 99052, false},      {E::kAutoSave, 99260, true},
        {E::kCallOut1000, 99056, true},      {E::kCallOut500, 99057, true},    {E::kCallOut100, 99061, true},
        {E::kCallOut50, 99062, true},        {E::kCallOut10, 99066, true},     {E::kEgpwsEnabled, 99144, true},
        {E::kTcasEnabled, 99152, true},      {E::kShowCallSigns, 99153, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starting from 1, the first click must clear the byte and the second must set it again,
        // so both directions are covered.
        block.bytes()[c.offset] = 1;
        OptionsEditor editor(Record(), dir.File("Options.ini"));
        editor.Open();
        // The click flips the byte in the block, not the mark: the mouse box opens unmarked over a
        // 1, and this click still gives 0 and no mark.
        editor.Click(c.id);
        EXPECT_EQ(block.bytes()[c.offset], 0);
        EXPECT_FALSE(editor.Checked(c.id));
        editor.Click(c.id);
        EXPECT_EQ(block.bytes()[c.offset], 1);
        EXPECT_TRUE(editor.Checked(c.id));
        EXPECT_EQ(editor.Enabled(E::kSave), c.enablesSave);
    }
    // "Check Mouse Buttons" opens unmarked whatever the block holds.
    block.bytes()[99051] = 1;
    OptionsEditor editor(Record(), dir.File("Options.ini"));
    editor.Open();
    EXPECT_FALSE(editor.Checked(E::kCheckMouse));
    // The repeat boxes change only the opener's bytes.
    editor.Click(E::kPedestalRepeat);
    // The pedestal box owns the middle of the three repeat bytes. They lie outside the block, so
    // Save stays disabled.
    EXPECT_EQ(repeat[1], 1);
    EXPECT_TRUE(editor.Checked(E::kPedestalRepeat));
    EXPECT_FALSE(editor.Enabled(E::kSave));
}

TEST_F(OptionsEditorTest, EnginesAndEgpwsRatesMarkOneBoxOfTheirGroup) {
    FitPrograms();
    OptionFieldArea* o = block.options();
    struct Case {
        std::int32_t engine;
        int marked;  // 0: none
    };
    // Codes 4, 5 and 6 mark no box at all, while 9 is shown as generic.
    const Case engines[] = {{0, E::kTrent}, {1, E::kCf6}, {2, E::kPw4000}, {3, E::kGeneric},
                            {4, 0},         {5, 0},       {6, 0},          {9, E::kGeneric}};
    for (const Case& c : engines) {
        SCOPED_TRACE(c.engine);
        o->engine = c.engine;
        OptionsEditor editor(Record(), dir.File("Options.ini"));
        editor.Open();
        for (int id : {int(E::kTrent), int(E::kCf6), int(E::kPw4000), int(E::kGeneric)})
            EXPECT_EQ(editor.Checked(id), id == c.marked) << id;
        // Opening must not replace a code that has no box of its own: 9 stays 9 although the
        // generic box is marked.
        EXPECT_EQ(o->engine, c.engine);
    }
    OptionsEditor editor(Record(), dir.File("Options.ini"));
    editor.Open();
    // The block still holds 9 from the last row, so the generic box is marked at first; the click
    // has to move the mark and store the new code.
    editor.Click(E::kPw4000);
    EXPECT_EQ(o->engine, OptionFieldArea::kPw4000);
    EXPECT_TRUE(editor.Checked(E::kPw4000));
    EXPECT_FALSE(editor.Checked(E::kGeneric));
    // The rate boxes form their own group: choosing a quarter stores 25 and must leave the full
    // and half boxes unmarked.
    editor.Click(E::kEgpwsQuarter);
    EXPECT_EQ(o->egpwsRate, 25);
    EXPECT_TRUE(editor.Checked(E::kEgpwsQuarter));
    EXPECT_FALSE(editor.Checked(E::kEgpwsFull));
    EXPECT_FALSE(editor.Checked(E::kEgpwsHalf));
}

TEST_F(OptionsEditorTest, MissingCompanionProgramsClearTheirFitsAndFailedStartsAreReported) {
    OptionFieldArea* o = block.options();
    // Both path slots are still empty here, so opening finds neither companion file and must clear
    // these fits in the block itself.
    o->egpwsFitted = 1;
    o->tcasFitted = 1;
    {
        // The inner scope ends this editor before the next one is built over the same block.
        OptionsEditor editor(Record(), dir.File("Options.ini"));
        editor.Open();
        EXPECT_EQ(o->egpwsFitted, 0);
        EXPECT_EQ(o->tcasFitted, 0);
        EXPECT_FALSE(editor.Shown(E::kStartTerrasyn));
        EXPECT_FALSE(editor.Shown(E::kStartTraffic));
        EXPECT_FALSE(editor.Enabled(E::kEgpwsEnabled));
        EXPECT_FALSE(editor.Enabled(E::kShowCallSigns));
    }
    FitPrograms();
    o->egpwsFitted = 1;
    // TCAS starts off although its file exists, so the start button is disabled until the click on
    // the TCAS box enables it.
    o->tcasFitted = 0;
    OptionsEditor editor(Record(), dir.File("Options.ini"));
    editor.Open();
    EXPECT_TRUE(editor.Shown(E::kStartTerrasyn));
    EXPECT_TRUE(editor.Checked(E::kEgpwsEnabled));
    EXPECT_FALSE(editor.Enabled(E::kStartTraffic));
    editor.Click(E::kTcasEnabled);
    EXPECT_TRUE(editor.Enabled(E::kStartTraffic));

    std::string error;
    // The terrain file exists but no program path has been set, which must be reported by name and
    // not tried.
    EXPECT_FALSE(editor.StartTerrain(error));
    EXPECT_EQ(error, "No program is set for Terrasyn");
    // Here a path is set but leads nowhere, so the start itself fails, and the message must name
    // the path.
    const std::string missing = dir.File("no-such-program");
    SetTextField(block.get(), PathSlotArea::kOffset + offsetof(PathSlotArea, tcasProg), PathSlotArea::kSlot,
                 missing.c_str());
    EXPECT_FALSE(editor.StartTraffic(error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    // Data already arriving: nothing to start, nothing to report.
    block.bytes()[52736] = 1;
    // The slot still holds the missing program, so success here means that no start was attempted.
    EXPECT_TRUE(editor.StartTraffic(error));
}

}  // namespace
