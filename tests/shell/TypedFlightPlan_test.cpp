// The sample's flight plan typed on the captain's MCDU, key by key through
// the key record as the MCDU panel writes it, against the same plan loaded
// from the sample's saved situation; and plans typed with an entry missing.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CDualFmc.h"
#include "GenericBlockMap.h"
#include "InstructorDialogs.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "PlanWaypoint.h"
#include "RepoDialogData.h"
#include "SamplePlan.h"
#include "SampleSituationFixture.h"
#include "TextFunctions.h"
#include "WeightsData.h"

namespace {

constexpr int kPerfKey = 3, kInitKey = 4, kFlightPlanKey = 5;
constexpr int kUpKey = 13, kDownKey = 14, kRightKey = 16;

// The Repositions and Weights dialogs as the instructor opens them and
// closes them again: what they were offered.
class OfferDialogs : public InstructorDialogs {
public:
    bool toc = false, tod = false;
    double routeDistance = -1.0;  // m
    Result RunRepositions(RepoDialogData& r) override {
        toc = r.TocAvailable != 0;
        tod = r.TodAvailable != 0;
        r.Result = RepoResult{};
        return kOk;
    }
    Result RunWeights(WeightsData& w) override {
        routeDistance = w.RouteDistance;
        return kCancel;
    }
};

// One line of the F-PLN page: ident, time in minutes after the FROM line's
// (-1 without a time), the speed and altitude columns.
struct PlanRow {
    std::string ident;
    int minutes = -1;
    std::string speed, altitude;
};
struct PlanReading {
    std::vector<PlanRow> rows;  // the FROM line first, up to END OF F-PLN
    int destMinutes = -1;       // DEST time after the FROM line's
    int destNm = -1;
    double destEfob = -1.0;  // t
    std::string text;        // the lines read, for the failure messages
};
// INIT B as a pilot reads it: TRIP/TIME, TOW, LW and EXTRA.
struct InitBReading {
    double trip = -1.0;  // t
    int tripMinutes = -1;
    double tow = -1.0, lw = -1.0;  // t
    double extra = -1.0;           // t
    // TOW - LW - TRIP of the figures that the page prints, before their
    // rounding to 0.1 t (t): the printed three can differ by 0.1 t with none.
    double gap = 0.0;
    std::string text;
};

// What a pilot types for a plan; an empty text is an entry left out.
struct Entries {
    const char* coRoute = "CLN1";
    const char* fromTo = "";  // typed instead of a company route
    const char* costIndex = "50";
    std::string cruiseLevel = SampleCruiseLevelText();  // the sample's own
    const char* zfw = "/170";
    const char* block = "40";
    const char* v2 = "155";
    bool arrival = true;
};

class TypedPlanTest : public SampleSituationShellTest {
protected:
    // A fresh installation with the company routes, the aircraft on the
    // threshold of a runway (the ini file's start position; EGLL 27R as the
    // sample's situation has it), RUN.
    void StartOnTheRunway(const char* airport = "EGLL", const char* runway = "27R") {
        std::filesystem::create_directories(dir_.File("routes"));
        for (const auto& e : std::filesystem::directory_iterator(testsupport::BinaryDir() + "/navdata-sample/routes"))
            std::filesystem::copy_file(e.path(), dir_.File("routes/" + e.path().filename().string()));
        ASSERT_NO_FATAL_FAILURE(StartWithDialogsAt(&dialogs_, airport, runway));
        Run();
    }
    // The sample's situation loaded into a fresh installation, RUN.
    void StartWithTheSample() {
        ASSERT_NO_FATAL_FAILURE(StartAndLoadSample(&dialogs_));
        Run();
    }
    // The dialog of the last start ended, its blocks and folder emptied.
    void EndTheDialog() {
        dialog_.reset();
        RemoveBlocks();
        std::filesystem::remove_all(dir_.Path());
        std::filesystem::create_directories(dir_.Path());
        std::filesystem::current_path(dir_.Path());
    }

    double Time() const { return dialog_->GetSimulationTime(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) dialog_->IterateFrame();
    }
    void Seconds(double s) {
        const double end = Time() + s;
        for (int guard = 0; guard < 60 * 60 * 30 && Time() < end; ++guard) dialog_->IterateFrame();
    }
    // START, RUN, and the MCDUs given time to come up.
    void Run() {
        for (int i = 0; i < 400 && !fmc_->IsPowered(); ++i) Frames(1);
        ASSERT_TRUE(fmc_->IsPowered());
        dialog_->OnStateButton();
        for (int i = 0; i < 3000; ++i) {
            const std::int32_t word = Field<std::int32_t>(block_, GenericBlock::kSimStateWord);
            if (word == 2 || word == 9) {
                dialog_->OnStateButton();
                break;
            }
            Frames(1);
        }
        Seconds(20.0);
        Lsk(1);  // <FMC
    }

