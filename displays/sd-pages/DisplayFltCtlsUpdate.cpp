// DisplayFltCtls: the drawing of a frame from the F/CTL section.
#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayFltCtls.h"
#include "SdFltCtlsFields.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdpage::fctl;

namespace {
// Copies bytes rather than casting the pointer, so a field may lie at any alignment. The offset
// isn't checked; it must lie within the section.
template <class T>
T Field(const unsigned char* s, std::size_t at) {
    T v;
    std::memcpy(&v, s + at, sizeof v);
    return v;
}
float Position(const unsigned char* s, int surface) { return Field<float>(s, Surface(surface)); }
std::int32_t Status(const unsigned char* s, int surface) { return Field<std::int32_t>(s, SurfaceStatus(surface)); }
char Letter(const unsigned char* s, std::size_t at) { return static_cast<char>(s[at]); }
constexpr std::uint16_t kCentred = DisplayItemFlag::Centred | DisplayItemFlag::Font213;
}  // namespace

void DisplayFltCtls::Label(const draw::Point& p, const char* text, draw::Colour colour, std::uint16_t flags) {
    sdplace::DrawLabel(display_, p, text, colour, flags);
}

// Draws both aileron scales, each with an inner and an outer index. The narrow-body picture passes
// false for outer, which hides the outer index whatever its status says.
void DisplayFltCtls::DrawAilerons(const unsigned char* s, bool outer) {
    for (int side = 0; side < 2; ++side) {
        const int inner = side == 0 ? FcdcPageRecord::kAileronLeftInner : FcdcPageRecord::kAileronRightInner;
        const int outerSurface = side == 0 ? FcdcPageRecord::kAileronLeftOuter : FcdcPageRecord::kAileronRightOuter;
        SdSurfaceLine& scale = scale_[side == 0 ? kLeftAileron : kRightAileron];
        scale.SetValue(0.0);
        SurfaceIndexPair p;
        // The two droop values are adjacent four-byte floats, left first.
        p.droop = Field<float>(s, kDroop + 4 * static_cast<std::size_t>(side));
        p.inner = Position(s, inner);
        p.outer = Position(s, outerSurface);
        // Status 4 hides an index and status 1 makes it green; with another status it is still
        // shown, but not as green.
        p.showInner = Status(s, inner) != 4;
        p.showOuter = outer && Status(s, outerSurface) != 4;
        p.innerGreen = Status(s, inner) == 1;
        p.outerGreen = Status(s, outerSurface) == 1;
        p.leftSide = side == 0;
        scale.Draw(p);
    }
}

// Uses the same status rules as the ailerons, with one index per side and a neutral position from
// the record.
void DisplayFltCtls::DrawElevators(const unsigned char* s) {
    for (int side = 0; side < 2; ++side) {
        const int surface = side == 0 ? FcdcPageRecord::kElevatorLeft : FcdcPageRecord::kElevatorRight;
        const std::int32_t status = Status(s, surface);
        scale_[side == 0 ? kLeftElevatorScale : kRightElevatorScale].Draw(
            status != 4, Position(s, surface), status == 1, Field<float>(s, kNeutral + 4 * static_cast<std::size_t>(side)));
    }
}

// The item numbers choose where the letters appear, while the surfaces they are read from stay the
// same for both pictures.
void DisplayFltCtls::DrawSurfaceLetters(const unsigned char* s, int leftAileron, int rightAileron, int leftElevator,
                                        int rightElevator) {
    // A surface's two letters lie in adjacent bytes, as do the activity flags of its two jacks, so
    // the second of each is found at offset plus one.
    auto two = [this, s](int item, int surface) {
        const std::size_t at = Surface(surface) + offsetof(SurfaceIndication, letters);
        const std::size_t ok = Surface(surface) + offsetof(SurfaceIndication, jack1Active);
        letters_[item].DrawTwo(Letter(s, at), Letter(s, at + 1), s[ok] != 0, s[ok + 1] != 0);
    };
    // The left aileron item doubles as the picture selector: only the wide-body call passes
    // kLeftInnerAileron, and only then are the outer aileron letters drawn.
    if (leftAileron == kLeftInnerAileron) {
        two(kLeftOuterAileron, FcdcPageRecord::kAileronLeftOuter);
        two(kRightOuterAileron, FcdcPageRecord::kAileronRightOuter);
    }
    // The narrow-body picture's single aileron per side is fed from the inner surface's record.
    two(leftAileron, FcdcPageRecord::kAileronLeftInner);
    two(rightAileron, FcdcPageRecord::kAileronRightInner);
    letters_[kSpoilerLetterItem].DrawThree(Letter(s, kSpoilerLetters), Letter(s, kSpoilerLetters + 1),
                                        Letter(s, kSpoilerLetters + 2));
    letters_[kTrimLetterItem].DrawTwo(Letter(s, kTrimLetters), Letter(s, kTrimLetters + 1));
    two(leftElevator, FcdcPageRecord::kElevatorLeft);
    two(rightElevator, FcdcPageRecord::kElevatorRight);
    letters_[kRudderLetterItem].DrawThree(Letter(s, kRudderLetters), Letter(s, kRudderLetters + 1),
                                       Letter(s, kRudderLetters + 2));
}

// Takes a reference to an array of exactly four, so a set of another size doesn't compile.
void DisplayFltCtls::DrawWingLines(const draw::Rect (&lines)[4]) {
    for (int i = 0; i < 4; ++i) {
        const draw::Rect& l = lines[i];
        display_->DrawLine(l, 1, White);
        // The first two lines lie below the spoiler row and the last two above it. Negative is up,
        // so the end ticks of both pairs point towards the row.
        const int h = i < 2 ? -tick_ : tick_;
        display_->DrawLine(l.left, l.top, l.left, l.top + h, 1, White);
        display_->DrawLine(l.right, l.bottom, l.right, l.bottom + h, 1, White);
    }
}

