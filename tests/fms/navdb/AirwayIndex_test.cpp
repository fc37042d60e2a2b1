// The airway and intercept files searched through their index give the
// answers of the searches that read the files line by line: over every
// airway of the sample, intercept pairs of the sample, and a file of bad
// lines. The index is read once and read again when its file changes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AirwayIndex.h"
#include "AirwayInterceptIndex.h"
#include "AirwaysInterceptManager.h"
#include "AirwaysManager.h"
#include "TestSupport.h"
#include "TextAirwaysManager.h"
#include "TextFunctions.h"
#include "TextInterceptSearch.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// The macro must be a string literal given by the build, since it is joined to the file name at
// compile time.
const std::string kSampleAirways = NAVDATA_SAMPLE_DIR "/Kpxawy.dat";
const std::string kSampleIntercepts = NAVDATA_SAMPLE_DIR "/awyintercept.dat";

// Turns a block into text so that two blocks compare as strings. Positions are printed with the
// stream's default six significant digits, so smaller differences do not show. A NaN compares
// equal here, which it would not as a double.
std::string Describe(const AirwayBlock& b) {
    std::ostringstream o;
    o << b.name << " r" << b.region << " last" << b.lastIndex << ":";
    for (const AirwayWaypoint& w : b.waypoints) {
        // Slots with index -1 are left out, so whatever else they hold does not count as a
        // difference.
        if (w.databaseIndex == -1) continue;
        o << " " << w.databaseIndex << "/" << w.name << "/" << w.latitude << "/" << w.longitude << "/"
          << int(w.highLevel);
    }
    return o.str();
}

// Everything a search leaves in a manager, as text.
template <class Manager>
std::string State(Manager& m, bool result, const AirwayRequest& request) {
    // The getters run after the search and read what it left in the manager. Both settings of the
    // segment flag are asked for, though only the count of the second call goes into the text.
    AirwayBlock block;
    m.GetAirwayData(&block);
    AirwayBlock segment{};
    const int n = m.GetAirwaySegment(&segment, true);
    AirwayBlock back{};
    const int k = m.GetAirwaySegment(&back, false);
    std::ostringstream o;
    // The request is passed to the searches by pointer, so its airway is printed too: a change
    // made to it by one manager must be made by the other.
    o << result << " stored" << m.GetNumberOfStoredWayPoints() << " entry" << m.IsEntryFound() << m.GetEntryIndex()
      << " exit" << m.IsExitFound() << m.GetExitIndex() << " name " << m.GetAirwayName() << " region "
      << m.GetRegion() << " request " << request.airway << "\n"
      << Describe(block) << "\nsegment " << n << " " << k << " ";
    for (int i = 0; i < n; ++i) o << segment.waypoints[i].name << " ";
    // The error text is compared just for failed searches, where both managers must give the same
    // reason word for word.
    if (!result) o << "\nerror " << m.GetErrorText();
    return o.str();
}

// ListAirwayRegions has to run first, as the two calls in the loop read the list it leaves in the
// manager.
template <class Manager>
std::string Regions(Manager& m, const std::string& path, const std::string& airway, const std::string& fix) {
    const int n = m.ListAirwayRegions(path.c_str(), airway.c_str());
    std::ostringstream o;
    o << n;
    // Goes one entry past the list on purpose, so that both managers must also agree on an index
    // out of range.
    for (int k = 0; k < n + 1; ++k) o << " " << m.GetRegionOfList(k) << m.ListContainsWayPoint(k, fix.c_str());
    return o.str();
}

// One airway request run through both managers.
struct Query {
    // The kind picks the search and with it the members that matter: region for the first two,
    // from for kWith, from and to for kBetween.
    enum Kind { kInRegion, kWithFilter, kWith, kBetween } kind;
    std::string airway, from, to;
    int32_t region;
};

