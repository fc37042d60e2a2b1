// The sample navigation database as the build converts it, loaded by the
// database classes and checked against the source rows it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AirportManager.h"
#include "AirwaysInterceptManager.h"
#include "AirwaysManager.h"
#include "RunwayManager.h"
#include "TableText.h"
#include "TestSupport.h"
#include "WayPointManager.h"

namespace {

const std::string kSample = NAVDATA_SAMPLE_DIR;

std::string Source(const char* file) { return testsupport::SourceDir() + "/data/navdata-source/" + file; }

// Splits each row at white space and drops blank lines, so callers can read w[0] without a check;
// higher fields need a size test first. A file that cannot be opened gives an empty list, not an
// error.
std::vector<std::vector<std::string>> SourceRows(const char* file) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(Source(file));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        std::string s;
        while (words >> s) w.push_back(s);
        if (!w.empty()) rows.push_back(w);
    }
    return rows;
}

using tabletext::FileLines;
using tabletext::Split;

class SampleNavDatabase : public ::testing::Test {
protected:
    // The tables outlive the manager objects, so clearing them through temporaries is enough to
    // remove rows left by other suites. It happens once per suite, while SetUp reads before each
    // test.
    static void SetUpTestSuite() {
        AirportManager().ClearDataBase();
        RunwayManager().ClearDataBase();
        CNavAidManager::ClearDataBase();
        CFixManager().ClearDataBase();
    }

    // ReadNavDataBase takes the directory, the other three readers a file path. Each load is fatal
    // on failure and prints the manager's own error text.
    void SetUp() override {
        ASSERT_TRUE(airports.ReadDataBase((kSample + "/KPXAPT.dat").c_str())) << airports.GetErrorText();
        ASSERT_TRUE(runways.ReadDataBase((kSample + "/KtRnwy.Dat").c_str())) << runways.GetErrorText();
        ASSERT_TRUE(waypoints.ReadNavDataBase(kSample.c_str())) << waypoints.GetErrorText();
        ASSERT_TRUE(waypoints.ReadFixDataBase((kSample + "/FixesList.dat").c_str())) << waypoints.GetErrorText();
    }

    AirportManager airports;
    RunwayManager runways;
    WayPointManager waypoints;
};

// Counts the records in the source files and compares them with the table sizes, so a row lost or
// doubled in conversion or loading shows up as a wrong total.
TEST_F(SampleNavDatabase, LoadsEverySourceRecordWithoutRejects) {
    int airportRows = 0, runwayRows = 0, stations = 0;
    bool keyed = false;  // airports with a 4-character ident, as runway keys need
    for (const auto& w : SourceRows("apt.dat")) {
        // A type 1 row opens an airport, and the type 100 rows after it belong to that airport, so
        // keyed must keep its value between rows. Runways of an airport whose ident is not four
        // characters long are left out along with it.
        if (w[0] == "1") keyed = w.size() > 4 && w[4].size() == 4;
        airportRows += w[0] == "1" && keyed ? 1 : 0;
        runwayRows += w[0] == "100" && keyed ? 1 : 0;
    }
    for (const auto& w : SourceRows("nav.dat")) stations += (w[0] == "2" || w[0] == "3") ? 1 : 0;
    // Table counts include the reserved slot 0.
    EXPECT_EQ(airports.GetNumberOfAirports(), airportRows + 1);
    // One type 100 row describes a whole runway and becomes two records, one per end. Three such
    // rows would give 2 * 3 + 1 = 7 slots.
    EXPECT_EQ(runways.GetNumberOfRunways(), 2 * runwayRows + 1);
    EXPECT_EQ(waypoints.NavAids().GetNumberOfNavAids(), stations + 1);
    std::set<std::string> fixes;
    for (const auto& w : SourceRows("fix.dat"))
        if (w.size() == 3) {
            // The set holds name and position together, so a repeated source row counts once,
            // while fixes that share a name but not a place count separately.
            fixes.insert(w[2] + " " + w[0] + " " + w[1]);
            // Room for one match is enough, as only the presence of the name matters here.
            int found[1];
            EXPECT_TRUE(waypoints.Fixes().FindFixesByName(w[2].c_str(), found, 1)) << w[2];
        }
    // A lower bound rather than an equality, since the set has already merged repeated rows.
    EXPECT_GE(waypoints.Fixes().GetNumberOfFixes(), static_cast<int>(fixes.size()));
    EXPECT_EQ(airports.GetNumberOfBadLines(), 0);
    EXPECT_EQ(runways.GetNumberOfBadLines(), 0);
    EXPECT_EQ(waypoints.NavAids().GetNumberOfBadLines(), 0);
    EXPECT_EQ(waypoints.Fixes().GetNumberOfBadLines(), 0);
    EXPECT_FALSE(airports.IsTableFull() || runways.IsTableFull() || waypoints.NavAids().IsTableFull() ||
                 waypoints.Fixes().IsTableFull());
    EXPECT_TRUE(waypoints.Fixes().IsSorted());
    // The leading blank is part of the returned text.
    EXPECT_STREQ(waypoints.GetAiracCycle(), " 1310");
    std::ifstream licence(kSample + "/NavDataLicence.txt");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A missing licence file leaves the text empty, and the search below then fails.
    std::string text((std::istreambuf_iterator<char>(licence)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("GNU General Public License"), std::string::npos);
}

// Round trip over the used slots, starting at 1 because slot 0 is reserved. Airports must come
// back at the same index, so an ident may occur only once in the table; runway ends are compared
// by airport and runway text.
TEST_F(SampleNavDatabase, EveryAirportAndRunwayEndIsFoundByIdent) {
    for (int i = 1; i < airports.GetNumberOfAirports(); ++i) {
        const std::string ident = airports.GetAirportIdent(i);
        ASSERT_TRUE(airports.FindAirport(ident.c_str())) << ident;
        // FindAirport reports only success and leaves its result in the current index, while
        // FindAirportIndex returns the slot itself. Both must agree.
        EXPECT_EQ(airports.GetCurrentIndex(), i) << ident;
        EXPECT_EQ(airports.FindAirportIndex(ident.c_str()), i) << ident;
    }
    for (int i = 1; i < runways.GetNumberOfRunways(); ++i) {
        RunwayRecord r, found;
        ASSERT_TRUE(runways.GetRunwayRecord(i, &r));
        const std::string key = std::string(r.airport) + r.runway;
        ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway(key.c_str()), &found)) << key;
        EXPECT_STREQ(found.airport, r.airport);
        EXPECT_STREQ(found.runway, r.runway);
    }
}

