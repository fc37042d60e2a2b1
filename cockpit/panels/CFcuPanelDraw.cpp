// The FCU's drawing: its controls, and the four windows from the selected
// values, the managed modes, the preselection timers and the lamp test.
#include <cstring>

#include "CFcuPanel.h"
#include "TextFunctions.h"

// Outside external mode this does more than paint: DrawWindows also updates the power memory and
// the timers, can change the selected speed and writes the window texts to the output area. In
// external mode none of that happens.
void CFcuPanel::Draw(draw::Canvas* dc) {
    if (!initialised_ || !dc) return;
    if (IsExternal()) {
        DrawExternal(dc);
        return;
    }
    for (CButtonClass& b : buttons_) b.Draw(dc);
    spdKnob_.Draw(dc);
    hdgKnob_.Draw(dc);
    vsKnob_.Draw(dc);
    ActiveAltKnob().Draw(dc);
    DrawWindows(dc);
}

void CFcuPanel::ShowWindows(const char* spd, const char* hdg, const char* alt, const char* vs, draw::Canvas* dc) {
    windows_[kSpdWindow].SetDisplay(spd, dc);
    windows_[kHdgWindow].SetDisplay(hdg, dc);
    windows_[kAltWindow].SetDisplay(alt, dc);
    windows_[kVsWindow].SetDisplay(vs, dc);
}

// The value alone picks the format, not the Mach mode flag: 250 gives 250, while 785 gives the
// glyph and 78, because the integer division drops the thousandths. The buffer must hold six
// bytes.
void CFcuPanel::FormatSpeed(char* text, int value) const {
    // From 400 on the value is Mach x 1000, shown behind the zero-with-point glyph.
    if (value >= 400) FormatText(text, 6, "@%02d", value / 10);
    else FormatText(text, 6, "%03d", value);
}

// The number is printed five wide and its characters are then moved in place, so the order of the
// assignments matters. In flight-path mode 25 prints as 00025 and becomes +2.5 with a trailing
// blank; text[3] has to be copied to text[1] before text[4] overwrites it. In vertical-speed mode
// 1500 prints as 01500 and becomes +15oo.
void CFcuPanel::FormatVerticalSpeed(char* text) const {
    const int value = out_->selectedVerticalSpeed;
    FormatText(text, 6, "%05d", value);
    if (trkFpa_) {
        text[0] = value >= 0 ? '+' : '-';
        text[1] = text[3];
        text[2] = '.';
        text[3] = text[4];
        text[4] = ' ';
    } else {
        text[0] = value >= 10 ? '+' : '-';
        text[3] = text[4] = 'o';
    }
}

void CFcuPanel::DrawLabelsAndDots(draw::Canvas* dc) {
    for (LightClass* l : {&spdLabel_, &vsLabel_, &hdgLabel_, &altLabel_, &latLabel_, &centreHdgLabel_,
                          &centreVsLabel_, &speedDot_, &headingDot_, &altitudeDot_})
        l->Draw(dc);
}

// Without power or during a lamp test this returns early: the timers are not updated, and the
// stored and output texts keep their last values, so the eights do not reach the output area.
void CFcuPanel::DrawWindows(draw::Canvas* dc) {
    power_.SetBool(in_->power1 || in_->power2);
    if (!power_.GetBool()) {
        ShowWindows("     ", "     ", "     ", "     ", dc);
        if (power_.Fell() && blankLoaded_) blank_.Draw(dc);
        return;
    }
    if (in_->lampTest) {
        ShowWindows("88888", "88888", "88888", "88888", dc);
        DrawLabelsAndDots(dc);
        return;
    }
    const int now = Now();
    char spd[6];
    char hdg[6];
    char alt[6];
    char vs[6];
    // The selected altitude is held in hundreds: 350 shows as 35000.
    FormatText(alt, sizeof alt, "%05d", out_->selectedAltitude * 100);

    // A running timer outranks managed mode, so a preselected speed stays visible and is not
    // overwritten. Once the timer has run out, dashes appear and the managed target replaces the
    // selected speed.
    spdTimer_.Update(out_->selectedSpeed, in_->speedManaged != 0, now);
    if (spdTimer_.IsRunning(now)) {
        FormatSpeed(spd, out_->selectedSpeed);
    } else if (in_->speedManaged) {
        CopyText(spd, "---", sizeof spd);
        // The knob follows the managed target.
        SetSpeed(static_cast<int>(in_->managedSpeedTarget));
    } else {
        FormatSpeed(spd, out_->selectedSpeed);
    }
    machPoint_.SetLamp(false, false);

    // Same rule as for the speed, but nothing is written back: the selected heading keeps its
    // value behind the dashes.
    hdgTimer_.Update(out_->selectedHeading, in_->lateralManaged != 0, now);
    if (hdgTimer_.IsRunning(now) || !in_->lateralManaged) FormatText(hdg, sizeof hdg, "%03d", out_->selectedHeading);
    else CopyText(hdg, "---", sizeof hdg);

    vsTimer_.Update(out_->selectedVerticalSpeed, in_->verticalManaged != 0, now);
    if ((in_->verticalManaged || in_->vsDashed) && !vsTimer_.IsRunning(now)) CopyText(vs, "-----", sizeof vs);
    else FormatVerticalSpeed(vs);

    ShowWindows(spd, hdg, alt, vs, dc);
    const char* shown[kWindowCount] = {spd, hdg, alt, vs};
    char* fields[kWindowCount] = {out_->spdText, out_->hdgText, out_->altText, out_->vsText};
    for (int w = 0; w < kWindowCount; ++w) {
        CopyText(texts_[w], shown[w], sizeof texts_[w]);
        std::memcpy(fields[w], texts_[w], sizeof texts_[w]);
    }
    DrawLabelsAndDots(dc);
}

// Modes and texts come from the shared areas, not from the panel's own mode flags or timers. A
// blanking request replaces the whole drawing, but only if its picture was loaded.
void CFcuPanel::DrawExternal(draw::Canvas* dc) {
    if (in_->fcuBlank && blankLoaded_) {
        blank_.Draw(dc);
        return;
    }
    (out_->alt100Mode ? alt100Knob_ : altKnob_).Draw(dc);
    // The outside writes the window texts: each field is read within its six bytes.
    const char* fields[kWindowCount] = {out_->spdText, out_->hdgText, out_->altText, out_->vsText};
    // The seventh byte takes the terminator when a field fills all six bytes without one.
    char texts[kWindowCount][7];
    for (int w = 0; w < kWindowCount; ++w) {
        const std::size_t n = strnlen(fields[w], 6);
        std::memcpy(texts[w], fields[w], n);
        texts[w][n] = '\0';
    }
    ShowWindows(texts[0], texts[1], texts[2], texts[3], dc);
    const bool test = in_->lampTest != 0;
    SetDots(in_->speedManaged != 0, in_->lateralManaged != 0, in_->verticalManaged != 0, test);
    const bool trk = out_->trkFpaMode != 0;
    hdgLabel_.SetLamp(trk, test);
    centreHdgLabel_.SetLamp(trk, test);
    centreVsLabel_.SetLamp(!trk, test);
    vsLabel_.SetLamp(!trk, test);
    spdLabel_.SetLamp(!out_->machMode, test);
    for (CButtonClass& b : buttons_) b.Draw(dc);
    DrawLabelsAndDots(dc);
}
