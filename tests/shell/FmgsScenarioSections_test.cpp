// Both flight plans through the real scenario file: saved in [FMGS_ACT] and
// [FMGS_SEC] and loaded back; a truncated section leaves its plan as it was,
// a damaged one gives back the waypoints that read and nothing else.
#include "FmgsScenarioSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "CDualFmc.h"
#include "MainIniFields.h"
#include "ScenarioFile.h"
#include "ScenarioLoadSteps.h"
#include "SimManager.h"
#include "TestSupport.h"
#include "TextFunctions.h"

namespace {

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
    Simulator(void* block) : sim(block), file(block, &sim), sections(fmc) {
        file.SetSections(ScenarioFile::kFlightPlans, &sections);
        file.SetMessageSink([this](const char* text, const char*) { messages += std::string(text) + "\n"; });
    }
    SimManager sim;
    ScenarioFile file;
    CDualFmc fmc;
    FmgsScenarioSections sections;
    std::string messages;
};

class FmgsScenarioTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        dir_ = std::make_unique<testsupport::TempDir>();
        SetTextField(block_, PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath), GenericBlock::kPathSlotSize,
                     dir_->Path().c_str());
    }
    static void Build(CRouteManager& route, const char* prefix, int n, double latitude) {
        for (int i = 0; i < n; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof(e.ident), "%s%d", prefix, i);
            e.latitude = latitude;
            e.longitude = 1.0 + 0.25 * i;
            route.InsertLatLongWayPoint(i, e);
        }
        route.MakeTemporaryPermanent();
        route.UpdateAllLegs();
    }
    static std::string Idents(CRouteManager& route) {
        std::string s;
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i)
            s += (i ? " " : "") + std::string(route.GetWayPoint(i)->GetIdent());
        return s;
    }
    std::string Saved(Simulator& s) {
        EXPECT_TRUE(s.file.SaveScenario("Plans")) << s.messages;
        std::ifstream in(dir_->File("Plans.ktf"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& text) {
        std::ofstream out(dir_->File("Edited.ktf"));
        out << text;
    }
    bool Load(Simulator& s) { return s.file.LoadScenario(dir_->File("Edited.ktf").c_str(), steps_); }

    std::unique_ptr<testsupport::TempDir> dir_;
    QuietSteps steps_;
};

TEST_F(FmgsScenarioTest, BothPlansComeBackFromTheirSections) {
    Simulator saved(block_);
    Build(saved.fmc.Active().route, "A", 6, 52.0);
    Build(saved.fmc.Secondary().route, "S", 4, 51.0);
    CRouteManager& plan = saved.fmc.Active().route;
    plan.GetWayPoint(3)->SetTgtSpeed(130.0);
    plan.GetWayPoint(1)->SetClimbToAltitudeLeg(4000);
    plan.GetWayPoint(2)->SetDirectToFixLeg(0);
    plan.InsertHoldWayPointAt(plan.GetUniqueIdByName("A4"));
    plan.MakeTemporaryHoldPermanent();
    const std::string text = Saved(saved);
    ASSERT_NE(text.find("[FMGS_ACT]"), std::string::npos);
    ASSERT_NE(text.find("[FMGS_SEC]"), std::string::npos);

    Write(text);
    Simulator loaded(block_);
    Build(loaded.fmc.Active().route, "OLD", 2, 50.0);
    ASSERT_TRUE(Load(loaded)) << loaded.messages;
    CRouteManager& back = loaded.fmc.Active().route;
    EXPECT_EQ(Idents(back), "A0 A1 A2 A3 A4 HOLD A4 A5");
    EXPECT_EQ(Idents(loaded.fmc.Secondary().route), "S0 S1 S2 S3");
    EXPECT_NEAR(back.GetWayPoint(3)->GetTgtSpeed(), 130.0, 1e-9);
    EXPECT_EQ(back.GetWayPoint(1)->GetClimbToAltitudeFt(), 4000);
    EXPECT_TRUE(back.GetWayPoint(2)->IsDirectToFixLeg());
    const CWayPoint* hold = back.GetWayPoint(5);
    EXPECT_EQ(hold->GetType(), HOLD_WAYPOINT);
    EXPECT_EQ(hold->GetHoldCourse(), plan.GetWayPoint(5)->GetHoldCourse());
    EXPECT_EQ(back.GetWayPoint(6)->GetAssociatedHoldId(), hold->GetUniqueId());
    EXPECT_GE(loaded.fmc.Secondary().route.GetWayPoint(0)->GetUniqueId(), CRouteManager::kFirstSecondaryId);
    EXPECT_NEAR(back.GetWayPoint(7)->GetLongitude(), 2.25, 1e-6);
}

TEST_F(FmgsScenarioTest, ATruncatedSectionKeepsItsPlanAndADamagedOneGivesWhatReads) {
    Simulator saved(block_);
    Build(saved.fmc.Active().route, "A", 6, 52.0);
    Build(saved.fmc.Secondary().route, "S", 4, 51.0);
    const std::string text = Saved(saved);

    // Cut inside the secondary plan's waypoints: that section is not whole.
    Write(text.substr(0, text.find("WAYPOINT2", text.find("[FMGS_SEC]"))));
    Simulator truncated(block_);
    Build(truncated.fmc.Secondary().route, "KEEP", 3, 50.0);
    ASSERT_TRUE(Load(truncated)) << truncated.messages;
    EXPECT_EQ(Idents(truncated.fmc.Active().route), "A0 A1 A2 A3 A4 A5");
    EXPECT_EQ(Idents(truncated.fmc.Secondary().route), "KEEP0 KEEP1 KEEP2");

    // Damage two waypoint lines of the active plan.
    std::string damaged = text;
    const std::size_t a2 = damaged.find("WAYPOINT2 = ");
    damaged.replace(a2, 14, "WAYPOINT2 = 7|");
    const std::size_t a4 = damaged.find("WAYPOINT4 = ");
    damaged.replace(damaged.find('|', a4 + 20), 1, "");
    Write(damaged);
    Simulator loaded(block_);
    ASSERT_TRUE(Load(loaded)) << loaded.messages;
    const std::string idents = Idents(loaded.fmc.Active().route);
    EXPECT_EQ(idents.find("A2"), std::string::npos) << idents;
    EXPECT_EQ(idents.find("DUMMY"), std::string::npos) << idents;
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
    saved.fmc.Active().route.InsertHoldWayPointAt(saved.fmc.Active().route.GetUniqueIdByName("A1"));
    saved.fmc.Active().route.MakeTemporaryHoldPermanent();
    const std::string text = Saved(saved);
    // The active plan's block, where a case edits a line.
    auto edited = [&](const std::string& key, const std::string& value) {
        const std::size_t at = text.find("\n" + key);
        EXPECT_NE(at, std::string::npos) << key;
        const std::size_t end = text.find('\n', at + 1);
        return text.substr(0, at + 1) + key + " = " + value + text.substr(end);
    };
    const std::size_t bar = text.find('|', text.find("\nWAYPOINT0"));
    struct Case {
        const char* what;
        std::string file;
        const char* message;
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
        ASSERT_TRUE(Load(loaded));
        EXPECT_NE(loaded.messages.find(c.message), std::string::npos) << loaded.messages;
        EXPECT_EQ(Idents(loaded.fmc.Active().route).rfind("OLD", 0) != 0, c.planTaken) << Idents(loaded.fmc.Active().route);
        for (int i = 0; i < loaded.fmc.Active().route.GetNumberOfWayPoints(); ++i) {
            EXPECT_TRUE(std::isfinite(loaded.fmc.Active().route.GetWayPoint(i)->GetLatitude()));
            EXPECT_TRUE(std::isfinite(loaded.fmc.Active().route.GetWayPoint(i)->GetLongitude()));
        }
        EXPECT_GE(loaded.fmc.Active().data.V2, 0);
    }
}
