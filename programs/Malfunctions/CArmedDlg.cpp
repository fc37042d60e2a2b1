/*
 * Shows the scenarios of MalfunctionTable, one row each, and arms one when its button is pressed.
 * One index picks the screen row, its ids in kScenarioIds and its entry in kScenarios, so the two
 * tables must keep the same order. SetBlock has to come before the dialog is shown, because
 * OnInitDialog enables the buttons by whether list_ is attached.
 */
#include "CArmedDlg.h"

#include <string>

#include "MalfunctionLamp.h"

namespace {
using K = ControlKind;
using A = CArmedDlg;
constexpr int kPitch = 44;
constexpr const char* kArmedOnGround = "Automatically armed on the ground \n";

// Four controls for scenario s, each scenario kPitch below the last: the title of scenario 2 is at
// y 12 + 88 = 100.
#define SCENARIO(s)                                                                                       \
    {A::kScenarioIds[s].picture, K::kLamp, "", 10, 14 + (s) * kPitch, 8, 8, true, true},                 \
        {A::kScenarioIds[s].title, K::kStatic, "", 24, 12 + (s) * kPitch, 220, 10, true, true},           \
        {A::kScenarioIds[s].description, K::kStatic, "", 24, 24 + (s) * kPitch, 220, 18, true, true},     \
        {A::kScenarioIds[s].arm, K::kButton, "ARM", 250, 12 + (s) * kPitch, 36, 14, true, true}
constexpr ControlRow kRows[] = {
    SCENARIO(0), SCENARIO(1), SCENARIO(2), SCENARIO(3),
    {DialogLogic::kOk, K::kButton, "OK", 190, 4 * kPitch + 14, 44, 14, true, true},
    {DialogLogic::kCancel, K::kButton, "Cancel", 242, 4 * kPitch + 14, 44, 14, true, true},
};
#undef SCENARIO
constexpr DialogTemplate kTemplate = {"Armed Malfunctions", 296, 4 * kPitch + 34, kRows,
                                      sizeof(kRows) / sizeof(kRows[0])};
}  // namespace

const DialogTemplate& CArmedDlg::GetTemplate() const { return kTemplate; }

bool CArmedDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    for (int s = 0; s < MalfunctionTable::kScenarioCount; ++s) {
        const MalfunctionTable::Scenario& scenario = MalfunctionTable::kScenarios[s];
        view.SetText(kScenarioIds[s].title, scenario.title);
        view.SetText(kScenarioIds[s].description, (std::string(kArmedOnGround) + scenario.description).c_str());
        view.Enable(kScenarioIds[s].arm, list_.IsAttached());
        ShowScenarioPicture(s);
    }
    return true;
}

void CArmedDlg::OnCommand(int id) {
    for (int s = 0; s < MalfunctionTable::kScenarioCount; ++s)
        if (id == kScenarioIds[s].arm) return OnArmScenario(s);
    // Ids that are no ARM button, OK and Cancel among them, go to the base class.
    DialogLogic::OnCommand(id);
}

void CArmedDlg::ShowScenarioPicture(int scenario) {
    view_->SetLamp(kScenarioIds[scenario].picture,
                   MalfunctionLamp(list_.RecordPicture(MalfunctionTable::kScenarios[scenario].record)));
}

void CArmedDlg::OnArmScenario(int scenario) {
    // The method is public, so the index is checked before it reaches the tables.
    if (scenario < 0 || scenario >= MalfunctionTable::kScenarioCount) return;
    list_.ArmScenario(scenario);
    // The lamp is read back from the record rather than assumed from the press.
    ShowScenarioPicture(scenario);
}
