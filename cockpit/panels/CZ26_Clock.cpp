/*
 * Runs the clock group: mouse events move the selectors, keys and knobs, whose positions go into
 * an output area of the block, while Draw turns the text fields of the input area into readouts.
 * IsFitValid finds both areas and chooses the narrow layout, and Initialise needs those results to
 * place the controls. In external mode the direction reverses, and WriteOutputs sets controls from
 * the output area. The elapsed-time selector springs back from reset by a count of Process calls,
 * so its timing follows the call rate.
 */
#include "CZ26_Clock.h"

#include <cstring>

#include "PanelControls.h"

namespace {
// Passes of Process for which the reset position holds. The counter starts at -5 and rises by one
// per pass, so the fifth pass after the click reaches 0 and springs the selector back.
constexpr int kSpringCalls = 5;
std::uint8_t CodeOf(int position) {
    return position == SwitchClass::kUp ? CZ26_Clock::kRun
                                        : (position == SwitchClass::kDown ? CZ26_Clock::kReset : CZ26_Clock::kStop);
}
// The position of a code; -1 for a byte that is no code.
int PositionOf(std::uint8_t code) {
    switch (code) {
        case CZ26_Clock::kRun: return SwitchClass::kUp;
        case CZ26_Clock::kStop: return SwitchClass::kCentre;
        case CZ26_Clock::kReset: return SwitchClass::kDown;
        default: return -1;
    }
}
// A text of the block within its field, terminated.
template <std::size_t N, std::size_t M>
void FieldText(const char (&field)[N], char (&text)[M]) {
    // A field may use its whole width with no terminator, as eight characters in the main text do,
    // so the target needs one more byte for the closing zero.
    static_assert(M > N);
    std::size_t n = 0;
    while (n < N && field[n]) ++n;
    std::memcpy(text, field, n);
    text[n] = '\0';
}
}  // namespace

CZ26_Clock::CZ26_Clock()
    : BasePanel("%Z% KT-P-0001-02 KT-P-0001-03-2030 Z26_Clock $Revision: 1.3 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-03-2030 Z26_Clock.h $Revision: 1.1 $ ") {}

// Fits from 10 up count as narrow. This has to be settled before Initialise computes its offsets,
// and Draw reads it again to leave out two selectors.
bool CZ26_Clock::IsFitValid() {
    out_ = PanelAreaForFit<ClockPanelOutputs>(Block(), aircraftFit_);
    in_ = PanelAreaForFit<ClockPanelInputs>(Block(), aircraftFit_);
    narrow_ = aircraftFit_ >= 10;
    return out_ != nullptr;
}

bool CZ26_Clock::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Clock Panel Items", "CZ26_Clock", x, y, true)) return false;
    // Moves the controls that add it four to the right: the main readout goes from 157 to 161,
    // while upper_ stays at 166 on both layouts.
    const int s = narrow_ ? 4 : 0;
    auto display = [&](CPanelDisplay& d, int cells, int dx, int dy) {
        PanelDisplayDesc desc;
        desc.count = cells;
        desc.folder = folder;
        desc.x = dx;
        desc.y = dy;
        desc.originX = originX_;
        desc.originY = originY_;
        desc.scale = scale_;
        return InitialiseControl(*this, d, desc);
    };
    if (!display(main_, 7, 157 + s, 518) || !display(upper_, 5, 166, 481) || !display(lower_, 5, 166 + s, 557))
        return false;
    blankRect_ = {originX_ + 157 + s, originY_ + 518, originX_ + 157 + s + 92, originY_ + 518 + 24};
    if (!InitialiseControl(*this, utc_,
                           SwitchAt(folder, 1, "ClkSwRun.bmp", "ClkSwStp.bmp", "ClkSwRst.bmp", originX_, originY_,
                                    248 + s, 517, scale_)) ||
        !InitialiseControl(*this, elapsed_,
                           SwitchAt(folder, 1, "ClkSwRun.bmp", "ClkSwStp.bmp", "ClkSwRst.bmp", originX_, originY_,
                                    248 + s, 557, scale_)))
        return false;
    // Row k belongs to clockKeys_[k] and to keyBytes[k] in Process, so the three lists must keep
    // the same order.
    constexpr struct {
        int id;
        const char* picture;
        int x, y;
    } kKeys[3] = {{23, "Buttons\\ClkBtn", 251, 482}, {25, "Buttons\\ClkBtn", 133, 482}, {22, "Buttons\\ClkSet", 131, 520}};
    for (int k : {2, 1, 0})
        if (!InitialiseControl(*this, clockKeys_[k],
                               ButtonAt(folder, kKeys[k].picture, kKeys[k].id, originX_, originY_, kKeys[k].x + s,
                                        kKeys[k].y, true, true, scale_)))
            return false;
    if (!InitialiseControl(*this, true_,
                           ButtonAt(folder, "Buttons\\DotsTrue", 1, originX_, originY_, 39, 399, false, false, scale_)) ||
        !InitialiseControl(*this, greenDot_,
                           ButtonAt(folder, "Buttons\\DotsOnGreen", 1, originX_, originY_, 39, 342, false, false,
                                    scale_)))
        return false;
    RotaryKnobDesc baro;
    baro.folder = folder;
    baro.pulled = baro.pushed = baro.rest = "RmpKnob.bmp";
    baro.x = -7;
    baro.y = 280;
    baro.originX = originX_;
    baro.originY = originY_;
    baro.step = 1;
    baro.maximum = 1050;
    baro.minimum = 990;
    baro.scale = scale_;
    if (!InitialiseControl(*this, baro_, baro)) return false;
    baro_.SetValue(1013);
    // Copied once baro is filled in, so range, step, origin and scale carry over and only the
    // pictures and the place change.
    RotaryKnobDesc cage = baro;
    cage.pulled = "CageOut.bmp";
    cage.pushed = cage.rest = "CageIn.bmp";
    cage.x = 226;
    cage.y = 171;
    if (!InitialiseControl(*this, cage_, cage)) return false;
    if (!InitialiseControl(*this, standbyAttitude_,
                           ButtonAt(folder, "Lights\\StndbyAtt", 0, originX_, originY_, 150, 130, false, false, scale_)))
        return false;
    if (!InitialiseControl(*this, dmc_, KnobAt(folder, "Knobs\\DmcSw", 22, 453, originX_, originY_, 0x8B, scale_)) ||
        !InitialiseControl(*this, ecam_, KnobAt(folder, "Knobs\\EcamSw", 22, 520, originX_, originY_, 0x83, scale_)) ||
        !InitialiseControl(*this, ddrmi_[0], KnobAt(folder, "Knobs\\DdrmiL", 138 + s, 412, originX_, originY_, 0x05, scale_)) ||
        !InitialiseControl(*this, ddrmi_[1], KnobAt(folder, "Knobs\\DdrmiR", 239 + s, 411, originX_, originY_, 0x41, scale_)))
        return false;
    if (!display(ddrmiReadouts_[0], 4, 140 + s, 240) || !display(ddrmiReadouts_[1], 4, 204 + s, 240)) return false;
    frameCounter_ = 0;
    initialised_ = true;
    return true;
}