// Makes new managers for each query, so nothing from an earlier search can hide a difference. The
// indexed and the text search get equal requests, and their whole state is compared, not just the
// result.
void ExpectSameAnswers(const std::string& path, const Query& q, bool regions = true) {
    AirwaysManager indexed;
    TextAirwaysManager text;
    AirwayRequest a{};
    a.path = path.c_str();
    CopyText(a.airway, q.airway.c_str(), sizeof a.airway);
    CopyText(a.waypoint, q.from.c_str(), sizeof a.waypoint);
    CopyText(a.waypoint2, q.to.c_str(), sizeof a.waypoint2);
    a.region = q.region;
    // Copied once all members are filled in, and before either search can change its own request.
    // Both copies point into the caller's path, which outlives them.
    AirwayRequest b = a;
    bool ra = false, rb = false;
    switch (q.kind) {
        case Query::kInRegion:
            ra = indexed.FindAirwayInRegion(&a);
            rb = text.FindAirwayInRegion(&b);
            break;
        case Query::kWithFilter:
            ra = indexed.FindAirwayWithRegionFilter(a.path, a.airway, a.region);
            rb = text.FindAirwayWithRegionFilter(b.path, b.airway, b.region);
            break;
        case Query::kWith:
            ra = indexed.FindAirwayWith(&a);
            rb = text.FindAirwayWith(&b);
            break;
        case Query::kBetween:
            ra = indexed.FindAirwayBetween(&a);
            rb = text.FindAirwayBetween(&b);
            break;
    }
    // A fatal assertion leaves just this function. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop at the first difference instead of going on to the next
    // query.
    ASSERT_EQ(State(indexed, ra, a), State(text, rb, b))
        << "kind " << q.kind << " " << q.airway << " " << q.from << " " << q.to << " r" << q.region;
    // Comes after State, so that listing the regions cannot disturb the search results being
    // compared. Callers switch it off to save further reads of the whole file.
    if (regions) {
        ASSERT_EQ(Regions(indexed, path, q.airway, q.from), Regions(text, path, q.airway, q.from)) << q.airway;
    }
}

struct SampleLeg {
    std::string region, airway, fix;
};

// The legs of the sample's airways, grouped by airway name in file order.
std::map<std::string, std::vector<SampleLeg>> SampleAirways() {
    // The map sorts by name, so an airway has the same position in each shard. The split by
    // position relies on that.
    std::map<std::string, std::vector<SampleLeg>> airways;
    std::ifstream in(kSampleAirways);
    std::string line;
    // Skips the header line, which holds no leg.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string field; std::getline(s, field, ',');) f.push_back(field);
        // Takes the region, the airway and the fix from columns 0, 1 and 3. Blank or cut lines
        // have fewer than four fields and drop out.
        if (f.size() >= 4) airways[f[1]].push_back({f[0], f[1], f[3]});
    }
    return airways;
}

// Every airway of the sample, cut into shards that run side by side.
class SampleAirwaysBothWays : public ::testing::TestWithParam<int> {};
// Used both as the divisor in the test and as the end of the parameter range. If the two differed,
// airways would be left out or asked for in vain.
constexpr int kShards = 6;

