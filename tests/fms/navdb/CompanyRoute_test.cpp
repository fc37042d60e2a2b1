// Company-route files: listing a folder, reading the header and entry lines,
// loading a route into a plan, and saving a plan as a route file that reads
// back unchanged.
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "PlanFixture.h"
#include "SettingsFileClass.h"
#include "TestSupport.h"

using planfixture::PlanTest;

namespace {

// The two fields of a route entry that are compared with a waypoint of the loaded plan.
struct Entry {
    std::string name;
    int index;
};

// GetRouteEntry returns false past the last entry, which ends the loop, so no count is needed. The
// record is reused for each entry; the name is copied into the string before the next call
// overwrites it.
std::vector<Entry> Entries(const CFltPlanAccess& access) {
    std::vector<Entry> out;
    CompanyRouteRecord r;
    for (int i = 0; access.GetRouteEntry(i, &r); ++i) out.push_back({r.name, r.index});
    return out;
}

// Reads a file of the given text; the entry count or -1.
int ReadText(CFltPlanAccess& access, testsupport::TempDir& dir, const std::string& text) {
    // The same file name is written anew on each call, so one folder serves many texts. A result
    // of 0 means a header that was accepted with no entries after it, which differs from -1.
    testsupport::WriteFile(dir.File("route.Flp"), text);
    SettingsFileClass file(dir.File("route.Flp").c_str(), SettingsFileClass::kRead);
    return access.ReadRouteFileForViewer(file);
}

}  // namespace

TEST(CompanyRouteFolder, ListsRoutesByNameAndByAirports) {
    testsupport::TempDir dir;
    // Three of the five count as routes. AB_CD lacks a third part and notes.txt has another
    // extension, while a fourth part and an extension in capitals are accepted. All files have the
    // same text, so what differs between the routes comes from their file names.
    for (const char* f : {"EGLL_LFPG_ABC1.Flp", "EGLL_KJFK_X_Y.Flp", "AB_CD.Flp", "EGLL_EHAM_CLN1.FLP", "notes.txt"})
        testsupport::WriteFile(dir.File(f), "<Start>\nVersion=1\nOrigin=EGLL\nDestination=LFPG\nSummary=EGLL|ABC1|LFPG|FL290\n");
    CCompanyRoute routes;
    routes.SetRoutesFolder(dir.Path().c_str());
    EXPECT_EQ(routes.ListAllRoutes(), 3);

    EXPECT_STREQ(routes.GetFirstRouteFrom("ABC1"), "EGLL_LFPG_ABC1");
    EXPECT_STREQ(routes.GetFirstRouteFrom("ABC 1"), "EGLL_LFPG_ABC1");  // blanks do not count
    EXPECT_STREQ(routes.GetFirstRouteFrom("abc1"), "");                 // case does
    // The extension in capitals: the route is CLN1, and it is opened by its own name.
    EXPECT_STREQ(routes.GetFirstRouteFrom("CLN1"), "EGLL_EHAM_CLN1");
    // Number 0 is the EHAM route, first by title. Its summary still says LFPG, because the summary
    // is read from the text in the file and not from the name. Value and field are the first and
    // third parts of the Summary line.
    ASSERT_NE(routes.ReadSummary(0), nullptr);
    EXPECT_STREQ(routes.GetSummaryValue(), "EGLL");
    EXPECT_STREQ(routes.GetSummaryField(), "LFPG");
    EXPECT_NE(std::strstr(routes.GetRoutePath(0), "EGLL_EHAM_CLN1.FLP"), nullptr);

    CompanyRouteListItem items[4];
    // The list has room for 4 items and one matches. The title is the whole name without
    // extension, but the route name is only its third part, so "X_Y" gives "X".
    EXPECT_EQ(routes.ListRoutesBetween({"EGLL", "KJFK", 4, items}), 1);
    EXPECT_STREQ(items[0].title, "EGLL_KJFK_X_Y");
    EXPECT_STREQ(items[0].routeName, "X");
    EXPECT_EQ(routes.ReadSummary(5), nullptr);

    // A folder that cannot be listed gives -1, so a caller can tell it from a folder without
    // matching routes. The search by name reports it as an empty string, just like a name not
    // found.
    CCompanyRoute missing;
    missing.SetRoutesFolder(dir.File("none").c_str());
    EXPECT_FALSE(missing.SearchAndList());
    EXPECT_EQ(missing.ListRoutesBetween({"EGLL", "KJFK", 4, items}), -1);
    EXPECT_STREQ(missing.GetFirstRouteFrom("ABC1"), "");
}