// An end without a localiser has an empty ils text and zero for frequency and glide slope; the
// frequency search is skipped for it.
struct End {
    const char* runway;
    double latitude, longitude;
    const char* ils;
    double frequency;
    double glideSlope;
};

// Elevation is in feet as in the source, whereas runway records hold metres, so it is converted
// before that comparison.
struct AirportRows {
    const char* ident;
    double elevationFt;
    std::vector<End> ends;
};

// The land-runway rows (type 100) and localiser and glide-slope rows (types
// 4 and 6) of the source data for these airports.
const AirportRows kAirports[] = {
    {"EGLL", 83,
     {{"09L", 51.47747035, -0.48962591, "IAA", 110.30, 3.00}, {"27R", 51.47767520, -0.43326100, "IRR", 110.30, 3.00},
      {"09R", 51.46477398, -0.48694615, "IBB", 109.50, 3.00}, {"27L", 51.46495200, -0.43407800, "ILL", 109.50, 3.00}}},
    {"LFPG", 392,
     {{"08L", 48.99566392, 2.55215505, "GLE", 108.70, 3.00}, {"26R", 48.99875734, 2.61060285, "GAU", 109.10, 3.00},
      {"09L", 49.02473614, 2.52489020, "PNE", 109.35, 3.00}, {"27R", 49.02667786, 2.56169447, "PNW", 110.35, 3.00},
      {"08R", 48.99292932, 2.56581580, "DSE", 108.55, 3.00}, {"26L", 48.99486268, 2.60243818, "DSU", 108.35, 3.00},
      {"09R", 49.02064475, 2.51305527, "CGE", 110.10, 3.00}, {"27L", 49.02366525, 2.57030334, "CGW", 110.70, 3.00}}},
    {"EHAM", -11,
     {{"09", 52.31662258, 4.74629843, "", 0, 0},           {"27", 52.31835819, 4.79692334, "BVB", 111.55, 3.00},
      {"18L", 52.32132036, 4.78019039, "", 0, 0},          {"36R", 52.29082345, 4.77743092, "ABA", 111.95, 3.00},
      {"18C", 52.33139702, 4.74011451, "ZWA", 109.50, 3.00}, {"36C", 52.30173122, 4.73740403, "MSA", 108.75, 3.00},
      {"18R", 52.36265227, 4.71199426, "VPB", 110.10, 3.00}, {"36L", 52.32845800, 4.70890493, "", 0, 0},
      {"06", 52.28786840, 4.73415315, "KAG", 110.55, 3.00},  {"24", 52.30456490, 4.77753518, "", 0, 0},
      {"04", 52.30037477, 4.78348374, "", 0, 0},           {"22", 52.31402723, 4.80302426, "SCH", 109.15, 3.00}}},
    {"EDDF", 355,
     {{"07C", 50.03261700, 8.53463099, "IFCE", 110.55, 3.00}, {"25C", 50.04512800, 8.58698099, "IFCW", 111.55, 3.00},
      {"07L", 50.03705400, 8.49707800, "IFNE", 111.75, 3.00}, {"25R", 50.04582500, 8.53371600, "IFNW", 111.35, 3.00},
      {"07R", 50.02754200, 8.53417499, "IFSE", 110.95, 3.00}, {"25L", 50.04005300, 8.58653099, "IFSW", 111.15, 3.00},
      {"18", 50.03419600, 8.52593100, "", 0, 0},              {"36", 49.99841700, 8.52608300, "", 0, 0}}},
};