// Tests the mouse in the selector's own coordinates against three boxes that do not overlap. Run
// lies to the left; stop and reset share the columns 13 to 25 and meet between y 12 and 13, so
// (20, 12) is stop, (20, 13) is reset and (5, 10) is none.
int CZ26_Clock::ClockZone(const SwitchClass& selector) const {
    draw::Point p;
    selector.ToLocalPoint(p, nullptr);
    if (p.x >= -1 && p.x <= 12 && p.y >= -15 && p.y <= 5) return SwitchClass::kUp;
    if (p.x >= 13 && p.x <= 25 && p.y >= 2 && p.y <= 12) return SwitchClass::kCentre;
    if (p.x >= 13 && p.x <= 25 && p.y >= 13 && p.y <= 25) return SwitchClass::kDown;
    return -1;
}

void CZ26_Clock::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    if (UpdateExternal(out_->external)) {
        WriteOutputs();
        return;
    }
    baro_.Process(event);
    bool back = false;
    bool forward = false;
    cage_.ProcessCage(event, back, forward);
    cageEdge_.SetBool(back);
    // A request lasting one pass: it is raised when the cage knob goes back, not for as long as it
    // stays there.
    out_->cage = cageEdge_.Rose() ? 1 : 0;
    out_->baro = baro_.GetValue();
    // The TRUE key lights its lower lamp from its own state of the pass before.
    true_.Process(&event, false, in_->trueState != 0, in_->lampTest != 0);
    in_->trueState = true_.IsPressed() ? 1 : 0;
    out_->trueReference = in_->trueState;
    greenDot_.Process(&event, false, in_->greenDotLamp != 0, in_->lampTest != 0);
    out_->greenDot = greenDot_.IsPressed() ? 1 : 0;
    dmc_.HandleMouse(event);
    out_->dmc = static_cast<std::uint8_t>(dmc_.GetPosition());
    ecam_.HandleMouse(event);
    out_->ecam = static_cast<std::uint8_t>(ecam_.GetPosition());

    // Comes before the click handling, so a reset chosen in this pass starts with its full count.
    // The following passes then see -4, -3, -2, -1 and 0.
    if (++springCounter_ == 0) {
        elapsed_.SetPosition(SwitchClass::kCentre);
        out_->elapsedTime = kStop;
    }
    if (springCounter_ > 0) springCounter_ = 1;  // idle, well away from any overflow
    if (event.type == 1) {
        for (SwitchClass* selector : {&utc_, &elapsed_}) {
            const int zone = ClockZone(*selector);
            if (zone >= 0) selector->SetPosition(zone);
        }
        // Written only on such an event, so in between the bytes keep what the spring-back or a
        // reset put there.
        out_->utc = CodeOf(utc_.GetRawPosition());
        out_->elapsedTime = CodeOf(elapsed_.GetRawPosition());
        // A further event of this type while the selector is still down starts the hold again.
        if (elapsed_.GetRawPosition() == SwitchClass::kDown) springCounter_ = -kSpringCalls;
    }
    std::uint8_t* keyBytes[3] = {&out_->clockKey23, &out_->clockKey25, &out_->clockSet};
    for (int k = 0; k < 3; ++k) {
        clockKeys_[k].ProcessOnOff(&event, false, in_->lampTest != 0);
        *keyBytes[k] = clockKeys_[k].IsPressed() ? 1 : 0;
    }
    for (int d = 0; d < 2; ++d) {
        ddrmi_[d].HandleMouse(event);
        // Keeps the low byte only, so a position of -1 would go out as 255 and not as a full word
        // of ones.
        out_->ddrmi[d] = static_cast<std::uint32_t>(ddrmi_[d].GetPosition()) & 0xFFu;
    }
    // Must follow the cage line above, which writes that byte in each pass and would wipe out the
    // request raised here. The request then stands until the next pass.
    if (in_->resetRequest) SetDefaultState();
}

