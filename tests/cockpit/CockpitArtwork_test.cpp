// The generated control pictures: every file of the table, as the build
// writes it into the sample installation, drawn through its control onto one
// sheet for a person to look at; and what makes them readable: lamps that
// light and keys that go in within their lamp areas, glyphs that all differ,
// knob pointers that point into their positions' click zones.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "BitmapFile.h"
#include "CButtonClass.h"
#include "CFirePanel.h"
#include "CFlapPanelPanel.h"
#include "CPanelDisplay.h"
#include "CSpdBrkPanelPanel.h"
#include "CThrustLever.h"
#include "CockpitRig.h"
#include "GuardedButton.h"
#include "GuardedCover.h"
#include "GvtyExtSw.h"
#include "KnobClass.h"
#include "Lever.h"
#include "LightClass.h"
#include "PanelControls.h"
#include "PathResolver.h"
#include "RotaryKnobClass.h"
#include "SwitchClass.h"
#include "TextFunctions.h"

namespace {
using namespace cockpit_artwork;

// A failed Render is recorded with the path but does not end the test, so the caller goes on with
// whatever Render left in the picture.
draw::Picture Rendered(const ArtworkFile& f) {
    draw::Picture p;
    EXPECT_TRUE(Render(f, p)) << f.path;
    return p;
}

// Collects the distinct colours pixel by pixel. A size of 1 means a plain picture, which is how
// the first test tells the blank glyph from the others.
std::set<draw::Colour> ColoursOf(const draw::Picture& p) {
    std::set<draw::Colour> colours;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) colours.insert(p.GetPixel(x, y));
    return colours;
}

// Compares the same rectangle in both pictures, in picture coordinates. A result of 0 means they
// are alike inside r, whatever they look like outside it, so a lamp test is not satisfied by a
// change elsewhere on the key.
int DiffersIn(const draw::Picture& a, const draw::Picture& b, const draw::Rect& r) {
    return cockpit_rig::DifferingPixels(a, r.left, r.top, b, r.left, r.top, r.Width(), r.Height());
}

// Exact match on the path, first hit wins, nullptr when there is none. The pointer leads into the
// caller's vector and is good as long as that vector lives unchanged.
const ArtworkFile* Find(const std::vector<ArtworkFile>& files, const std::string& path) {
    for (const ArtworkFile& f : files)
        if (f.path == path) return &f;
    return nullptr;
}
}  // namespace

TEST(CockpitArtwork, TheInstallationHoldsEveryPictureOfTheTableAsDrawn) {
    const std::string folder = testsupport::BinaryDir() + "/data/CockpitBitmapsSmall";
    const std::vector<ArtworkFile> files = Files();
    // A floor for the table: with few or no entries the loop below would pass without having
    // compared much.
    ASSERT_GT(files.size(), 250u);
    for (const ArtworkFile& f : files) {
        draw::Picture installed;
        ASSERT_TRUE(LoadBitmapFile((folder + "\\" + f.path).c_str(), installed)) << f.path;
        const draw::Picture drawn = Rendered(f);
        ASSERT_EQ(installed.Width(), f.set->width) << f.path;
        // Both sizes are asserted before the pixels are compared, since the comparison runs over
        // the width and height of the drawn picture and reads the installed one at the same
        // places.
        ASSERT_EQ(installed.Height(), f.set->height) << f.path;
        EXPECT_EQ(cockpit_rig::DifferingPixels(installed, 0, 0, drawn, 0, 0, drawn.Width(), drawn.Height()), 0)
            << f.path;
        // Recognisable pictures: only the blank glyph is of one colour.
        const bool blank = f.path == "DigitalDisplay\\blank.bmp";
        // Comparing the two truth values checks both directions at once: the blank glyph must have
        // exactly one colour, and a picture with another path must not.
        EXPECT_EQ(ColoursOf(drawn).size() == 1, blank) << f.path;
    }
}