TEST_F(PlanTest, LongRouteNamesOpenWhole) {
    testsupport::TempDir dir;
    const std::string title = "EGLL_EHAM_CLN1_WINTER_SCHEDULE";  // 30 characters
    ASSERT_EQ(title.size(), 30u);
    testsupport::WriteFile(dir.File(title + ".Flp"), "x\nVersion=1\nOrigin=EGLL\nDestination=EHAM\nName=BPK|Index=" +
                                                          std::to_string(IndexOf("BPK")) + "\n");
    CCompanyRoute& routes = access.GetCompanyRoute();
    routes.SetRoutesFolder(dir.Path().c_str());
    EXPECT_EQ(routes.GetFirstRouteFrom("CLN1"), title);
    // The path is looked up by the full title, so a title cut to a shorter length on the way would
    // not find its file. The short name CLN1 is only the key of the first lookup.
    ASSERT_TRUE(access.ReadCompanyRoute(routes.GetRoutePathOfTitle(title.c_str()), &route));
    EXPECT_STREQ(access.GetDestination(), "EHAM");
    EXPECT_EQ(access.GetEntryCount(), 1);
    EXPECT_STREQ(access.GetRouteTitle((title + ".Flp").c_str()), "CLN1");
}

TEST(CompanyRouteHeader, SecondLineGivesTheVersion) {
    testsupport::TempDir dir;
    const struct Case {
        const char* what;
        const char* line2;
        int entries;  // -1: nothing read
    } cases[] = {
        {"Version=1", "Version=1", 1}, {"any key", "Fmt=1", 1},      {"no =", "1", -1},
        {"two =", "A=1=2", -1},        {"version 3", "Version=3", -1}, {"the old writer's layout", "Origin=EGLL", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFltPlanAccess access;
        EXPECT_EQ(ReadText(access, dir, std::string("x\n") + c.line2 + "\nO=EGLL\nD=LFPG\nName=ABC|Index=5\n"), c.entries);
        if (c.entries < 0) continue;
        EXPECT_STREQ(access.GetOrigin(), "EGLL");
        EXPECT_STREQ(access.GetDestination(), "LFPG");
        // The file gives none of these three values; a version 1 file leads to these defaults.
        EXPECT_STREQ(access.GetCruiseLevel(), "FL290");
        EXPECT_STREQ(access.GetFlightNumber(), "KTP1");
        EXPECT_EQ(access.GetCostIndex(), 30);
    }

    // Version 2 keeps what its file does not give.
    CFltPlanAccess access;
    // Version 2 has one more line before the origin, and cruise level, flight number and cost
    // index follow the destination by position.
    ASSERT_EQ(ReadText(access, dir, "x\nVersion=2\n-\nOrigin=EGLL\nDestination=EHAM\nCrzAlt=FL350\nFltNumber=AB123\nCostIndex=1500\n"), 0);
    EXPECT_STREQ(access.GetCruiseLevel(), "FL350");
    EXPECT_EQ(access.GetCostIndex(), 1500);
    // The line in the place of the cruise level has no "=", so FL350 from the previous read stays,
    // while origin and flight number are replaced. This is why both reads use the same object.
    ASSERT_EQ(ReadText(access, dir, "x\nVersion=2\n-\nOrigin=LFPG\nDestination=EHAM\nno level\nFltNumber=CD45\n"), 0);
    EXPECT_STREQ(access.GetCruiseLevel(), "FL350");
    EXPECT_STREQ(access.GetOrigin(), "LFPG");
    EXPECT_STREQ(access.GetFlightNumber(), "CD45");
}

TEST(CompanyRouteEntries, EachLineParsesOnItsOwn) {
    // A name needs at least 3 characters and is cut to 9. An index may run from 0 to 130000, and a
    // text that is no number counts as 0. Index 130000 marks a point given by its coordinates,
    // which must then be present and valid: S33 52 00 is -(33 + 52/60) = -33.8667, and E151 12 36
    // is 151 + 12/60 + 36/3600 = 151.21. The airway field may be a single blank but not empty.
    // With any other index bad coordinates do no harm, since they are not used.
    const struct Case {
        const char* line;
        bool parses;
        const char* name;
        int index;
        double latitude, longitude;
    } cases[] = {
        {"Name=AB|Index=5", false, "", 0, 0, 0},
        {"Name=ABCDEFGHIJKL|Index=5", true, "ABCDEFGHI", 5, 0, 0},
        {"Name=ABC|Index=130001", false, "", 0, 0, 0},
        {"Name=ABC|Index=-1", false, "", 0, 0, 0},
        {"Name=ABC|Index=xyz", true, "ABC", 0, 0, 0},
        {"Name=ABC", false, "", 0, 0, 0},
        {"ABC|Index=7", false, "", 0, 0, 0},
        {"Name=WPT01|Index=130000|Lat=S33 52 00|Long=E151 12 36|Airway=", false, "", 0, 0, 0},
        {"Name=WPT01|Index=130000|Lat=S33 52 00|Long=E151 12 36|Airway= ", true, "WPT01", 130000, -33.86666666666667, 151.21},
        {"Name=WPT02|Index=130000|Lat=51.50|Long=-0.25|Airway=UL9", true, "WPT02", 130000, 51.5, -0.25},
        {"Name=WPT06|Index=130000|Lat=51.5|Long=-0.25|Airway=UL9", false, "", 0, 0, 0},  // under 5 characters
        {"Name=WPT03|Index=130000|Lat=95.0|Long=1.0|Airway=UL9", false, "", 0, 0, 0},
        {"Name=WPT04|Index=130000|Lat=nan|Long=1.0|Airway=UL9", false, "", 0, 0, 0},
        {"Name=WPT05|Index=130000", false, "", 0, 0, 0},
        {"Name=FIXA|Index=20010|Lat=bad|Long=bad", true, "FIXA", 20010, 0, 0},
        {"", false, "", 0, 0, 0},
    };
    CFltPlanAccess access;
    // One object parses all the lines, so values of an earlier line must not show through: FIXA
    // has to give 0, 0 although WPT02 before it set 51.5, -0.25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(access.ParseRouteEntry(c.line), c.parses);
        if (!c.parses) continue;
        const CompanyRouteRecord& e = access.GetEntryBuffer();
        EXPECT_STREQ(e.name, c.name);
        EXPECT_EQ(e.index, c.index);
        EXPECT_EQ(e.latLong, c.index == 130000);
        EXPECT_NEAR(e.latitude, c.latitude, 1e-12);
        EXPECT_NEAR(e.longitude, c.longitude, 1e-12);
    }

    testsupport::TempDir dir;
    std::string many = "x\nVersion=1\nO=EGLL\nD=LFPG\nbad line\n";
    for (int i = 0; i < 300; ++i) many += "Name=ABC|Index=" + std::to_string(i) + "\n";
    // The table of entries stops at 250 of the 300 good lines. The surplus is not counted as
    // rejected; the 1 is the line without fields, which also does not end the reading.
    EXPECT_EQ(ReadText(access, dir, many), 250);
    EXPECT_EQ(access.GetRejectedLines(), 1);
}

