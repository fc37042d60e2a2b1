#pragma once
// The INIT page (INIT A): company route, city pair, alternate, flight number,
// cost index, cruise level with its temperature and tropopause, written into
// the INIT data of the plan's FmcSharedData. A company route is loaded from
// its file into the plan in steps, one per frame; a city pair builds origin,
// discontinuity and destination. This class serves id 2 on fits 10 to 13
// (LAT/LONG, "ALIGN IRS>" and the fine adjustment of the alignment
// position) and id 76 (SEC INIT) on every fit; CZ26InitPage serves id 2 on
// the wide bodies.
#include <cstdint>

#include "CFltPlanAccess.h"
#include "CMcduBasePage.h"

class CFlightPlanPage;

class CInitPage : public CMcduBasePage {
public:
    // Steps of the company-route load.
    enum LoadState { kWaitName = 1, kReadFile, kOriginDestination, kInsertRoute, kDiscontinuity, kLoaded };

    CInitPage();
    CInitPage(const char* sourceIdent, const char* headerIdent);

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    // The F-PLN page the INIT page works with.
    void SetVariantFlag(CFlightPlanPage* page) { flightPlan_ = page; }
    CFlightPlanPage* GetVariantFlag() const { return flightPlan_; }
    // Set while "ALIGN IRS>" is shown.
    std::uint8_t GetFlag() const { return alignPrompt_; }

    // The company-route loader, one step per call.
    void DoCompanyRoute();
    // Moves the selected coordinate by 1/600 degree on the up and down
    // arrows; latKey and longKey select LAT or LONG. True when a value changed.
    bool FineAdjust(int key, int labelRow, int latKey, int longKey, double* latitude, double* longitude);

protected:
    // Title, labels and the data fields (the company-route step first).
    void ShowPage(bool wide);
    // The cruise temperature default, the city-pair split and check.
    void Refresh();
    bool EnterFromTo();
    // After a successful FROM/TO entry: origin, discontinuity, destination.
    void NewOrigin();
    void ForgetDeparture();
    int EnterAlternate(int pageId);
    bool EnterCrzFlTemp(const char* text);
    bool EnterTropo();
    bool EnterCostIndex();
    void EnterText(TextEntry& record, int size);
    // The keys both variants share; false for a key the variant handles itself.
    bool CommonKey(int key, int* next);
    bool InFlight() const;
    // The routes folder of the block, or "" when the slot does not fit.
    const char* RoutesFolder(char* folder, int size) const;
    bool LoadRouteFile();

    std::uint8_t previousNoKey_ = 1;
    std::uint8_t alignPrompt_ = 0;
    std::uint8_t fineSelector_ = 0;  // 0 LAT, 1 LONG
    std::uint8_t routePending_ = 0;
    std::uint8_t busy_ = 0;
    char lastCruiseText_[25] = {};

private:
    void ShowLatLong();
    bool AlignPromptWanted() const;

    CFlightPlanPage* flightPlan_ = nullptr;
    CFltPlanAccess access_;
};
