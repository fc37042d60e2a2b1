// Routelane as the real program, started by the main window's Routes button
// in a copy of the sample installation on an X server of the test's own:
// its caption, "Get All Routes" listing the company routes (pressed twice,
// once each), a double-click writing Log/Route.html and handing it to the
// desktop's opener (a recording one, first on PATH), a second double-click
// rewriting it, and headless chromium drawing the page with a local map
// script named in the installation's VentaroDisplay.ini.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessBrowser.h"
// Last: it brings the X11 headers.
#include "../CompanionProgram.h"

using namespace programtest;

namespace {
// A route whose entries carry their positions, for the drawn page.
constexpr const char* kDrawnRoute =
    "<Start Of Flight Plan> EGLL_LFPG_DRAWN\n"
    "Version=1\n"
    "Origin=EGLL\n"
    "Destination=LFPG\n"
    "Name=EGLL|Index=1|Lat=N51 28 16|Long=W000 27 39\n"
    "Name=DVR|Index=2|Lat=N51 09 45|Long=E001 21 32\n"
    "Name=ABB|Index=3|Lat=N50 08 06|Long=E001 51 17\n"
    "Name=LFPG|Index=4|Lat=N49 00 35|Long=E002 33 45\n"
    "<End Of Flight Plan>\n";

class RoutelaneWithVeltraneTest : public companiontest::CompanionTest {
protected:
    static bool Dark(draw::Colour c) { return draw::RedOf(c) < 120 && draw::GreenOf(c) < 120 && draw::BlueOf(c) < 120; }
    static bool IsRed(draw::Colour c) { return draw::RedOf(c) > 200 && draw::GreenOf(c) < 60 && draw::BlueOf(c) < 60; }

