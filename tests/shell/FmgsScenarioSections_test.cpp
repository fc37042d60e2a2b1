// Both flight plans through the real scenario file: saved in [FMGS_ACT] and
// [FMGS_SEC] and loaded back; a truncated section leaves its plan as it was,
// a damaged one gives back the waypoints that read and nothing else.
#include "FmgsScenarioSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "CDualFmc.h"
#include "MainIniFields.h"
#include "PlanTextEdits.h"
#include "ScenarioContent.h"
#include "ScenarioFile.h"
#include "ScenarioLoadSteps.h"
#include "SimManager.h"
#include "TestSupport.h"
#include "TextFunctions.h"

namespace {

// The text after "KEY =" in a section of a saved file, blanks around it left out.
std::string SectionValue(const std::string& file, const std::string& section, const std::string& key) {
    // The first matching line of the section wins. A key that is not there gives "(no KEY)", which
    // differs from the empty text of a key written without a value, so a check against "" also
    // proves that the line exists.
    std::istringstream in(file);
    std::string line, current;
    auto trim = [](std::string t) {
        const std::size_t first = t.find_first_not_of(" \t");
        // Text of blanks alone is answered first, because substr with npos as its start would
        // throw.
        return first == std::string::npos ? std::string() : t.substr(first, t.find_last_not_of(" \t") - first + 1);
    };
    while (std::getline(in, line)) {
        const std::string t = trim(line);
        if (t.size() > 2 && t.front() == '[' && t.back() == ']') current = t.substr(1, t.size() - 2);
        const std::size_t equals = t.find('=');
        // The key is compared whole after trimming, so padded keys such as "ORIG     =" match, and
        // THRRED does not match a THRREDF line. The split is at the first equals sign, so any
        // later one stays in the value.
        if (current == section && equals != std::string::npos && trim(t.substr(0, equals)) == key)
            return trim(t.substr(equals + 1));
    }
    return "(no " + key + ")";
}

// Key and value of each message of the section that says what is used in
// place of a value ("...: 999 used", "...: left empty").
std::vector<std::pair<std::string, std::string>> UsedValues(const std::string& messages, const std::string& section) {
    // This turns the load's messages into expectations for the next save. "[FMGS_ACT] V2 = 1e308
    // is out of range: 210 used" gives the pair V2 and 210.
    std::vector<std::pair<std::string, std::string>> out;
    const std::string head = "[" + section + "] ";
    std::istringstream in(messages);
    for (std::string line; std::getline(in, line);) {
        // A line cut for its length also ends in "used", but what stands before that is a
        // character count and not a value, so such messages are passed over.
        if (line.rfind(head, 0) != 0 || line.find(" is too long") != std::string::npos) continue;
        const std::string key = line.substr(head.size(), line.find(' ', head.size()) - head.size());
        // The last colon is taken, since the quoted value in front of it comes from the file and
        // may hold one as well.
        const std::size_t colon = line.rfind(": ");
        if (colon == std::string::npos) continue;
        const std::string used = line.substr(colon + 2);
        // Endings that name no value, such as "the load computes it anew" or "the waypoint is left
        // out", match neither branch and give no pair.
        if (used == "left empty") out.push_back({key, ""});
        else if (used.size() > 5 && used.compare(used.size() - 5, 5, " used") == 0)
            out.push_back({key, used.substr(0, used.size() - 5)});
    }
    return out;
}

// LoadScenario needs an object for its steps. With empty ones no simulation step runs through it,
// and the tests look at the plans just as the load leaves them.
class QuietSteps : public ScenarioLoadSteps {
public:
    void BeginLoad() override {}
    void AirborneLoad() override {}
    void IterateStep(double) override {}
    void RefreshFlightManagementOutputs() override {}
    void EndLoad() override {}
};

// The simulator and its scenario file with the flight plans plugged in.
struct Simulator {
    // The message sink holds this object's address, so a Simulator must stay where it was built:
    // neither copied nor moved.
    Simulator(void* block) : sim(block), file(block, &sim), sections(fmc) {
        file.SetSections(ScenarioFile::kFlightPlans, &sections);
        // One message per line is what UsedValues relies on when it splits the text.
        file.SetMessageSink([this](const char* text, const char*) { messages += std::string(text) + "\n"; });
    }
    // The order of the members matters: file is built with the address of sim, and sections is
    // built from fmc, so both must be declared after what they are given.
    SimManager sim;
    ScenarioFile file;
    CDualFmc fmc;
    FmgsScenarioSections sections;
    std::string messages;
};

// Saves and loads go through real files in a temporary folder made for each test. The usual path
// is Build, Saved, an edit of the returned text, Write, and Load into a second Simulator on the
// same block.
class FmgsScenarioTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        dir_ = std::make_unique<testsupport::TempDir>();
        // The log path in the block is pointed at the temporary folder, since SaveScenario is
        // given just a name; without this, Saved would not find Plans.ktf where it looks.
        SetTextField(block_, PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath), GenericBlock::kPathSlotSize,
                     dir_->Path().c_str());
    }
    // The waypoints are named by prefix and index and lie on one latitude, a quarter of a degree
    // apart from longitude 1. "A" with 6 gives A0 at 1.0 up to A5 at 2.25.
    static void Build(CRouteManager& route, const char* prefix, int n, double latitude) {
        for (int i = 0; i < n; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof(e.ident), "%s%d", prefix, i);
            e.latitude = latitude;
            e.longitude = 1.0 + 0.25 * i;
            route.InsertLatLongWayPoint(i, e);
        }
        // The inserted waypoints are made permanent before the legs are worked out.
        route.MakeTemporaryPermanent();
        route.UpdateAllLegs();
    }
    // The idents come joined by single blanks, and a plan without waypoints gives an empty text,
    // so one comparison covers names, order and count.
    static std::string Idents(CRouteManager& route) {
        std::string s;
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i)
            s += (i ? " " : "") + std::string(route.GetWayPoint(i)->GetIdent());
        return s;
    }
    // The save is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value. Every save uses the same file name, so a test keeps the returned text and not the
    // file if it needs an earlier save.
    std::string Saved(Simulator& s) {
        EXPECT_TRUE(s.file.SaveScenario("Plans")) << s.messages;
        std::ifstream in(dir_->File("Plans.ktf"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The stream closes at the end of this function, which puts the whole text on disk before Load
    // opens the file. An earlier Edited.ktf is replaced.
    void Write(const std::string& text) {
        std::ofstream out(dir_->File("Edited.ktf"));
        out << text;
    }
    // True does not mean that both plans were taken: the load also succeeds when a section is
    // refused or missing. What happened to a plan shows in the messages and in its waypoints.
    bool Load(Simulator& s) { return s.file.LoadScenario(dir_->File("Edited.ktf").c_str(), steps_); }

    std::unique_ptr<testsupport::TempDir> dir_;
    QuietSteps steps_;
};

TEST_F(FmgsScenarioTest, BothPlansComeBackFromTheirSections) {
    Simulator saved(block_);
    Build(saved.fmc.Active().route, "A", 6, 52.0);
    Build(saved.fmc.Secondary().route, "S", 4, 51.0);
    CRouteManager& plan = saved.fmc.Active().route;
    // One waypoint each gets a speed, a climb altitude and a direct-to leg, so that each kind of
    // data can be looked for on its own after the load. These edits come before the hold, which
    // shifts the waypoints behind A4.
    plan.GetWayPoint(3)->SetTgtSpeed(130.0);
    plan.GetWayPoint(1)->SetClimbToAltitudeLeg(4000);
    plan.GetWayPoint(2)->SetDirectToFixLeg(0);
    // Inserting the hold takes two steps, the temporary one and its confirmation. It adds two
    // entries after A4, the hold and a second A4, so the plan grows from 6 to 8.
    plan.InsertHoldWayPointAt(plan.GetUniqueIdByName("A4"));
    plan.MakeTemporaryHoldPermanent();
    const std::string text = Saved(saved);
    ASSERT_NE(text.find("[FMGS_ACT]"), std::string::npos);
    ASSERT_NE(text.find("[FMGS_SEC]"), std::string::npos);

    Write(text);
    Simulator loaded(block_);
    // The receiving plan already holds waypoints of its own, so the comparison below fails if the
    // load adds to the plan and does not replace it.
    Build(loaded.fmc.Active().route, "OLD", 2, 50.0);
    ASSERT_TRUE(Load(loaded)) << loaded.messages;
    CRouteManager& back = loaded.fmc.Active().route;
    EXPECT_EQ(Idents(back), "A0 A1 A2 A3 A4 HOLD A4 A5");
    EXPECT_EQ(Idents(loaded.fmc.Secondary().route), "S0 S1 S2 S3");
    EXPECT_NEAR(back.GetWayPoint(3)->GetTgtSpeed(), 130.0, 1e-9);
    EXPECT_EQ(back.GetWayPoint(1)->GetClimbToAltitudeFt(), 4000);
    EXPECT_TRUE(back.GetWayPoint(2)->IsDirectToFixLeg());
    // With the hold inserted, index 5 is the hold, 6 the second A4 and 7 is A5.
    const CWayPoint* hold = back.GetWayPoint(5);
    EXPECT_EQ(hold->GetType(), HOLD_WAYPOINT);
    EXPECT_EQ(hold->GetHoldCourse(), plan.GetWayPoint(5)->GetHoldCourse());
    // Both ids are taken from the loaded plan, not the saved one: what must survive is the link
    // between the waypoint and its hold, whatever the numbers are.
    EXPECT_EQ(back.GetWayPoint(6)->GetAssociatedHoldId(), hold->GetUniqueId());
    // Secondary waypoints have ids from kFirstSecondaryId upwards, and the load must keep to that
    // when it creates them.
    EXPECT_GE(loaded.fmc.Secondary().route.GetWayPoint(0)->GetUniqueId(), CRouteManager::kFirstSecondaryId);
    // A5 was built as number 5, hence 1.0 + 5 * 0.25 = 2.25. The tolerance leaves room for the
    // decimals lost in writing the number as text.
    EXPECT_NEAR(back.GetWayPoint(7)->GetLongitude(), 2.25, 1e-6);
}

TEST_F(FmgsScenarioTest, ATruncatedSectionKeepsItsPlanAndADamagedOneGivesWhatReads) {
    Simulator saved(block_);
    Build(saved.fmc.Active().route, "A", 6, 52.0);
    Build(saved.fmc.Secondary().route, "S", 4, 51.0);
    const std::string text = Saved(saved);

    // Cut inside the secondary plan's waypoints: that section is not whole.
    Write(text.substr(0, text.find("WAYPOINT2", text.find("[FMGS_SEC]"))));
    // The secondary plan starts with waypoints of its own, so that a section left out can be told
    // from one read as empty.
    Simulator truncated(block_);
    Build(truncated.fmc.Secondary().route, "KEEP", 3, 50.0);
    // A section that is not whole does not fail the load.
    ASSERT_TRUE(Load(truncated)) << truncated.messages;
    // The active plan's section is saved ahead of the secondary's and lies whole before the cut,
    // so it is still taken.
    EXPECT_EQ(Idents(truncated.fmc.Active().route), "A0 A1 A2 A3 A4 A5");
    // The lines of S0 and S1 are still in the file, yet neither may turn up: a truncated section
    // is refused as a whole.
    EXPECT_EQ(Idents(truncated.fmc.Secondary().route), "KEEP0 KEEP1 KEEP2");

    // Damage two waypoint lines of the active plan.
    std::string damaged = text;
    // The search from the start of the text finds the active plan's line, as that section comes
    // first.
    const std::size_t a2 = damaged.find("WAYPOINT2 = ");
    // The replacement is as long as what it replaces: 12 characters of key and equals sign, then
    // two of the value. Just the start of the first field changes.
    damaged.replace(a2, 14, "WAYPOINT2 = 7|");
    const std::size_t a4 = damaged.find("WAYPOINT4 = ");
    // The search starts 8 characters into the value, 20 less the 12 of the key part. Taking out
    // one bar runs two fields together and leaves the line one field short.
    damaged.replace(damaged.find('|', a4 + 20), 1, "");
    Write(damaged);
    Simulator loaded(block_);
    ASSERT_TRUE(Load(loaded)) << loaded.messages;
    const std::string idents = Idents(loaded.fmc.Active().route);
    EXPECT_EQ(idents.find("A2"), std::string::npos) << idents;
    EXPECT_EQ(idents.find("DUMMY"), std::string::npos) << idents;
    // The waypoints around the lost line must close up, with no gap and no placeholder between A1
    // and A3.
    EXPECT_NE(idents.find("A0 A1 A3"), std::string::npos) << idents;
    EXPECT_EQ(Idents(loaded.fmc.Secondary().route), "S0 S1 S2 S3");
}

}  // namespace

// Values of a plan that the flight management cannot take: each is reported
// as the loader reports its other refusals; a value that is not a number
// refuses its plan and leaves it as it was.
TEST_F(FmgsScenarioTest, BadPlanValuesAreReportedAndNoneNotANumberIsTaken) {
    Simulator saved(block_);
    Build(saved.fmc.Active().route, "A", 3, 52.0);
    Build(saved.fmc.Secondary().route, "S", 2, 51.0);
    // The hold follows A1, which makes it waypoint 2 of the plan; that is why the case below edits
    // the key HOLD2.
    saved.fmc.Active().route.InsertHoldWayPointAt(saved.fmc.Active().route.GetUniqueIdByName("A1"));
    saved.fmc.Active().route.MakeTemporaryHoldPermanent();
    const std::string text = Saved(saved);
    // The active plan's block, where a case edits a line.
    auto edited = [&](const std::string& key, const std::string& value) {
        // The key is matched as the start of a line and nothing checks where it ends, so a caller
        // adds the tab, as for WPTS, where a longer key could match. The search covers the file
        // from its start and so meets the active plan first.
        const std::size_t at = text.find("\n" + key);
        EXPECT_NE(at, std::string::npos) << key;
        const std::size_t end = text.find('\n', at + 1);
        // The line break before the key and the one after the value both stay, so the lines around
        // the edited one are untouched.
        return text.substr(0, at + 1) + key + " = " + value + text.substr(end);
    };
    // This is the first bar of WAYPOINT0's line. The case that uses it swaps the text between this
    // bar and the next for nan and leaves the other fields alone.
    const std::size_t bar = text.find('|', text.find("\nWAYPOINT0"));
    struct Case {
        const char* what;
        std::string file;
        const char* message;
        // False means that the plan is refused as a whole and the waypoints it held before the
        // load stay. An out-of-range number is replaced and the plan still taken, while one that
        // is no number refuses it.
        bool planTaken;
    } cases[] = {
        {"a waypoint count past the plan", edited("WPTS\t", "99999"), "[FMGS_ACT] WPTS = 99999 is out of range", true},
        {"a negative V2", edited("V2", "-5"), "[FMGS_ACT] V2 = -5 is out of range: 0 used", true},
        {"a waypoint at no latitude",
         text.substr(0, bar) + "|nan" + text.substr(text.find('|', bar + 1)), "is not loaded", false},
        {"a hold at no position", edited("HOLD2", "1|nan|inf|0"), "[FMGS_ACT] HOLD2 holds nan, not a number", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.file);
        Simulator loaded(block_);
        Build(loaded.fmc.Active().route, "OLD", 2, 50.0);
        // The load succeeds even where the plan is refused; the message and the waypoints tell the
        // cases apart.
        ASSERT_TRUE(Load(loaded));
        EXPECT_NE(loaded.messages.find(c.message), std::string::npos) << loaded.messages;
        // The search from the end, limited to position 0, gives 0 just when the text begins with
        // OLD. "OLD0 OLD1" thus counts as not taken and "A0 A1 ..." as taken.
        EXPECT_EQ(Idents(loaded.fmc.Active().route).rfind("OLD", 0) != 0, c.planTaken) << Idents(loaded.fmc.Active().route);
        // This runs for refused plans too: neither a nan nor an infinity may have reached a
        // waypoint of the plan left in place.
        for (int i = 0; i < loaded.fmc.Active().route.GetNumberOfWayPoints(); ++i) {
            EXPECT_TRUE(std::isfinite(loaded.fmc.Active().route.GetWayPoint(i)->GetLatitude()));
            EXPECT_TRUE(std::isfinite(loaded.fmc.Active().route.GetWayPoint(i)->GetLongitude()));
        }
        // A negative speed from the file must not get through; the -5 of the second case has
        // become 0.
        EXPECT_GE(loaded.fmc.Active().data.V2, 0);
    }
}

// Values of a plan beyond what the MCDU takes for them, and lines its reader
// cannot read: each is named by its key in the load's message, the value
// used in its place is the nearest the MCDU takes, and every waypoint line
// that reads is in the plan.
// The secondary plan too starts from a fresh plan's values, whether the file
// holds both plans or only it; a plan whose section is missing stays whole.
TEST_F(FmgsScenarioTest, AKeyTheSecondaryPlanLacksTakesAFreshPlansValue) {
    Simulator saved(block_);
    Build(saved.fmc.Active().route, "A", 6, 52.0);
    Build(saved.fmc.Secondary().route, "S", 4, 51.0);
    // The two plans are given different values, so that one taken from the wrong section would
    // show.
    saved.fmc.Active().data.CostIndex.Value = 50;
    saved.fmc.Secondary().data.CostIndex.Value = 40;
    saved.fmc.Secondary().data.V2 = 150;
    std::string text = Saved(saved);
    for (const std::string key : {"COST_IDX", "V2"}) {
        // The search starts at the secondary section, as the active plan has the same keys earlier
        // in the file. The header is looked up afresh on each pass, because an erased line moves
        // what follows.
        const std::size_t at = text.find("\n" + key + " ", text.find("[FMGS_SEC]"));
        ASSERT_NE(at, std::string::npos) << key;
        // The line goes with the break in front of it, and the break after it stays, so no empty
        // line is left.
        text.erase(at, text.find('\n', at + 1) - at);
    }
    const std::size_t plan = text.find("[FMGS_ACT]"), secondary = text.find("[FMGS_SEC]");
    // What is cut out runs from the separator before the first header to the end of the separator
    // before the second. The active section goes, and the file in front of it and the secondary
    // section behind it stay.
    const std::string onlySecondary = text.substr(0, text.rfind(" \n", plan)) + text.substr(text.rfind(" \n", secondary) + 2);

    const struct {
        const char* what;
        std::string file;
        const char* activeIdents;
        // The active plan shows 50 when its section was read and 77, the value set before the
        // load, when it was not.
        int activeCostIndex;
    } cases[] = {
        {"both plans", text, "A0 A1 A2 A3 A4 A5", 50},
        {"the secondary plan only", onlySecondary, "OLD0 OLD1", 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.file);
        Simulator loaded(block_);
        Build(loaded.fmc.Active().route, "OLD", 2, 50.0);
        // 77 and 120 are neither in the file nor a fresh plan's values. A result that still holds
        // one of them means the load left an old value in the plan.
        loaded.fmc.Active().data.CostIndex = {1, 1, 77};
        loaded.fmc.Secondary().data.CostIndex = {1, 1, 77};
        loaded.fmc.Secondary().data.V2 = 120;
        loaded.fmc.Secondary().data.V2Set = 1;
        ASSERT_TRUE(Load(loaded)) << loaded.messages;
        const FmcSharedData& s = loaded.fmc.Secondary().data;
        EXPECT_EQ(Idents(loaded.fmc.Secondary().route), "S0 S1 S2 S3");
        EXPECT_EQ(s.CostIndex.Value, 0);
        // The flags must go back as well as the numbers: a cost index of 0 still marked as valid
        // would pass for an entered one.
        EXPECT_EQ(s.CostIndex.Valid, 0);
        EXPECT_EQ(s.V2, 0);
        EXPECT_EQ(s.V2Set, 0);
        EXPECT_EQ(Idents(loaded.fmc.Active().route), c.activeIdents);
        EXPECT_EQ(loaded.fmc.Active().data.CostIndex.Value, c.activeCostIndex);
        // Saving again shows that the fresh values are what the plan now holds for the file too,
        // written as lines of their own.
        const std::string again = Saved(loaded);
        EXPECT_EQ(SectionValue(again, "FMGS_SEC", "COST_IDX"), "0");
        EXPECT_EQ(SectionValue(again, "FMGS_SEC", "V2"), "0");
    }
}

TEST_F(FmgsScenarioTest, EachBadPlanValueIsNamedAndEveryReadableWaypointKept) {
    Simulator saved(block_);
    // With 21 waypoints the slots run from WAYPOINT0 to WAYPOINT20, so the edits meet keys of one
    // and of two digits. The 21 in many of the expected messages is this count.
    Build(saved.fmc.Active().route, "A", 21, 52.0);
    FmcSharedData& entered = saved.fmc.Active().data;
    CopyText(entered.Origin, "EGLL", sizeof entered.Origin);
    CopyText(entered.CruiseFlightLevelText.Text, "FL350", sizeof entered.CruiseFlightLevelText.Text);
    // The level and the altitude agree: 35,000 ft times 0.3048 is 10,668 m. All the values entered
    // here are ones the load takes without a word, which the cases that expect no message depend
    // on.
    entered.CruiseAltitude = 10668.0;
    entered.CostIndex.Value = 50;
    entered.Zfw.Value = 170.0;
    entered.V2 = 155;
    const std::string text = Saved(saved);
    // These two offsets fence in the active plan's section; a key found at or beyond the second
    // one belongs to the secondary plan.
    const std::size_t plan = text.find("[FMGS_ACT]"), end = text.find("[FMGS_SEC]");
    ASSERT_NE(plan, std::string::npos);
    // The file with the value of a key of the active plan replaced.
    auto edited = [&](const std::string& key, const std::string& value) {
        // The character after the key keeps THRRED from matching THRREDF, and WAYPOINT1 from
        // matching WAYPOINT10. Some keys are followed by a tab and not a blank, hence the second
        // attempt when the first finds nothing or leaves the section.
        std::size_t at = text.find("\n" + key + " ", plan);
        if (at == std::string::npos || at > end) at = text.find("\n" + key + "\t", plan);
        EXPECT_LT(at, end) << key;
        const std::size_t equals = text.find('=', at);
        // The key stays just as the file writes it, with its padding, and what follows the equals
        // sign is replaced. A value with a line break in it therefore adds a second line, as in
        // the case of the cost index given twice.
        return text.substr(0, equals + 1) + " " + value + text.substr(text.find('\n', at + 1));
    };
    // Every value of the plan's keys that is a number written as 1e308.
    const std::string huge = PlanNumbersAs1e308(text, plan, end);
    // WAYPOINT0 to WAYPOINT14 cut to their first three fields.
    const std::string cut = WaypointsCutToThreeFields(text, plan, 15);
    // The active section is cut out together with the separators before both headers, as in the
    // test above.
    std::string noPlan = text.substr(0, text.rfind(" \n", plan));
    noPlan += text.substr(text.rfind(" \n", end) + 2);
    // Both long lines go directly below the section's header. The second has 1 + 1021 + 1 = 1023
    // characters up to its closing bracket and 5000 after it, 6023 in all as its message says. Cut
    // after 1023 characters it would be a complete header.
    const std::string longLine = text.substr(0, plan) + "[FMGS_ACT]\n" + std::string(100000, 'X') + "\n" +
                                 text.substr(plan + std::strlen("[FMGS_ACT]\n"));
    // Cut where the readers cut it, it would read as a section of its own.
    const std::string longHeader = text.substr(0, plan) + "[FMGS_ACT]\n[" + std::string(1021, 'X') + "]" +
                                   std::string(5000, 'Y') + "\n" + text.substr(plan + std::strlen("[FMGS_ACT]\n"));
    // Just the value is taken, without its key, so that cases can give it to another key or repeat
    // it as a second line.
    const std::size_t third = text.find("\nWAYPOINT3 = ", plan) + std::strlen("\nWAYPOINT3 = ");
    const std::string waypoint3 = text.substr(third, text.find('\n', third) - third);
    // The file with the lines of keys of the active plan left out.
    auto without = [&](std::initializer_list<const char*> keys) {
        // The section's bounds are looked up again for each key, since every erased line moves the
        // text behind it.
        std::string t = text;
        for (const std::string key : keys) {
            const std::size_t from = t.find("[FMGS_ACT]"), to = t.find("[FMGS_SEC]");
            std::size_t at = t.find("\n" + key + " ", from);
            if (at == std::string::npos || at > to) at = t.find("\n" + key + "\t", from);
            // The key must lie inside the active section; a name that is missing there fails here
            // and does not quietly erase the secondary plan's line.
            EXPECT_LT(at, to) << key;
            t.erase(at, t.find('\n', at + 1) - at);
        }
        return t;
    };
    const std::string gapped = without({"WAYPOINT5", "WAYPOINT6", "WAYPOINT7", "WAYPOINT8", "WAYPOINT9"});
    // This is the first waypoint behind the gap. With five lines gone it moves up to slot 5, so
    // the next save must write this very value under WAYPOINT5.
    const std::size_t tenth = gapped.find("\nWAYPOINT10 = ") + std::strlen("\nWAYPOINT10 = ");
    const std::string waypoint10 = gapped.substr(tenth, gapped.find('\n', tenth) - tenth);
    // The text is kept up to and including the separator before the secondary header; that header
    // and everything after it go.
    const std::string noSecondary = text.substr(0, text.rfind(" \n", end) + 2);
    std::string gappedCounted = gapped;
    const std::size_t count = gappedCounted.find("\nWPTS", gappedCounted.find("[FMGS_ACT]"));
    // The count is set to the 16 lines left, 21 less 5. This sets the case where the gap alone is
    // reported apart from the one where the count is wrong too.
    gappedCounted.replace(count + 1, gappedCounted.find('\n', count + 1) - count - 1, "WPTS = 16");
    std::string noCount = text;
    // The text of the line goes and its line break stays, so an empty line is left where the count
    // was.
    noCount.erase(noCount.find("WPTS", plan), noCount.find('\n', noCount.find("WPTS", plan)) - noCount.find("WPTS", plan));

    struct Case {
        const char* what;
        std::string file;
        // Each text has to appear in the load's messages, and a part of a message is enough. An
        // empty list is stricter: it allows no message about the active plan at all.
        std::vector<std::string> messages;
        int waypoints;  // of the active plan after the load
        // May be null where the messages, the waypoint count and the saved values say enough.
        std::function<void(const FmcSharedData&)> check;
        // The default lets most cases leave it out. It adds to the general check, which already
        // compares the reported values with the save.
        std::vector<std::pair<std::string, std::string>> written = {};  // what the next Save writes
    } cases[] = {
        {"every number 1e308", huge,
         {"[FMGS_ACT] CRZ_ALT = 1e308 is out of range: 12497.10", "[FMGS_ACT] ZFW = 1e308 is out of range: "
          "182.000000 used", "[FMGS_ACT] BLOCK = 1e308 is out of range: 111.000000 used",
          "[FMGS_ACT] FUEL_NOW = 1e308 is out of range: 111000.000000 used",
          "[FMGS_ACT] ILS_CRS = 1e308 is out of range: 360 used", "[FMGS_ACT] WND_CRZ2S = 1e308 is out of range: 102.88",
          "[FMGS_ACT] GA_ACCALT = 1e308 is out of range: 12192.609600 used",
          "[FMGS_ACT] COST_IDX = 1e308 is out of range: 999 used", "[FMGS_ACT] WPTS = 1e308 is out of range: 21 used",
          "[FMGS_ACT] V2 = 1e308 is out of range: 210 used",
          "[FMGS_ACT] EOF = 1e308 is out of range: the load computes it anew",
          "[FMGS_ACT] CG_NOW = 1e308 is out of range: "},
         21,
         [](const FmcSharedData& p) {
             // Each number is held at the upper limit of its own key. The fuel shows that keys
             // differ in unit: the block fuel stops at 111 and the fuel on board at 111000. The
             // whole-number keys take 1e308 as out of range too, and not as unreadable.
             EXPECT_NEAR(p.CruiseAltitude, 12497.1, 0.01);
             EXPECT_EQ(p.Zfw.Value, 182.0);
             EXPECT_EQ(p.FuelOnBoard, 111000.0);
             EXPECT_EQ(p.CostIndex.Value, 999);
             EXPECT_EQ(p.V2, 210);
         }},
        {"the first fifteen waypoints cut to three fields", cut,
         {"[FMGS_ACT] WAYPOINT0 = 1||A0 cannot be read: the waypoint is left out",
          "[FMGS_ACT] WAYPOINT14 = 1||A14 cannot be read"},
         6, nullptr},
        {"a cost index of 999999999999", edited("COST_IDX", "999999999999"),
         {"[FMGS_ACT] COST_IDX = 999999999999 is out of range: 999 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.CostIndex.Value, 999); }},
        {"a cost index of 1000", edited("COST_IDX", "1000"), {"[FMGS_ACT] COST_IDX = 1000 is out of range: 999 used"},
         21, nullptr},
        // A company route's cost index beyond the MCDU entry's 899 comes back as it was.
        {"a cost index of 950", edited("COST_IDX", "950"), {}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.CostIndex.Value, 950); }},
        {"a cost index of -1", edited("COST_IDX", "-1"), {"[FMGS_ACT] COST_IDX = -1 is out of range: 0 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.CostIndex.Value, 0); }},
        {"a cruise level of FL99999", edited("FLVL", "FL99999"), {"[FMGS_ACT] FLVL = FL99999 is out of range: FL410 used"},
         21, [](const FmcSharedData& p) { EXPECT_STREQ(p.CruiseFlightLevelText.Text, "FL410"); }},
        {"a cruise level of FL030", edited("FLVL", "FL030"), {"[FMGS_ACT] FLVL = FL030 is out of range: FL040 used"}, 21,
         nullptr},
        {"a cruise level of words", edited("FLVL", "HIGH"), {"[FMGS_ACT] FLVL = HIGH is not a flight level: left empty"},
         21, [](const FmcSharedData& p) { EXPECT_STREQ(p.CruiseFlightLevelText.Text, ""); }},
        {"a cruise level of FL31e308", edited("FLVL", "FL31e308"),
         {"[FMGS_ACT] FLVL = FL31e308 is out of range: FL410 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_STREQ(p.CruiseFlightLevelText.Text, "FL410"); }},
        {"a cruise altitude of -1e9", edited("CRZ_ALT", "-1e9"), {"[FMGS_ACT] CRZ_ALT = -1e9 is out of range: 0.000000 used"},
         21, [](const FmcSharedData& p) { EXPECT_EQ(p.CruiseAltitude, 0.0); }},
        {"a cruise altitude of 1e999", edited("CRZ_ALT", "1e999"),
         {"[FMGS_ACT] CRZ_ALT = 1e999 is out of range: 12497.104800 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_NEAR(p.CruiseAltitude, 12497.1048, 1e-6); }},
        {"no cruise altitude", edited("CRZ_ALT", ""), {"[FMGS_ACT] CRZ_ALT is empty: 0.000000 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.CruiseAltitude, 0.0); }},
        // Values that do not read as their kind: none leaves the plan loaded before in this one.
        {"a cost index of 1e308", edited("COST_IDX", "1e308"), {"[FMGS_ACT] COST_IDX = 1e308 is out of range: 999 used"},
         21, [](const FmcSharedData& p) { EXPECT_EQ(p.CostIndex.Value, 999); }},
        {"no cost index", edited("COST_IDX", ""), {"[FMGS_ACT] COST_IDX is empty: 0 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.CostIndex.Value, 0); }},
        {"a cost index of 12.6", edited("COST_IDX", "12.6"),
         {"[FMGS_ACT] COST_IDX = 12.6 is not a whole number: 13 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.CostIndex.Value, 13); }},
        {"a V2 of 1e308", edited("V2", "1e308"), {"[FMGS_ACT] V2 = 1e308 is out of range: 210 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.V2, 210); }},
        {"a V1 of words", edited("V1", "fast"), {"[FMGS_ACT] V1 = fast is not a whole number: 0 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.V1, 0); }},
        {"a thrust reduction of words", edited("THRRED", "high"),
         {"[FMGS_ACT] THRRED = high is not a number: 457.200000 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_NEAR(p.ThrRedAlt, FmcSharedData::kDefaultAltitude, 1e-6); }},
        {"a cost index twice", edited("COST_IDX", "50\nCOST_IDX = 7"),
         {"[FMGS_ACT] COST_IDX appears twice: the second line is left out"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.CostIndex.Value, 50); }},
        {"an origin of 5,000 characters", edited("ORIG", std::string(5000, 'E')),
         {"[FMGS_ACT] ORIG     = EEEEEEEEEE", "(5011 characters) is too long: its first 1023 characters used",
          "[FMGS_ACT] ORIG = EEEEEEEEEE", "characters) is out of range: EEEE used"},
         21, nullptr},
        {"an origin of signs", edited("ORIG", "E#LL"), {"[FMGS_ACT] ORIG = E#LL is not an ident: left empty"}, 21,
         [](const FmcSharedData& p) { EXPECT_STREQ(p.Origin, ""); }},
        {"a ZFW above the MCDU's", edited("ZFW", "190"), {"[FMGS_ACT] ZFW = 190 is out of range: 182.000000 used"},
         21, nullptr},
        {"a negative block fuel", edited("BLOCK", "-4"), {"[FMGS_ACT] BLOCK = -4 is out of range: 0.000000 used"}, 21,
         nullptr},
        {"a V1 of 300", edited("V1", "300"), {"[FMGS_ACT] V1 = 300 is out of range: 210 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.V1, 210); }},
        {"a VR of 99", edited("VR", "99"), {"[FMGS_ACT] VR = 99 is out of range: 100 used"}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.Vr, 100); }},
        {"a VAPP of 400 knots", edited("VAP_APP", "205.8"), {"[FMGS_ACT] VAP_APP = 205.8 is out of range: the load computes it anew"}, 21,
         nullptr},
        {"no VAPP", edited("VAP_APP", "-1.000000"), {}, 21, nullptr},
        // The present CG is the weight-and-balance computer's, past the CG entry's 35 % with the tanks empty.
        {"a present CG of 35.7 %", edited("CG_NOW", "35.705"), {}, 21,
         [](const FmcSharedData& p) { EXPECT_EQ(p.GrossWeightCg, 35.705); }},
        {"a present CG of 60 %", edited("CG_NOW", "60"), {"[FMGS_ACT] CG_NOW = 60 is out of range: "}, 21, nullptr},
        // A plan's gross weight with its ZFW never entered is its fuel alone.
        {"a gross weight of 5,000 kg", edited("GW_NOW", "5000.000000"), {}, 21, nullptr},
        {"a destination fuel of -5", edited("EOF", "-5"),
         {"[FMGS_ACT] EOF = -5 is out of range: the load computes it anew"}, 21, nullptr},
        {"a naming counter of 25", edited("LL_INDEX", "25"), {"[FMGS_ACT] LL_INDEX = 25 is out of range: 19 used"}, 21,
         nullptr},
        {"a line of 100,000 characters", longLine, {"[FMGS_ACT] XXXXXXXXXX", "(100000 characters) is too long"}, 21,
         nullptr},
        {"a long line that cut reads as a section", longHeader, {"(6023 characters) is too long: left out"}, 21,
         nullptr},
        {"no waypoint count", noCount, {"[FMGS_ACT] WPTS is missing: 21 used"}, 21, nullptr},
        {"a waypoint count short of the lines", edited("WPTS", "5"),
         {"[FMGS_ACT] WPTS = 5 is not the number of waypoint lines read (21): 21 used"}, 21, nullptr},
        {"a waypoint count past the lines", edited("WPTS", "30"),
         {"[FMGS_ACT] WPTS = 30 is not the number of waypoint lines read (21): 21 used"}, 21, nullptr},
        {"a waypoint key past the plan", edited("WPTS", "21\nWAYPOINT99999 = " + waypoint3),
         {"[FMGS_ACT] WAYPOINT99999 = " + waypoint3.substr(0, 40) + "... (" + std::to_string(waypoint3.size()) +
          " characters) is not a waypoint slot of the plan (WAYPOINT0 to WAYPOINT248): the waypoint is left out"},
         21, nullptr},
        {"a waypoint key written with zeros", edited("WPTS", "21\nWAYPOINT007 = " + waypoint3),
         {"[FMGS_ACT] WAYPOINT007 = ", "is not a waypoint slot of the plan"}, 21, nullptr},
        // WAYPOINT5 to WAYPOINT9 left out: the lines after them close up, whatever the count.
        {"five waypoints missing, counted", gappedCounted,
         {"[FMGS_ACT] WAYPOINT5 to WAYPOINT9 are missing: the plan holds the 16 waypoint lines read"}, 16, nullptr,
         {{"WPTS", "16"}, {"WAYPOINT5", waypoint10}}},
        {"five waypoints missing, not counted", gapped,
         {"[FMGS_ACT] WPTS = 21 is not the number of waypoint lines read (16): 16 used",
          "[FMGS_ACT] WAYPOINT5 to WAYPOINT9 are missing"}, 16, nullptr, {{"WPTS", "16"}}},
        // The reader takes the first line of a key: a second one never stands in for it.
        {"an unreadable waypoint line and a second one", edited("WAYPOINT3", "1||A3\nWAYPOINT3 = " + waypoint3),
         {"[FMGS_ACT] WAYPOINT3 = 1||A3 cannot be read: the waypoint is left out",
          "[FMGS_ACT] WAYPOINT3 appears twice: the second line is left out"}, 20, nullptr},
        {"no [FMGS_SEC]", noSecondary, {"[FMGS_SEC] is missing: left as it is"}, 21, nullptr},
        {"a destination line cut", edited("ENDWPT", "1||EHAM"),
         {"[FMGS_ACT] ENDWPT = 1||EHAM cannot be read: the destination is left as it was"}, 21, nullptr},
        {"no [FMGS_ACT]", noPlan, {"[FMGS_ACT] is missing: left as it is"}, 2,
         [](const FmcSharedData& p) {
             // With its section missing the plan keeps what was set before the load: cost index
             // 77, destination LFPG, the thrust reduction flag and the 2 OLD waypoints.
             EXPECT_EQ(p.CostIndex.Value, 77);
             EXPECT_STREQ(p.Destination, "LFPG");
             EXPECT_EQ(p.ThrRedAltSet, 1);
         }},
        // A key the file lacks takes a fresh plan's value, never the plan's loaded before.
        {"no cost index line", without({"COST_IDX"}), {}, 21,
         [](const FmcSharedData& p) {
             // 0 is neither the 77 set before the load nor the 50 that was entered in the saved
             // plan, so it can only be the fresh value.
             EXPECT_EQ(p.CostIndex.Value, 0);
             EXPECT_EQ(p.CostIndex.Valid, 0);
         },
         {{"COST_IDX", "0"}}},
        {"no take-off speed lines", without({"V1", "V2"}),
         {}, 21,
         [](const FmcSharedData& p) {
             // Both speeds stood at 120 before the load.
             EXPECT_EQ(p.V1, 0);
             EXPECT_EQ(p.V2, 0);
         },
         {{"V1", "0"}, {"V2", "0"}}},
        {"no thrust reduction lines", without({"THRRED", "THRREDF"}),
         {}, 21,
         [](const FmcSharedData& p) {
             // The fresh value is the default altitude, 457.2 m or 1500 ft, and not zero. The flag
             // is cleared with it, so the default does not pass for an entry.
             EXPECT_NEAR(p.ThrRedAlt, FmcSharedData::kDefaultAltitude, 1e-9);
             EXPECT_EQ(p.ThrRedAltSet, 0);
         },
         {{"THRRED", "457.200000"}, {"THRREDF", "FALSE"}}},
        {"no cruise level lines", without({"FLVL", "CRZ_ALT"}),
         {}, 21,
         [](const FmcSharedData& p) {
             EXPECT_STREQ(p.CruiseFlightLevelText.Text, "");
             // The text, its flag and the altitude must be reset together; FL350 and 10,668 m were
             // in the plan before the load.
             EXPECT_EQ(p.CruiseFlightLevelText.Valid, 0);
             EXPECT_EQ(p.CruiseAltitude, 0.0);
         },
         {{"FLVL", ""}, {"CRZ_ALT", "0.000000"}}},
        {"no origin and destination lines", without({"ORIG", "DEST"}),
         {}, 21,
         [](const FmcSharedData& p) {
             EXPECT_STREQ(p.Origin, "");
             EXPECT_STREQ(p.Destination, "");
             // With neither airport in the file, the pair of them must no longer count as entered.
             EXPECT_EQ(p.FromTo.Valid, 0);
         },
         {{"ORIG", ""}, {"DEST", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.file);
        Simulator loaded(block_);
        // Two waypoints named OLD are there first; a count of 2 after the load thus means that the
        // plan was not replaced.
        Build(loaded.fmc.Active().route, "OLD", 2, 50.0);
        // Origin and cruise level are filled in beforehand, so a case that expects them empty
        // passes only if the load has cleared them.
        CopyText(loaded.fmc.Active().data.Origin, "EGLL", sizeof loaded.fmc.Active().data.Origin);
        CopyText(loaded.fmc.Active().data.CruiseFlightLevelText.Text, "FL350",
                 sizeof loaded.fmc.Active().data.CruiseFlightLevelText.Text);
        loaded.fmc.Active().data.CruiseAltitude = 10668.0;
        // Values of the plan loaded before that the file's must replace.
        loaded.fmc.Active().data.CostIndex.Value = 77;
        // Neither 120 here nor the 999.0 below is a value that the file or a fresh plan supplies,
        // so one left over is recognised.
        loaded.fmc.Active().data.V1 = loaded.fmc.Active().data.V2 = 120;
        loaded.fmc.Active().data.ThrRedAlt = 999.0;
        loaded.fmc.Active().data.ThrRedAltSet = 1;
        CopyText(loaded.fmc.Active().data.Destination, "LFPG", sizeof loaded.fmc.Active().data.Destination);
        loaded.fmc.Active().data.FromTo.Valid = 1;
        loaded.fmc.Active().data.CostIndex.Valid = 1;
        loaded.fmc.Active().data.CruiseFlightLevelText.Valid = 1;
        // None of the damaged files may fail the load as a whole, not even the one without the
        // active plan's section.
        ASSERT_TRUE(Load(loaded)) << loaded.messages;
        // A message may be given by its beginning alone, as for CG_NOW, where the value used is
        // left open.
        for (const std::string& message : c.messages)
            EXPECT_NE(loaded.messages.find(message), std::string::npos) << message << "\n" << loaded.messages;
        // What a message says is used is what the next Save writes.
        const std::string again = Saved(loaded);
        // The comparison is of text, so message and save must also agree in format: 182.000000 and
        // not 182. This covers each replaced value that the load reports, including those a case
        // has no check for.
        for (const auto& [key, used] : UsedValues(loaded.messages, "FMGS_ACT"))
            EXPECT_EQ(SectionValue(again, "FMGS_ACT", key), used) << key << "\n" << loaded.messages;
        if (c.messages.empty()) {
            // Messages about the secondary plan are not looked at here.
            EXPECT_EQ(loaded.messages.find("[FMGS_ACT]"), std::string::npos) << loaded.messages;
        }
        EXPECT_EQ(loaded.fmc.Active().route.GetNumberOfWayPoints(), c.waypoints) << Idents(loaded.fmc.Active().route);
        if (c.check) c.check(loaded.fmc.Active().data);
        // These are values the load says nothing about, such as a key the file lacks or a waypoint
        // that moved up a slot.
        for (const auto& [key, value] : c.written) EXPECT_EQ(SectionValue(again, "FMGS_ACT", key), value) << key;
        // What the check put in place passes it unchanged.
        ScenarioContent content;
        // The edited file is split into sections directly and the section check run on its lines,
        // apart from the load above. Saved has written a different file, so c.file is still the
        // text as damaged.
        ASSERT_EQ(content.Parse(c.file), ScenarioContent::Verdict::Ok);
        for (const ScenarioContent::Section& section : content.GetSections()) {
            // The case without the active section finds nothing here and passes.
            if (section.name != "FMGS_ACT") continue;
            // A copy, because CheckSection puts its corrections into the lines it is given.
            std::vector<std::string> lines = section.lines;
            // Overlong lines are shortened before the check, as in the case of the 5,000-character
            // origin, so the check sees none beyond the limit.
            for (std::string& line : lines)
                if (line.size() > ScenarioContent::kLongestLine) line.resize(ScenarioContent::kLongestLine);
            std::string problem;
            // The first pass corrects the lines in place. It returns true for all these cases, as
            // their faults are mended and do not refuse the plan.
            ASSERT_TRUE(loaded.sections.CheckSection(section.name, lines, problem));
            const std::vector<std::string> once = lines;
            // A second pass over its own result must change nothing and report nothing. A
            // corrected value that is out of range itself, or is formatted differently each time,
            // would show here. The problem text is not emptied in between, so CheckSection has to
            // leave it empty itself.
            EXPECT_TRUE(loaded.sections.CheckSection(section.name, lines, problem));
            EXPECT_EQ(problem, "");
            EXPECT_EQ(lines, once);
        }
    }
}