// Works by pairs: a picture is drawn again in a state that differs in one respect, and the two
// must differ inside the lamp area. The pairs come from arithmetic on the state number, so a
// change to the numbering of the states has to be followed here.
TEST(CockpitArtwork, LampsLightAndKeysGoInWithinTheirLampAreas) {
    const std::vector<ArtworkFile> files = Files();
    int keys = 0;
    for (const ArtworkFile& f : files) {
        const PictureSet& s = *f.set;
        if (s.kind == Kind::kLabel || s.kind == Kind::kDot || s.kind == Kind::kBlank || s.kind == Kind::kThrustLever ||
            s.kind == Kind::kTrimScale) {
            // These kinds have a lit picture, state 0, and a dark one, state 1. Starting from the
            // lit one alone checks the pair once.
            if (f.state != 0) continue;
            // The last six characters, the length of "On.bmp", are cut off and "Off.bmp" is put in
            // their place; the set stays the same and the state becomes 1.
            const ArtworkFile dark{f.path.substr(0, f.path.size() - 6) + "Off.bmp", f.set, 1};
            EXPECT_GT(DiffersIn(Rendered(f), Rendered(dark), LampArea(s, 0)), 0) << f.path;
            continue;
        }
        const bool two = s.kind == Kind::kTwoLampKey;
        if (!two && s.kind != Kind::kKey && s.kind != Kind::kDuKnob && s.kind != Kind::kVolumeKnob) continue;
        ++keys;
        const draw::Picture p = Rendered(f);
        // Pushed in against released with the same lamps.
        const int other = two ? (f.state + 4) % 8 : (f.state + 2) % 4;
        // The states fall into two halves with the same lamp codes in each, four codes for a
        // two-lamp key and two for the rest. Adding half the count and wrapping round changes the
        // half and keeps the lamps: state 5 of a two-lamp key is set against (5 + 4) % 8 = 1,
        // state 3 of a one-lamp key against (3 + 2) % 4 = 1.
        const draw::Picture q = Rendered({f.path, f.set, other});
        EXPECT_GT(DiffersIn(p, q, LampArea(s, 0)), 0) << f.path << " in and out";
        // Each lamp lit against the same key with it dark.
        for (int lamp = 0; lamp < (two ? 2 : 1); ++lamp) {
            // A lamp that is dark in this state has nothing to be compared with; the state in
            // which it is lit covers it.
            if (!IsLit(f, lamp)) continue;
            int darkState = f.state;
            if (two) {
                // Within a half, code 0 or 1 is that lamp alone, 2 is both and 3 is none. State 6
                // with lamp 0 gives code 2 and base 4, so rest is 1 and the partner is state 5,
                // lamp 1 alone in the same half. State 4 with lamp 0 gives code 0, so rest is 3
                // and the partner is 7.
                const int code = f.state % 4, base = f.state - code;
                const int rest = code == 2 ? 1 - lamp : 3;  // the other lamp alone, or none
                darkState = base + rest;
            } else {
                // With one lamp the dark state follows directly on the lit one in the same half: 0
                // is set against 1, and 2 against 3.
                darkState = f.state + 1;
            }
            EXPECT_GT(DiffersIn(p, Rendered({f.path, f.set, darkState}), LampArea(s, lamp)), 0)
                << f.path << " lamp " << lamp;
        }
    }
    // Counts pictures, not controls, as a key comes up once per state. It fails if the filter on
    // the kinds above starts to let too many of them through unchecked.
    EXPECT_GT(keys, 150);
}

