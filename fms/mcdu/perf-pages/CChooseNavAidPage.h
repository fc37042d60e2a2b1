#pragma once
// The DUPLICATE NAMES page: several navaids or fixes of the database share
// the ident a pilot typed. A host page (waypoint entry, F-PLN, DIR TO, FIX
// INFO, RAD NAV) holds one, hands it the database indexes it found and calls
// its Process in place of drawing itself while the choice is open. The
// candidates are listed nearest first from the reference position, five
// rows to a screen; 1L-5L choose, 6L cancels.
#include <cstdint>

#include "CMcduBasePage.h"
#include "NavAid.h"

class WayPointManager;

class CChooseNavAidPage : public CMcduBasePage {
public:
    static constexpr int kCandidates = 50;
    static constexpr int kNone = -1;
    static constexpr int kCancelled = -2;
    static constexpr int kRows = 5;

    CChooseNavAidPage();

    // The reference of the distance order; the list is rebuilt on the next Process.
    void SetReference(double latitude, double longitude);
    // -1 while no choice is made, -2 for RETURN, else the chosen database index.
    int Process(int key, WayPointManager* navAids, const std::int32_t* candidates);
    int GetLastAction() const { return lastAction_; }
    int GetFirstShown() const { return firstShown_; }
    // A new choice starts at the top of its list.
    void ResetScroll() { firstShown_ = 0; }

private:
    struct Entry {
        std::int32_t index;
        std::int32_t order;
        NavAid record;
        double distance;  // m
    };

    void BuildList(WayPointManager* navAids, const std::int32_t* candidates);
    void ShowRow(int row, const Entry& e);

    std::uint8_t referenceValid_ = 0;
    double referenceLatitude_ = 45.0;
    double referenceLongitude_ = 0.0;
    std::uint8_t listBuilt_ = 0;
    Entry work_[kCandidates] = {};
    Entry sorted_[kCandidates] = {};
    int firstShown_ = 0;
    int foundCount_ = 0;  // candidates read from the database
    int rowMap_[5] = {};
    int lastAction_ = -1;
};
