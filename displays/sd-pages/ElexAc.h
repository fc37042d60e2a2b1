#pragma once
// The ELEC AC page of the system display (code 9): GEN 1, APU GEN and GEN 2
// with load, voltage and frequency, EXT A and EXT B, the emergency generator
// and the static inverter, the AC bus plates, the transformer-rectifiers the
// buses feed, the IDG temperatures and faults, the galley shedding and the
// feed lines. It draws the electrical model's AC record as the formatter
// copied it to +60 of the SD record, whole, every paint.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "ElecPageRecords.h"
#include "ElexBus.h"
#include "Generator.h"
#include "SdTitle.h"
#include "SystemBox.h"
#include "SystemLine.h"
#include "SystemTriangle.h"

class BaseDisplay;

class ElexAc {
public:
    // Sources of the record, in its order.
    enum Source { kGen1, kGen2, kApuGen, kEmerGen, kExtA, kExtB, kStatInv, kSources };
    enum Bus { kAc1, kAc2, kAcEss, kBuses };
    enum Tr { kTr1, kTr2, kEssTr, kApuTr, kTrs };
    enum Group { kEmer, kInverter, kGroups };
    enum External { kExternalA, kExternalB, kExternals };
    static constexpr int kLines = 21;  // 0..20, 12 unused
    // The line of each bit of the feed-line word.
    static constexpr int kLineOfBit[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 18};

    ElexAc();
    ~ElexAc();
    ElexAc(const ElexAc&) = delete;
    ElexAc& operator=(const ElexAc&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    const ElecAcPageRecord& GetRecord() const { return data_; }
    ElexBus& GetBus(int i) { return bus_[i]; }
    Generator& GetGenerator(int i) { return generator_[i]; }
    SystemBox& GetExternalBox(int i) { return extBox_[i]; }
    SystemTriangle& GetTr(int i) { return tr_[i]; }
    const draw::Point& GetGalleyPoint() const { return galley_; }
    const draw::Point& GetIdgStatusPoint(int side) const { return idg_[side ? 1 : 0].status; }

private:
    struct IdgPoints {
        draw::Point label, temperature, degree, status;
    };
    void PlaceSources(const DisplayItemPlacement& base);
    void PlaceLines(const DisplayItemPlacement& base);
    void DrawGenerator(int source, int index);
    void DrawExternal(int i);
    void DrawIdg(int side);
    void DrawGroup(int group);
    void Text(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    ElecAcPageRecord data_{};
    SdTitle title_;
    Generator generator_[3];  // GEN 1, GEN 2, APU GEN
    SystemLine line_[kLines];
    ElexBus bus_[kBuses];
    SystemTriangle tr_[kTrs];
    SystemBox extBox_[kExternals];
    SystemTriangle extTriangle_[kExternals];
    SystemTriangle apuTriangle_;
    SystemBox groupBox_[kGroups];
    SystemTriangle groupTriangle_[kGroups];
    IdgPoints idg_[2];
    draw::Point galley_, shed_, landRecovery_, groupLabel_[kGroups];
};
