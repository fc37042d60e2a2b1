// Creation of a display-management computer, the binding of its formatters
// to its areas, and its set-up for the aircraft wiring.
#include <cstring>

#include "DisplaySystemData.h"
#include "Dmc.h"
#include "DmcEwd.h"
#include "DmcHsi.h"
#include "DmcInputs.h"
#include "DmcPfd.h"
#include "DmcSd.h"
#include "EcamPanelOutputs.h"

namespace {
constexpr int kFirstDmcMalfunction = 36;
}

// The index is clamped to 0 to 2 first, since the malfunction number is built from it: index 5
// becomes 2 and gives 38.
Dmc::Dmc(int index, void* block, DisplaySystemData* data)
    : index_(index < 0 ? 0 : (index > 2 ? 2 : index)),
      block_(block),
      data_(data),
      malfunction_(kFirstDmcMalfunction + index_),
      ecamPanel_(EcamPanelOutputs::kOffset) {
    std::memset(&region_, 0, sizeof region_);
    CreateFormatters();
    BindFormatters();
}

// The formatters hold addresses inside region_, so they are released while it still exists.
Dmc::~Dmc() {
    sd_.reset();
    ewd_.reset();
    pfd_.reset();
    hsi_.reset();
}

void Dmc::CreateFormatters() {
    pfd_ = std::make_unique<DmcPfd>(index_, block_, data_);
    hsi_ = std::make_unique<DmcHsi>(index_, block_, data_);
    ewd_ = std::make_unique<DmcEwd>(block_, data_);
    sd_ = std::make_unique<DmcSd>(index_, block_, data_);
}

// Must follow CreateFormatters. The addresses point into this object, which therefore has to stay
// where it is.
void Dmc::BindFormatters() {
    pfd_->BindAreas(&region_.pfd, &region_.pfdBus);
    hsi_->BindAreas(&region_.nd, &region_.ndAux);
    ewd_->BindArea(&region_.ewd);
    sd_->SetDisplayRecord(&region_.sd);
}

// Without data nothing is set, and the wide-body panel from the constructor stays.
void Dmc::SetAircraftFit() {
    if (!data_) return;
    if (data_->wiring == dmc::kZ15Wiring) {
        pfd_->SetNarrowBody();
        hsi_->SetNarrowBody();
        ewd_->SetNarrowBody();
        sd_->SetNarrowBody();
        ecamPanel_ = dmcinputs::kNarrowEcamPanel;
    } else {
        // Every other wiring reads the wide-body panel, also the one without a wiring.
        ecamPanel_ = EcamPanelOutputs::kOffset;
    }
    DmcState& state = data_->dmc[index_];
    // Computer 0 serves the captain, 1 the first officer and 2 both; a 0 entry makes WriteMode
    // skip its mode step.
    state.efisRecord[0] = index_ == 1 ? 0 : dmcinputs::kEfisRecordCaptain;
    state.efisRecord[1] = index_ == 0 ? 0 : dmcinputs::kEfisRecordFirstOfficer;
}
