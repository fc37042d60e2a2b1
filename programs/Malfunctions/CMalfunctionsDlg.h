#pragma once
// The Malfunctions program's one window: the list of active (and armed)
// failures with a Clear button per row, the eleven system pages, the chance
// failures and their window, and the armed take-off scenarios.
#include <memory>

#include "DialogLogic.h"
#include "MalfunctionList.h"

class KT_P_0001_02_Shm;

class CMalfunctionsDlg : public DialogLogic {
public:
    struct ListRowIds {
        int picture, name, clear;
    };
    static constexpr ListRowIds kListRows[MalfunctionList::kRows] = {
        {1008, 1007, 1006}, {1014, 1022, 1027}, {1020, 1023, 1028}, {1032, 1024, 1030}, {1038, 1025, 1031},
        {1044, 1026, 1033}, {1045, 1029, 1034}, {1046, 1036, 1035}, {1047, 1039, 1037},
    };
    // System page buttons of pages 1 to 11.
    static constexpr int kPageButtons[11] = {1002, 1003, 1004, 1009, 1012, 1013, 1015, 1016, 1017, 1018, 1019};
    static constexpr int kClearAll = 1005;
    static constexpr int kRandomOne = 1010;
    static constexpr int kRandomTwo = 1011;
    static constexpr int kWithinTwentyMinutes = 1040;
    static constexpr int kShowArmed = 1041;
    static constexpr int kArmedMalfunction = 1021;

    CMalfunctionsDlg();
    ~CMalfunctionsDlg() override;

    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnCommand(int id) override;
    void OnBackgroundClick() override { RefreshMalfunctionList(); }
    void OnDestroy() override;
    const char* GetAboutItem() const override { return "&About Malfunctions..."; }
    void OnAbout() override;

    void OnSystemPage(int page);
    void OnClearListRow(int row);
    void OnClearAll();
    void OnRandomOneFailure();
    void OnRandomTwoFailures();
    void OnWithinTwentyMinutes();
    void OnShowArmed();
    void OnArmedMalfunction();
    void RefreshMalfunctionList();

    bool IsAttached() const { return list_.IsAttached(); }
    const MalfunctionList& GetList() const { return list_; }

private:
    void EnableButtons(bool on);
    void ShowRows();

    std::unique_ptr<KT_P_0001_02_Shm> shm_;
    MalfunctionList list_{nullptr};
    bool showArmed_ = false;
};