TEST_P(SampleAirwaysBothWays, EveryAirwayAnswersAsTheTextSearch) {
    const auto airways = SampleAirways();
    // Guards against a sample that is missing or was split wrongly, with which the loop would pass
    // without testing anything.
    ASSERT_GT(airways.size(), 1000u);
    int i = 0;
    for (const auto& [name, legs] : airways) {
        // Counted up before the shard check, so that airways of other shards move the position on
        // as well.
        const int position = i++;
        if (position % kShards != GetParam()) continue;
        // The airway's number within its own shard. In shard 2, position 14 gives 14 / 6 = 2. The
        // longer query lists are thus spread evenly over the shards.
        const int nth = position / kShards;
        const SampleLeg& first = legs.front();
        const SampleLeg& middle = legs[legs.size() / 2];
        const SampleLeg& last = legs.back();
        const int32_t region = AirwaysManager::RegionCode(first.region.c_str());
        // Each text search reads the whole file: the airway and its region
        // list for every airway, two searches through its fixes for one in
        // four, four more for one in sixteen.
        const Query queries[] = {
            {Query::kInRegion, name, "", "", region},
            {Query::kWith, name, middle.fix, "", 0},
            {Query::kBetween, name, first.fix, last.fix, 0},
            {Query::kWithFilter, name, "", "", region},
            {Query::kWithFilter, name, "", "", region % 10 + 1},
            {Query::kWith, name, "NOSUCH", "", 0},
            {Query::kBetween, name, last.fix, middle.fix, 0},
        };
        // Queries are taken from the front of the array: airways 0 and 16 of a shard run all
        // seven, 4, 8 and 12 the first three, the others just the first. In the fifth query,
        // region % 10 + 1 is a region other than the airway's own: 3 gives 4 and 10 gives 1.
        const int count = nth % 16 == 0 ? 7 : (nth % 4 == 0 ? 3 : 1);
        // The region list is compared with the first query alone, once for each airway.
        for (int k = 0; k < count; ++k)
            ASSERT_NO_FATAL_FAILURE(ExpectSameAnswers(kSampleAirways, queries[k], k == 0));
    }
}
INSTANTIATE_TEST_SUITE_P(Shards, SampleAirwaysBothWays, ::testing::Range(0, kShards));

struct Pair {
    std::string airway, region, airway2;
};

std::vector<Pair> SamplePairs() {
    std::vector<Pair> pairs;
    std::ifstream in(kSampleIntercepts);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        // Lines that start with ';' are comments, and splitting them would yield pairs the
        // searches do not know.
        if (line.empty() || line[0] == ';') continue;
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string field; std::getline(s, field, '|');) f.push_back(field);
        // Columns 0 and 3 are the two airways, and column 1 is the region of the first.
        if (f.size() >= 4) pairs.push_back({f[0], f[1], f[3]});
    }
    return pairs;
}

// The fix is printed just for a hit, so leftovers in the record of a failed search do not matter.
// The format is compared either way.
std::string InterceptAnswer(bool found, const FixRecord& fix, int format) {
    std::ostringstream o;
    o << found << " f" << format;
    if (found) o << " " << fix.name << " " << fix.latitude << " " << fix.longitude;
    return o.str();
}

// The indexed manager takes the reference position through its setter, before the search, while
// the text search gets it as arguments. Callers pass -99 for no position.
void ExpectSameIntercept(const std::string& path, const Pair& p, int32_t region, double latitude, double longitude) {
    AirwaysInterceptManager indexed;
    indexed.SetReferencePositions(latitude, longitude);
    FixRecord a{}, b{};
    InterceptRequest ra{};
    ra.path = path.c_str();
    CopyText(ra.airway, p.airway.c_str(), sizeof ra.airway);
    CopyText(ra.airway2, p.airway2.c_str(), sizeof ra.airway2);
    ra.region = region;
    // Copied before the result pointers are set, so that each search writes to a record of its
    // own.
    InterceptRequest rb = ra;
    ra.result = &a;
    rb.result = &b;
    const bool fa = indexed.FindIntercept(&ra);
    int format = -1;
    const bool fb = TextInterceptSearch::FindIntercept(&rb, latitude, longitude, &format);
    ASSERT_EQ(InterceptAnswer(fa, a, indexed.GetFormat()), InterceptAnswer(fb, b, format))
        << p.airway << " " << p.airway2 << " r" << region << " at " << latitude << "," << longitude;
}

class SampleInterceptsBothWays : public ::testing::TestWithParam<int> {};

