#pragma once
// The CO RTE page (46, and 77 for the secondary plan): the company routes of
// the company-routes folder from the INIT FROM airport to the TO airport,
// one at a time with its summary; the arrows step through the first five,
// INSERT hands the route's name to the INIT page.
#include <cstdint>

#include "CCompanyRoute.h"
#include "CMcduBasePage.h"

class CRouteSelectionPage : public CMcduBasePage {
public:
    static constexpr int kListed = 5;

    struct RouteItem {
        char Title[20];
        char Name[12];
    };

    CRouteSelectionPage();
    CRouteSelectionPage(const char* sourceIdent, const char* headerIdent);

    int Process(int key, const char* scratchPad, int pageId);
    void ShowData() override;
    virtual void ShowTitle();
    virtual void ShowFixedLines();
    virtual void InitialisePageDisplay();
    virtual void ShowNoRoute();
    virtual void ShowRouteName();
    virtual void ShowRouteSummary();
    virtual bool HasAirportPairChanged();

    int GetRouteCount() const { return count_; }
    int GetShownRoute() const { return shown_; }
    // The routes the page can show and choose: at most the five it keeps.
    int GetListedCount() const { return count_ < 0 ? 0 : (count_ > kListed ? kListed : count_); }

protected:
    void ListRoutes();
    void StepRoute(int key);

    RouteItem routes_[kListed] = {};
    std::int32_t count_ = 0;
    std::int32_t shown_ = 0;
    CCompanyRoute lister_;
    std::uint8_t reloadSummary_ = 1;
    char from_[5] = {};
    char previousFrom_[5] = {};
    char to_[5] = {};
    char previousTo_[5] = {};
};
