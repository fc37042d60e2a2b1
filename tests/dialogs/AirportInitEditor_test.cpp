// The origin airport dialog's logic over a small airport and runway database
// read from real files: the region lists and their order, the airport shown
// with its runways, the ICAO entry and the record handed back.
#include "AirportInitEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace {
using testsupport::TempDir;
using testsupport::WriteFile;

// EGNO has no runway; MMMX belongs to two regions; the two ABCD names share a
// key and keep their database order; "ABCDZ" sorts before "ABCDAA" by key.
const char kAirports[] =
    "airports\n;$Version$ = 1\n"
    "EGLL|51.4775|-0.461389|83|-1.5|LONDON HEATHROW\n"
    "LFPG|49.0097|2.5479|392|0.5|PARIS-CHARLES DE GAULLE\n"
    "EGNO|53.745|-2.883|55|-2.0|WARTON\n"
    "EBXY|50.0|4.0|100|0|ABCDYX\n"
    "EBXX|50.0|4.0|100|0|ABCDXY\n"
    "EBZZ|50.0|4.0|100|0|ABCDZ\n"
    "EBAA|50.0|4.0|100|0|ABCDAA\n"
    "MMMX|19.4363|-99.0721|7316|5.0|MEXICO CITY\n"
    "KJFK|40.6398|-73.7789|13|-13.0|NEW YORK KENNEDY\n"
    "SBGR|-23.4356|-46.4731|2459|-21.0|SAO PAULO GUARULHOS\n";

const char kRunways[] =
    "runways\n"
    "EGLL,27L,ILL,3902,110.30,271.4,51.4648,-0.4342,24,3.0\n"
    "EGLL,27R,IRR,3901,110.31,269.7,51.4777,-0.4333,25,3.0\n"
    "EGLL,09L,IAA,3901,110.30,89.7,51.4775,-0.4896,25,3.0\n"
    "EGLL,09R,IBB,3902,109.50,89.7,51.4648,-0.4869,24,3.0\n"
    "EGLL,23, ,1966,0,229,51.48,-0.45,24,0\n"
    "EGLL,05, ,1966,0,49,51.47,-0.47,24,0\n"
    "EGLL,36, ,1200,0,0,51.46,-0.46,24,0\n"
    "LFPG,27L, ,4200,0,270,49.02,2.56,119,0\n"
    "EBXY,01, ,1000,0,10,50.0,4.0,30,0\n"
    "EBXX,01, ,1000,0,10,50.0,4.0,30,0\n"
    "EBZZ,01, ,1000,0,10,50.0,4.0,30,0\n"
    "EBAA,01, ,1000,0,10,50.0,4.0,30,0\n"
    "MMMX,05L, ,3900,0,50,19.43,-99.08,2230,0\n"
    "KJFK,04L, ,3460,0,43,40.62,-73.78,4,0\n"
    "SBGR,09L, ,3700,0,95,-23.43,-46.48,750,0\n";