// The text search reads 1.5 MB for each pair: one pair in 80 of the file,
// with and without a reference position, in its region and another.
TEST_P(SampleInterceptsBothWays, InterceptPairsAnswerAsTheTextSearch) {
    const std::vector<Pair> pairs = SamplePairs();
    ASSERT_GT(pairs.size(), 30000u);
    // Each shard starts at its own number and steps by 80 * 6 = 480: shard 0 takes pairs 0, 480,
    // 960, shard 1 takes 1, 481, 961. Together that is six pairs in 480, or one in 80.
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < pairs.size(); i += 80 * kShards) {
        const Pair& p = pairs[i];
        const int32_t region = AirwaysManager::RegionCode(p.region.c_str());
        ASSERT_NO_FATAL_FAILURE(ExpectSameIntercept(kSampleIntercepts, p, region, -99.0, -99.0));
        ASSERT_NO_FATAL_FAILURE(ExpectSameIntercept(kSampleIntercepts, p, region, 51.0, 2.0));
        ASSERT_NO_FATAL_FAILURE(ExpectSameIntercept(kSampleIntercepts, p, region % 10 + 1, 51.0, 2.0));
    }
}
INSTANTIATE_TEST_SUITE_P(Shards, SampleInterceptsBothWays, ::testing::Range(0, kShards));

TEST(SampleInterceptIndex, EveryPairFindsItsFirstLine) {
    // Without a reference position the first line of a pair gives its fix.
    std::ifstream in(kSampleIntercepts);
    std::string line;
    std::getline(in, line);
    // The key leaves out the region, as the first line of a pair is expected whatever region it
    // names.
    std::map<std::pair<std::string, std::string>, std::string> first;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ';') continue;
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string field; std::getline(s, field, '|');) f.push_back(field);
        // A usable line has eight fields, with the fix name in column 5 and its position in 6 and
        // 7. emplace does nothing for a key already there, so the first line wins. Names are cut
        // to the 9 characters that the result is expected to hold.
        if (f.size() >= 8) first.emplace(std::make_pair(f[0], f[3]), f[5].substr(0, 9));
    }
    ASSERT_GT(first.size(), 30000u);
    // One manager serves all pairs and is given no reference position, so an answer must not
    // depend on the pair asked before it.
    AirwaysInterceptManager manager;
    for (const auto& [pair, fix] : first) {
        // Cleared for each pair, so a name left from the previous one cannot pass for an answer.
        FixRecord result{};
        InterceptRequest r{};
        r.path = kSampleIntercepts.c_str();
        CopyText(r.airway, pair.first.c_str(), sizeof r.airway);
        CopyText(r.airway2, pair.second.c_str(), sizeof r.airway2);
        r.region = 11;
        r.result = &result;
        ASSERT_TRUE(manager.FindIntercept(&r)) << pair.first << " " << pair.second;
        ASSERT_EQ(std::string(result.name), fix) << pair.first << " " << pair.second;
    }
}

// Cut lines, unknown and duplicate airways, legs out of order, blanks in
// names, positions that are not numbers, a name longer than 9 characters,
// more runs than the region list holds and one longer than the block.
std::string BadAirwayFile() {
    std::string t =
        "header\n"
        "EUR,UL9,20001,AAA,50.0,0.0,1,200,460,high\n"
        "EUR,UL9,20003,CCC,52.0,0.0,3,200,460,high\n"
        "EUR,UL9,20002,BBB,51.0,0.0,2,200,460,high\n"
        "EUR,UL9,20004,DDD,nan,0.0,4,200,460,high\n"
        "EUR,UL9,20005,EEE,53.0,NaN,5,200,460,high\n"
        "EUR,UL9,20006,FFF,53.0,0.0,6,200\n"
        "EUR,U L9,20007,G G,54.0,0.0,7,200,460,low\n"
        "EUR,UL9,2000\n"
        "EUR,A1,20010,PPP,50.0,5.0,1,50,200,low\n"
        "EUR,UL9,20008,AAA,55.0,0.0,8,200,460,high\n"
        "SAM/EUR,UL9,20020,XXX,10.0,-50.0,1,200,460,high\n"
        "SAM,UL9,20021,BBB,11.0,-50.0,2,200,460,high\n"
        "EUR,LONGNAME12,20030,RRR,40.0,1.0,1,50,200,low\n"
        "EUR,LONGNAME12,20031,SSS,41.0,1.0,2,50,200,low\n"
        "EUR,LONGNAME1,20032,TTT,42.0,1.0,3,50,200,low\n"
        "EUR,,,B9,20040,QQQ,95.0,1.0,1,50,200,low\n"
        "EUR,B9,20041,QQR,45.0,181.0,1,50,200,low\n"
        "EUR,B9,20042,QQS,45.0,-180.0,1,50,200,low\n";
    // Twelve runs of R7. The A1 line added after each one ends the run, as otherwise neighbouring
    // legs of one airway would follow each other. USA comes twice, at the start and at the end.
    const char* regions[] = {"USA", "EUR", "SPA", "AFR", "CAN", "PAC", "EEU", "MES", "LAM", "SAM", "XXX", "USA"};
    for (const char* r : regions)
        t += std::string(r) + ",R7,30000,R" + r + ",10.0,10.0,1,1,1,low\nEUR,A1,1,X,1.0,1.0,1,1,1,low\n";
    // The 230 legs form a single run, and the names start again at P0 after 120 legs. P5 is
    // therefore at legs 5 and 125 while P119 is at leg 119 alone, which tests how the searches
    // between P5 and P119 choose, in both directions.
    for (int i = 0; i < 230; ++i)
        t += "PAC,LONG," + std::to_string(40000 + i) + ",P" + std::to_string(i % 120) + ",10.0,10.0,1,1,1,low\n";
    return t;
}