TEST(CockpitArtwork, GlyphsAllDifferAndShowTheirSegments) {
    const std::vector<ArtworkFile> files = Files();
    // The whole pixel sequence, row by row, is the key and the path the value, so two glyphs that
    // look alike collide whatever their names are.
    std::map<std::vector<draw::Colour>, std::string> seen;
    for (const ArtworkFile& f : files) {
        if (f.set->kind != Kind::kGlyph) continue;
        const draw::Picture p = Rendered(f);
        std::vector<draw::Colour> pixels;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) pixels.push_back(p.GetPixel(x, y));
        // emplace leaves the map alone when the pixels are already in it; at then points to the
        // earlier glyph, and the message can name both files.
        const auto [at, fresh] = seen.emplace(pixels, f.path);
        EXPECT_TRUE(fresh) << f.path << " looks like " << at->second;
    }
    // The number of different glyph pictures, which is also the number of characters in the
    // readout string of the sheet test. A new glyph has to be added in both places.
    EXPECT_EQ(seen.size(), 38u);
    const int segments[7] = {kSegA, kSegB, kSegC, kSegD, kSegE, kSegF, kSegG};
    // Reads a glyph back as a segment mask by looking at one pixel in the centre of each segment;
    // anything but pure black counts as lit. The name must be that of a glyph in the table, as the
    // result of Find is used directly.
    auto lit = [&](const char* file) {
        const draw::Picture p = Rendered(*Find(files, std::string("DigitalDisplay\\") + file));
        int mask = 0;
        for (int s : segments) {
            const draw::Point c = SegmentCentre(s);
            if (p.GetPixel(c.x, c.y) != draw::Rgb(0, 0, 0)) mask |= s;
        }
        return mask;
    };
    // The masks are compared whole, so segments that should be dark are checked as well: "one"
    // with a third segment lit would fail.
    EXPECT_EQ(lit("eight.bmp"), kSegA | kSegB | kSegC | kSegD | kSegE | kSegF | kSegG);
    EXPECT_EQ(lit("one.bmp"), kSegB | kSegC);
    EXPECT_EQ(lit("blank.bmp"), 0);
}

TEST(CockpitArtwork, EachKnobPointerEndsInTheClickZoneOfItsPosition) {
    cockpit_rig::ArtworkFolder();
    for (int i = 0; i < kTableSize; ++i) {
        const PictureSet* set = &kTable[i];
        if (set->kind != Kind::kSelectorKnob) continue;
        const char* name = set->path;
        KnobClass knob;
        KnobDesc desc;
        // The knob is told of just those positions that have a picture. The loops below skip the
        // rest by the same test.
        for (int position = 0; position < 8; ++position) desc.positions[position] = HasKnobPosition(*set, position);
        desc.folder = cockpit_rig::ArtworkFolder().c_str();
        desc.name = name;
        ASSERT_TRUE(knob.Initialise(desc)) << knob.GetErrorText();
        for (int position = 0; position < 8; ++position) {
            if (!HasKnobPosition(*set, position)) continue;
            // The description sets no origin, so the zone is compared directly with the tip in
            // picture coordinates. The comparisons are strict: a tip lying on the edge of the zone
            // fails.
            draw::Rect zone;
            knob.GetClickZone(zone, position);
            const draw::Point tip = PointerTip(*set, position);
            EXPECT_TRUE(zone.left < tip.x && tip.x < zone.right && zone.top < tip.y && tip.y < zone.bottom)
                << name << " position " << position;
            // The pointer is drawn up to its tip.
            knob.SetPosition(position);
            const draw::Picture* picture = knob.GetSlotPicture(position);
            ASSERT_NE(picture, nullptr);
            const draw::Point c{set->width / 2, set->height / 2};
            // A point nine tenths of the way from the centre to the tip, so that the sample does
            // not depend on the very last pixel of the pointer. With the centre at x 30 and the
            // tip at x 50 it is 30 + 20 * 9 / 10 = 48. It must differ from the pixel near the
            // corner, which stands for the background.
            const draw::Point inside{c.x + (tip.x - c.x) * 9 / 10, c.y + (tip.y - c.y) * 9 / 10};
            EXPECT_NE(picture->GetPixel(inside.x, inside.y), picture->GetPixel(2, 2)) << name << " " << position;
        }
    }
}