// Compares the loaded records with values written out above, then checks that heading, length and
// position of each end agree with one another.
TEST_F(SampleNavDatabase, MajorAirportsMatchTheirSourceRows) {
    for (const AirportRows& a : kAirports) {
        SCOPED_TRACE(a.ident);
        AirportRecord apt;
        ASSERT_TRUE(airports.GetAirportInfoFt(a.ident, &apt));
        EXPECT_DOUBLE_EQ(apt.elevation, a.elevationFt);
        EXPECT_GT(apt.magneticVariation, -99.0);
        EXPECT_LT(apt.magneticVariation, 99.0);

        int found[20];
        // FindRunways leaves out ends with an invalid heading, so equal counts also show that each
        // end has a usable one. The array of 20 leaves room above the largest airport here, EHAM
        // with 12 ends.
        EXPECT_EQ(runways.FindRunways(a.ident, found, 20), static_cast<int>(a.ends.size()));
        for (const End& e : a.ends) {
            SCOPED_TRACE(e.runway);
            RunwayRecord r;
            ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway((std::string(a.ident) + e.runway).c_str()), &r));
            EXPECT_STREQ(r.runway, e.runway);
            EXPECT_NEAR(r.latitude, e.latitude, 1e-8);
            EXPECT_NEAR(r.longitude, e.longitude, 1e-8);
            EXPECT_STREQ(r.ilsIdent, e.ils);
            EXPECT_NEAR(r.ilsFrequency, e.frequency, 1e-9);
            EXPECT_NEAR(r.glideSlope, e.glideSlope, 1e-9);
            // For EGLL, 83 ft is 25.298 m; the tolerance admits a value rounded to one decimal,
            // such as 25.3.
            EXPECT_NEAR(r.elevation, a.elevationFt * 0.3048, 0.05);
            // Heading and length run to the other end of the runway.
            RunwayEnds ends;
            ASSERT_TRUE(runways.GetRunwayEnds((std::string(a.ident) + e.runway).c_str(), &ends));
            // A plain difference with no wrap at 360. EDDF 36 points at about 359.8, so heading
            // and bearing must both be given on that side of north.
            EXPECT_NEAR(r.heading, ends.bearing, 0.05);
            const double length = GetGreatCircleDistance(&ends.first, &ends.second);
            EXPECT_NEAR(r.length, length, 0.1);
            EXPECT_GT(r.length, 1500.0);
            if (e.frequency > 0) {
                int byFrequency[8];
                // Searching near the threshold matters because frequencies repeat: 109.50 serves
                // EGLL 09R and 27L as well as EHAM 18C.
                const int n = runways.FindRunwaysByFrequencyNear(e.frequency, byFrequency, 8, ends.first);
                // Both ends of one runway can share a frequency, as 09L and 27R do with 110.30, so
                // the end is looked for anywhere among the n results instead of in first place.
                EXPECT_TRUE(std::find(byFrequency, byFrequency + n, ends.firstIndex) != byFrequency + n);
            }
        }
    }
}