class AirportInitEditorTest : public ::testing::Test {
protected:
    void Load(const std::string& airports, const std::string& runways) {
        WriteFile(dir_.File("airports.dat"), airports);
        WriteFile(dir_.File("runways.dat"), runways);
        ASSERT_TRUE(AirportManager().ReadDataBase(dir_.File("airports.dat").c_str()));
        ASSERT_TRUE(RunwayManager().ReadDataBase(dir_.File("runways.dat").c_str()));
    }
    void SetUp() override { Load(kAirports, kRunways); }
    void TearDown() override {
        AirportManager().ClearDataBase();
        RunwayManager().ClearDataBase();
    }
    // Position of a name in the combo, or -1.
    static int Position(const AirportInitEditor& editor, const std::string& name) {
        const auto& names = editor.ComboNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
    TempDir dir_;
    OriginAirportData record_;
};

TEST_F(AirportInitEditorTest, RegionsListTheirAirportsInNameKeyOrder) {
    struct Case {
        int region;
        const char* caption;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        // No WARTON (no runway); by key ABCDZ before ABCDAA, the tie in database order.
        {1, "Europe", {"ABCDZ", "ABCDAA", "ABCDYX", "ABCDXY", "LONDON HEATHROW", "PARIS-CHARLES DE GAULLE"}},
        {2, "Asia", {}},
        {3, "North America & Pacific", {"MEXICO CITY", "NEW YORK KENNEDY"}},
        {4, "South America", {"MEXICO CITY", "SAO PAULO GUARULHOS"}},
        {6, "Africa", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        AirportInitEditor editor(&record_);
        editor.Open();
        EXPECT_FALSE(editor.Enabled(AirportInitEditor::kCombo));
        std::vector<int> percents;
        editor.SelectRegion(c.region, [&](int percent) { percents.push_back(percent); });
        EXPECT_EQ(editor.Text(AirportInitEditor::kRegionTitle), c.caption);
        EXPECT_EQ(editor.ComboNames(), c.names);
        EXPECT_EQ(editor.Enabled(AirportInitEditor::kCombo), !c.names.empty());
        EXPECT_EQ(editor.Enabled(AirportInitEditor::kInitialise), !c.names.empty());
        EXPECT_EQ(percents.size(), c.names.size());
        if (c.names.empty()) continue;
        EXPECT_EQ(editor.Text(AirportInitEditor::kCombo), c.names.front());
        // The bar stops one step short of 100 percent.
        EXPECT_EQ(percents.back(), static_cast<int>((c.names.size() - 1) * 100 / c.names.size()));
        EXPECT_EQ(editor.NextByName(5000), -1) << "the listing marks every entry used";
    }
}

TEST_F(AirportInitEditorTest, ChosenAirportShowsItsRunwaysAndIsHandedBack) {
    AirportInitEditor editor(&record_);
    editor.Open();
    editor.SelectRegion(1);
    // Right after the listing nothing is chosen: the record stays unset.
    editor.InitialisePosition();
    EXPECT_FALSE(record_.ok);

    editor.SelectAirport(Position(editor, "LONDON HEATHROW"));
    EXPECT_EQ(editor.Text(AirportInitEditor::kName), "LONDON HEATHROW");
    EXPECT_EQ(editor.Text(AirportInitEditor::kCombo), "LONDON HEATHROW");
    EXPECT_EQ(editor.Text(AirportInitEditor::kLatitude), "Latitude : N051:28:39");
    EXPECT_EQ(editor.Text(AirportInitEditor::kLongitude), "Longitude : W000:27:41");
    EXPECT_EQ(editor.Text(AirportInitEditor::kIdent), "EGLL");
    EXPECT_EQ(editor.Text(AirportInitEditor::kAltitude), "Altitude     83 ft");
    // Seven runway ends in the database: three runways of two ends, one of one.
    const std::vector<std::string> runways = {"RNWY:  09R/27L  Length   3902 meters",
                                              "RNWY:  09L/27R  Length   3901 meters",
                                              "RNWY:    05/23  Length   1966 meters",
                                              "RNWY:       36  Length   1200 meters", "", ""};
    for (int id = AirportInitEditor::kFirstRunway; id <= AirportInitEditor::kLastRunway; ++id)
        EXPECT_EQ(editor.Text(id), runways[id - AirportInitEditor::kFirstRunway]) << id;

    // A new listing keeps the chosen airport though the combo shows another name.
    editor.SelectRegion(3);
    EXPECT_EQ(editor.Text(AirportInitEditor::kCombo), "MEXICO CITY");
    editor.InitialisePosition();
    EXPECT_TRUE(record_.ok);
    EXPECT_DOUBLE_EQ(record_.latitude, 51.4775);
    EXPECT_DOUBLE_EQ(record_.longitude, -0.461389);
    EXPECT_NEAR(record_.elevation, 83 / AirportInitEditor::kFeetPerMetre, 1e-9);
    EXPECT_STREQ(record_.ident, "EGLL");
    EXPECT_STREQ(record_.name, "LONDON HEATHROW");

    // A position outside the combo changes nothing.
    editor.SelectAirport(99);
    editor.SelectAirport(-1);
    EXPECT_EQ(editor.Text(AirportInitEditor::kIdent), "EGLL");
}

TEST_F(AirportInitEditorTest, IcaoEntry) {
    struct Case {
        const char* typed;
        const char* edit;   // the edit's text afterwards
        const char* ident;  // the airport shown, "" for none
    };
    const Case cases[] = {
        {"egll", "EGLL", "EGLL"},
        {"EGNOXYZ", "EGNO", "EGNO"},  // over four characters cut; no runway, still found
        {"ZZZZ", "ZZZZ", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OriginAirportData record;
        AirportInitEditor editor(&record);
        editor.Open();
        std::string text = c.typed;
        editor.EnterIcaoCode(text);
        EXPECT_EQ(text, c.edit);
        EXPECT_EQ(editor.Text(AirportInitEditor::kIdent), c.ident);
        EXPECT_EQ(editor.Enabled(AirportInitEditor::kInitialise), c.ident[0] != '\0');
        EXPECT_EQ(editor.Chosen(), c.ident[0] != '\0');
        editor.InitialisePosition();
        EXPECT_EQ(record.ok, c.ident[0] != '\0');
        EXPECT_STREQ(record.ident, c.ident);
    }
    // Without a record the dialog still closes, nothing written.
    AirportInitEditor orphan(nullptr);
    std::string text = "EGLL";
    orphan.EnterIcaoCode(text);
    orphan.InitialisePosition();
}

// Every runway of an airport has its line, both ends named, wherever its
// ends lie in the table; an airport with more runways than lines has the
// rest under the last line.
TEST_F(AirportInitEditorTest, EveryRunwayIsListedWithBothEnds) {
    const auto end = [](const char* airport, const char* runway, int length) {
        return std::string(airport) + "," + runway + ", ," + std::to_string(length) + ",0,0,52.3,4.7,-3,0\n";
    };
    std::string runways = "runways\n";
    // Twelve ends of six runways, the ends of a runway apart and either first.
    for (const char* d : {"36L", "18C", "09", "04", "36C", "06", "24", "22", "27", "18R", "36R", "18L"})
        runways += end("EHXX", d, d[0] == '0' && d[1] != '9' ? 2000 : 3400);
    // Eight runways: the eighth shares the last line.
    for (const char* d : {"01", "19", "02", "20", "03", "21", "05", "23", "07", "25", "08", "26", "10", "28", "11", "29"})
        runways += end("EHYY", d, 1000);
    TearDown();
    Load("airports\n;$Version$ = 1\nEHXX|52.3|4.7|-11|0|SIX RUNWAYS\nEHYY|52.3|4.7|-11|0|EIGHT RUNWAYS\n", runways);
    struct Case {
        const char* ident;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"EHXX",
         {"RNWY:  18R/36L  Length   3400 meters", "RNWY:  18C/36C  Length   3400 meters",
          "RNWY:    09/27  Length   3400 meters", "RNWY:    04/22  Length   2000 meters",
          "RNWY:    06/24  Length   2000 meters", "RNWY:  18L/36R  Length   3400 meters"}},
        {"EHYY",
         {"RNWY:    01/19  Length   1000 meters", "RNWY:    02/20  Length   1000 meters",
          "RNWY:    03/21  Length   1000 meters", "RNWY:    05/23  Length   1000 meters",
          "RNWY:    07/25  Length   1000 meters",
          "RNWY:    08/26  Length   1000 meters\nRNWY:    10/28  Length   1000 meters\n"
          "RNWY:    11/29  Length   1000 meters"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ident);
        AirportInitEditor editor(&record_);
        std::string text = c.ident;
        editor.EnterIcaoCode(text);
        std::vector<std::string> lines;
        for (int id = AirportInitEditor::kFirstRunway; id <= AirportInitEditor::kLastRunway; ++id)
            lines.push_back(editor.Text(id));
        EXPECT_EQ(lines, c.lines);
    }
}

// The sample's navigation data: Schiphol by its ICAO code lists each of its
// runways of the runway table, both ends on one line.
TEST_F(AirportInitEditorTest, SchipholListsEveryRunwayOfTheSampleNavigationData) {
    const std::string dat = testsupport::BinaryDir() + "/navdata-sample/Dat/";
    const std::string table = testsupport::ReadFile(dat + "KtRnwy.Dat");
    if (table.empty()) GTEST_SKIP() << "no sample navigation data in " << dat;
    TearDown();
    ASSERT_TRUE(AirportManager().ReadDataBase((dat + "KPXAPT.dat").c_str()));
    ASSERT_TRUE(RunwayManager().ReadDataBase((dat + "KtRnwy.Dat").c_str()));
    // The table's ends of EHAM, read here line by line.
    std::vector<std::string> ends;
    std::size_t at = 0;
    while ((at = table.find("\nEHAM,", at)) != std::string::npos) {
        at += 6;
        ends.push_back(table.substr(at, table.find(',', at) - at));
    }
    ASSERT_EQ(ends.size(), 12u);
    AirportInitEditor editor(&record_);
    std::string text = "EHAM";
    editor.EnterIcaoCode(text);
    std::string shown;
    int lines = 0;
    for (int id = AirportInitEditor::kFirstRunway; id <= AirportInitEditor::kLastRunway; ++id) {
        shown += editor.Text(id) + "\n";
        lines += !editor.Text(id).empty();
    }
    EXPECT_EQ(lines, 6) << shown;
    for (const std::string& e : ends) {
        const bool first = shown.find(" " + e + "/") != std::string::npos;
        const bool second = shown.find("/" + e + " ") != std::string::npos;
        EXPECT_TRUE(first != second) << e << " once in\n" << shown;
    }
    for (const char* runway : {"18R/36L", "18C/36C", "18L/36R", "09/27", "06/24", "04/22"})
        EXPECT_NE(shown.find(runway), std::string::npos) << runway << " in\n" << shown;
}

TEST_F(AirportInitEditorTest, FullRegionListsAllFiveThousandAirports) {
    std::string airports = "airports\n;$Version$ = 1\n";
    std::string runways = "runways\n";
    const auto identOf = [](int i) {
        return std::string{'E', char('A' + i / 676), char('A' + i / 26 % 26), char('A' + i % 26)};
    };
    for (int i = 0; i < AirportInitEditor::kMaxEntries + 1; ++i) {
        const std::string ident = identOf(i);
        airports += ident + "|50.0|4.0|100|0|FIELD " + ident + "\n";
        runways += ident + ",01, ,1000,0,10,50.0,4.0,30,0\n";
    }
    TearDown();
    Load(airports, runways);
    AirportInitEditor editor(&record_);
    editor.SelectRegion(1);
    // The first 5000 in database order, every one of them in the combo.
    ASSERT_EQ(editor.ComboNames().size(), 5000u);
    EXPECT_EQ(Position(editor, "FIELD " + identOf(5000)), -1);
    EXPECT_GE(Position(editor, "FIELD " + identOf(4999)), 0);
    editor.SelectAirport(4999);
    EXPECT_FALSE(editor.Text(AirportInitEditor::kIdent).empty());
}
}  // namespace