TEST_F(PlanTest, CompanyRouteLoadsInFileOrderBetweenTheDiscontinuities) {
    BuildEhamPlan();
    EXPECT_EQ(Idents(), "EGLL --- BPK TOTRI MATCH BRAIN DAGGA CLN ARTOV REDFA TULIP BASNO PAM --- EHAM ---");
    const std::vector<Entry> entries = Entries(access);
    ASSERT_EQ(entries.size(), 11u);
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        // Slot 0 is the origin and slot 1 the discontinuity after it, so entry i stands in slot i
        // + 2.
        const CWayPoint* w = route.GetWayPoint(static_cast<int>(i) + 2);
        EXPECT_EQ(w->GetIdent(), entries[i].name);
        EXPECT_EQ(w->GetDataBaseIndex(), entries[i].index);
        EXPECT_EQ(w->GetType(), STANDARD_WAYPOINT);
        NavAid record;
        ASSERT_TRUE(route.GetDataBaseWayPointInfo(entries[i].index, &record));
        // Indexes below 20000 belong to navaids, which carry their identifier in ident; from 20000
        // on they are fixes, which have it in name.
        EXPECT_EQ(entries[i].index < 20000 ? std::string(record.ident) : std::string(record.name), entries[i].name);
        EXPECT_EQ(w->GetLatitude(), record.latitude);
    }
    // FL350 is 35,000 feet, and 35,000 x 0.3048 = 10,668 metres: the altitude is kept in metres,
    // the text as a flight level.
    EXPECT_NEAR(fmc.CruiseAltitude, 10668.0, 1e-6);
    EXPECT_STREQ(fmc.CruiseFlightLevelText.Text, "FL350");
    EXPECT_TRUE(fmc.CruiseFlightLevelText.Valid);
    EXPECT_EQ(fmc.CostIndex.Value, 30);
    EXPECT_EQ(access.GetSkippedEntries(), 0);
}

