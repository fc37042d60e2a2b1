#include "ConfigControl.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {
const char kRule[] =
    "==============================================================================================\n";

TEST(ConfigControl, ReportHasHeaderRulesAndRows) {
    testsupport::TempDir dir;
    const std::string path = dir.File("KT-P-0001-03.txt");
    RegisterRevision("%Z% Before KT1 Before $Revision: 0.1 $");  // before opening: no row
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    RegisterRevision("%Z% SimManager KT-P-0001-02-6003 SimManager $Revision: 1.9 $ ");
    RegisterRevision("%Z% Mod DOC File 4.2");          // five tokens, no $Revision: token 4
    RegisterRevision("%Z% Other DOC2");                // three tokens: keeps component, version
    RegisterRevision("lonely");                        // one token
    CloseConfigReport();
    RegisterRevision("%Z% After KT2 After $Revision: 9 $");  // after closing: no row

    std::string expected = std::string(15, ' ') +
                           "Orvenik Solutions Ltd. Configuration Control[KT0103] Version 2.3  Report: \n\n";
    expected += kRule;
    expected += "         Product Name |  Orvenik Solutions P/N |                Component name |    Version |\n";
    expected += kRule;
    expected += "           SimManager |      KT-P-0001-02-6003 |                    SimManager |        1.9 | \n";
    expected += "                  Mod |                    DOC |                          File |        4.2 | \n";
    expected += "                Other |                   DOC2 |                          File |        4.2 | \n";
    expected += "Unrecongnisable Configuration string \n";
    EXPECT_EQ(testsupport::ReadFile(path), expected);
}

TEST(ConfigControl, UnopenableReportFailsAndRegistrationGoesOn) {
    EXPECT_FALSE(OpenConfigReport("/nonexistent-folder/KT-P-0001-03.txt"));
    EXPECT_FALSE(ConfigControl::Instance().IsReportOpen());
    RegisterRevision("%Z% X Y Z $Revision: 1 $");
}

TEST(ConfigControl, ClassRegistersOnce) {
    testsupport::TempDir dir;
    const std::string path = dir.File("r.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    bool registered = false;
    for (int i = 0; i < 3; ++i)
        RegisterClassIdents(registered, "Thing ", {"%Z% Thing KT9 Thing $Revision: 1.0 $"});
    CloseConfigReport();
    const std::string text = testsupport::ReadFile(path);
    const std::string row = "                Thing |                    KT9 |                         Thing |        1.0 | \n";
    ASSERT_NE(text.find(row), std::string::npos);
    EXPECT_EQ(text.find(row), text.rfind(row));
}
}  // namespace