    McduKeyRecord& Keys() {
        return *reinterpret_cast<McduKeyRecord*>(static_cast<unsigned char*>(block_) + McduKeyRecord::kWideBodyOffset);
    }
    const McduScreenBlock& Screen() const {
        return *reinterpret_cast<const McduScreenBlock*>(static_cast<const unsigned char*>(block_) + McduScreenBlock::kOffset);
    }
    // A key held for 20 frames and let go for 20, the scratch pad holding the text meanwhile.
    void Press(std::int32_t McduKeyRecord::*field, int key, const char* text) {
        CopyText(Keys().scratchPadText, text, sizeof Keys().scratchPadText);
        Frames(5);
        Keys().*field = key;
        Frames(20);
        Keys().*field = 0;
        Frames(20);
        std::memset(Keys().scratchPadText, 0, sizeof Keys().scratchPadText);
        Frames(5);
    }
    void Lsk(int key, const char* text = "") { Press(&McduKeyRecord::keyCode, key, text); }
    void Function(int key) { Press(&McduKeyRecord::functionKey, key, ""); }
    static std::string Cells(const McduCell* line) {
        std::string text;
        for (int i = 0; i < 24; ++i) text += line[i].character ? line[i].character : ' ';
        return text;
    }
    std::string Data(int row) const { return Cells(Screen().dataLines[row]); }
    std::string Page() const {
        std::string s = Cells(Screen().titleLine) + "\n";
        for (int r = 0; r < 6; ++r) s += Cells(Screen().labelLines[r]) + "\n" + Data(r) + "\n";
        return s;
    }
    int RowWith(const std::string& text) const {
        for (int r = 0; r < 6; ++r)
            if (Data(r).find(text) != std::string::npos) return r;
        return -1;
    }
    // The left key of the row that shows the text, after scrolling down to it.
    void PressRowWith(const std::string& text, int offset = 1) {
        int row = RowWith(text);
        for (int i = 0; i < 10 && row < 0; ++i, row = RowWith(text)) Lsk(kDownKey);
        ASSERT_GE(row, 0) << "no " << text << " on\n" << Page();
        Lsk(row + offset);
        Frames(60);
    }

    // INIT A, INIT B, DEPARTURE 27R BPK7F BPK, PERF TAKE OFF V2 and
    // ARRIVAL ILS18R PAM1A, as a pilot types them.
    void TypeThePlan(const Entries& e) {
        Function(kInitKey);
        if (e.coRoute[0]) {
            Lsk(1, e.coRoute);
        } else {
            Lsk(7, e.fromTo);
            Function(kInitKey);
        }
        Frames(120);
        if (e.costIndex[0]) Lsk(5, e.costIndex);
        if (!e.cruiseLevel.empty()) Lsk(6, e.cruiseLevel.c_str());
        Lsk(kRightKey);  // INIT B
        if (e.zfw[0]) Lsk(7, e.zfw);
        if (e.block[0]) Lsk(8, e.block);
        // DEPARTURE from the FROM line's lateral revision.
        Function(kFlightPlanKey);
        Lsk(1);
        Lsk(1);
        Frames(120);
        ASSERT_NO_FATAL_FAILURE(PressRowWith("ILS27R"));
        ASSERT_NO_FATAL_FAILURE(PressRowWith("BPK7F"));
        ASSERT_NO_FATAL_FAILURE(PressRowWith("BPK}", 7));
        Lsk(12);  // INSERT
        Frames(60);
        if (e.v2[0]) {
            Function(kPerfKey);
            Lsk(3, e.v2);
        }
        if (e.arrival) {
            ASSERT_NO_FATAL_FAILURE(InsertArrival());
        }
    }
    // ARRIVAL from the destination's lateral revision: ILS 18R, PAM 1A, INSERT.
    void InsertArrival() {
        Function(kFlightPlanKey);
        Lsk(6);  // the destination's lateral revision
        Lsk(7);  // ARRIVAL>
        Frames(60);
        ASSERT_NO_FATAL_FAILURE(PressRowWith("ILS18R"));
        ASSERT_NO_FATAL_FAILURE(PressRowWith("PAM1A"));
        Lsk(12);  // INSERT
        Frames(60);
    }

