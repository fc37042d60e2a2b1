#pragma once
// A system page of the Malfunctions program: the failures of one aircraft
// system, each with its picture and Activate and Clear buttons acting on
// the record at once.
#include "DialogLogic.h"
#include "MalfunctionList.h"
#include "MalfunctionTable.h"

class CMalfDlg : public DialogLogic {
public:
    struct RowIds {
        int picture, name, activate, clear, arm;  // arm: -1 for rows 10 and 11
    };
    static constexpr RowIds kPageRows[MalfunctionTable::kPageRows] = {
        {1008, 1006, 1003, 1005, 1004}, {1014, 1012, 1009, 1011, 1010}, {1020, 1018, 1015, 1017, 1016},
        {1032, 1030, 1027, 1029, 1028}, {1038, 1036, 1033, 1035, 1034}, {1044, 1042, 1039, 1041, 1040},
        {1048, 1047, 1043, 1046, 1045}, {1053, 1052, 1049, 1051, 1050}, {1058, 1057, 1054, 1056, 1055},
        {1062, 1061, 1059, 1060, -1},   {1066, 1065, 1063, 1064, -1},
    };
    static constexpr int kTitle = 1021;

    // Before the page is shown: its number (1 to 11) and the generic block.
    void SetPage(int page, void* block);

    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnCommand(int id) override;

    void OnActivatePageRow(int row);
    void OnClearPageRow(int row);
    // The record of row 1 to 11; -1 for an empty row.
    int GetRowRecord(int row) const;

private:
    void DisablePageRows();
    void EnablePageRows(int n);
    void SetRowBitmap(int row);

    int page_ = 0;
    MalfunctionList list_{nullptr};
};
