#pragma once
// The ELEC DC page of the system display (code 10): the three batteries and
// four transformer-rectifiers as value boxes, the DC bus plates green while
// powered, the AC supply of each transformer-rectifier, the feed lines of the
// network with the charge and discharge arrows, and the SHED and LND RCVRY
// notes. It draws the electrical model's DC record as the formatter copied it
// to +60 of the SD record, whole, every paint.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "ElecPageRecords.h"
#include "ElexBus.h"
#include "SdBattery.h"
#include "SdTitle.h"
#include "SystemLine.h"
#include "SystemTriangle.h"

class BaseDisplay;

class ElexDc {
public:
    enum Battery { kBat1, kBat2, kApuBat, kBatteries };
    enum Tr { kTr1, kTr2, kEssTr, kApuTr, kTrs };
    enum Bus { kDc1, kDc2, kDcEss, kDcBat, kDcApu, kBuses };
    static constexpr int kLines = 15;  // 0..14, 12 unused

    ElexDc();
    ~ElexDc();
    ElexDc(const ElexDc&) = delete;
    ElexDc& operator=(const ElexDc&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    // The record the last paint drew.
    const ElecDcPageRecord& GetRecord() const { return data_; }
    SdBattery& GetBattery(int i) { return battery_[i]; }
    SdBattery& GetTr(int i) { return tr_[i]; }
    ElexBus& GetBus(int i) { return bus_[i]; }
    SystemLine& GetLine(int i) { return line_[i]; }

private:
    void PlaceBoxes(const DisplayItemPlacement& base);
    void PlaceBuses(double scale, int top);
    void PlaceLines(double scale);
    void DrawLines();

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    ElecDcPageRecord data_{};
    draw::Point shed_, landRecovery_;
    SdTitle title_;
    SdBattery battery_[kBatteries];
    SdBattery tr_[kTrs];
    ElexBus bus_[kBuses];
    SystemLine line_[kLines];
    SystemTriangle supply_[kTrs];
};
