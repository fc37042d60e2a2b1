#pragma once
// The cockpit control pictures of the sample installation, drawn from one
// table: every bitmap the panels load below the cockpit bitmap folder, its
// size and what it shows (keys with their legends pushed and released, lamps
// lit and dark, knobs at each position, rotary knobs at rest, pushed and
// pulled, seven-segment glyphs, covers closed and open). The build writes
// them as 24-bit BMP; the tests check them against the same table.
#include <cstdint>
#include <string>
#include <vector>

#include "DrawTypes.h"

namespace draw {
class Picture;
}

namespace cockpit_artwork {

enum class Kind {
    kKey,           // one lamp: OnIn, OffIn, OnOut, OffOut
    kTwoLampKey,    // TopIn .. NoneIn, TopOut .. NoneOut
    kDuKnob,        // display-unit knob, one lamp; pushed in is off
    kVolumeKnob,    // audio volume knob, one lamp
    kLabel,         // On.bmp (lit) and Off.bmp
    kDot,           // On.bmp and Off.bmp
    kBlank,         // whole-panel blank plate, On.bmp and Off.bmp
    kRotaryKnob,    // one file; variant: state (0 pulled, 1 pushed, 2 at rest) + 10 x style
    kSelectorKnob,  // Knob000, Knob045, Knob315; variant: style
    kToggleSwitch,  // one file; variant 0 up, 2 down
    kCover,         // one file; variant 1 closed, 0 open
    kGuardPiece,    // one file of a guard drawn round a key
    kGlyph,         // one file; variant: segment mask
    kLeverSwitch,   // one file; variant: position (0 up, 2 down) + 10 x style (master, park brake, gear extension)
    kGearHandle,    // one file; variant 0 up, 2 down
    kDetentLever,   // one file, the whole lever at one detent; variant: position + 10 x style (speed brake, flap)
    kThrustLever,   // On.bmp and Off.bmp, the whole lever at one detent; variant: picture (idle, CL, MCT, TO, REV) + 10 x side
    kGravitySwitch, // one file; variant: state (closed, open, left, right, armed, up, down)
    kTrimWheel,     // one file: a pitch-trim wheel seen edge on
    kTrimScale,     // On.bmp and Off.bmp: the trim scale beside a wheel
};

// One row of the table.
struct PictureSet {
    const char* path;  // below the cockpit folder: a picture folder, or a file for the one-file kinds
    int width;
    int height;
    Kind kind;
    const char* top;     // legend of the (upper) lamp, or the lit label
    const char* bottom;  // legend of the lower lamp, or the dark label
    draw::Colour topColour;
    draw::Colour bottomColour;
    int variant;
    // Selector knobs: the positions 0..7 that have a picture, as bits.
    unsigned positions = 0x83;  // 0, 1 and 7
};
// A selector knob's picture of a position exists.
bool HasKnobPosition(const PictureSet& set, int position);

// Segments of a glyph cell, as bits of its variant.
enum Segment : int {
    kSegA = 1 << 0, kSegB = 1 << 1, kSegC = 1 << 2, kSegD = 1 << 3, kSegE = 1 << 4, kSegF = 1 << 5,
    kSegG = 1 << 6, kSegPoint = 1 << 7, kSegUpperMiddle = 1 << 8, kSegLowerMiddle = 1 << 9,
    kSegUpperRightDiagonal = 1 << 10, kSegLowerRightDiagonal = 1 << 11, kSegUpperLeftDiagonal = 1 << 12,
    kSegLowerLeftDiagonal = 1 << 13, kSegTick = 1 << 14, kSegColon = 1 << 15,
};
// The point of a glyph cell that lies on segment a .. g (for pixel tests).
draw::Point SegmentCentre(int segment);

extern const PictureSet kTable[];
extern const int kTableSize;

// One file of the table.
struct ArtworkFile {
    std::string path;  // Windows form, below the cockpit folder: "Buttons\AutoP1\OnIn.bmp"
    const PictureSet* set;
    // Key images: the slot 0..7 (pushed in below 4 for two lamps, below 2 for one);
    // lights: 0 lit, 1 dark; selector knobs: the position 0..7; else the row's variant.
    int state;
};
std::vector<ArtworkFile> Files();

// True for a key image that shows the key pushed in.
bool IsPushedIn(const ArtworkFile& file);
// True for a key, light or knob image whose lamp (upper lamp: 0, lower: 1) is lit.
bool IsLit(const ArtworkFile& file, int lamp);
// The lamp area of a key or the legend area of a light, in picture pixels.
draw::Rect LampArea(const PictureSet& set, int lamp);
// Where the pointer of a selector knob ends at a position 0..7.
draw::Point PointerTip(const PictureSet& set, int position);

// Where the handle of a lever picture (detent lever, thrust lever, gear
// handle, lever switch) is centred, in picture pixels.
draw::Point HandleCentre(const PictureSet& set);

// The legend of a thrust-lever detent at a height.
draw::Rect ThrustLegendArea(const PictureSet& set, int y);

// Draws one file.
bool Render(const ArtworkFile& file, draw::Picture& picture);
// Writes every file below the folder (folders made as needed); false with the problem.
bool WriteAll(const std::string& folder, std::string& problem);

}  // namespace cockpit_artwork