void CZ26_Clock::WriteOutputs() {
    if (!initialised_) return;
    true_.SetPressed(out_->trueReference != 0);
    // A null event refreshes the lamps without mouse input; the key already has its restored state
    // by then.
    true_.Process(nullptr, false, out_->trueReference != 0, in_->lampTest != 0);
    greenDot_.SetPressed(out_->greenDot != 0);
    greenDot_.Process(nullptr, false, in_->greenDotLamp != 0, in_->lampTest != 0);
    dmc_.SetPosition(out_->dmc);
    ecam_.SetPosition(out_->ecam);
    // A byte that is no selector code leaves the selector.
    const int elapsed = PositionOf(out_->elapsedTime);
    const int utc = PositionOf(out_->utc);
    if (elapsed >= 0) elapsed_.SetPosition(elapsed);
    if (utc >= 0) utc_.SetPosition(utc);
}

// The saved elapsed-time code does not survive: kRun replaces it, and a cage request is raised
// along with it.
void CZ26_Clock::RefreshFromBlock() {
    WriteOutputs();
    SetElapsedTimeRun();
}

void CZ26_Clock::SetDefaultState() {
    if (!out_) return;
    out_->cage = 1;
    elapsed_.SetPosition(SwitchClass::kCentre);
    out_->elapsedTime = kStop;
}

void CZ26_Clock::SetElapsedTimeRun() {
    if (!out_) return;
    out_->cage = 1;
    elapsed_.SetPosition(SwitchClass::kUp);
    out_->elapsedTime = kRun;
}

// Only the first two characters decide blank, and text is filled either way, so a caller has to
// look at the flag. "123456" gives "1234" and not blank; two spaces followed by "3456" give blank,
// with those spaces and "34" as the text.
void CZ26_Clock::MainText(const char (&block)[8], char (&text)[8], bool& blank) {
    char all[9];
    FieldText(block, all);
    blank = all[0] == ' ' && all[1] == ' ';
    std::size_t n = 0;
    while (n < 4 && all[n]) ++n;
    std::memcpy(text, all, n);
    text[n] = '\0';
}

void CZ26_Clock::Draw(draw::Canvas* dc) {
    if (!initialised_) return;
    ++frameCounter_;
    char all[9];
    FieldText(in_->main, all);
    // Characters 4 and 5 (the seconds) in their own cells.
    for (int cell = 4; cell <= 5; ++cell)
        if (std::strlen(all) > static_cast<std::size_t>(cell)) main_.SetDisplayNumber(all + cell, dc, cell);
    char text[8];
    bool blank = false;
    MainText(in_->main, text, blank);
    if (blank) {
        // Filled after the seconds were drawn, so it also covers whatever part of them lies inside
        // the rectangle.
        FillRect(dc, blankRect_, draw::Rgb(0, 0, 0));
        main_.ResetCells();
    } else {
        main_.SetDisplay(text, dc);
    }
    char field[9];
    FieldText(in_->upper, field);
    upper_.SetDisplay(field, dc);
    FieldText(in_->lower, field);
    lower_.SetDisplay(field, dc);
    utc_.Draw(dc);
    elapsed_.Draw(dc);
    for (CButtonClass& k : clockKeys_) k.Draw(dc);
    true_.Draw(dc);
    greenDot_.Draw(dc);
    cage_.DrawCage(dc);
    // The narrow layout leaves these two out of the picture only; Process and WriteOutputs handle
    // them on both layouts.
    if (!narrow_) {
        ecam_.Draw(dc);
        dmc_.Draw(dc);
    }
    for (int d = 0; d < 2; ++d) {
        FieldText(in_->ddrmi[d], field);
        ddrmiReadouts_[d].SetDisplay(field, dc);
    }
    for (KnobClass& k : ddrmi_) k.Draw(dc);
}