    // The sample's plan, typed at its origin with the given entries (the
    // dialog's start ended first) or loaded with its arrival inserted.
    void StartThePlan(bool typed, const Entries& entries = Entries{}) {
        if (typed) {
            EndTheDialog();
            ASSERT_NO_FATAL_FAILURE(StartOnTheRunway());
            ASSERT_NO_FATAL_FAILURE(TypeThePlan(entries));
        } else {
            ASSERT_NO_FATAL_FAILURE(StartWithTheSample());
            ASSERT_NO_FATAL_FAILURE(InsertArrival());
        }
    }

    static int Minutes(const std::string& hhmm) {
        return hhmm.size() == 5 && hhmm[2] == ':' && std::isdigit(static_cast<unsigned char>(hhmm[0])) &&
                       std::isdigit(static_cast<unsigned char>(hhmm[4]))
                   ? std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2))
                   : -1;
    }
    static int After(int minutes, int from) {
        if (minutes < 0 || from < 0) return -1;
        return minutes < from - 720 ? minutes + 1440 - from : minutes - from;
    }
    // The F-PLN page scrolled line by line under row 0 to the end of the plan.
    PlanReading ReadThePlan() {
        Function(kFlightPlanKey);
        // Back to the top: past the end the list wraps round to the FROM
        // line, shown twice (at the count and at 0).
        for (int i = 0; i < 60 && Data(0).find("END OF F-PLN") == std::string::npos; ++i) Lsk(kDownKey);
        Lsk(kDownKey);
        const std::string top = Data(0);
        Lsk(kDownKey);
        if (Data(0) != top) Lsk(kUpKey);
        PlanReading r;
        int from = -1;
        for (int i = 0; i < 60; ++i) {
            const std::string line = Data(0);
            // The FROM line a second time, where the list wraps round: read once.
            if (i == 1 && r.text == line + "\n") {
                Lsk(kDownKey);
                continue;
            }
            r.text += line + "\n";
            if (line.find("END OF F-PLN") != std::string::npos) break;
            PlanRow row;
            row.ident = line.substr(0, 7);
            row.ident.erase(row.ident.find_last_not_of(' ') + 1);
            const int t = Minutes(line.substr(8, 5));
            if (i == 0) from = t;
            row.minutes = After(t, from);
            row.speed = line.substr(14, 3);
            row.altitude = line.substr(19, 5);
            r.rows.push_back(row);
            Lsk(kDownKey);
        }
        const std::string dest = Data(5);
        r.text += "DEST " + dest + "\n";
        r.destMinutes = After(Minutes(dest.substr(8, 5)), from);
        r.destNm = std::atoi(dest.substr(14, 4).c_str());
        r.destEfob = std::atof(dest.substr(20, 4).c_str());
        return r;
    }
    InitBReading ReadInitB() {
        Function(kInitKey);
        Lsk(kRightKey);
        return ShownInitB();
    }
    // The INIT B page as it stands on the screen.
    InitBReading ShownInitB() const {
        InitBReading r;
        r.text = Page();
        // "TTT.T/HHMM" from column 0
        const std::string trip = Data(1);
        const std::size_t slash = trip.find('/');
        if (slash != std::string::npos && slash + 5 <= trip.size()) {
            const std::string hhmm = trip.substr(slash + 1, 4);
            bool digits = true;
            for (char ch : hhmm) digits = digits && std::isdigit(static_cast<unsigned char>(ch));
            r.trip = std::atof(trip.substr(0, slash).c_str());
            if (digits) r.tripMinutes = std::stoi(hhmm) / 100 * 60 + std::stoi(hhmm) % 100;
        }
        r.tow = std::atof(Data(3).substr(19).c_str());
        r.lw = std::atof(Data(4).substr(19).c_str());
        r.extra = std::atof(Data(5).substr(0, Data(5).find('/')).c_str());
        const FmcSharedData& d = fmc_->Active().data;
        r.gap = (d.TakeOffWeight - d.LandingWeight - d.TripFuel) / 1000.0;
        return r;
    }
    // The rows that are the plan's own points: no equi-time point (the
    // plan typed from INIT has its references, the loaded one none).
    static std::vector<PlanRow> Points(const PlanReading& r) {
        std::vector<PlanRow> points;
        for (const PlanRow& row : r.rows)
            if (row.ident != "(ETP)") points.push_back(row);
        return points;
    }
    static bool Predicted(const PlanRow& row) {
        return row.speed != "---" && row.speed != "   " && row.altitude != "-----" && row.altitude != "     ";
    }
    // The altitude column in feet ("FL245" or " 1620"), -1 without one.
    static int Feet(const std::string& altitude) {
        const bool level = altitude.rfind("FL", 0) == 0;
        const std::string digits = level ? altitude.substr(2) : altitude;
        const std::size_t first = digits.find_first_not_of(' ');
        if (first == std::string::npos) return -1;
        for (std::size_t i = first; i < digits.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return -1;
        return std::stoi(digits.substr(first)) * (level ? 100 : 1);
    }
    void OpenRepositions() { dialog_->OnRepositions(); }

    OfferDialogs dialogs_;
};

