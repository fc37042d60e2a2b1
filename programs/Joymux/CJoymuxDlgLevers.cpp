// The thrust-lever group of Joymux's dialog: each lever parked in each of its
// six detents is captured, the six captures give the lever map that makes the
// simulated lever reach -30, -10, 0, 60, 80 and 99 there, and every tick the
// plain and mapped values and the detent the lever sits in are shown. Also
// the check boxes of the group and of the panel add-on.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CJoymuxDlg.h"
#include "TextFunctions.h"

namespace {
// The lever values the map gives at the detents.
constexpr double kAtFullReverse = -30.0;
constexpr double kAtReverseIdle = -10.0;
constexpr double kAtIdle = 0.0;
constexpr double kAtClimb = 60.0;
constexpr double kAtMct = 80.0;
constexpr double kAtToga = 99.0;

// Returns a reference, so CaptureDetent can store through it and ShowLeverMaps can read through
// it. The default branch takes kToga and every other value too, so callers must keep detent below
// kDetents.
double& DetentField(LeverMapRecord& m, int detent) {
    switch (detent) {
        case CJoymuxDlg::kReverseIdle: return m.reverseIdleDetent;
        case CJoymuxDlg::kFullReverse: return m.fullReverseDetent;
        case CJoymuxDlg::kIdle: return m.idleDetent;
        case CJoymuxDlg::kClimb: return m.climbDetent;
        case CJoymuxDlg::kMct: return m.mctDetent;
        default: return m.togaDetent;
    }
}

// The panel functions whose combos are off while the panel add-on supplies them.
constexpr int kPanelCombos[] = {1075, 1076, 1072, 1073, 1057, 1058, 1103, 1104, 1063, 1064, 1060, 1061};
}  // namespace

// One row per lever, with columns in Detent order: reverse idle comes first and full reverse
// second, although full reverse is the lower lever position.
const int CJoymuxDlg::kSetButtons[2][kDetents] = {{1157, 1158, 1148, 1147, 1146, 1145},
                                                  {1159, 1160, 1155, 1154, 1153, 1152}};
const int CJoymuxDlg::kDetentTexts[2][kDetents] = {{1519, 1520, 1510, 1509, 1508, 1507},
                                                   {1521, 1522, 1516, 1515, 1514, 1513}};

// Stores the lever's present value in the dialog's own copy. The manager gets nothing from a
// capture until ComputeLeverMap has accepted all six and sent the record.
void CJoymuxDlg::CaptureDetent(int lever, int detent) {
    if (lever < 0 || lever > 1 || detent < 0 || detent >= kDetents || !manager_) return;
    const double value = manager_->GetLeverValue(lever);
    LeverMapRecord& copy = leverCopies_[lever];
    DetentField(copy, detent) = value;
    char text[64];
    FormatText(text, sizeof(text), "%6.2f", value);
    view_->SetText(kDetentTexts[lever][detent], text);
    // Marks this detent as captured. EnableComputeMap frees the compute button once all six marks
    // of the lever are set.
    copy.editor[detent] = 1;
    EnableComputeMap(lever);
}

void CJoymuxDlg::EnableComputeMap(int lever) {
    if (lever < 0 || lever > 3) return;
    bool all = true;
    for (int d = 0; d < kDetents; ++d) all = all && leverCopies_[lever].editor[d] != 0;
    view_->Enable(lever == 0 ? kComputeButtons[0] : kComputeButtons[1], all);
}

void CJoymuxDlg::OnComputeMap(int lever) {
    std::string why;
    if (!ComputeLeverMap(lever, &why)) view_->ShowMessage(why.c_str(), "CJoymuxDlg::OnComputeMap");
}

// Turns the six captures into straight lines of slope and offset, one for each stretch between
// neighbouring detents except reverse idle to idle, which gets none. A refused set leaves the
// record's slopes, offsets and use flags as they were.
bool CJoymuxDlg::ComputeLeverMap(int lever, std::string* why) {
    if (lever < 0 || lever > 3) return false;
    LeverMapRecord& m = leverCopies_[lever];
    const double rm = m.fullReverseDetent, ri = m.reverseIdleDetent, id = m.idleDetent, cl = m.climbDetent,
                 mc = m.mctDetent, to = m.togaDetent;
    // Every segment needs captures that rise strictly, else its slope divides
    // by zero or runs backwards.
    if (!(rm < ri && ri < id && id < cl && cl < mc && mc < to)) {
        // The caller may pass no string; the result is then only the false return.
        if (why) {
            char text[400];
            FormatText(text, sizeof(text),
                       "The captured detents must rise from full reverse to TOGA:\n"
                       "Rev Max %.2f < Rev Idle %.2f < IDLE %.2f < CL %.2f < MCT %.2f < TOGA %.2f\n"
                       "Capture them again; no lever map was sent.",
                       rm, ri, id, cl, mc, to);
            *why = text;
        }
        return false;
    }
    // The reverse line runs through both reverse detents. With captures of 0 and 10, the slope is
    // (-30 + 10) / (0 - 10) = 2 and the offset -10 - 2 * 10 = -30, so 0 gives -30 and 10 gives
    // -10.
    m.reverseSlope = SegmentSlope(kAtFullReverse, kAtReverseIdle, rm, ri);
    m.reverseOffset = kAtReverseIdle - m.reverseSlope * ri;
    // With idle captured at 20 and climb at 50, the slope is 60 / 30 = 2 and the offset 0 - 2 * 20
    // = -40, so 35 gives 30. The lines on both sides of a detent give the same value there, so the
    // lever does not jump.
    m.idleClimbSlope = SegmentSlope(kAtClimb, kAtIdle, cl, id);
    m.idleClimbOffset = kAtIdle - m.idleClimbSlope * id;
    m.climbMctSlope = SegmentSlope(kAtMct, kAtClimb, mc, cl);
    m.climbMctOffset = kAtClimb - m.climbMctSlope * cl;
    m.mctTogaSlope = SegmentSlope(kAtToga, kAtMct, to, mc);
    m.mctTogaOffset = kAtMct - m.mctTogaSlope * mc;
    // Both flags must be set before SendLeverMap, which passes on the record as it stands.
    m.use = 1;
    m.use2 = 1;
    SendLeverMap(lever);
    return true;
}

