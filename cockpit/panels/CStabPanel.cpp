/*
 * Shows the stabiliser trim on two wheels with scales, moving indicators and a readout, and turns
 * wheel input into a trim command. The measured trim comes from the input area through Trim, which
 * both Process and Draw use. Process rewrites the command at each normal pass: a target trim on
 * the wide body, a plain direction of -1, 0 or 1 on the narrow body. Draw repaints scales and
 * indicators only when the trim has moved or a redraw is pending.
 */
#include "CStabPanel.h"

#include <cmath>

#include "BlockField.h"
#include "DrawnSequence.h"
#include "LimitFunctions.h"
#include "PanelArea.h"
#include "PanelControls.h"
#include "Table.h"
#include "TextFunctions.h"

namespace {
// Narrow body: the indicator's height above the wheel bottom against minus the trim.
constexpr double kIndicatorTrim[10] = {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
// Paired by index with the row above: trim 0 gives 190, and a nose-up trim of -2, looked up as 2,
// gives 284.
constexpr double kIndicatorHeight[10] = {29, 39, 83, 135, 190, 239, 284, 314, 337, 340};
constexpr float kStep = 0.01f;
struct Layout {
    const char* wheels[2];
    int wheelX[2], wheelY[2];
    const char* scale;
    int scaleX[2], scaleY;
    const char* indicators[2];
    int indicatorX[2], indicatorY;
};
constexpr Layout kWide = {{"StabLeft.bmp", "StabRight.bmp"}, {45, 325}, {74, 75}, "Lights\\StabTrim", {40, 392}, 166,
                          {"Lights\\StabTrimIndL", "Lights\\StabTrimIndR"}, {40, 392}, 166};
constexpr Layout kNarrow = {{"Z15StabL.bmp", "Z15StabR.bmp"}, {45, 325}, {74, 74}, "Lights\\Z15StabTrim", {112, 320}, 75,
                            {"Lights\\Z15StabIndL", "Lights\\Z15StabIndR"}, {40, 392}, 75};
}  // namespace

CStabPanel::CStabPanel()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2036 Z26_Stab $Revision: 1.2 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2036 Z26_Stab.h $Revision: 1.1 $ ") {
    for (auto& t : tables_)
        t = std::make_unique<Table>(TableArray{kIndicatorTrim, 10}, TableArray{kIndicatorHeight, 10});
}

CStabPanel::~CStabPanel() = default;

bool CStabPanel::IsFitValid() {
    if (!Block() || aircraftFit_ < 7 || aircraftFit_ > 13) return false;
    narrow_ = aircraftFit_ >= 10;
    out_ = PanelAreaForFit<StabTrimPanelArea>(Block(), aircraftFit_);
    // The trim position has its own place in the block, separate from the panel's output area, and
    // is read as raw bytes.
    in_ = Block() + (narrow_ ? StabTrimPositionArea::kNarrowBodyOffset : StabTrimPositionArea::kOffset);
    return true;
}

bool CStabPanel::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Stab panel items", "CStabPanel", x, y, true)) return false;
    const Layout& l = narrow_ ? kNarrow : kWide;
    // All three switch pictures are the same, so a wheel looks alike in each position; the
    // position serves only as up or down input.
    for (int w = 0; w < 2; ++w)
        if (!InitialiseControl(*this, wheels_[w],
                               SwitchAt(folder, 1, l.wheels[w], l.wheels[w], l.wheels[w], originX_, originY_,
                                        l.wheelX[w], l.wheelY[w], scale_)))
            return false;
    for (int w = 0; w < 2; ++w)
        if (!InitialiseControl(*this, wheelLights_[w],
                               ButtonAt(folder, l.scale, 43, originX_, originY_, l.scaleX[w], l.scaleY, false, false,
                                        scale_)))
            return false;
    for (int w = 0; w < 2; ++w)
        if (!InitialiseControl(*this, indicators_[w],
                               ButtonAt(folder, l.indicators[w], 43, originX_, originY_, l.indicatorX[w], l.indicatorY,
                                        false, false, scale_)))
            return false;
    // The indicators are placed against the scales' rectangles, so these are read once the scales
    // are set up. The left scale's height stands for both.
    for (int w = 0; w < 2; ++w) wheelLights_[w].GetRect(wheelRects_[w]);
    wheelHeight_ = wheelRects_[0].bottom - wheelRects_[0].top;
    PanelDisplayDesc readout;
    readout.count = 7;
    readout.folder = folder;
    readout.x = 160;
    readout.y = 10;
    readout.originX = originX_;
    readout.originY = originY_;
    readout.scale = scale_;
    if (!InitialiseControl(*this, readout_, readout)) return false;
    redraw_ = true;
    initialised_ = true;
    return true;
}

double CStabPanel::Trim() const {
    // The THS position, a double; beyond any trim it is held at the wheel's ends.
    const double t = GetField<double>(in_, 0);
    // A value that is not finite becomes 0, so it reaches neither the command nor the readout.
    return std::isfinite(t) ? Limit(-100.0, t, 100.0) : 0.0;
}