// The sample's plan typed on the MCDU predicts as the sample's situation
// loaded with the same arrival inserted: the same points in order, every
// point timed alike (the descent and the destination too), the descent at
// the same altitudes, the same distance to the destination, a speed and an
// altitude on every leg, steady on three reads a minute apart with a
// recompute between two of them; Repositions offers what it offers for the
// loaded plan. So it does typed on the ground at its origin and typed with
// the aircraft standing at another airport: before the flight the plan is
// predicted from its origin, and Weights' route distance and INIT B's
// take-off and landing weights tell the same flight.
TEST_F(TypedPlanTest, TheSamplesPlanTypedOnTheMcduPredictsAsTheLoadedOne) {
    ASSERT_NO_FATAL_FAILURE(StartWithTheSample());
    ASSERT_NO_FATAL_FAILURE(InsertArrival());
    Seconds(60.0);
    const PlanReading loaded = ReadThePlan();
    OpenRepositions();
    const bool loadedToc = dialogs_.toc, loadedTod = dialogs_.tod;
    EXPECT_TRUE(loadedToc) << loaded.text;

    struct StartPosition {
        const char* airport;
        const char* runway;
    };
    const StartPosition starts[] = {{"EGLL", "27R"}, {"EGCC", "23R"}};
    double originTrip = -1.0;  // t, of the plan typed at its origin
    for (const StartPosition& start : starts) {
        SCOPED_TRACE(std::string("typed at ") + start.airport + " " + start.runway);
        EndTheDialog();
        ASSERT_NO_FATAL_FAILURE(StartOnTheRunway(start.airport, start.runway));
        ASSERT_NO_FATAL_FAILURE(TypeThePlan(Entries{}));
        Seconds(60.0);
        // Between the reads nothing changes but a recompute of the plan: V2
        // entered again on PERF TAKE OFF before the last.
        std::vector<PlanReading> typed;
        for (int read = 0; read < 3; ++read) {
            if (read == 2) {
                Function(kPerfKey);
                Lsk(3, "155");
            }
            if (read > 0) Seconds(60.0);
            typed.push_back(ReadThePlan());
        }
        std::printf("loaded:\n%s\ntyped at %s:\n%s", loaded.text.c_str(), start.airport, typed[0].text.c_str());

        const std::vector<PlanRow> expected = Points(loaded);
        ASSERT_GT(expected.size(), 15u) << loaded.text;
        const std::vector<PlanRow> first = Points(typed[0]);
        for (const PlanReading& reading : typed) {
            const std::vector<PlanRow> points = Points(reading);
            ASSERT_EQ(points.size(), expected.size()) << "loaded:\n" << loaded.text << "typed:\n" << reading.text;
            bool descent = false;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const PlanRow& p = points[i];
                const std::string both = "\nloaded:\n" + loaded.text + "typed:\n" + reading.text;
                EXPECT_EQ(p.ident, expected[i].ident) << "row " << i << both;
                // Every point timed, within a minute of the loaded plan's time
                // and of the first read's.
                EXPECT_GE(p.minutes, 0) << p.ident << both;
                EXPECT_NEAR(p.minutes, expected[i].minutes, 1) << p.ident << both;
                EXPECT_NEAR(p.minutes, first[i].minutes, 1) << p.ident << " against the first read\n" << reading.text;
                // Every leg between the runways predicted, the descent's at the
                // loaded plan's altitudes.
                if (i > 0 && i + 1 < points.size()) {
                    EXPECT_TRUE(Predicted(p)) << p.ident << "\n" << reading.text;
                    if (descent) {
                        EXPECT_NEAR(Feet(p.altitude), Feet(expected[i].altitude), 1000) << p.ident << both;
                    }
                }
                if (p.ident == "T/C") {
                    // The climb passes the SID's first point before it ends.
                    EXPECT_GT(i, 1u) << "T/C before the first point of the SID\n" << reading.text;
                    descent = true;
                }
            }
            EXPECT_TRUE(descent) << "no T/C\n" << reading.text;
            EXPECT_NEAR(reading.destNm, loaded.destNm, 1) << reading.text;
            EXPECT_GT(reading.destMinutes, 30) << reading.text;
            EXPECT_NEAR(reading.destMinutes, loaded.destMinutes, 1) << "loaded:\n" << loaded.text << "typed:\n"
                                                                    << reading.text;
            // Nothing changed between the reads: the plan holds still.
            EXPECT_EQ(reading.destNm, typed[0].destNm) << reading.text;
            EXPECT_NEAR(reading.destMinutes, typed[0].destMinutes, 1) << reading.text;
        }
        OpenRepositions();
        EXPECT_EQ(dialogs_.toc, loadedToc) << "the T/C reposition";
        EXPECT_EQ(dialogs_.tod, loadedTod) << "the T/D reposition";

        // Weights gives the route distance the DEST line gives.
        dialogs_.routeDistance = -1.0;
        dialog_->OnWeights();
        EXPECT_NEAR(dialogs_.routeDistance / 1852.0, typed.back().destNm, 2.0) << typed.back().text;
        // INIT B: the landing weight below the take-off weight by the trip
        // fuel of the plan typed at its origin.
        Function(kInitKey);
        Lsk(kRightKey);
        const double tow = std::atof(Data(3).substr(19).c_str()), lw = std::atof(Data(4).substr(19).c_str());
        EXPECT_GT(tow, 200.0) << Page();
        EXPECT_GT(tow - lw, 5.0) << Page();
        if (originTrip < 0.0) originTrip = tow - lw;
        EXPECT_NEAR(tow - lw, originTrip, 0.5) << Page();
    }
}

