#pragma once
// The ROUTE look-up page (id 40): the company routes of the folder that INIT
// A loads them from. A FROM/TO entry (1R) lists the routes between the two
// airports; a CO RTE entry (1L), or 1L over a listed route, shows the route's
// summary. The arrows page through the listed routes.
#include <cstdint>

#include "CCompanyRoute.h"
#include "CMcduBasePage.h"

class CRouteDataPage : public CMcduBasePage {
public:
    static constexpr int kListed = 5;

    CRouteDataPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ShowData() override;
    int GetListCount() const { return count_; }
    int GetListIndex() const { return listIndex_; }

private:
    struct ListedRoute {
        char Title[20];
        char Name[12];
    };

    void ClearState();
    void SetRoutesFolder();
    void SelectRoute();
    void ListBetween();

    std::uint8_t released_ = 1;
    CCompanyRoute lister_;
    std::int32_t count_ = 0;  // -1: the folder cannot be scanned
    std::int32_t listIndex_ = 0;
    ListedRoute routes_[kListed] = {};
    std::uint8_t pending_ = 0;
    std::uint8_t listedByEntry_ = 0;  // the last FROM/TO entry's listing is still to be reported
    char origin_[5] = {};
    char destination_[5] = {};
};
