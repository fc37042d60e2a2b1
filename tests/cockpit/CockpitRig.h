#pragma once
// What the cockpit tests share: a real generic block of the test's own, the
// cockpit control pictures drawn once per test program from the artwork
// table into a folder of their own, the process-wide mouse point set as the
// main window sets it, and pictures of a canvas for a person to look at.
#include <filesystem>
#include <memory>
#include <string>

#include "BasePanel.h"
#include "Canvas.h"
#include "CockpitArtwork.h"
#include "CockpitCanvas.h"
#include "CockpitMouseEvent.h"
#include "GenericSimBlockFixture.h"
#include "Picture.h"
#include "TestSupport.h"

namespace cockpit_rig {

// The control pictures, written once for the test program.
inline const std::string& ArtworkFolder() {
    static testsupport::TempDir dir;
    static const bool written = [] {
        std::string problem;
        const bool ok = cockpit_artwork::WriteAll(dir.Path(), problem);
        EXPECT_TRUE(ok) << problem;
        return ok;
    }();
    (void)written;
    return dir.Path();
}

// A copy of the pictures in another folder, for tests that spoil some of them.
inline void CopyArtwork(const std::string& to) {
    std::filesystem::copy(ArtworkFolder(), to, std::filesystem::copy_options::recursive);
}

// The mouse at a canvas point with the view at the origin, and the event of that type.
inline CockpitMouseEvent MouseAt(int x, int y, int type) {
    CockpitCanvas::SetScrollAndMouse(0, 0, x, y);
    return {type, x, y};
}

// A press (left button held) and its release at a point, as one pass each.
template <class Control>
void ClickWith(Control&& pass, int x, int y, int type = 1) {
    pass(MouseAt(x, y, type));
    pass(MouseAt(x, y, 0));
}

inline void SavePicture(const draw::Picture& picture, const std::string& name) {
    std::filesystem::create_directories(testsupport::PictureDir());
    EXPECT_TRUE(picture.SavePng(testsupport::PictureDir() + "/" + name));
}

// Pixels of a region of two pictures that differ.
inline int DifferingPixels(const draw::Picture& a, int ax, int ay, const draw::Picture& b, int bx, int by, int w, int h) {
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += a.GetPixel(ax + x, ay + y) != b.GetPixel(bx + x, by + y);
    return n;
}

// A generic block with the panels' class-wide pointer to it.
class CockpitTest : public testsupport::GenericSimBlockTest {
protected:
    CockpitTest() : testsupport::GenericSimBlockTest("ck") {}
    void SetUp() override {
        testsupport::GenericSimBlockTest::SetUp();
        BasePanel::SetSharedMemory(block_);
        CockpitCanvas::SetScrollAndMouse(0, 0, 0, 0);
    }
    void TearDown() override {
        BasePanel::SetSharedMemory(nullptr);
        testsupport::GenericSimBlockTest::TearDown();
    }
    const char* Folder() const { return ArtworkFolder().c_str(); }
};

}  // namespace cockpit_rig