// INIT B of the sample's plan, loaded and typed at its origin: TRIP/TIME
// gives the flight time the F-PLN predicts from its first line to the
// destination, the landing weight stands below the take-off weight by the
// trip fuel and is the ZFW (170 t) plus the F-PLN's destination fuel, and the
// typed plan's page is the loaded one's. Typed without its arrival (a plan
// not yet complete) the landing weight is still the take-off weight less
// the trip of what is planned, never above it.
TEST_F(TypedPlanTest, InitBsTripIsTheFlightTheFlightPlanPredicts) {
    struct Case {
        const char* plan;
        bool typed;
        bool arrival;
    };
    const Case cases[] = {{"loaded", false, true}, {"typed", true, true}, {"typed without its arrival", true, false}};
    InitBReading loaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        Entries entries;
        entries.arrival = c.arrival;
        ASSERT_NO_FATAL_FAILURE(StartThePlan(c.typed, entries));
        Seconds(60.0);
        const PlanReading plan = ReadThePlan();
        const InitBReading initB = ReadInitB();
        std::printf("%s:\n%s%s", c.plan, plan.text.c_str(), initB.text.c_str());
        const std::string both = "\n" + initB.text + plan.text;
        ASSERT_GT(initB.tow, 200.0) << both;
        ASSERT_GT(initB.trip, 1.0) << both;
        EXPECT_LE(initB.lw, initB.tow) << both;
        EXPECT_NEAR(initB.tow - initB.lw, initB.trip, 0.1) << both;
        if (!c.arrival) continue;
        ASSERT_GT(plan.destMinutes, 30) << both;
        EXPECT_NEAR(initB.tripMinutes, plan.destMinutes, 1) << both;
        EXPECT_NEAR(initB.lw - 170.0, plan.destEfob, 1.0) << both;
        if (!c.typed) {
            loaded = initB;
        } else {
            EXPECT_NEAR(initB.tow, loaded.tow, 0.1) << both << "loaded:\n" << loaded.text;
            EXPECT_NEAR(initB.lw, loaded.lw, 0.2) << both << "loaded:\n" << loaded.text;
            EXPECT_NEAR(initB.tripMinutes, loaded.tripMinutes, 1) << both << "loaded:\n" << loaded.text;
        }
    }
}

