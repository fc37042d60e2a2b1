#pragma once
// The F/CTL page of the system display, one object for the PRIM/SEC
// (wide-body, code 17) and the ELAC/SEC (narrow-body, code 27) pictures: the
// spoiler row, the aileron and elevator scales with their hydraulic
// letters, the pitch trim, the computer stacks and the rudder with its tail
// outline. It draws from the F/CTL section of the page area, a copy of the
// flight-control data concentrators' area, and keeps nothing between frames.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplaySdValue.h"
#include "FltCtlsRudder.h"
#include "FltCtlsSysId.h"
#include "SdFccBox.h"
#include "SdOutLine.h"
#include "SdSurfaceLine.h"
#include "SdText.h"
#include "SdTitle.h"
#include "Spoilers.h"

class BaseDisplay;

class DisplayFltCtls {
public:
    enum Letters {
        kLeftOuterAileron, kRightOuterAileron, kLeftInnerAileron, kRightInnerAileron, kNarrowLeftAileron,
        kNarrowRightAileron, kSpoilerLetterItem, kTrimLetterItem, kLeftElevator, kRightElevator, kNarrowLeftElevator,
        kNarrowRightElevator, kRudderLetterItem, kLetterItems
    };
    enum Boxes { kPrim1, kPrim2, kPrim3, kSec1, kSec2, kElac1, kElac2, kNarrowSec1, kNarrowSec2, kNarrowSec3, kBoxes };
    enum Scales { kLeftAileron, kRightAileron, kLeftElevatorScale, kRightElevatorScale, kScales };

    DisplayFltCtls() = default;
    DisplayFltCtls(const DisplayFltCtls&) = delete;
    DisplayFltCtls& operator=(const DisplayFltCtls&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();
    void UpdateNarrow();

    int GetUpdateCount() const { return updates_; }
    int GetNarrowUpdateCount() const { return narrowUpdates_; }
    Spoilers& GetSpoilers(bool symmetric) { return symmetric ? symmetricRow_ : row_; }
    SdSurfaceLine& GetScale(int i) { return scale_[i]; }
    FltCtlsSysId& GetLetters(int i) { return letters_[i]; }
    SdFccBox& GetBox(int i) { return box_[i]; }
    FltCtlsRudder& GetRudder() { return rudder_; }
    const draw::Point& GetTrimValuePoint() const { return trimValue_; }
    const draw::Point& GetTrimDirectionPoint() const { return trimDirection_; }

private:
    const unsigned char* Section() const;
    void DrawAilerons(const unsigned char* s, bool outer);
    void DrawElevators(const unsigned char* s);
    void DrawSurfaceLetters(const unsigned char* s, int leftAileron, int rightAileron, int leftElevator,
                            int rightElevator);
    void DrawWingLines(const draw::Rect (&lines)[4]);
    void DrawLabels();
    void DrawPitchTrim(const unsigned char* s);
    void Label(const draw::Point& p, const char* text, draw::Colour colour, std::uint16_t flags);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    SdTitle title_;
    Spoilers row_;
    SdSurfaceLine scale_[kScales];
    FltCtlsSysId letters_[kLetterItems];
    SdText ail_[2], elev_[2];
    draw::Point labelPoint_[4];
    draw::Point trimValue_, trimDirection_;
    SdText speedBrake_;
    SdFccBox box_[kBoxes];
    SdText pitchTrim_;
    DisplaySdValue trimAnchor_;
    SdOutLine outline_;
    FltCtlsRudder rudder_;
    Spoilers symmetricRow_;
    SdText anchor_[8];
    int tick_ = 0;
    draw::Rect wide_[4], narrow_[4];
    std::int32_t updates_ = 0, narrowUpdates_ = 0;
};
