#include "DmcSd.h"

#include "DisplaySystemData.h"

DmcSd::DmcSd(int dmcIndex, void* block, DisplaySystemData* data)
    : BaseDmc(data), block_(block), dmcIndex_(dmcIndex < 0 ? 0 : (dmcIndex > 2 ? 2 : dmcIndex)) {
    SetDmcNumber(dmcIndex_);
    SetDmcChannel(dmcIndex_);
}

DmcSd::~DmcSd() = default;

void DmcSd::Iterate(int, int, double) {
    if (!block_ || !data_ || !sd_) return;
    EcamPanelInputs& panel = data_->ecamPanel.record[dmcIndex_];
    panel.shownPage = -1;
    panel.litKey = EcamPanelInputs::kNoKey;
    panel.flashKey = EcamPanelInputs::kNoKey;
    panel.clrLamp = 0;
    if (dmcIndex_ == data_->duDmc[dmc::kSd]) {
        data_->sdLastPage = data_->sdCurrentPage;
        data_->sdCurrentPage = kNoPage;
    }
}

void DmcSd::Reset() {}

void DmcSd::ResetFaultLevels() {}