    // The top edge of the window's first button: the first line of the
    // window that runs 90 pixels in one colour other than the background.
    static int ButtonTop(const draw::Picture& shot) {
        const draw::Colour background = shot.GetPixel(1, 1);
        for (int y = 0; y < shot.Height(); ++y) {
            const draw::Colour c = shot.GetPixel(10, y);
            if (c == background) continue;
            int x = 10;
            while (x < 100 && shot.GetPixel(x, y) == c) ++x;
            if (x == 100) return y;
        }
        return -1;
    }
    // The rows of text the list shows (its header the first): bands of lines
    // on the list's white with dark pixels in its first column, below the
    // given line.
    static std::vector<int> TextRows(const draw::Picture& shot, int below) {
        std::vector<int> rows;
        bool inRow = false;
        for (int y = below; y < shot.Height(); ++y) {
            bool dark = false;
            if (shot.GetPixel(shot.Width() - 30, y) == draw::Rgb(255, 255, 255))
                for (int x = 12; x < 100 && !dark; ++x) dark = Dark(shot.GetPixel(x, y));
            if (dark && !inRow) rows.push_back(y);
            inRow = dark;
        }
        return rows;
    }
    void DoubleClick(int x, int y) {
        MoveTo(display_, x, y);
        for (int i = 0; i < 2; ++i) {
            Button(display_, 1, true);
            std::this_thread::sleep_for(30ms);
            Button(display_, 1, false);
            std::this_thread::sleep_for(60ms);
        }
    }
    // The pages the recording opener was given, one line each.
    std::vector<std::string> Opened() const {
        std::vector<std::string> lines;
        std::istringstream text(testsupport::ReadFile(dir_.File("opened.txt")));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
};
}  // namespace

TEST_F(RoutelaneWithVeltraneTest, RoutesStartsItAndADoubleClickOpensTheRouteAsAWebPage) {
    const std::string folder = Installation("inst");
    testsupport::WriteFile(folder + "/routes/EGLL_LFPG_DRAWN.Flp", kDrawnRoute);
    std::filesystem::create_directories(dir_.File("service/maps/api"));
    testsupport::WriteFile(dir_.File("service/maps/api/js"), testsupport::kLocalMapScript);
    testsupport::WriteFile(folder + "/VentaroDisplay.ini",
                           testsupport::ReadFile(folder + "/VentaroDisplay.ini") + "[WEB_MAP]\nScriptService = file://" +
                               dir_.File("service") + "\n");
    // The desktop's opener, first on PATH: it keeps a copy of each page, and
    // then notes it, so a page noted is a page copied whole.
    std::filesystem::create_directories(dir_.File("bin"));
    const std::string log = dir_.File("opened.txt");
    testsupport::WriteFile(dir_.File("bin/xdg-open"),
                           "#!/bin/sh\nn=$(( $(cat '" + log + "' 2>/dev/null | wc -l) + 1 ))\ncp \"$1\" '" +
                               dir_.File("opened") + "'-$n.html\nprintf '%s\\n' \"$1\" >> '" + log + "'\n");
    std::filesystem::permissions(dir_.File("bin/xdg-open"), std::filesystem::perms::owner_all);
    std::vector<std::string> environment = Environment(true);
    environment.push_back("PATH=" + dir_.File("bin") + ":" + std::getenv("PATH"));

    Program veltrane(folder, environment);
    ASSERT_TRUE(WaitForWindow(veltrane)) << testsupport::ReadFile(folder + "/program-output.txt");
    // The instructor's buttons work once the simulation has started.
    SharedBlock mapping;
    const void* g = Peek(mapping, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PressRun(veltrane, g));
    mapping.Close();
    std::vector<Window> windows;
    FindWindows(display_, DefaultRootWindow(display_), "Z26 v3.0K [", veltrane.Pid(), windows);
    ASSERT_EQ(windows.size(), 1u);
    const Place main = PlaceOf(display_, windows[0]);
    Click(display_, main.x + (1 + 21) * 6 / 4, main.y + (290 + 6) * 13 / 8);  // Routes
    pid_t pid = -1;
    ASSERT_TRUE(WaitFor([&] { return (pid = companiontest::FindProgram(ROUTELANE_PROGRAM, namespace_)) > 0; }, 20s))
        << testsupport::ReadFile(folder + "/program-output.txt");
    const Window window = WaitForWindowTitled("KESTRANE ROUTELANE v4.1", pid);
    ASSERT_NE(window, 0u);
    // A busy machine paints the new window late.
    const Place place = PlaceOf(display_, window);
    draw::Picture empty = Grab(display_, place);
    WaitFor([&] { return ButtonTop(empty = Grab(display_, place)) > 0; }, 10s);
    std::this_thread::sleep_for(500ms);
    empty = Grab(display_, place);
    const int button = ButtonTop(empty);
    ASSERT_GT(button, 0);
    // Below the button only the list's header shows text until a listing.
    const int below = button + 40;
    ASSERT_EQ(TextRows(empty, below).size(), 1u);
    auto listRows = [&](const draw::Picture& shot) {
        std::vector<int> rows = TextRows(shot, below);
        if (!rows.empty()) rows.erase(rows.begin());
        return rows;
    };

    // Get All Routes, twice: the three routes once each.
    for (int press = 0; press < 2; ++press) {
        Click(display_, place.x + 40, place.y + button + 15);
        EXPECT_TRUE(WaitFor([&] { return listRows(Grab(display_, place)).size() == 3u; }, 10s)) << press;
        std::this_thread::sleep_for(300ms);
    }
    const draw::Picture listed = Grab(display_, place);
    ASSERT_TRUE(listed.SavePng(testsupport::PictureDir() + "/RoutelaneListed.png"));
    const std::vector<int> rows = listRows(listed);
    ASSERT_EQ(rows.size(), 3u);

    // Rows in name order: EGLL_EHAM_CLN1, EGLL_LFPG_BIG1, EGLL_LFPG_DRAWN.
    const std::string page = folder + "/Log/Route.html";
    DoubleClick(place.x + 40, place.y + rows[0] + 5);
    ASSERT_TRUE(WaitFor([&] { return Opened().size() == 1u; }, 10s));
    const std::string handed = Opened()[0];
    EXPECT_EQ(std::filesystem::canonical(handed[0] == '/' ? handed : folder + "/" + handed),
              std::filesystem::canonical(page));
    const std::string first = testsupport::ReadFile(dir_.File("opened-1.html"));
    EXPECT_NE(first.find("title:\"CLN\""), std::string::npos) << first;
    // The sample's routes carry their positions: the page is centred on
    // entry 11 / 2 (CLN), not on 0, 0.
    EXPECT_NE(first.find("LatLng(51.848417, 1.147611)"), std::string::npos) << first;
    DoubleClick(place.x + 40, place.y + rows[2] + 5);
    ASSERT_TRUE(WaitFor([&] { return Opened().size() == 2u; }, 10s));
    const std::string second = testsupport::ReadFile(page);
    EXPECT_EQ(testsupport::ReadFile(dir_.File("opened-2.html")), second);
    EXPECT_EQ(second.find("CLN"), std::string::npos);
    EXPECT_NE(second.find("title:\"DVR\""), std::string::npos) << second;
    ASSERT_TRUE(ScreenShot(display_).SavePng(testsupport::PictureDir() + "/RoutelaneWithVeltrane.png"));

    kill(pid, SIGTERM);
    EXPECT_TRUE(WaitFor([&] { return companiontest::FindProgram(ROUTELANE_PROGRAM, namespace_) < 0; }, 20s));
    EXPECT_EQ(veltrane.Stop(), 0);

    // The page as a browser draws it: the red route line, a marker each.
    if (testsupport::FindChromium().empty()) GTEST_SKIP() << "no browser";
    const std::string shot = testsupport::PictureDir() + "/RoutelanePage.png";
    std::filesystem::remove(shot);
    ASSERT_TRUE(testsupport::RunChromium({"--window-size=640,480", "--screenshot=" + shot, "file://" + page},
                                         dir_.File("chromium.txt")));
    const std::string png = testsupport::ReadFile(shot);
    draw::Picture drawn(1, 1);
    ASSERT_TRUE(drawn.LoadFromMemory(png.data(), png.size()));
    int red = 0, blue = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) {
            const draw::Colour c = drawn.GetPixel(x, y);
            if (IsRed(c)) ++red;
            if (c == draw::Rgb(0, 0, 255)) ++blue;
        }
    EXPECT_GT(red, 40);
    EXPECT_GT(blue, 3 * 64);  // four markers of 8 by 8, titles drawn over them
    // Centred on entry 4 / 2, ABB: its marker in the map's middle (the page
    // body's margin of 8 pixels moves it to 328, 248).
    EXPECT_EQ(drawn.GetPixel(328, 248), draw::Rgb(0, 0, 255));
}