void DisplayFltCtls::DrawLabels() {
    for (SdText* t : {&ail_[0], &ail_[1], &elev_[0], &elev_[1]}) t->Draw(White);
    for (int i = 0; i < 4; ++i) Label(labelPoint_[i], i % 2 == 0 ? "L" : "R", White, kCentred);
    speedBrake_.Draw(White);
}

// Draws the caption in every case, then XX, a value with its direction, or nothing more, depending
// on the status.
void DisplayFltCtls::DrawPitchTrim(const unsigned char* s) {
    pitchTrim_.Draw(s[kTrimValid] ? White : Amber);
    const std::int32_t status = Field<std::int32_t>(s, kTrimStatus);
    const float t = Field<float>(s, kTrim);
    // Statuses 1 and 5 normally show a value, but an infinite or NaN trim falls back to XX, so the
    // number formatting below never receives one.
    if (status == 0 || status == 2 || status == 6 || ((status == 1 || status == 5) && !std::isfinite(t))) {
        Label(trimValue_, "XX", Amber, DisplayItemFlag::Font213);
        return;
    }
    if (status != 1 && status != 5) return;
    const draw::Colour colour = status == 1 ? Green : Amber;
    // The sign is shown by this text alone, and the value is drawn without it: -2.5 appears as ^UP
    // with 2.5. Zero counts as ^DN.
    Label(trimDirection_, t >= 0.0f ? "^DN" : "^UP", colour, DisplayItemFlag::Font160);
    EcamValueItem v;
    v.x = trimValue_.x;
    v.y = trimValue_.y;
    v.value = std::fabs(t);
    v.status = status;
    v.background = Black;
    v.flags = DisplayItemFlag::Font213 | DisplayItemFlag::Tenths;
    display_->DrawEcamValue(v);
}

void DisplayFltCtls::Update() {
    // Stops at the maximum, since overflowing a signed integer is undefined. Calls are counted
    // even when the page is unusable.
    if (updates_ < INT32_MAX) ++updates_;
    if (!usable_) return;
    const unsigned char* s = Section();
    title_.DrawTitle("F/CTL", true);
    int states[12];
    // The wide-body section holds one code byte per panel, twelve in a row.
    for (int i = 0; i < 12; ++i) states[i] = Spoilers::StateOfCode(s[kSpoilers + static_cast<std::size_t>(i)]);
    row_.DrawPanels(states);
    DrawAilerons(s, true);
    DrawElevators(s);
    DrawSurfaceLetters(s, kLeftInnerAileron, kRightInnerAileron, kLeftElevator, kRightElevator);
    DrawWingLines(wide_);
    DrawLabels();
    // The boxes of a stack overlap, so the drawing order decides which lies on top: the highest
    // number goes first and the captioned box last. The flags are PRIM 1 to 3 in bytes 0 to 2,
    // then SEC 1 and 2.
    box_[kPrim3].DrawBox('3', s[kComputers + 2] != 0);
    box_[kPrim2].DrawBox('2', s[kComputers + 1] != 0);
    box_[kPrim1].DrawBoxWithText("PRIM", '1', s[kComputers] != 0);
    box_[kSec2].DrawBox('2', s[kComputers + 4] != 0);
    box_[kSec1].DrawBoxWithText("SEC", '1', s[kComputers + 3] != 0);
    DrawPitchTrim(s);
    rudder_.SetState(s, false);
    outline_.Draw();
}

void DisplayFltCtls::UpdateNarrow() {
    if (narrowUpdates_ < INT32_MAX) ++narrowUpdates_;
    // This counter also includes narrow-body frames, so until it saturates the wide-body count is
    // the difference between the two.
    if (updates_ < INT32_MAX) ++updates_;
    if (!usable_) return;
    const unsigned char* s = Section();
    title_.DrawTitle("F/CTL", true);
    int states[10];
    for (std::size_t i = 0; i < 10; ++i) {
        // Here the same area holds byte pairs, extended then valid, so panel 3 reads bytes 6 and
        // 7. An invalid panel gets state 3 whatever its extended byte says; a valid one gets 0
        // when extended, else 1.
        const bool extended = s[kSpoilers + 2 * i] != 0, valid = s[kSpoilers + 2 * i + 1] != 0;
        states[i] = valid ? (extended ? 0 : 1) : 3;
    }
    symmetricRow_.Draw(states);
    DrawElevators(s);
    DrawAilerons(s, false);
    DrawSurfaceLetters(s, kNarrowLeftAileron, kNarrowRightAileron, kNarrowLeftElevator, kNarrowRightElevator);
    DrawWingLines(narrow_);
    DrawLabels();
    // The computer bytes are split differently from the wide-body picture: ELAC 1 and 2 take bytes
    // 0 and 1, SEC 1 to 3 take bytes 2 to 4.
    box_[kElac2].DrawBox('2', s[kComputers + 1] != 0);
    box_[kElac1].DrawBoxWithText("ELAC", '1', s[kComputers] != 0);
    box_[kNarrowSec3].DrawBox('3', s[kComputers + 4] != 0);
    box_[kNarrowSec2].DrawBox('2', s[kComputers + 3] != 0);
    box_[kNarrowSec1].DrawBoxWithText("SEC", '1', s[kComputers + 2] != 0);
    DrawPitchTrim(s);
    rudder_.SetState(s, true);
    outline_.Draw();
}
