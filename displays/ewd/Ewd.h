#pragma once
// The display-unit head of the engine and warning display: a black
// background, the engine part (the wide-body engine page, or the narrow-body
// engine items on the narrow-body fits 10 to 13) and the warning and memo
// lines. It re-reads one of the two line areas every frame, alternating, and
// draws both columns every frame.
#include "BaseDisplayHead.h"
#include "DisplayEcam.h"
#include "DuRecord.h"
#include "EngineDisplay.h"
#include "Z15EngDisplay.h"
#include "Z15EngLim.h"
#include "Z15Flap.h"
#include "Z15Fob.h"
#include "Z15FuelFlow.h"

namespace draw {
class Canvas;
}

class Ewd : public BaseDisplayHead {
public:
    Ewd() = default;

    void RegisterIdents();
    void Initialise(const DisplayHeadPlacement& placement);
    // Fits 10 to 13 draw the narrow-body picture, every other fit the wide
    // body; a head given no fit draws the wide body.
    void SetAircraftFit(int fit);
    // One frame of the E/WD record with the warning and memo line areas
    // (268 bytes each, read by copy; a null area keeps its last copy).
    void Draw(const EwdDuRecord& record, const void* warningLines, const void* memoLines, draw::Canvas* target);
    // True when a frame from the inputs of the last one draws the same
    // picture: its copies of both line areas (one taken each frame, in turn)
    // hold what the areas hold. The owner may then leave the frame undrawn,
    // through SkipFrame.
    bool IsSteady(const void* warningLines, const void* memoLines) const;
    // What a frame of the record draws from the model's step count, which
    // runs on at every step: "IDLE", while it shows, flashes for a number of
    // steps after it first showed (0 while it does not show, 1 steady, 2
    // flashing).
    std::uint32_t StepCountKey(const EwdDuRecord& record) const;
    // A frame of the record left undrawn: the turn of the line areas and the
    // IDLE flash deadline move on as in a drawn one.
    void SkipFrame(const EwdDuRecord& record);
    bool IsInitialised() const { return initialised_; }
    bool IsNarrowBodyPicture() const { return narrowPicture_; }
    bool GetFrameToggle() const { return frameToggle_; }

    EngineDisplay& GetEngineDisplay() { return engine_; }
    DisplayEcam& GetLineDisplay() { return lines_; }
    Z15EngDisplay& GetNarrowEngine() { return narrowEngine_; }
    Z15EngLim& GetNarrowLimit() { return narrowLimit_; }
    Z15Flap& GetNarrowFlap() { return narrowFlap_; }
    Z15Fob& GetNarrowFob() { return narrowFob_; }
    Z15FuelFlow& GetNarrowFuelFlow() { return narrowFuelFlow_; }

private:
    void DrawNarrowBodyExtras(const EwdDuRecord& record);

    EngineDisplay engine_;
    DisplayEcam lines_;
    Z15EngDisplay narrowEngine_;
    Z15FuelFlow narrowFuelFlow_;
    Z15Fob narrowFob_;
    Z15EngLim narrowLimit_;
    Z15Flap narrowFlap_;
    draw::Rect background_;
    bool narrowPicture_ = false;
    bool initialised_ = false;
    bool frameToggle_ = false;
};