// Rebuilds the expected table from the converted files alone and compares it with the loaded one
// slot by slot.
TEST_F(SampleNavDatabase, NavaidTableIsTheFilesInDescendingLatitude) {
    struct Loaded {
        std::string ident;
        double latitude, longitude;
    };
    std::vector<Loaded> load;
    // The order of the two files matters: stations of equal latitude stay in the order they were
    // read, VOR file first.
    for (const char* file : {"/Kpxvor.dat", "/Kpxndb.dat"}) {
        const std::vector<std::string> lines = FileLines(kSample + file);
        for (size_t i = 1; i < lines.size(); ++i) {
            // The empty test has to come first, since the second test reads the first character.
            if (lines[i].empty() || lines[i][0] == ';') continue;
            std::istringstream w(lines[i]);
            Loaded l;
            w >> l.ident >> l.latitude >> l.longitude;
            load.push_back(l);
        }
    }
    // The sort must be stable, otherwise stations on the same latitude could change places and the
    // comparison by slot would fail.
    std::stable_sort(load.begin(), load.end(), [](const Loaded& a, const Loaded& b) { return a.latitude > b.latitude; });
    CNavAidManager& navaids = waypoints.NavAids();
    ASSERT_EQ(navaids.GetNumberOfNavAids(), static_cast<int>(load.size()) + 1);
    for (size_t k = 0; k < load.size(); ++k) {
        NavAid n;
        // Element k belongs in slot k + 1, because slot 0 is reserved.
        ASSERT_TRUE(navaids.GetNavAid(static_cast<int>(k) + 1, &n));
        // The table keeps four characters of an ident, so the text from the file is cut to match.
        EXPECT_EQ(std::string(n.ident), load[k].ident.substr(0, 4)) << k;
        EXPECT_DOUBLE_EQ(n.latitude, load[k].latitude) << k;
        EXPECT_DOUBLE_EQ(n.longitude, load[k].longitude) << k;
    }

    // "LON" is the London VOR, not a fix.
    int found[4];
    ASSERT_GE(waypoints.CountWayPoints("LON", found, 4), 1);
    for (int i : found) {
        // Entries of -1 hold no match and are skipped. Indices from kFixBase upwards are fixes and
        // those below it navaids, so each match must lie below.
        if (i != -1) {
            EXPECT_LT(i, WayPointManager::kFixBase);
        }
    }
    NavAid lon;
    ASSERT_TRUE(waypoints.GetWayPointInfo(waypoints.FindWayPoint("LON"), &lon));
    EXPECT_EQ(lon.type, NavAid::kVor);
    EXPECT_STREQ(lon.name, "LONDON VOR-DME");
    EXPECT_EQ(lon.frequency, 11360);
    EXPECT_NEAR(lon.latitude, 51.487222, 1e-6);
}

// Every run of the airway file follows segments of the source, and every
// source segment lies in some run.
TEST_F(SampleNavDatabase, AirwayRunsAreChainedSourceSegments) {
    std::set<std::string> source;
    for (const auto& w : SourceRows("awy.dat")) {
        // Only rows of ten fields describe a segment; w[0] and w[3] are its end points and w[9]
        // its airway names.
        if (w.size() != 10) continue;
        for (const std::string& name : Split(w[9], '-')) {
            // One segment can carry several airways joined by '-'. A row from P to Q with names
            // X-Y gives four keys, X and Y in both directions, so the direction in which a run
            // passes it does not matter.
            source.insert(name + " " + w[0] + " " + w[3]);
            source.insert(name + " " + w[3] + " " + w[0]);
        }
    }
    // Collects the links found in the file, again in both directions, for the reverse check at the
    // end.
    std::set<std::string> chained;
    const std::vector<std::string> lines = FileLines(kSample + "/Kpxawy.dat");
    std::string previousAirway, previousPoint;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = Split(lines[i], ',');
        ASSERT_EQ(f.size(), 10u) << lines[i];
        // Consecutive lines of one airway form a link from the previous point to this one.
        // previousAirway starts empty, so the first data line takes the other branch and must open
        // a run with number 1.
        if (f[1] == previousAirway) {
            // The reader would take two runs of one airway side by side for one.
            EXPECT_NE(f[6], "1") << lines[i];
            const std::string key = f[1] + " " + previousPoint + " " + f[3];
            EXPECT_TRUE(source.count(key)) << key;
            chained.insert(key);
            chained.insert(f[1] + " " + f[3] + " " + previousPoint);
        } else {
            EXPECT_EQ(f[6], "1") << lines[i];
        }
        // The database index names a waypoint of that name and place.
        const int database = std::stoi(f[2]);
        NavAid w;
        ASSERT_TRUE(waypoints.GetWayPointInfo(database, &w)) << lines[i];
        // Fixes are compared by name, cut to nine characters, and navaids by ident, cut to four,
        // to match what each record can hold.
        if (database >= WayPointManager::kFixBase)
            EXPECT_EQ(std::string(w.name), f[3].substr(0, 9)) << lines[i];
        else
            EXPECT_EQ(std::string(w.ident), f[3].substr(0, 4)) << lines[i];
        // The 0.011 degree allowance is about 1.2 km of latitude, enough to tell the intended
        // waypoint from a distant one of the same name.
        EXPECT_NEAR(w.latitude, std::stod(f[4]), 0.011) << lines[i];
        previousAirway = f[1];
        previousPoint = f[3];
    }
    // The loop above shows that the file has no link unknown to the source; this one shows that no
    // source segment is left out.
    for (const std::string& s : source) EXPECT_TRUE(chained.count(s)) << s;
}

