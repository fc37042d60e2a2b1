// The navigation-data converter run as the program, on sources of its own:
// more than every table holds, cut or corrupt files, gzipped files in the
// layout of the public world data; what it writes is loaded by the database
// classes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AirportManager.h"
#include "CFixManager.h"
#include "CNavAidManager.h"
#include "NavDataConverter.h"
#include "RunwayManager.h"
#include "SourceText.h"
#include "TableText.h"
#include "TestSupport.h"
#include "WayPointManager.h"

static_assert(NavDataLimits::kAirports == AirportManager::kMaxAirports);
static_assert(NavDataLimits::kRunwayEnds == RunwayManager::kMaxRunways);
static_assert(NavDataLimits::kNavaids == CNavAidManager::kMaxNavAids);
static_assert(NavDataLimits::kFixes == CFixManager::kCapacity);

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out, err;
};

// The converter as a user runs it; arguments without blanks or quotes.
Result Convert(const std::string& args, const testsupport::TempDir& dir) {
    Result r;
    const std::string errFile = dir.File("stderr.txt");
    const std::string command = std::string(NAVDATA_CONVERT) + " " + args + " 2>" + errFile;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) r.out.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = testsupport::ReadFile(errFile);
    return r;
}

using tabletext::Split;
const auto Lines = tabletext::FileLines;

void WriteGzip(const std::string& path, const std::string& text) {
    gzFile f = gzopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(gzwrite(f, text.data(), static_cast<unsigned>(text.size())), static_cast<int>(text.size()));
    gzclose(f);
}

std::string Base36(int n, int width) {
    std::string s(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, n /= 36) s[static_cast<size_t>(i)] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n % 36];
    return s;
}

const char* const kAptHead = "I\n1000 Version - data cycle 2013.10, test data\n\n";
const char* const kNavHead = "I\n810 Version - data cycle 2013.10, test data\n\n";
const char* const kFixHead = "I\n600 Version - data cycle 2013.10, test data\n\n";
const char* const kAwyHead = "I\n640 Version - data cycle 2013.10, test data\n\n";

// A source airport: its runways as lengths (metres, north from the first
// end), asphalt or grass, an ILS on the first end of the first runway.
struct SourceAirport {
    std::string ident;
    std::vector<double> lengths;
    bool hard;
    bool ils;
};

void AppendAirport(std::string& apt, std::string& nav, const SourceAirport& a, double lat, double lon) {
    char line[256];
    std::snprintf(line, sizeof(line), "1 %d 0 0 %s Airport %s\n", 100, a.ident.c_str(), a.ident.c_str());
    apt += line;
    for (size_t r = 0; r < a.lengths.size(); ++r) {
        const double lon1 = lon + 0.01 * static_cast<double>(r);
        const double lat2 = lat + a.lengths[r] / 111319.4908;  // metres a degree of latitude on the converter's sphere
        std::snprintf(line, sizeof(line),
                      "100 45.00 %d 0 0.00 0 0 0 %02zu %.8f %.8f 0 0 0 0 0 0 %02zu %.8f %.8f 0 0 0 0 0 0\n",
                      a.hard ? 1 : 3, 18 + r, lat, lon1, r, lat2, lon1);
        apt += line;
    }
    if (a.ils) {
        std::snprintf(line, sizeof(line), "4 %.8f %.8f 100 11030 18 0.000 I%s %s 18 ILS-cat-I\n", lat, lon,
                      a.ident.substr(1).c_str(), a.ident.c_str());
        nav += line;
    }
}

// Writes apt.dat, nav.dat (with the given stations), fix.dat and awy.dat.
void WriteSources(const std::string& folder, const std::string& apt, const std::string& nav, const std::string& fix,
                  const std::string& awy) {
    fs::create_directories(folder);
    testsupport::WriteFile(folder + "/apt.dat", kAptHead + apt + "99\n");
    testsupport::WriteFile(folder + "/nav.dat", kNavHead + nav + "99\n");
    testsupport::WriteFile(folder + "/fix.dat", kFixHead + fix + "99\n");
    testsupport::WriteFile(folder + "/awy.dat", kAwyHead + awy + "99\n");
}

