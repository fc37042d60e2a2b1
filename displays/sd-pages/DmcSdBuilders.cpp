// The SD formatter's page builders: which builder fills the record for each
// page, the C/B page, and the builders whose pages draw nothing yet (they
// write only their SD code).
#include <cstring>

#include "CSystemFaultReporter.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "ElecPageRecords.h"

using namespace sdpage;

// One row per builder: the wide page that runs it, the narrow SD code that
// runs it (-1 none). A page without a row shows CRUISE.
const DmcSd::BuilderRow DmcSd::kBuilders[] = {
    {kEnginePage, -1, &DmcSd::BuildEnginePage},
    {kBleedPage, -1, &DmcSd::BuildBleedPage},
    {kCabPressPage, 8, &DmcSd::BuildCabPressPage},
    {kElecAcPage, -1, &DmcSd::BuildElecAcPage},
    {kElecDcPage, -1, &DmcSd::BuildElecDcPage},
    {kHydPage, -1, &DmcSd::BuildHydPage},
    {kCbPage, -1, &DmcSd::BuildCbPage},
    {kApuPage, kApu, &DmcSd::BuildApuPage},
    {kCondPage, kCond, &DmcSd::BuildCondPage},
    {kDoorsPage, -1, &DmcSd::BuildDoorsPage},
    {kWheelPage, -1, &DmcSd::BuildWheelPage},
    {kFltCtlsPage, -1, &DmcSd::BuildFltCtlsPage},
    {kFuelPage, -1, &DmcSd::BuildFuelPage},
    {kStatusPage, kStatus, &DmcSd::BuildStatusPage},
    {kCruisePage, -1, &DmcSd::BuildCruisePage},
    {-1, kNarrowElec, &DmcSd::BuildNarrowElecPage},
    {-1, kNarrowFuel, &DmcSd::BuildNarrowFuelPage},
    {-1, kNarrowHyd, &DmcSd::BuildNarrowHydPage},
    {-1, kNarrowCond, &DmcSd::BuildNarrowCondPage},
    {-1, kNarrowDoors, &DmcSd::BuildNarrowDoorsPage},
    {-1, kNarrowWheel, &DmcSd::BuildNarrowWheelPage},
    {-1, kNarrowFltCtls, &DmcSd::BuildNarrowFltCtlsPage},
    {-1, kNarrowCruise, &DmcSd::BuildNarrowBodyCruisePage},
    {-1, kNarrowBleed, &DmcSd::BuildNarrowBleedPage},
    {-1, kNarrowEngine, &DmcSd::BuildNarrowEnginePage},
};

void DmcSd::RunWideBuilder(int page) {
    for (const BuilderRow& row : kBuilders)
        if (row.widePage == page) return (this->*row.build)();
    BuildCruisePage();
}

void DmcSd::RunNarrowBuilder(int code) {
    for (const BuilderRow& row : kBuilders)
        if (row.narrowCode == code) return (this->*row.build)();
    BuildCruisePage();
}

void DmcSd::BuildCbPage() {
    BeginPage(kCb);
    faults_->CopyMaintenanceList(Bytes(*sd_) + kCbEntries, kCbEntryCount * kCbEntrySize);
}

// The electrical model's AC and DC records, copied whole to +60 while their
// valid byte is set, else zeros; +56 carries the valid byte.
void DmcSd::CopyElecArea(std::int32_t code, std::size_t from, std::size_t size) {
    BeginPage(code);
    const auto* source = static_cast<const unsigned char*>(block_) + from;
    unsigned char* page = Bytes(*sd_);
    if (source[0])
        std::memcpy(page + kElecArea, source, size);
    else
        std::memset(page + kElecArea, 0, size);
    page[kElecValid] = source[0];
}

void DmcSd::BuildElecAcPage() { CopyElecArea(kElecAc, ElecAcPageRecord::kOffset, kElecAcAreaSize); }
void DmcSd::BuildElecDcPage() { CopyElecArea(kElecDc, ElecDcPageRecord::kOffset, sizeof(ElecDcPageRecord)); }

