#pragma once
// The software of one MCDU side. So far what the flight-management object
// drives of it: its records and plan managers, the aircraft-fit family, the
// side's key record, the page id and the resets; the pages themselves, their
// dispatch and the key handling are not part of this build yet, so Update
// and the page operations change nothing.
#include <cstdint>

#include "KT_ErrorReport.h"

class CPerformanceManager;
class CRouteManager;
struct FmcSharedData;
struct McduKeyRecord;

class CMcduManagement : public KT_ErrorReport {
public:
    static constexpr int kMenuPage = 12;

    CMcduManagement() = default;
    CMcduManagement(const CMcduManagement&) = delete;
    CMcduManagement& operator=(const CMcduManagement&) = delete;

    void SetFmcSharedData(FmcSharedData* data) { fmcData_ = data; }
    void SetSecFmcSharedData(FmcSharedData* data) { secFmcData_ = data; }
    // False, with the reason, without a block or an active record.
    bool Initialise(void* block, CRouteManager* route, CPerformanceManager* performance, int side);
    bool InitialiseSecondary(CRouteManager* route, CPerformanceManager* performance);

    // The aircraft-fit family: fits 5 and 6, 7 to 9, 10 to 13.
    void SetFitOther() { SetFit(0, 0, 1); }
    void SetFitWide() { SetFit(0, 1, 0); }
    void SetFitZ15Family() { SetFit(1, 0, 0); }
    void SetKeyRecord(McduKeyRecord* record) { keyRecord_ = record; }
    McduKeyRecord* GetKeyRecord() const { return keyRecord_; }

    void Update() {}
    // A Type I message in the scratch pad.
    void ShowMessage(const char*) {}
    void ResetCruiseLevel() {}
    void ResetToMenu() { pageId_ = previousPageId_ = kMenuPage; }
    void ResetPages() {}
    void ResetSecondaryPages() {}
    void ClearInitData() {}
    void ResetPrintPage() {}
    void ResetWindHistoryPage() {}
    void ResetClimbPage() {}
    void ResetCrzPage() {}
    void ResetRadNav() {}

    int GetPageId() const { return pageId_; }
    void SetPageId(int id) {
        previousPageId_ = pageId_;
        pageId_ = id;
    }
    int GetSide() const { return side_; }

private:
    void SetFit(std::uint8_t narrow, std::uint8_t wide, std::uint8_t other);

    McduKeyRecord* keyRecord_ = nullptr;
    FmcSharedData* fmcData_ = nullptr;
    FmcSharedData* secFmcData_ = nullptr;
    CRouteManager* route_ = nullptr;
    CPerformanceManager* performance_ = nullptr;
    CRouteManager* secRoute_ = nullptr;
    CPerformanceManager* secPerformance_ = nullptr;
    void* block_ = nullptr;
    int side_ = 0;
    int pageId_ = kMenuPage;
    int previousPageId_ = kMenuPage;
};