// Takes its test data from the converted files themselves, so it does not depend on a particular
// airway being in the sample.
TEST_F(SampleNavDatabase, AirwaySegmentsAndIntercepts) {
    // An airway of the sample with at least four waypoints in one run.
    const std::vector<std::string> lines = FileLines(kSample + "/Kpxawy.dat");
    std::vector<std::string> run;
    std::string airway;
    for (size_t i = 1; i < lines.size() && run.size() < 4; ++i) {
        const std::vector<std::string> f = Split(lines[i], ',');
        // A line numbered 1 starts a new run and empties the list, so the four points collected
        // come from a single run. Shorter runs are discarded on the way.
        if (f[6] == "1") {
            run.clear();
            airway = f[1];
        }
        run.push_back(f[3]);
    }
    // Must be fatal, because run[0] and run[3] are read below.
    ASSERT_EQ(run.size(), 4u);
    const std::string path = kSample + "/Kpxawy.dat";
    AirwayRequest r{};
    // The request stores only a pointer, so the path string has to stay alive for as long as the
    // request is used.
    r.path = path.c_str();
    std::strcpy(r.airway, airway.c_str());
    std::strcpy(r.waypoint, run[0].c_str());
    std::strcpy(r.waypoint2, run[3].c_str());
    AirwaysManager airways;
    ASSERT_TRUE(airways.FindAirwayBetween(&r)) << airways.GetErrorText();
    AirwayBlock out;
    // Four points are returned for a request from run[0] to run[3], so both end points are
    // included.
    ASSERT_EQ(airways.GetAirwaySegment(&out, true), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out.waypoints[i].name, run[i]);
    std::strcpy(r.waypoint, run[3].c_str());
    std::strcpy(r.waypoint2, run[0].c_str());
    ASSERT_TRUE(airways.FindAirwayBetween(&r));
    ASSERT_EQ(airways.GetAirwaySegment(&out, true), 4);
    // The result follows the order of the request, not of the file: asking from run[3] to run[0]
    // reverses it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out.waypoints[i].name, run[3 - i]);

    // An intercept of the file lies on both airways.
    const std::vector<std::string> intercepts = FileLines(kSample + "/awyintercept.dat");
    // More than three lines are needed because the line at index 3 is used below.
    ASSERT_GT(intercepts.size(), 3u);
    const std::vector<std::string> f = Split(intercepts[3], '|');
    const std::string interceptPath = kSample + "/awyintercept.dat";
    FixRecord point;
    InterceptRequest q{};
    q.path = interceptPath.c_str();
    std::strcpy(q.airway, f[0].c_str());
    std::strcpy(q.airway2, f[3].c_str());
    q.region = kRegionEur;
    // The search writes the intercept into point through this pointer, which is read after the
    // call.
    q.result = &point;
    AirwaysInterceptManager finder;
    // The reference position is set before the search and taken from the intercept's own line, so
    // the search is made around the expected point.
    finder.SetReferencePositions(std::stod(f[6]), std::stod(f[7]));
    ASSERT_TRUE(finder.FindIntercept(&q)) << finder.GetErrorText();
    EXPECT_EQ(std::string(point.name), f[5]);
    for (const std::string& name : {f[0], f[3]}) {
        AirwayRequest each{};
        each.path = path.c_str();
        std::strcpy(each.airway, name.c_str());
        each.region = kRegionEur;
        // ContainsWayPoint asks about the airway found last, so each airway has to be selected
        // before its check.
        ASSERT_TRUE(airways.FindAirwayInRegion(&each)) << name;
        EXPECT_TRUE(airways.ContainsWayPoint(point.name)) << name;
    }
}

}  // namespace