class ConvertedTables : public ::testing::Test {
protected:
    static void Clear() {
        AirportManager().ClearDataBase();
        RunwayManager().ClearDataBase();
        CNavAidManager::ClearDataBase();
        CFixManager().ClearDataBase();
    }
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    // Every written airport with the number of its runway ends, loaded by the
    // database classes, none of which may drop a line.
    void Load(const std::string& folder) {
        AirportManager airports;
        RunwayManager runways;
        ASSERT_TRUE(airports.ReadDataBase((folder + "/KPXAPT.dat").c_str()));
        ASSERT_TRUE(runways.ReadDataBase((folder + "/KtRnwy.Dat").c_str()));
        ASSERT_TRUE(waypoints_.ReadNavDataBase(folder.c_str()));
        ASSERT_TRUE(waypoints_.ReadFixDataBase((folder + "/FixesList.dat").c_str()));
        EXPECT_FALSE(airports.IsTableFull());
        EXPECT_FALSE(runways.IsTableFull());
        EXPECT_FALSE(waypoints_.NavAids().IsTableFull());
        EXPECT_FALSE(waypoints_.Fixes().IsTableFull());
        EXPECT_EQ(std::string(airports.GetErrorText()).find("table full"), std::string::npos);
        EXPECT_EQ(std::string(runways.GetErrorText()).find("table full"), std::string::npos);
        EXPECT_EQ(airports.GetNumberOfBadLines() + runways.GetNumberOfBadLines(), 0);
        airportCount_ = airports.GetNumberOfAirports() - 1;
        runwayCount_ = runways.GetNumberOfRunways() - 1;
        ends_.clear();
        for (int i = 1; i < airports.GetNumberOfAirports(); ++i) ends_[airports.GetAirportIdent(i)] = 0;
        for (int i = 1; i < runways.GetNumberOfRunways(); ++i) {
            RunwayRecord r;
            ASSERT_TRUE(runways.GetRunwayRecord(i, &r));
            auto it = ends_.find(r.airport);
            ASSERT_NE(it, ends_.end()) << "runway end " << r.runway << " of an airport not written: " << r.airport;
            ++it->second;
        }
    }
    // The airports of the left-out list, with their reasons.
    std::map<std::string, std::string> LeftOut(const std::string& folder) {
        std::map<std::string, std::string> out;
        for (const std::string& l : Lines(folder + "/AirportsLeftOut.txt")) {
            if (l.empty() || l[0] == ';' || l.rfind("AirportsLeftOut.txt", 0) == 0) continue;
            const std::vector<std::string> f = Split(l, '|');
            if (f.size() >= 3) out[f[0]] = f[2];
        }
        return out;
    }

    testsupport::TempDir dir_;
    WayPointManager waypoints_;
    int airportCount_ = 0, runwayCount_ = 0;
    std::map<std::string, int> ends_;
};

