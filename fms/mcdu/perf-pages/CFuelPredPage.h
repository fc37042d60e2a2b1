#pragma once
// The FUEL PRED page of the wide bodies (id 42; also in place of INIT A and
// INIT B once the aircraft flies or the engines run): the arrival time and
// fuel at the destination and the alternate, gross weight and CG, fuel on
// board, reserves, cruise temperature and tropopause; the crew corrects the
// gross weight, the CG (3L) and the fuel on board with its source (3R).
// CZ15FuelPredPage lays the narrow-body page out on the same cycle.
#include <cstdint>

#include "CMcduBasePage.h"

class CWayPoint;

class CFuelPredPage : public CMcduBasePage {
public:
    enum FobSource { kFfFq = 0, kFf = 1, kFq = 2 };

    CFuelPredPage();
    CFuelPredPage(const char* sourceIdent, const char* headerIdent);

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    int GetFobSource() const { return fobSource_; }

    // The GW, "/CG" or "GW/CG" entry; true when something was stored.
    bool EnterGrossWeightCg(const char* text);
    // "NN.N" with an optional "/FF", "/FQ", "/FF+FQ" or "/FQ+FF".
    bool EnterFuelOnBoard(const char* text);

protected:
    virtual void ShowLabels();
    virtual void ShowPreflight();
    // The page without a destination waypoint.
    virtual void ShowWithoutDestination();
    virtual void ShowFlight(CWayPoint& destination);
    virtual void FlightKey(int key);
    virtual bool IsNarrow() const { return false; }

    // The destination and alternate lines of rows 0 and 1.
    void ShowDestinationLines(CWayPoint& destination);
    void ShowCrzTempTropo();
    void ShowGrossWeightAt(int row, int column, int colour);
    void ShowCgAt(int row, int column, int colour);
    const char* FobText() const;
    bool Preflight() const;

    std::uint8_t fobSource_ = kFfFq;
    std::uint8_t previousNoKey_ = 1;
};