TEST(AirwayIndexBadInput, BadLinesGiveTheAnswersOfTheTextSearch) {
    TempDir dir;
    const std::string path = dir.File("Kpxawy.dat");
    WriteFile(path, BadAirwayFile());
    // Covers names with blanks, the overlong name and its 9-character form, fixes on refused
    // lines, a pair of equal fixes, fixes in different regions and an empty airway name. What the
    // right answer is does not appear here: the text search sets it.
    const std::vector<Query> queries = {
        {Query::kInRegion, "UL9", "", "", kRegionEur},
        {Query::kInRegion, "U L 9", "", "", kRegionNone},
        {Query::kInRegion, "NONE", "", "", kRegionEur},
        {Query::kWithFilter, "UL9", "", "", kRegionSam},
        {Query::kWithFilter, "UL9", "", "", kRegionEur},
        {Query::kWithFilter, "UL9", "", "", 0},
        {Query::kWith, "UL9", "BBB", "", 0},
        {Query::kWith, "UL9", "AAA", "", 0},
        {Query::kWith, "UL9", "GG", "", 0},
        {Query::kWith, "UL9", "DDD", "", 0},
        {Query::kWith, "UL9", "XXX", "", 0},
        {Query::kBetween, "UL9", "AAA", "BBB", 0},
        {Query::kBetween, "UL9", "CCC", "XXX", 0},
        {Query::kBetween, "UL9", "XXX", "BBB", 0},
        {Query::kBetween, "UL9", "AAA", "AAA", 0},
        {Query::kBetween, "LONGNAME1", "RRR", "TTT", 0},
        {Query::kWith, "LONGNAME12", "SSS", "", 0},
        {Query::kInRegion, "LONGNAME1", "", "", 0},
        {Query::kInRegion, "B9", "", "", 0},
        {Query::kWith, "R7", "RXXX", "", 0},
        {Query::kWith, "LONG", "P110", "", 0},
        {Query::kBetween, "LONG", "P5", "P119", 0},
        {Query::kBetween, "LONG", "P119", "P5", 0},
        {Query::kInRegion, "LONG", "", "", kRegionPac},
        {Query::kInRegion, "", "", "", 0},
        {Query::kWith, "A1", "X", "", 0},
    };
    for (const Query& q : queries) ASSERT_NO_FATAL_FAILURE(ExpectSameAnswers(path, q));
    // A file that is missing, one that is empty.
    ASSERT_NO_FATAL_FAILURE(ExpectSameAnswers(dir.File("none.dat"), {Query::kInRegion, "UL9", "", "", 0}));
    // Overwrites the file that was just searched, so the answer must come from the empty file and
    // not from the index read before.
    WriteFile(path, "");
    ASSERT_NO_FATAL_FAILURE(ExpectSameAnswers(path, {Query::kWith, "UL9", "AAA", "", 0}));
}