void CStabPanel::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) return;
    // The command starts from the measured trim at each pass, so wheel steps do not add up here;
    // they grow only as the trim itself follows.
    out_->command = static_cast<float>(Trim());
    out_->active = 0;
    if (!narrow_ && event.type == 5) {
        draw::Point left, right;
        wheelLights_[0].ToLocalPoint(left, &event);
        wheelLights_[1].ToLocalPoint(right, &event);
        const bool inLeft = wheelLights_[0].IsLocalPointInside(left.x, left.y, 0);
        if (inLeft || wheelLights_[1].IsLocalPointInside(right.x, right.y, 0)) {
            const double local = left.y > 0 && inLeft ? left.y : right.y;
            const double r = wheelHeight_ > 0 ? Limit(0.0, local / wheelHeight_, 1.0) : 0.0;
            // The top of the scale asks for -6 and the bottom for 0. With a height of 200, a point
            // 50 down gives r = 0.25 and a command of -4.5, which is where the indicator for -4.5
            // stands.
            out_->command = static_cast<float>(0.0 - (6.0 - 6.0 * r));
            out_->active = 1;
        }
    }
    bool up = false;
    bool down = false;
    for (SwitchClass& w : wheels_) {
        w.HandleMouse(event);
        const int p = w.GetPosition();
        up = up || p == SwitchClass::kUp;
        down = down || p == SwitchClass::kDown;
        // The wheels spring back to centre unless the event is type 1, and the position is read
        // before that happens. Without this, one click would keep the command running.
        if (event.type != 1) w.SetPosition(SwitchClass::kCentre);
    }
    const std::uint8_t held = event.type == 1 ? 1 : 0;
    if (!narrow_) {
        out_->direction = 0.0f;
        if (up) {
            out_->active = held;
            // The target lies one step beyond the present trim: from -2.00, up asks for -1.99 and
            // down for -2.01. With both flags set the steps cancel and the direction ends at -1.
            out_->command += kStep;
            out_->direction = 1.0f;
        }
        if (down) {
            out_->active = held;
            out_->command -= kStep;
            out_->direction = -1.0f;
        }
    } else {
        // Here the trim copied in above is dropped, because the narrow body takes a direction and
        // not a target.
        out_->command = 0.0f;
        if (up) {
            out_->active = held;
            out_->command = 1.0f;
        }
        if (down) {
            out_->active = held;
            out_->command = -1.0f;
        }
    }
    wheelLights_[0].SetLamp(true, false);
    wheelLights_[1].SetLamp(false, false);
}

// Moves the command from outside the mouse path by a hundredth of the rate: a rate of 50 adds 0.5.
// The next normal Process pass rewrites command and active, so the effect lasts only until then.
void CStabPanel::MoveStabWheel(double rate) {
    if (!out_) return;
    const float r = std::isfinite(rate) ? static_cast<float>(Limit(-100.0, rate, 100.0)) : 0.0f;
    out_->active = 1;
    out_->command = out_->command + r * kStep;
    out_->direction = r;
}

void CStabPanel::StopStabWheel() {
    if (!out_) return;
    // The command keeps its last value; only the active flag and the direction are cleared.
    out_->active = 0;
    out_->direction = 0.0f;
}

void CStabPanel::FormatTrim(double trim, char (&text)[8]) {
    // The limit keeps the text at seven characters, which with the terminator fills the buffer
    // exactly. A trim of -2.5 reads " 2.50 U", and 0 reads " 0.00 d".
    const double t = std::isfinite(trim) ? Limit(-99.99, trim, 99.99) : 0.0;
    FormatText(text, sizeof text, "%5.2f%s", std::fabs(t), t < 0 ? " U" : " d");
}

int CStabPanel::IndicatorHeight(double trim) {
    if (!narrow_) {
        // Nose down (positive) rests at the bottom stop, nose up climbs the scale.
        const double k = -trim / 6.0 * wheelHeight_;
        return std::isnan(k) ? 15 : static_cast<int>(Limit(15.0, k, 210.0));
    }
    const double k = tables_[0]->Lookup(-trim);
    // NaN is caught before the cast, since converting it to int is undefined. The limits are the
    // lowest and highest heights in the table.
    return std::isnan(k) ? 29 : static_cast<int>(Limit(29.0, k, 340.0));
}

void CStabPanel::DrawIndicators(draw::Canvas* dc, double trim) {
    const int k = IndicatorHeight(trim);
    const int shift = narrow_ ? 4 : 0;
    // Heights count upward from the scale's bottom edge while y grows downward, hence the
    // subtraction.
    indicators_[0].DrawAt(dc, wheelRects_[0].left + shift, wheelRects_[0].bottom - k);
    indicators_[1].DrawAt(dc, wheelRects_[1].left, wheelRects_[1].bottom - k);
}

void CStabPanel::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    const double t = Trim();
    FormatTrim(t, readoutText_);
    // The readout is refreshed at every call, even when the wheels need no new drawing.
    readout_.SetDisplay(readoutText_, dc);
    // A dry pass leaves a new trim or a redraw to the drawing it calls for.
    if ((std::fabs(t - lastDrawnTrim_) > 0.01 || redraw_) && DrawnSequence::DeferChange()) return;
    // Compared with the last trim drawn, not the last one read, so a slow drift still shows once
    // it adds up to more than 0.01.
    if (std::fabs(t - lastDrawnTrim_) > 0.01) {
        // The scale goes first: it paints over the indicator's old place before the new one is
        // drawn.
        for (LightClass& w : wheelLights_) w.Draw(dc);
        DrawIndicators(dc, t);
        lastDrawnTrim_ = t;
    }
    if (redraw_) {
        for (SwitchClass& w : wheels_) w.Draw(dc);
        for (LightClass& w : wheelLights_) w.Draw(dc);
        DrawIndicators(dc, t);
        // Cleared only after the drawing is done; the early return above leaves it set, so a
        // deferred redraw is not lost.
        redraw_ = false;
    }
}