TEST_F(PlanTest, SavedRouteReadsBackUnchanged) {
    BuildEhamPlan();
    UserWayPointEntry user{};
    // The airway text stays empty through the value initialisation. Since the reader refuses an
    // empty airway field on a coordinate entry, the saved line must hold at least a blank there,
    // or USER1 would be lost on reading.
    CopyText(user.ident, "USER1", sizeof(user.ident));  // no airway text
    user.latitude = 52.25;
    user.longitude = 3.5;
    route.InsertLatLongWayPoint(SlotOf("TULIP"), user);
    route.MakeTemporaryPermanent();
    WatchAirports();
    std::vector<std::string> before;
    for (int s = 0; s < route.GetNumberOfWayPoints(); ++s) before.push_back(route.GetWayPoint(s)->GetIdent());

    testsupport::TempDir dir;
    const std::string path = dir.File("EGLL_EHAM_SAVED.Flp");
    ASSERT_TRUE(access.SaveFlightPlan(path.c_str(), &route)) << access.GetErrorText();
    std::ifstream in(path);
    std::string line1, line2;
    std::getline(in, line1);
    std::getline(in, line2);
    EXPECT_EQ(line1, "<Start Of Flight Plan>");
    EXPECT_EQ(line2, "Version=1");

    // A second object reads the file, so nothing can come from what the saving object still
    // remembers.
    CFltPlanAccess reader;
    ASSERT_TRUE(reader.ReadCompanyRoute(path.c_str(), &route));
    EXPECT_STREQ(reader.GetOrigin(), "EGLL");
    EXPECT_STREQ(reader.GetDestination(), "EHAM");
    ASSERT_EQ(reader.GetEntryCount(), 12);
    CompanyRouteRecord saved;
    // USER1 was inserted at TULIP's slot, after BPK, TOTRI, MATCH, BRAIN, DAGGA, CLN, ARTOV and
    // REDFA, which are entries 0 to 7. It makes the 11 entries 12. The discontinuities are not
    // among them.
    ASSERT_TRUE(reader.GetRouteEntry(8, &saved));
    EXPECT_STREQ(saved.name, "USER1");
    EXPECT_TRUE(saved.latLong);
    EXPECT_NEAR(saved.latitude, 52.25, 1e-6);
    // Reading only fills the reader's entries; the plan is set up with the airports from the file
    // before the entries are loaded between them. The comparison then covers every slot,
    // discontinuities included.
    Init(reader.GetOrigin(), reader.GetDestination());
    reader.LoadRouteIntoFlightPlan(&route, &fmc);
    std::vector<std::string> after;
    for (int s = 0; s < route.GetNumberOfWayPoints(); ++s) after.push_back(route.GetWayPoint(s)->GetIdent());
    EXPECT_EQ(after, before);

    EXPECT_FALSE(access.SaveFlightPlan(dir.File("no/such/folder/x.Flp").c_str(), &route));
    // An empty plan is refused with its own message, even though the path is the one that worked
    // before.
    route.ClearFlightPlan();
    EXPECT_FALSE(access.SaveFlightPlan(path.c_str(), &route));
    EXPECT_NE(std::strstr(access.GetErrorText(), "Nothing To save"), nullptr);
}

// An index counts only if the waypoint it points to has the entry's name. TOTRI comes with MATCH's
// index and is found by name instead, so the plan holds TOTRI's own index. NOSUCH matches neither
// way and is skipped, without CLN taking its place. For PAM the name alone is ambiguous, and
// nearness to the route decides.
TEST_F(PlanTest, EntryWhoseIndexIsAnotherWaypointTakesItsNameNearTheRoute) {
    testsupport::TempDir dir;
    const std::string text = "x\nVersion=1\nO=EGLL\nD=EHAM\nName=BPK|Index=" + std::to_string(IndexOf("BPK")) +
                             "\nName=TOTRI|Index=" + std::to_string(IndexOf("MATCH")) +  // the index of another fix
                             "\nName=NOSUCH|Index=" + std::to_string(IndexOf("CLN")) +
                             "\nName=PAM|Index=19999\n";  // PAM: the VOR near the route, not the NDB in Spain
    testsupport::WriteFile(dir.File("EGLL_EHAM_BAD1.Flp"), text);
    ASSERT_TRUE(access.ReadCompanyRoute(dir.File("EGLL_EHAM_BAD1.Flp").c_str(), &route));
    Init("EGLL", "EHAM");
    access.LoadRouteIntoFlightPlan(&route, &fmc);
    EXPECT_EQ(Idents(), "EGLL --- BPK TOTRI PAM --- EHAM ---");
    EXPECT_EQ(route.GetWayPoint(3)->GetDataBaseIndex(), IndexOf("TOTRI"));
    EXPECT_NEAR(route.GetWayPoint(4)->GetLatitude(), 52.33, 0.01);
    EXPECT_EQ(access.GetSkippedEntries(), 1);
}
