#pragma once
// The company routes of a folder: one text file per route, named from the
// origin ident, the destination ident and the route name joined by "_", with
// the extension ".Flp" in any letter case (EGLL_LFPG_ABC1.Flp). Lists the
// routes by route name or by origin and destination, and reads the
// "Summary=" line of one of them.
#include <cstdint>

#include "CompanyRouteRecords.h"
#include "KT_ErrorReport.h"

class CCompanyRoute : public KT_ErrorReport {
public:
    static constexpr int kMaxRoutes = 1000;

    // ListRoutesBetween's request.
    struct Request {
        const char* origin;
        const char* destination;
        int max;
        CompanyRouteListItem* out;
    };

    CCompanyRoute();

    void SetRoutesFolder(const char* folder);
    const char* GetRoutesFolder() const { return folder_; }
    bool SearchAndList();
    int ListRoutesBetween(const Request& request);
    const char* GetFirstRouteFrom(const char* routeName);
    int ListAllRoutes();
    int GetCount() const { return count_; }
    // Item i into the caller's buffers of the sizes given; nothing outside 0..count-1.
    void GetRoute(int i, char* routeName, int nameSize, char* title, int titleSize) const;
    const CompanyRouteListItem* GetItem(int i) const { return i >= 0 && i < count_ ? &list_[i] : nullptr; }
    // The path of item i as the folder holds it ("" outside 0..count-1).
    const char* GetRoutePath(int i);
    // The path of the first listed route with that title; "" when none.
    const char* GetRoutePathOfTitle(const char* title);
    const char* ReadSummary(int i);
    const char* GetSummaryValue();
    const char* GetSummaryField();

private:
    const char* PathOf(const CompanyRouteListItem& item);

    char resultTitle_[64];
    char summary_[2048];
    char folder_[256];
    std::int32_t count_;
    CompanyRouteListItem list_[kMaxRoutes];
    char originFilter_[5];
    char destinationFilter_[5];
    char nameFilter_[12];
    std::int32_t filterMode_;
    char path_[340];
    char value_[2048];
    char field_[2048];
};