TEST(AirwayIndexBadInput, BadInterceptLinesGiveTheAnswersOfTheTextSearch) {
    TempDir dir;
    const std::string path = dir.File("awyintercept.dat");
    // The first line would be a valid hit for UL9 and A1 but for its ';'. Two cut lines follow,
    // with four and seven fields, and then lines with blanks in the names, a second point, an
    // empty field and positions that are not numbers.
    const std::string body =
        ";UL9|EUR|1|A1|EUR|CMT|1.0|1.0\n"
        "UL9|EUR|1|A1\n"
        "UL9|EUR|1|A1|EUR|SHORT|1.0\n"
        "UL 9|EUR|1|A 1|EUR|FIRST|52.0|0.0\n"
        "UL9|EUR|2|A1|EUR|CCC|52.0|0.0|PPP|50.0|5.0\n"
        "UL9|SAM|2|A1|EUR|SSS|-10.0|0.0|TTT|-12.0|5.0\n"
        "UL9||EUR|A1|EUR|GAP|nan|0.0\n"
        "B2|EUR|1|C3|EUR|X|1|2|Y|3|4|5\n"
        "B2|EUR|1|C3|EUR|Z|nan|NaN\n";
    // Also asks for a pair in reverse order, for names with blanks, and for a name that contains
    // the column separator, which must not match across two fields.
    const Pair pairs[] = {{"UL9", "EUR", "A1"}, {"A1", "EUR", "UL9"}, {"UL9", "SAM", "A1"},
                          {"B2", "EUR", "C3"}, {"U L9", "EUR", "A1 "}, {"X|Y", "EUR", "Z"}};
    // The same body is read under each header, as the header can change how the lines are
    // understood. The list includes a number written with blanks round the sign and a header with
    // no version at all.
    for (const char* header : {"Version=2\n", "Version=1\n", "Version = 7\n", "none\n"}) {
        // "Version=1" and "Version=2" give files of equal size, so an index kept from the round
        // before could not be told apart by size.
        WriteFile(path, header + body);
        for (const Pair& p : pairs)
            for (double latitude : {-99.0, 50.2})
                ASSERT_NO_FATAL_FAILURE(
                    ExpectSameIntercept(path, p, AirwaysManager::RegionCode(p.region.c_str()), latitude, 5.0))
                    << header;
    }
    WriteFile(path, "");
    ASSERT_NO_FATAL_FAILURE(ExpectSameIntercept(path, pairs[0], kRegionEur, -99.0, 0.0));
}

// A point without a position is no answer: the next line of the pair is, and
// without one the pair is not in the file (the legs are intersected then).
TEST(AirwayIndexBadInput, AnInterceptPointWithoutAPositionIsNoAnswer) {
    TempDir dir;
    const std::string path = dir.File("awyintercept.dat");
    // The bad point is not a number in the first case, out of range at longitude 720 in the
    // second, and in the third the second point of a line whose first point is good. That last one
    // shows that one bad point rules out the whole line.
    struct Case {
        const char* text;
        bool found;
        const char* name;
    } cases[] = {
        {"Version=1\nUL9|EUR|1|A1|EUR|BAD|north|0.0\nUL9|EUR|1|A1|EUR|GOOD|52.0|1.0\n", true, "GOOD"},
        {"Version=1\nUL9|EUR|1|A1|EUR|BAD|52.0|720\n", false, ""},
        {"Version=2\nUL9|EUR|2|A1|EUR|CCC|52.0|0.0|BAD|nan|5.0\nUL9|EUR|1|A1|EUR|GOOD|52.0|1.0\n", true, "GOOD"},
    };
    for (const Case& c : cases) {
        WriteFile(path, c.text);
        // Starts empty, so that the name still reads "" when the pair is not found.
        FixRecord result{};
        InterceptRequest r{};
        r.path = path.c_str();
        CopyText(r.airway, "UL9", sizeof r.airway);
        CopyText(r.airway2, "A1", sizeof r.airway2);
        r.region = kRegionEur;
        r.result = &result;
        AirwaysInterceptManager manager;
        manager.SetReferencePositions(51.0, 1.0);
        EXPECT_EQ(manager.FindIntercept(&r), c.found) << c.text;
        EXPECT_STREQ(result.name, c.name) << c.text;
        std::string error;
        // Build reads the file directly, giving the test an index whose list of refused lines it
        // can look at.
        const auto index = AirwayInterceptIndex::Build(path.c_str(), &error);
        ASSERT_TRUE(index);
        EXPECT_EQ(index->Refused().Count(), 1) << c.text;
        EXPECT_EQ(index->Refused().First(), 2) << c.text;
    }
}