// INIT B of the sample's plan, loaded and typed at its origin, read every
// second for two minutes while nothing is entered: TRIP, LW and EXTRA hold
// still, the landing weight stands below the take-off weight by the trip
// fuel in every reading, and the typed plan's figures are the loaded one's;
// so does the F-PLN's destination fuel.
TEST_F(TypedPlanTest, InitBHoldsStillWhileNothingIsEntered) {
    struct Case {
        const char* plan;
        bool typed;
    };
    const Case cases[] = {{"loaded", false}, {"typed", true}};
    InitBReading loaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        ASSERT_NO_FATAL_FAILURE(StartThePlan(c.typed));
        Seconds(60.0);
        const InitBReading first = ReadInitB();
        ASSERT_GT(first.tow, 200.0) << first.text;
        ASSERT_GT(first.trip, 1.0) << first.text;
        int moved = 0, apart = 0;
        double widest = first.gap;  // the widest TOW - LW - TRIP behind the page, t
        std::string shown;  // the first reading that differs, for the message
        for (int second = 0; second < 120; ++second) {
            Seconds(1.0);
            const InitBReading r = ShownInitB();
            // Each figure is printed to 0.1 t: TOW - LW within 0.1 of TRIP;
            // the figures behind them within 20 kg.
            const bool same = r.trip == first.trip && r.lw == first.lw && r.extra == first.extra;
            const bool sums = std::fabs(r.tow - r.lw - r.trip) < 0.15 && std::fabs(r.gap) < 0.02;
            if (std::fabs(r.gap) > std::fabs(widest)) widest = r.gap;
            if (!same) ++moved;
            if (!sums) ++apart;
            if ((!same || !sums) && shown.empty()) shown = "at +" + std::to_string(second + 1) + " s:\n" + r.text;
        }
        std::printf("INIT B %s: TOW - LW - TRIP behind the page at most %+.3f t\n", c.plan, widest);
        EXPECT_EQ(moved, 0) << "readings of 120 unlike the first\n" << first.text << shown;
        EXPECT_EQ(apart, 0) << "readings of 120 with TOW - LW unlike TRIP (at most " << widest << " t apart)\n"
                            << shown;
        EXPECT_NEAR(first.tow - first.lw, first.trip, 0.15) << first.text;
        EXPECT_NEAR(first.gap, 0.0, 0.02) << "TOW - LW - TRIP behind the page\n" << first.text;
        // The F-PLN's destination line, read every second for half a minute: the same EFOB.
        Function(kFlightPlanKey);
        const std::string destination = Data(5);
        int efobMoved = 0;
        for (int second = 0; second < 30; ++second) {
            Seconds(1.0);
            if (Data(5).substr(20, 4) != destination.substr(20, 4)) ++efobMoved;
        }
        EXPECT_EQ(efobMoved, 0) << "readings of 30 unlike\n" << destination;
        if (!c.typed) {
            loaded = first;
        } else {
            EXPECT_NEAR(first.trip, loaded.trip, 0.1) << first.text << "loaded:\n" << loaded.text;
            EXPECT_NEAR(first.lw, loaded.lw, 0.2) << first.text << "loaded:\n" << loaded.text;
            EXPECT_NEAR(first.extra, loaded.extra, 0.2) << first.text << "loaded:\n" << loaded.text;
        }
    }
}

// The sample's situation as it loads, without an arrival entered, descends
// as the plan typed on the MCDU with its arrival: PAM and ARTIP carry the
// PAM 1A arrival's constraints (at or below FL120, at or above FL100), both
// plans predict them at FL120 and FL102, and the T/D comes about 22 NM
// before TULIP on both.
TEST_F(TypedPlanTest, TheLoadedSamplesDescentIsTheTypedPlans) {
    struct Fix {
        const char* ident;
        int kind;
        double constraintFt;
        const char* altitude;  // the F-PLN's column
    };
    const Fix fixes[] = {{"PAM", CSTR_BELOW, 12000.0, "FL120"}, {"ARTIP", CSTR_ABOVE, 10000.0, "FL102"}};
    struct Case {
        const char* plan;
        bool typed;
    };
    const Case cases[] = {{"loaded", false}, {"typed", true}};
    double loadedTod = -1.0;  // NM before TULIP
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        if (c.typed) {
            ASSERT_NO_FATAL_FAILURE(StartThePlan(true));
        } else {
            ASSERT_NO_FATAL_FAILURE(StartWithTheSample());
        }
        Seconds(60.0);
        const PlanReading plan = ReadThePlan();
        CRouteManager& route = fmc_->Active().route;
        for (const Fix& f : fixes) {
            const int slot = route.GetSlotByName(f.ident);
            ASSERT_GT(slot, 0) << f.ident << "\n" << plan.text;
            const PlanWaypoint w = ReadPlanWaypoint(fmc_, slot);
            EXPECT_EQ(w.ConstraintKind, f.kind) << f.ident << "\n" << plan.text;
            EXPECT_NEAR(w.ConstraintAlt / 0.3048, f.constraintFt, 1.0) << f.ident << "\n" << plan.text;
            std::string altitude;
            for (const PlanRow& row : plan.rows)
                if (row.ident == f.ident) altitude = row.altitude;
            EXPECT_EQ(altitude, f.altitude) << f.ident << "\n" << plan.text;
        }
        const int tod = route.GetTodSlot(), tulip = route.GetSlotByName("TULIP");
        ASSERT_GT(tod, 0) << "no T/D\n" << plan.text;
        ASSERT_GT(tulip, 0) << plan.text;
        const double before =
            (route.GetWayPoint(tulip)->GetDistanceFromStart() - route.GetWayPoint(tod)->GetDistanceFromStart()) / 1852.0;
        std::printf("%s: T/D %.1f NM before TULIP\n", c.plan, before);
        EXPECT_GT(before, 18.0) << plan.text;
        EXPECT_LT(before, 26.0) << plan.text;
        if (!c.typed) {
            loadedTod = before;
        } else {
            EXPECT_NEAR(before, loadedTod, 1.0) << "the loaded plan's T/D\n" << plan.text;
        }
    }
}

