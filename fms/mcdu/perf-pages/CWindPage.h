#pragma once
// The wind pages' base and the WIND page (id 25). The base keeps the wind
// tables of the plan's FmcSharedData (climb, cruise, descent and history,
// five winds each, in ascending altitude): the entry and the CLR of a wind,
// the wind lines, the cruise wind carried down the plan. The WIND page itself
// is an empty page titled HISTORY WIND that 6R leaves.
#include <cstdint>

#include "CMcduBasePage.h"

class CWindPage : public CMcduBasePage {
public:
    enum Kind { kClimb = 0, kCruise = 1, kDescent = 2, kHistory = 3 };
    static constexpr int kWinds = 5;

    CWindPage();
    CWindPage(const char* sourceIdent, const char* headerIdent);

    int Process(int key, const char* scratchPad, int pageId);

    // The entry DIR/SPD/ALT of a wind on LSK 1L..5L (row 0..4); true when stored.
    bool EnterWind(int kind, int key, const char* text);
    // CLR on LSK 1L..5L: that wind goes, the others keep their order.
    bool DeleteWind(int kind, int key);
    void ClearTable(int kind);
    // Row r of the table: the wind, the boxes of the first free row (when
    // asked), or nothing.
    void ShowWindLine(int row, int kind, int colour, bool boxes = true);
    // The cruise wind of the waypoint at the slot into every cruise waypoint
    // from there to the top of descent.
    void ApplyCruiseWind(int slot);

    // The number of valid winds of a table.
    static int CountWinds(const WindEntry* table);
    // One wind line's text, "DIR^/SPD/ALT" with the entered direction.
    static void FormatWind(char* out, int size, const WindEntry& w);

protected:
    void ShowTitleText(const char* text, int column = -1, int colour = mcducolour::kWhite);
    void ShowBlankLabels();
    // The blank lines, the label of the wind column and WIND REQUEST on 2R.
    void ShowWindLabels(const char* columnLabel);
    // The CLR or the entry on a left LSK, then the scratch-pad copy.
    void WindKey(int kind, int key, int lastRow);
    std::uint8_t previousNoKey_ = 1;

private:
    bool ParseAltitude(const char* text, double* metres);
};