// 25,003 airports, 16,000 stations and 295,000 fixes: more than every table
// holds. In file order the groups are mixed, so a cut in file order keeps the
// wrong ones:
//   I  2,000 with an ILS, 1 to 4 runways, half of them grass: 10,000 ends
//   H 10,000 with one asphalt runway (shorter than any of S): 20,000 ends
//   S 13,000 with two grass runways (4 ends), lengths 600 m + j
//   T one grass strip of 300 m, the last of the keep order: 2 ends
// and two that cannot be written (no runway; a 3-character ident). Kept: all
// of I and H, the 2,499 longest of S (39,996 ends), then T in the 3 ends left.
TEST_F(ConvertedTables, MoreThanEveryLimitKeepsWholeAirportsInTheKeepOrder) {
    std::vector<SourceAirport> list;
    for (int i = 0; i < 2000; ++i)
        list.push_back({"I" + Base36(i, 3), std::vector<double>(static_cast<size_t>(i % 4 + 1), 1800.0 + i), i % 2 == 0,
                        true});
    for (int i = 0; i < 10000; ++i) list.push_back({"H" + Base36(i, 3), {500.0 + 0.01 * i}, true, false});
    for (int j = 0; j < 13000; ++j) list.push_back({"S" + Base36(j, 3), {600.0 + j, 300.5 + j / 100.0}, false, false});
    list.push_back({"TTTT", {300.0}, false, false});
    // Mixed file order: a fixed shuffle.
    std::vector<size_t> order(list.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[(i * 7919 + 13) % (i + 1)]);
    std::string apt = "1 50 0 0 NRWY No runway\n1 50 0 0 XX1 Short ident\n"
                      "100 45.00 1 0 0.00 0 0 0 09 10.0 10.0 0 0 0 0 0 0 27 10.01 10.0 0 0 0 0 0 0\n";
    std::string nav;
    for (size_t k = 0; k < order.size(); ++k)
        AppendAirport(apt, nav, list[order[k]], -60.0 + static_cast<double>(k % 1200) * 0.1,
                      -170.0 + static_cast<double>(k / 1200) * 0.5);
    // 9,000 VORs and 7,000 NDBs, mixed: all VORs and the first 6,000 NDBs fit.
    std::vector<std::string> ndbs;
    char line[160];
    for (int i = 0; i < 16000; ++i) {
        const bool vor = i % 16 < 9;
        const std::string ident = (vor ? "V" : "N") + Base36(i, 4);
        if (!vor) ndbs.push_back(ident);
        std::snprintf(line, sizeof(line), "%d %.6f %.6f 0 %d 50 1.0 %s STATION\n", vor ? 3 : 2,
                      -80.0 + i * 0.01, -179.0 + (i % 300) * 1.1, vor ? 11000 + i % 800 : 300 + i % 500, ident.c_str());
        nav += line;
    }
    // 295,000 fixes; the airways use ten of the last ones and two points of
    // their own: those stay, the fixes beyond the limit in file order go.
    std::string fix;
    for (int i = 0; i < 295000; ++i) {
        std::snprintf(line, sizeof(line), "%.6f %.6f F%s\n", 70.0 - i * 0.0004, -100.0 + (i % 1000) * 0.1,
                      Base36(i, 4).c_str());
        fix += line;
    }
    auto fixAt = [](int i) {
        char p[64];
        std::snprintf(p, sizeof(p), "F%s %.6f %.6f", Base36(i, 4).c_str(), 70.0 - i * 0.0004, -100.0 + (i % 1000) * 0.1);
        return std::string(p);
    };
    std::string awy;
    for (int i = 294990; i < 294999; ++i) awy += fixAt(i) + " " + fixAt(i + 1) + " 2 180 450 UN1\n";
    awy += fixAt(294999) + " NEWPA 45.000000 10.000000 2 180 450 UN1\nNEWPA 45.000000 10.000000 NEWPB 45.500000 "
                           "10.500000 1 050 190 B2\n";
    const std::string source = dir_.File("world");
    WriteSources(source, apt, nav, fix, awy);

    const std::string out = dir_.File("out");
    const Result r = Convert(source + " " + out, dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    Load(out);

    EXPECT_EQ(airportCount_, 14500);
    EXPECT_EQ(runwayCount_, 39998);
    std::set<std::string> kept;
    for (const auto& [ident, ends] : ends_) kept.insert(ident);
    std::map<std::string, size_t> sourceEnds;
    for (const SourceAirport& a : list) sourceEnds[a.ident] = 2 * a.lengths.size();
    for (const auto& [ident, ends] : ends_) EXPECT_EQ(static_cast<size_t>(ends), sourceEnds[ident]) << ident;
    std::vector<std::string> wrong;
    for (const SourceAirport& a : list) {
        const bool longS = a.ident[0] == 'S' && a.lengths[0] >= 600.0 + 13000 - 2499;
        const bool expected = a.ident[0] == 'I' || a.ident[0] == 'H' || longS || a.ident == "TTTT";
        if ((kept.count(a.ident) > 0) != expected) wrong.push_back(a.ident);
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " airports kept or left out against the order, first "
                               << (wrong.empty() ? "" : wrong[0]);
    // The left-out list names every airport not written, with its reason.
    const std::map<std::string, std::string> leftOut = LeftOut(out);
    EXPECT_EQ(leftOut.size(), 25003u - 14500u);
    EXPECT_EQ(leftOut.at("NRWY"), "no land runway");
    EXPECT_EQ(leftOut.at("XX1"), "ident not of 4 characters");
    EXPECT_EQ(leftOut.at("S000"), "beyond the limits of the tables");
    for (const auto& [ident, why] : leftOut) EXPECT_EQ(kept.count(ident), 0u) << ident;

    // Stations: every VOR, the first NDBs in file order.
    EXPECT_EQ(waypoints_.NavAids().GetNumberOfNavAids() - 1, 15000);
    const std::set<std::string> ndbLines = [&] {
        std::set<std::string> s;
        for (const std::string& l : Lines(out + "/Kpxndb.dat"))
            if (!l.empty() && l[0] == 'N') s.insert(l.substr(0, l.find(' ')));
        return s;
    }();
    EXPECT_EQ(ndbLines, std::set<std::string>(ndbs.begin(), ndbs.begin() + 6000));

    // Fixes: the limit, with every point of the airways at the index its
    // airway line gives.
    EXPECT_EQ(waypoints_.Fixes().GetNumberOfFixes(), 290000);
    const std::vector<std::string> fixes = Lines(out + "/FixesList.dat");
    int airwayLines = 0;
    for (const std::string& l : Lines(out + "/Kpxawy.dat")) {
        const std::vector<std::string> f = Split(l, ',');
        if (f.size() != 10) continue;
        ++airwayLines;
        const size_t k = std::stoul(f[2]) - 20000 + 1;  // after the title line
        ASSERT_LT(k, fixes.size()) << l;
        EXPECT_EQ(Split(fixes[k], '|')[0], f[3]) << l;
    }
    EXPECT_EQ(airwayLines, 11 + 2);

    // What was left out, per table, on standard output.
    for (const char* part : {"KPXAPT.dat: 14500 airports written (limit 19999), 10503 left out: 10501 beyond the limits, "
                             "2 without a land runway or a 4-character ident",
                             "KtRnwy.Dat: 39998 runway ends written (limit 39999), 42006 left out",
                             "Kpxvor.dat, Kpxndb.dat: 15000 navaids written (limit 15000), 1000 left out",
                             "FixesList.dat: 290000 fixes written (limit 290000), 5002 left out"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

// Airports of one runway each fill the airport table first: the longest 19,999.
TEST_F(ConvertedTables, SingleRunwayAirportsStopAtTheAirportLimit) {
    std::string apt, nav;
    for (int i = 0; i < 20500; ++i)
        AppendAirport(apt, nav, {"A" + Base36(i, 3), {1000.0 + (i * 37 % 20500)}, true, false},
                      -50.0 + (i % 1000) * 0.1, -150.0 + (i / 1000) * 1.0);
    const std::string source = dir_.File("src");
    WriteSources(source, apt, "3 50.0 10.0 0 11000 50 1.0 VVV STATION\n", "50.0 10.0 FIXA\n", "");
    const Result r = Convert(source + " " + dir_.File("out"), dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    Load(dir_.File("out"));
    EXPECT_EQ(airportCount_, 19999);
    EXPECT_EQ(runwayCount_, 39998);
    // The 501 shortest are left out: lengths 1000 to 1500 m.
    int wrong = 0;
    for (int i = 0; i < 20500; ++i) wrong += (ends_.count("A" + Base36(i, 3)) > 0) != (i * 37 % 20500 > 500) ? 1 : 0;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(LeftOut(dir_.File("out")).size(), 501u);
}

// A small valid source in a folder of its own.
std::string SmallSource(const testsupport::TempDir& dir, const std::string& name) {
    std::string apt, nav;
    AppendAirport(apt, nav, {"EGCC", {3000.0, 3100.0}, true, true}, 53.35, -2.27);
    AppendAirport(apt, nav, {"EGLL", {3900.0}, true, false}, 51.47, -0.45);
    nav += "3 53.3 -2.2 0 11380 50 -2.0 MCT MANCHESTER VOR\n2 53.4 -2.3 0 350 25 0.0 MN MANCHESTER NDB\n";
    const std::string fix = "53.500000 -2.000000 FIXAA\n53.600000 -2.100000 FIXAB\n";
    const std::string awy = "FIXAA 53.500000 -2.000000 FIXAB 53.600000 -2.100000 2 180 450 UL9\n";
    const std::string folder = dir.File(name);
    WriteSources(folder, apt, nav, fix, awy);
    return folder;
}

// Gzipped files in the world data's layout (Airports/, Navaids/) give the
// same tables as the plain files.
TEST_F(ConvertedTables, GzippedSourcesInTheWorldLayoutGiveTheSameTables) {
    const std::string plain = SmallSource(dir_, "plain");
    const std::string world = dir_.File("world");
    fs::create_directories(world + "/Airports");
    fs::create_directories(world + "/Navaids");
    WriteGzip(world + "/Airports/apt.dat.gz", testsupport::ReadFile(plain + "/apt.dat"));
    for (const char* f : {"nav.dat", "fix.dat", "awy.dat"})
        WriteGzip(world + "/Navaids/" + f + ".gz", testsupport::ReadFile(plain + "/" + f));
    ASSERT_EQ(Convert("--origin test " + plain + " " + dir_.File("a"), dir_).status, 0);
    const Result r = Convert("--origin test " + world + " " + dir_.File("b"), dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* f : {"KPXAPT.dat", "KtRnwy.Dat", "Kpxvor.dat", "Kpxndb.dat", "FixesList.dat", "Kpxawy.dat",
                          "awyintercept.dat", "AirportsLeftOut.txt", "KPXSID.DAT"})
        EXPECT_EQ(testsupport::ReadFile(dir_.File("b/") + f), testsupport::ReadFile(dir_.File("a/") + f)) << f;
    Load(dir_.File("b"));
    EXPECT_EQ(airportCount_, 2);
    EXPECT_EQ(ends_["EGCC"], 4);
}

// Every bad source stops the conversion with the file's name, and the output
// folder keeps the set it had.
TEST_F(ConvertedTables, BadSourcesFailNamingTheFileAndLeaveTheOldTables) {
    struct Case {
        const char* what;
        const char* file;         // replaced in the source folder
        std::string text;         // its new bytes; "-" removes it
        const char* message;
    };
    const std::string source = SmallSource(dir_, "src");
    const std::string apt = testsupport::ReadFile(source + "/apt.dat");
    std::string gz;
    {
        WriteGzip(dir_.File("apt.gz"), apt + std::string(20000, ' ') + "\n99\n");
        gz = testsupport::ReadFile(dir_.File("apt.gz"));
    }
    std::string corrupt = gz;
    for (size_t i = 20; i < 40 && i < corrupt.size(); ++i) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
    const Case cases[] = {
        {"missing", "nav.dat", "-", "no nav.dat among the sources"},
        {"empty", "fix.dat", "", "fix.dat: is empty"},
        {"cut short", "apt.dat", apt.substr(0, apt.size() / 2), "apt.dat: is cut short"},
        {"no version line", "awy.dat", "I\n\nFIXAA 53.5 -2.0 FIXAB 53.6 -2.1 2 180 450 UL9\n99\n",
         "awy.dat: not a file of this format"},
        {"not gzipped", "apt.dat.gz", apt, "apt.dat.gz: is not a gzip file"},
        {"cut gzip stream", "apt.dat.gz", gz.substr(0, gz.size() / 2), "apt.dat.gz: the gzip stream is cut short"},
        {"corrupt gzip stream", "apt.dat.gz", corrupt, "apt.dat.gz: corrupt gzip data"},
    };
    const std::string out = dir_.File("out");
    fs::create_directories(out);
    for (const char* f : {"KPXAPT.dat", "KtRnwy.Dat", "FixesList.dat"}) testsupport::WriteFile(out + "/" + f, "old\n");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = SmallSource(dir_, "case" + std::to_string(++n));
        const std::string path = folder + "/" + c.file;
        if (std::string(c.file).find(".gz") != std::string::npos) fs::remove(folder + "/apt.dat");
        if (c.text == "-") fs::remove(path);
        else testsupport::WriteFile(path, c.text);
        const Result r = Convert(folder + " " + out, dir_);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(out)) left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"FixesList.dat", "KPXAPT.dat", "KtRnwy.Dat"}));
        EXPECT_EQ(testsupport::ReadFile(out + "/KPXAPT.dat"), "old\n");
    }
    // Arguments that name no source, or one twice.
    EXPECT_NE(Convert(source + "/apt.dat " + source + "/apt.dat " + out, dir_).err.find("a second apt.dat"),
              std::string::npos);
    EXPECT_NE(Convert(source + "/stderr.txt " + out, dir_).status, 0);
    EXPECT_EQ(Convert(out, dir_).status, 2);
}

// The reader of plain and gzipped text: lines across its buffers, CR LF ends,
// a last line without an end, gzip members one after another, and a line
// longer than any record (cut, the next line read whole).
TEST(SourceText, ReadsEveryLineOfPlainAndGzippedText) {
    testsupport::TempDir dir;
    std::string text;
    for (int i = 0; i < 30000; ++i) text += "line " + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
    text += std::string(100000, 'x') + "\nafter the long line\nlast without end";
    std::vector<std::string> expected;
    for (int i = 0; i < 30000; ++i) expected.push_back("line " + std::to_string(i));
    expected.push_back(std::string(65536, 'x'));
    expected.push_back("after the long line");
    expected.push_back("last without end");

    testsupport::WriteFile(dir.File("plain.txt"), text);
    WriteGzip(dir.File("one.gz"), text);
    WriteGzip(dir.File("a.gz"), text.substr(0, 5000));
    WriteGzip(dir.File("b.gz"), text.substr(5000));
    testsupport::WriteFile(dir.File("two.gz"),
                           testsupport::ReadFile(dir.File("a.gz")) + testsupport::ReadFile(dir.File("b.gz")));
    for (const char* name : {"plain.txt", "one.gz", "two.gz"}) {
        SCOPED_TRACE(name);
        SourceText in;
        ASSERT_TRUE(in.Open(dir.File(name))) << in.Error();
        std::vector<std::string> lines;
        std::string line;
        while (in.ReadLine(line)) lines.push_back(line);
        EXPECT_FALSE(in.Failed()) << in.Error();
        EXPECT_EQ(lines, expected);
    }
    // Bytes after the gzip stream that are no further member are a fault.
    testsupport::WriteFile(dir.File("tail.gz"), testsupport::ReadFile(dir.File("a.gz")) + "garbage");
    SourceText in;
    ASSERT_TRUE(in.Open(dir.File("tail.gz")));
    std::string line;
    while (in.ReadLine(line)) {
    }
    EXPECT_NE(in.Error().find("data after the end of its gzip stream"), std::string::npos) << in.Error();
}

}  // namespace