// The sample's arrival (ILS 18R, PAM 1A): every AT constraint of the descent
// (EH606 AT 3000, the ILS's CF18R) is predicted at its altitude, and the
// F-PLN's altitude column, the predicted altitude V Profile draws and the
// constraint are the one altitude.
TEST_F(TypedPlanTest, TheArrivalsAtConstraintsArePredictedAtTheirAltitudes) {
    ASSERT_NO_FATAL_FAILURE(StartWithTheSample());
    ASSERT_NO_FATAL_FAILURE(InsertArrival());
    Seconds(60.0);
    const PlanReading plan = ReadThePlan();
    CRouteManager& route = fmc_->Active().route;
    std::vector<std::string> checked;
    for (const PlanRow& row : Points(plan)) {
        const int slot = route.GetSlotByName(row.ident.c_str());
        if (slot < 0) continue;
        const PlanWaypoint w = ReadPlanWaypoint(fmc_, slot);
        const bool descent = w.Phase == POF_DESCENT || w.Phase == POF_APPROACH || w.Phase == POF_DESCENT_LEVEL;
        if (!descent || !w.HasAltConstraint || (w.ConstraintKind != CSTR_AT && w.ConstraintKind != CSTR_SPD_AT)) continue;
        checked.push_back(row.ident);
        const double feet = w.ConstraintAlt / 0.3048;
        EXPECT_NEAR(w.PredictedAlt, w.ConstraintAlt, 1.0) << row.ident << "\n" << plan.text;
        // The column: tens of feet below the transition level, a flight level above it.
        EXPECT_NEAR(Feet(row.altitude), feet, row.altitude.rfind("FL", 0) == 0 ? 100.0 : 10.0)
            << row.ident << "\n" << plan.text;
    }
    EXPECT_EQ(checked, (std::vector<std::string>{"EH606", "CF18R"})) << plan.text;
}

// The plan typed whole but for its arrival: the discontinuity before the
// destination leaves the plan without a T/C and a T/D, and the waypoints
// the climb reaches keep their climb predictions; nothing is predicted at
// the cruise level from the first waypoint on.
TEST_F(TypedPlanTest, ACompletePlanWithADiscontinuityPredictsItsClimbAndNoCruise) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheRunway());
    Entries noArrival;
    noArrival.arrival = false;
    ASSERT_NO_FATAL_FAILURE(TypeThePlan(noArrival));
    Seconds(60.0);
    const PlanReading plan = ReadThePlan();
    ASSERT_GT(plan.rows.size(), 10u) << plan.text;
    EXPECT_EQ(plan.rows[1].ident, "1500") << plan.text;
    EXPECT_EQ(plan.rows[1].speed, "250") << "the first SID point at the speed limit\n" << plan.text;
    EXPECT_EQ(plan.rows[1].altitude, "FL033") << plan.text;
    bool discontinuity = false;
    for (const PlanRow& p : plan.rows) {
        EXPECT_NE(p.ident, "T/C") << plan.text;
        discontinuity = discontinuity || p.ident == "---F-PL";
        // Beyond the discontinuity nothing is predicted, nor timed at a default speed.
        if (discontinuity) {
            EXPECT_EQ(p.minutes, -1) << p.ident << "\n" << plan.text;
        }
    }
    EXPECT_TRUE(discontinuity) << plan.text;
    EXPECT_EQ(plan.destMinutes, -1) << plan.text;
    OpenRepositions();
    EXPECT_FALSE(dialogs_.toc) << plan.text;
}