// Sets the file's modification time back, as an installed file's is.
void Age(const std::string& path, int seconds) {
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The members of utimbuf are the access time and then the modification time, in whole seconds.
    // Both are moved back from what the file has now, not set from the clock.
    utimbuf times{st.st_atime - seconds, st.st_mtime - seconds};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

TEST(AirwayIndexSharing, ReadOnceAndAgainWhenTheFileChanges) {
    TempDir dir;
    const std::string path = dir.File("Kpxawy.dat");
    WriteFile(path, "h\nEUR,UL9,1,AAA,50.0,0.0,1,200,460,high\n");
    std::string error;
    // A file just written is read each time.
    auto fresh = AirwayIndex::Shared(path.c_str(), &error);
    ASSERT_TRUE(fresh);
    // The first index is still held while the second is made, so different pointers do mean two
    // separate reads.
    EXPECT_NE(fresh, AirwayIndex::Shared(path.c_str(), &error));
    // After this the file counts as settled, and the next two calls must return the same index.
    Age(path, 60);
    auto first = AirwayIndex::Shared(path.c_str(), &error);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, AirwayIndex::Shared(path.c_str(), &error));
    EXPECT_EQ(first->Named("UL9").size(), 1u);

    // Rewritten with the same size and aged again: another modification time.
    WriteFile(path, "h\nEUR,UL8,1,AAA,50.0,0.0,1,200,460,high\n");
    // Set back by 30 seconds where the first version had 60. With the same amount, two writes
    // within one second would end up with equal times as well as equal sizes, and the change could
    // not be seen.
    Age(path, 30);
    auto second = AirwayIndex::Shared(path.c_str(), &error);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // The old airway must be gone and the new one present, which shows that the file was read
    // again and not just that a new object was made.
    EXPECT_TRUE(second->Named("UL9").empty());
    EXPECT_EQ(second->Named("UL8").size(), 1u);

    // The path as the slots give it, in its Windows form (and another letter
    // case): the same file, read once.
    std::string windows = path;
    for (char& c : windows)
        if (c == '/') c = '\\';
    // "Kpxawy.dat" is ten characters long, so this replaces exactly the file name and leaves the
    // directory as it is.
    windows.replace(windows.size() - 10, 10, "KPXAWY.DAT");
    auto slotForm = AirwayIndex::Shared(windows.c_str(), &error);
    ASSERT_TRUE(slotForm) << windows;
    EXPECT_EQ(slotForm, AirwayIndex::Shared(windows.c_str(), &error));
    // UL8 is in the rewritten file alone, so this form of the path did lead to the current file.
    EXPECT_EQ(slotForm->Named("UL8").size(), 1u);

    // A missing file gives its reason and no index.
    EXPECT_FALSE(AirwayIndex::Shared(dir.File("none.dat").c_str(), &error));
    // The caller learns of the failure from the empty pointer and finds the reason in the string.
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AirwayInterceptIndex::Shared(dir.File("none.dat").c_str(), &error));
}

}  // namespace