// Every picture through the control that loads it, onto one sheet.
TEST(CockpitArtwork, EveryPictureDrawsThroughItsControl) {
    const char* folder = cockpit_rig::ArtworkFolder().c_str();
    // The size is fixed by hand. The last check of this test tells when the rows have outgrown the
    // height.
    draw::Picture sheet(1100, 4800);
    sheet.Fill(draw::Rgb(20, 22, 26));
    draw::Canvas dc(&sheet);
    int x = 8, y = 8, rowHeight = 0;
    // Hands out places from left to right with 6 pixels between them and starts a new row when the
    // picture would reach into the right margin of 8. At x = 1050 a picture 60 wide would end at
    // 1110, beyond 1092, so it goes to x = 8, below the tallest picture of the finished row. A
    // call uses up its place, so it is made once per drawing.
    auto place = [&](int w, int h) {
        if (x + w > sheet.Width() - 8) {
            x = 8;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        const draw::Point at{x, y};
        x += w + 6;
        rowHeight = std::max(rowHeight, h);
        return at;
    };
    // Grows by one for each picture shown and is held against the size of the file table at the
    // end. A kind without a case in the switch, or a state left out, therefore shows up as a wrong
    // count.
    int drawn = 0;
    for (int i = 0; i < kTableSize; ++i) {
        const PictureSet& s = kTable[i];
        switch (s.kind) {
            case Kind::kKey:
            case Kind::kTwoLampKey:
            case Kind::kDuKnob:
            case Kind::kVolumeKnob: {
                const bool two = s.kind == Kind::kTwoLampKey;
                // One table entry stands for eight or four pictures, one per state, and a new key
                // is set up for each at its own place.
                for (int state = 0; state < (two ? 8 : 4); ++state) {
                    const draw::Point at = place(s.width, s.height);
                    CButtonClass key;
                    ASSERT_TRUE(key.Initialise(ButtonAt(folder, s.path, 0, at.x, at.y, 0, 0, false, !two, 1.0)))
                        << key.GetErrorText();
                    key.SetCurrentImage(state);
                    key.Draw(&dc);
                    ++drawn;
                }
                break;
            }
            case Kind::kLabel:
            case Kind::kDot:
            case Kind::kBlank:
            case Kind::kTrimScale:
                // One entry is two files here, shown lit first and then dark.
                for (int lit = 1; lit >= 0; --lit) {
                    const draw::Point at = place(s.width, s.height);
                    LightClass light;
                    ASSERT_TRUE(light.Initialise(ButtonAt(folder, s.path, 0, at.x, at.y, 0, 0, true, true, 1.0)))
                        << light.GetErrorText();
                    light.SetLamp(lit != 0, false);
                    light.Draw(&dc);
                    ++drawn;
                }
                break;
            case Kind::kRotaryKnob: {
                const draw::Point at = place(s.width, s.height);
                RotaryKnobClass knob;
                RotaryKnobDesc d;
                d.folder = folder;
                // The table path starts with the subfolder, but the knob is given the name behind
                // it; the length of the prefix is what is cut off. The switches and detent levers
                // below are treated in the same way.
                const std::string name = std::string(s.path).substr(std::string("RotaryKnobs\\").size());
                d.rest = name.c_str();
                d.originX = at.x;
                d.originY = at.y;
                ASSERT_TRUE(knob.Initialise(d)) << knob.GetErrorText();
                knob.SetPushPullState(RotaryKnobClass::kAtRest);
                knob.Draw(&dc);
                ++drawn;
                break;
            }
            case Kind::kSelectorKnob:
                for (int position : {7, 0, 1, 2, 3, 4, 5, 6}) {
                    if (!HasKnobPosition(s, position)) continue;
                    const draw::Point at = place(s.width, s.height);
                    KnobClass knob;
                    KnobDesc d;
                    // The knob learns of all its positions even though this copy shows one of
                    // them, so its pictures are loaded as a set for each drawing.
                    for (int p = 0; p < 8; ++p) d.positions[p] = HasKnobPosition(s, p);
                    d.folder = folder;
                    d.name = s.path;
                    d.originX = at.x;
                    d.originY = at.y;
                    ASSERT_TRUE(knob.Initialise(d)) << knob.GetErrorText();
                    knob.SetPosition(position);
                    knob.Draw(&dc);
                    ++drawn;
                }
                break;
            case Kind::kToggleSwitch:
            case Kind::kLeverSwitch:
            case Kind::kGearHandle:
            case Kind::kTrimWheel: {
                // Each picture through a two-position switch that shows it in every position.
                const draw::Point at = place(s.width, s.height);
                const std::string file = std::string(s.path).substr(std::string("Switches\\").size());
                SwitchClass sw;
                SwitchDesc d;
                d.folder = folder;
                d.kind = 2;
                // All names get the same file, so whichever position is set below shows this
                // picture.
                for (auto& name : d.names) CopyText(name, file.c_str(), SwitchDesc::kNameSize);
                d.originX = at.x;
                d.originY = at.y;
                ASSERT_TRUE(sw.Initialise(d)) << sw.GetErrorText();
                sw.SetPosition(s.variant % 10);
                sw.Draw(&dc);
                ++drawn;
                break;
            }
            case Kind::kDetentLever: {
                const draw::Point at = place(s.width, s.height);
                // The units of the variant are the position; for detent levers the tens tell the
                // flap lever from the speed brake, as the lever test below relies on.
                const int position = s.variant % 10;
                LeverDesc d;
                d.folder = folder;
                d.originX = at.x;
                d.originY = at.y;
                const std::string name = std::string(s.path).substr(std::string("Levers\\").size());
                // Just the one position is filled in and then selected. Its limits are percentages
                // of the picture, so 0 to 100 both ways takes in all of it.
                d.positions[position] = {1, name.c_str(), 0, 100, 0, 100};
                Lever lever;
                ASSERT_TRUE(lever.Initialise(d)) << lever.GetErrorText();
                lever.SetPosition(position);
                lever.Draw(&dc);
                ++drawn;
                break;
            }
            case Kind::kThrustLever:
                // The two pictures of a thrust lever, state 0 and state 1, are loaded as the lit
                // and dark pictures of a lamp.
                for (int lit = 1; lit >= 0; --lit) {
                    const draw::Point at = place(s.width, s.height);
                    LightClass light;
                    ASSERT_TRUE(light.Initialise(ButtonAt(folder, s.path, 0, at.x, at.y, 0, 0, false, false, 1.0)));
                    light.SetLamp(lit != 0, false);
                    light.Draw(&dc);
                    ++drawn;
                }
                break;
            case Kind::kGravitySwitch: {
                // Each state reached by its clicks on a switch of its own.
                const draw::Point at = place(s.width, s.height);
                GvtyExtSw sw;
                GvtyExtSwDesc d;
                d.folder = folder;
                d.originX = at.x;
                d.originY = at.y;
                ASSERT_TRUE(sw.Initialise(d)) << sw.GetErrorText();
                // A row per variant, holding indices into kClicks, with -1 for no click. Variant 3
                // clicks at (30, 45) and then at (55, 45). Variants 4 to 6 share the path 0, 1, 2;
                // for 5 and 6 one more click of type 1 follows below, high or low on the switch.
                static constexpr int kPaths[7][3] = {{-1, -1, -1}, {0, -1, -1}, {0, 1, -1}, {0, 2, -1},
                                                     {0, 1, 2},    {0, 1, 2},   {0, 1, 2}};
                static constexpr int kClicks[3][3] = {{30, 45, 2}, {5, 45, 2}, {55, 45, 2}};
                // The position is relative to the switch. The second event, of type 0 at the same
                // point, ends the click, so that the next one counts as a new press.
                auto click = [&](int lx, int ly, int type) {
                    sw.Process(cockpit_rig::MouseAt(at.x + lx, at.y + ly, type));
                    sw.Process(cockpit_rig::MouseAt(at.x + lx, at.y + ly, 0));
                };
                for (int c : kPaths[s.variant])
                    if (c >= 0) click(kClicks[c][0], kClicks[c][1], kClicks[c][2]);
                if (s.variant == 5) click(30, 10, 1);
                if (s.variant == 6) click(30, 80, 1);
                // Checked before drawing: a path that ended in another state would show the wrong
                // picture and still be counted as this one.
                ASSERT_EQ(sw.GetState(), s.variant) << s.path;
                sw.Draw(&dc);
                ++drawn;
                break;
            }
            case Kind::kCover: {
                // The entry with variant 1 draws for both, and the loop below adds two to the
                // count, which makes up for the entry passed over here.
                if (s.variant != 1) break;  // both pictures through one cover
                const std::string path = s.path;
                // Everything before the last backslash, as the cover is given its folder and not a
                // single file: "A\B\c.bmp" becomes "A\B".
                const std::string coverFolder = path.substr(0, path.rfind('\\'));
                for (int open = 0; open < 2; ++open) {
                    const draw::Point at = place(s.width, s.height);
                    GuardedCover cover;
                    ASSERT_TRUE(cover.Initialise(ButtonAt(folder, coverFolder.c_str(), 1, at.x, at.y, 0, 0, false,
                                                          false, 1.0)))
                        << cover.GetErrorText();
                    cover.SetCurrentImage(open ? 0 : 1);
                    cover.Draw(&dc);
                    ++drawn;
                }
                break;
            }
            case Kind::kGuardPiece: {
                const std::string path = s.path;
                // A guard has eight pieces in the table, but one drawing shows them together. The
                // closed top piece alone sets off the drawings; the other seven leave here.
                if (path.find("top.bmp") == std::string::npos || path.find("open") != std::string::npos) break;
                // The guard over its key, closed, just opened, and open.
                const bool fire = path.find("FireGuard") != std::string::npos;
                const std::string guardFolder = path.substr(0, path.rfind('\\'));
                for (int drawing = 0; drawing < 3; ++drawing) {
                    // The place is sized for the guard, and the key sits inside it, 2 to the right
                    // and 25 or 3 down. A fire guard placed at (8, 8) has its key at (10, 33).
                    const draw::Point at = fire ? place(110, 93) : place(40, 42);
                    const int kx = at.x + 2, ky = at.y + (fire ? 25 : 3);
                    GuardedButton guard;
                    if (fire) guard.SetLayout(CFirePanel::FireGuardLayout());
                    ASSERT_TRUE(guard.Initialise(
                        ButtonAt(folder, guardFolder.c_str(), 0, kx, ky, 0, 0, false, false, 1.0),
                        ButtonAt(folder, fire ? "Buttons\\FireButton" : "Buttons\\EvacOn", 0, kx, ky, 0, 0, false,
                                 false, 1.0)))
                        << guard.GetErrorText();
                    // Drawing 0 stays closed. The others are opened by moving the mouse onto the
                    // key and then sending a type 2 event at the same point.
                    if (drawing > 0) {
                        guard.GuardMouse(cockpit_rig::MouseAt(kx + 10, ky + 10, 0));
                        guard.GuardMouse(cockpit_rig::MouseAt(kx + 10, ky + 10, 2));
                    }
                    // The first Draw after opening shows the guard just opened and the next one
                    // shows it open, so drawing 2 needs both calls, one over the other in the same
                    // place. The count below goes up by one all the same.
                    if (drawing == 2) guard.Draw(&dc);  // the first drawing after opening
                    guard.Draw(&dc);
                    drawn += 1;
                }
                break;
            }
            case Kind::kGlyph:
                break;
        }
    }
    // The glyphs through one readout holding every character.
    CDisplaySegment::ReleaseGlyphSet();
    const char* characters = "0123456789St d-o+.#%^&ULRWNEHTKCGIAP@:";
    // 13 pixels for each of the 38 cells, 494 in all. The 38 here, in the description and in the
    // count must follow the length of the string above.
    const draw::Point at = place(13 * 38, 22);
    CPanelDisplay readout;
    PanelDisplayDesc d;
    d.count = 38;
    d.folder = folder;
    d.originX = at.x;
    d.originY = at.y;
    ASSERT_TRUE(readout.Initialise(d)) << readout.GetErrorText();
    // Blanks first: a cell starts out showing the at sign, which it would not draw again.
    ASSERT_TRUE(readout.SetDisplayPadded(" ", &dc));
    ASSERT_TRUE(readout.SetDisplay(characters, &dc));
    drawn += 38;
    cockpit_rig::SavePicture(sheet, "cockpit-artwork.png");
    // Every file once, the eight pieces of each guard in three drawings of the guard.
    int guards = 0;
    // The backslash in front of the name matches the file called exactly "top.bmp", of which a
    // guard has one, so this counts guards and not pieces.
    for (const ArtworkFile& f : Files()) guards += f.set->kind == Kind::kGuardPiece && f.path.find("\\top.bmp") != std::string::npos;
    // A guard brings eight files but three drawings. With 300 files and 2 guards, for example, 300
    // - 16 + 6 = 290 drawings are expected.
    EXPECT_EQ(drawn, static_cast<int>(Files().size()) - 8 * guards + 3 * guards);
    // The lower edge of the last row. It is checked after the sheet is saved, so the picture is
    // there to look at even when this fails.
    EXPECT_LT(y + rowHeight, sheet.Height());
}

TEST(CockpitArtwork, LeverHandlesLieInTheirPositionsClickAreas) {
    const std::vector<ArtworkFile> files = Files();
    // The detent levers against their panels' click areas.
    for (const ArtworkFile& f : files) {
        const PictureSet& s = *f.set;
        if (s.kind != Kind::kDetentLever) continue;
        const bool flap = f.path.find("FlapHandle") != std::string::npos;
        // The limits come from the panels' own tables, so moving a click area there without moving
        // the drawn handle fails here.
        const LeverDesc& table = flap ? CFlapPanelPanel::LeverTable() : CSpdBrkPanelPanel::LeverTable();
        const int position = s.variant % 10;
        const LeverPosition& area = table.positions[position];
        const draw::Point h = HandleCentre(s);
        // The limits are percentages of the picture height: at a height of 200, limits of 25 and
        // 50 ask for a handle strictly between 50 and 100.
        EXPECT_TRUE(area.top / 100 * s.height < h.y && h.y < area.bottom / 100 * s.height) << f.path;
        // The table's file name for this position must occur in the path, which ties the order of
        // the table to the numbering of the variants.
        EXPECT_NE(f.path.find(area.name), std::string::npos) << f.path << " is position " << position;
        // The handle is drawn there, and not in the picture of the next position.
        const draw::Picture p = Rendered(f);
        // The search does not stop at the first hit, so it ends with the last picture of the same
        // lever that is not this one. For the last picture itself that is the one before it.
        const ArtworkFile* other = nullptr;
        for (const ArtworkFile& g : files)
            if (g.set->kind == Kind::kDetentLever && g.set != f.set && (g.set->variant >= 10) == flap) other = &g;
        ASSERT_NE(other, nullptr);
        const draw::Picture q = Rendered(*other);
        // Both pictures are read at the same point, beside the centre of this picture's handle.
        // Equal colours there would mean that the handle has not moved between the two.
        EXPECT_NE(p.GetPixel(h.x + 6, h.y), q.GetPixel(h.x + 6, h.y)) << f.path;
    }
    // The thrust levers: each detent at its own height in its click zone, the TO picture the tallest.
    std::set<int> heights[2];
    for (const ArtworkFile& f : files) {
        const PictureSet& s = *f.set;
        if (s.kind != Kind::kThrustLever || f.state != 0) continue;
        const int side = s.variant >= 10 ? 1 : 0;
        const int picture = s.variant % 10;
        const int y = HandleCentre(s).y;
        // One set per lever side. Two detents drawn at the same height would fall together and
        // leave fewer than the five heights asked for below.
        heights[side].insert(y);
        if (picture == CThrustLever::kToga) {
            EXPECT_GT(s.height, 360) << f.path;
        }
        // The zones of the panel: TO above 120, MCT above 200, CL above 360, idle to the bottom.
        static constexpr int kZone[4][2] = {{360, 440}, {200, 360}, {120, 200}, {0, 120}};
        // The rows of kZone go by picture number and y grows downwards, so row 0, idle, is the
        // lowest zone. A handle at y = 150 fits picture 2 alone. The limits are strict, so a
        // handle centred on a border between two zones fails.
        if (picture < 4) EXPECT_TRUE(kZone[picture][0] < y && y < kZone[picture][1]) << f.path;
        else EXPECT_GT(y, 360) << "reverse, below idle, is never clicked to";
        const draw::Picture p = Rendered(f);
        // Asks for the exact colour, so the handle must be plain at this point, 14 pixels left of
        // the middle.
        EXPECT_EQ(p.GetPixel(s.width / 2 - 14, y), draw::Rgb(200, 204, 210)) << f.path << ": the handle";
    }
    EXPECT_EQ(heights[0].size(), 5u);
    EXPECT_EQ(heights[1].size(), 5u);
    // Two-position switches and the gear handle: up in the upper half, down in the lower.
    for (const ArtworkFile& f : files) {
        const PictureSet& s = *f.set;
        if (s.kind != Kind::kLeverSwitch && s.kind != Kind::kGearHandle) continue;
        const int y = HandleCentre(s).y;
        // Compares two truth values, so both directions are checked: a variant ending in 0 must
        // have its handle above the middle, and any other must not. At a height of 80, y = 39 is
        // up and y = 40 already counts as down.
        EXPECT_EQ(s.variant % 10 == 0, y < s.height / 2) << f.path;
    }
}