// A plan typed with one of the entries the predictions need left out: no
// waypoint gets a predicted speed, altitude or time, no T/C is placed and
// Repositions has no T/C to offer.
TEST_F(TypedPlanTest, APlanTypedWithoutAnEntryThePredictionsNeedPredictsNothing) {
    struct Case {
        const char* missing;
        Entries entries;
    };
    Entries noZfw, noCruiseLevel, noCostIndex;
    noZfw.zfw = "";
    noZfw.block = "";
    // Without the company route, whose file brings a cost index and a cruise level.
    noCruiseLevel.coRoute = noCostIndex.coRoute = "";
    noCruiseLevel.fromTo = noCostIndex.fromTo = "EGLL/EHAM";
    noCruiseLevel.cruiseLevel = "";
    noCostIndex.costIndex = "";
    const Case cases[] = {{"ZFW", noZfw}, {"cruise level", noCruiseLevel}, {"cost index", noCostIndex}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("no ") + c.missing);
        EndTheDialog();
        ASSERT_NO_FATAL_FAILURE(StartOnTheRunway());
        ASSERT_NO_FATAL_FAILURE(TypeThePlan(c.entries));
        Seconds(60.0);
        const PlanReading plan = ReadThePlan();
        ASSERT_GT(plan.rows.size(), 4u) << plan.text;
        for (std::size_t i = 1; i < plan.rows.size(); ++i) {
            const PlanRow& p = plan.rows[i];
            EXPECT_NE(p.ident, "T/C") << plan.text;
            // The ILS intercept point flies the approach's own speed.
            if (p.ident == "---F-PL" || p.ident == "CF18R" || p.ident.rfind("EHAM", 0) == 0) continue;
            EXPECT_EQ(p.speed, "---") << p.ident << ": a speed predicted\n" << plan.text;
            EXPECT_NE(p.altitude, "    0") << p.ident << "\n" << plan.text;
            EXPECT_EQ(p.minutes, -1) << p.ident << ": timed at a default speed\n" << plan.text;
        }
        EXPECT_EQ(plan.destMinutes, -1) << plan.text;
        OpenRepositions();
        EXPECT_FALSE(dialogs_.toc) << plan.text;
        EXPECT_FALSE(dialogs_.tod) << plan.text;
    }
}

// The typed plan with its approach saved and LOADed comes back as it was
// flown: the ILS intercept point keeps the approach speed it was given, the
// destination runway its constraint at the threshold, and the F-PLN shows
// the same speed, altitude and time on every line of the approach.
TEST_F(TypedPlanTest, ATypedPlanSavedAndLoadedKeepsItsApproach) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheRunway());
    ASSERT_NO_FATAL_FAILURE(TypeThePlan(Entries{}));
    Seconds(60.0);
    const PlanReading typed = ReadThePlan();
    CRouteManager& route = fmc_->Active().route;
    const auto approach = [&] {
        std::vector<PlanWaypoint> points;
        for (const char* ident : {"CF18R", "EHAM18R"}) {
            const int slot = route.GetSlotByName(ident);
            points.push_back(slot < 0 ? PlanWaypoint{} : ReadPlanWaypoint(fmc_, slot));
        }
        return points;
    };
    const std::vector<PlanWaypoint> before = approach();
    ASSERT_TRUE(before[0].Exists && before[1].Exists) << typed.text;

    for (const auto& e : std::filesystem::directory_iterator(dir_.File("Log"))) std::filesystem::remove(e.path());
    dialog_->OnSaveScenario();
    std::string saved;
    for (const auto& e : std::filesystem::directory_iterator(dir_.File("Log")))
        if (e.path().extension() == ".ktf") saved = e.path().string();
    ASSERT_FALSE(saved.empty()) << (view_.messages.empty() ? "no file" : view_.messages[0].text);
    ASSERT_NO_FATAL_FAILURE(PressLoad(saved));
    for (int i = 0; i < 600 && SimState() != SimManager::kFrozen && SimState() != SimManager::kPositionFrozen; ++i)
        Frames(1);
    ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
    Seconds(60.0);
    const PlanReading loaded = ReadThePlan();
    const std::vector<PlanWaypoint> after = approach();
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].Name);
        ASSERT_TRUE(after[i].Exists) << loaded.text;
        EXPECT_EQ(after[i].ConstraintKind, before[i].ConstraintKind);
        EXPECT_NEAR(after[i].ConstraintAlt, before[i].ConstraintAlt, 0.01);
        // The runway's speed is predicted again, from a position a minute on.
        EXPECT_NEAR(after[i].TgtVtas, before[i].TgtVtas, 0.1);
    }
    const auto row = [](const PlanReading& r, const std::string& ident) {
        for (const PlanRow& p : r.rows)
            if (p.ident == ident) return p;
        return PlanRow{};
    };
    for (const char* ident : {"EH606", "CF18R", "EHAM18R"}) {
        SCOPED_TRACE(ident);
        const PlanRow a = row(typed, ident), b = row(loaded, ident);
        EXPECT_EQ(b.speed, a.speed) << typed.text << "\n" << loaded.text;
        EXPECT_EQ(b.altitude, a.altitude) << typed.text << "\n" << loaded.text;
        EXPECT_GE(b.minutes, 0) << loaded.text;
    }
}

}  // namespace