void CJoymuxDlg::SendLeverMap(int lever) {
    if ((lever == 0 || lever == 1) && manager_) manager_->SetLeverMapRecord(lever, leverCopies_[lever]);
}

// Refreshes the dialog's copies from the manager, so captures that were not yet computed give way
// to the manager's map.
void CJoymuxDlg::ShowLeverMaps() {
    if (!manager_) return;
    for (int lever = 0; lever < 2; ++lever) {
        LeverMapRecord& copy = leverCopies_[lever];
        manager_->GetLeverMapRecord(lever, copy);
        for (int d = 0; d < kDetents; ++d) {
            char text[64];
            FormatText(text, sizeof(text), "%6.2f", DetentField(copy, d));
            view_->SetText(kDetentTexts[lever][d], text);
            // A map in use counts as fully captured, so one detent can be captured again and the
            // map computed at once. Otherwise all six have to be captured first.
            copy.editor[d] = copy.use;
        }
    }
    EnableComputeMap(0);
    EnableComputeMap(1);
}

void CJoymuxDlg::ShowLeverDisplay(int lever) {
    if (!manager_) return;
    const double raw = manager_->GetLeverValue(lever);
    const double mapped = manager_->MapLever(lever, raw);
    // The bar shows the size of the value and its colour the side: -25 gives an orange bar of 25.
    // Values between -1 and 0 stay green and truncate to 0.
    if (mapped > -1.0) view_->SetBar(kMappedBars[lever], static_cast<int>(mapped), kGreen);
    else view_->SetBar(kMappedBars[lever], static_cast<int>(std::fabs(mapped)), kOrange);
    char text[64];
    FormatText(text, sizeof(text), "%6.2f", mapped);
    view_->SetText(kMappedTexts[lever], text);
    const char* name = "  ";
    // The windows of 3 either side cannot overlap, since the detents lie at least 10 apart, so at
    // most one test matches. 97.5 shows TOGA, and 70 leaves the name blank.
    if (std::fabs(mapped - 99.0) < 3.0) name = "TOGA";
    if (std::fabs(mapped - 80.0) < 3.0) name = "MCT";
    if (std::fabs(mapped - 60.0) < 3.0) name = "CL";
    if (std::fabs(mapped) < 3.0) name = "IDLE";
    if (std::fabs(mapped + 10.0) < 3.0) name = "REV IDLE";
    if (std::fabs(mapped + 30.0) < 3.0) name = "REV FULL";
    view_->SetText(kDetentNames[lever], name);
}

void CJoymuxDlg::OnEnableThrustmaster() {
    // Toggles the group, except that it stays on as long as the manager holds lever map data.
    thrustmasterEnabled_ = (!thrustmasterEnabled_ || (manager_ && manager_->HasLeverMapData())) ? 1 : 0;
    view_->SetCheck(kThrustmasterCheck, thrustmasterEnabled_ != 0);
    EnableThrustmasterControls(thrustmasterEnabled_ != 0);
    if (!thrustmasterEnabled_) SetIndicator(kNormLamp, false);
}

void CJoymuxDlg::EnableThrustmasterControls(bool on) {
    // This run of ids covers the lamps and combos of the four engine rows together with the lamp
    // kNormLamp.
    for (int id = 1161; id <= 1170; ++id) view_->Enable(id, on);
    for (int lever = 0; lever < 2; ++lever) {
        view_->Enable(kRawBars[lever], on);
        view_->Enable(kMappedBars[lever], on);
        view_->Enable(kMappedTexts[lever], on);
        view_->Enable(kDetentNames[lever], on);
        for (int d = 0; d < kDetents; ++d) {
            view_->Enable(kSetButtons[lever][d], on);
            view_->Enable(kDetentTexts[lever][d], on);
        }
    }
}

void CJoymuxDlg::OnUsingThrustmasterPanels() { SetThrustmasterPanels(!panelsInUse_); }

// Serves both the check box, which toggles, and OnRead1, which passes the manager's own setting.
// Manager, check mark and combos are set together so that they agree.
void CJoymuxDlg::SetThrustmasterPanels(bool on) {
    panelsInUse_ = on ? 1 : 0;
    if (manager_) manager_->SetThrustmasterPanel(on);
    view_->SetCheck(kPanelsCheck, on);
    EnablePanelButtonCombos(!on);
}

void CJoymuxDlg::EnablePanelButtonCombos(bool on) {
    // The list holds both the slot and the number combo of the flaps, speed brake, gear lever and
    // park brake rows.
    for (int id : kPanelCombos) view_->Enable(id, on);
}
