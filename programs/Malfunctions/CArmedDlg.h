#pragma once
// The Malfunctions program's armed take-off scenarios: two engine failures
// and two engine fires that wait for a speed or height condition, which the
// main program tests.
#include "DialogLogic.h"
#include "MalfunctionList.h"
#include "MalfunctionTable.h"

class CArmedDlg : public DialogLogic {
public:
    struct ScenarioIds {
        int title, description, arm, picture;
    };
    static constexpr ScenarioIds kScenarioIds[MalfunctionTable::kScenarioCount] = {
        {1043, 1044, 1042, 1041}, {1047, 1048, 1046, 1045}, {1051, 1052, 1050, 1049}, {1055, 1056, 1054, 1053}};

    // Before the dialog is shown: the generic block.
    void SetBlock(void* block) { list_ = MalfunctionList(block); }

    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnCommand(int id) override;

    void OnArmScenario(int scenario);  // 0 to 3

private:
    void ShowScenarioPicture(int scenario);

    MalfunctionList list_{nullptr};
};
