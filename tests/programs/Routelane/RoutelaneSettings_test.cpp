// Routelane's folders from a real ini file: all three keys, a missing key
// ending the read with the folders read so far, no ini file; the map
// script's address from the same file, else the web service.
#include "RoutelaneSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "GoogleMapPlot.h"
#include "TestSupport.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// The keys are read in the order CompanyRoutes, LogFilePath, NavData, and the first one missing
// ends the read. In the third case LogFilePath is absent, so the log and navdata folders stay
// empty although NavData is in the file. Keys under another section do not count.
TEST(RoutelaneSettings, FoldersOrTheFirstMissingKey) {
    struct Case {
        const char* text;
        bool ok;
        const char* routes;
        const char* log;
        const char* navdata;
        const char* service;
    };
    const char* web = GoogleMapPlot::kDefaultScriptService;
    // In the first case blanks around the values go, backslashes become slashes and the closing
    // one is dropped: "..\routes\" is read as "../routes".
    const Case cases[] = {
        {"[DIRECTORY_PATHS]\nCompanyRoutes = ..\\routes\\\nLogFilePath=  Log\nNavData = Dat\n", true, "../routes", "Log",
         "Dat", web},
        {"[DIRECTORY_PATHS]\nCompanyRoutes = routes\nLogFilePath = Log\nNavData = Dat\n[WEB_MAP]\nScriptService = file:///maps\n",
         true, "routes", "Log", "Dat", "file:///maps"},
        {"[DIRECTORY_PATHS]\nCompanyRoutes = routes\nNavData = Dat\n", false, "routes", "", "", web},
        {"[OTHER]\nCompanyRoutes = routes\n", false, "", "", "", web},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(dir.File("VentaroDisplay.ini"), c.text);
        // New settings for each case, as a failed read leaves folders unset and old values would
        // show through.
        RoutelaneSettings settings;
        std::string error;
        EXPECT_EQ(settings.ReadFrom(dir.File("VentaroDisplay.ini"), &error), c.ok);
        // The error text is set exactly when the read fails.
        EXPECT_EQ(error.empty(), c.ok);
        EXPECT_EQ(settings.routeFolder, c.routes);
        EXPECT_EQ(settings.logFolder, c.log);
        EXPECT_EQ(settings.navDataFolder, c.navdata);
        EXPECT_EQ(settings.scriptService, c.service);
    }
    RoutelaneSettings none;
    std::string error;
    EXPECT_FALSE(none.ReadFrom(dir.File("missing.ini"), &error));
    EXPECT_EQ(error, RoutelaneSettings::kNoIniFile);
    // The script address does not depend on the read succeeding: without a file it is still the
    // web service.
    EXPECT_EQ(none.scriptService, web);
}

TEST(RoutelaneSettings, SampleInstallationFileIsTheThirdCandidate) {
    // Index 2 is the third candidate. The texts are compared, not the pointers.
    EXPECT_STREQ(RoutelaneSettings::kCandidates[2], "VentaroDisplay.ini");
    RoutelaneSettings settings;
    std::string error;
    ASSERT_TRUE(settings.ReadFrom(testsupport::SourceDir() + "/data/VentaroDisplay.ini", &error)) << error;
    EXPECT_EQ(settings.routeFolder, "routes");
    // The airport file's path is the NavData folder, a slash and the fixed file name.
    EXPECT_EQ(settings.AirportFile(), "Dat/KPXAPT.dat");
    // The line repeats the path given to ReadFrom unchanged and ends with a blank.
    EXPECT_EQ(settings.UsingLine(), "Using the ini file  -->" + testsupport::SourceDir() + "/data/VentaroDisplay.ini ");
}

}  // namespace
