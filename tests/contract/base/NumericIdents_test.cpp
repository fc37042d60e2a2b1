// The numeric classes report their idents once, in construction order, while
// the configuration report is open.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ADC.h"
#include "ConfigControl.h"
#include "Table.h"
#include "TestSupport.h"

namespace {

// Entries start after the second line that begins with "====", so the title and the column heads
// between the two rules are passed over. Of each later line the first and third words are kept:
// "ADC | KT2064" gives "ADC KT2064".
std::vector<std::string> PartNumbers(const std::string& report) {
    std::vector<std::string> parts;
    std::istringstream lines(report);
    std::string line;
    int rules = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("====", 0) == 0) {
            ++rules;
            continue;
        }
        if (rules < 2) continue;
        std::istringstream cells(line);
        std::string product, bar, part;
        cells >> product >> bar >> part;
        parts.push_back(product + " " + part);
    }
    return parts;
}

TEST(NumericIdents, RegisteredOnceInConstructionOrder) {
    static int runs = 0;
    // The count is static, so it outlives the test object. With --gtest_repeat a second pass would
    // open a report that stays empty, and it is skipped instead.
    if (runs++ > 0) GTEST_SKIP() << "the idents are registered once a process, by its first run";
    testsupport::TempDir dir;
    const std::string path = dir.File("KT-P-0001-03.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    {
        // The order of these three declarations is the order expected below: three ADC lines from
        // the first object, none from the second, the rest from the Table.
        ADC first;
        ADC second;  // registers nothing more
        const double axis[] = {0.0, 1.0};
        Table table({axis, 2}, {axis, 2});
    }
    // The report is closed before ReadFile opens the same path, so that the whole text is on disk
    // by then.
    CloseConfigReport();
    const std::vector<std::string> expected = {
        "ADC KT2064",       "ADC KT2064",       "ADC KT2064",       "EngineeringFilter KT2031:01",
        "EngineeringFilter KT2031:02",          "CGas KT2010:01",   "CGas KT2010:02",
        "CGas KT2010:03",   "CGas KT2010:04",   "CGas KT2010:05",   "CGas KT2010:06",
        "CGas KT2010:07",   "Table KT2016:002", "Table KT2016:003", "lfi KT2015:002",
        "lfi KT2015:003",   "lfi KT2015:004",   "Lfi KT2015:005",
    };
    EXPECT_EQ(PartNumbers(testsupport::ReadFile(path)), expected);
}

}  // namespace
