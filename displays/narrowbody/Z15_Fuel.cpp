/*
 * Drives two fuel layouts through one base reference: each paint wraps the stored block afresh,
 * picks a layout by the option byte and records which one drew, so Initialise must have stored the
 * block first.
 */
#include "Z15_Fuel.h"

namespace {
bool identsRegistered = false;
}  // namespace

Z15_Fuel::Z15_Fuel()
    : SdPage("Z15_Fuel", "%Z% Z15_Fuel KT-P-0001-03-2517 Z15_Fuel.cpp 1.2", "%Z% Z15_Fuel KT-P-0001-03-2517 Z15_Fuel.h 1.2",
             identsRegistered) {}

Z15_Fuel::~Z15_Fuel() = default;

void Z15_Fuel::ReportVersion() {
    SdPage::ReportVersion();
    standard_.RegisterInitIdents();
    standard_.RegisterUpdateIdents();
    second_.RegisterInitIdents();
    second_.RegisterUpdateIdents();
}

void Z15_Fuel::Initialise(const DisplayHeadPlacement& placement) {
    SdPage::Initialise(placement);
    block_ = placement.block;
    standard_.Initialise(placement);
    second_.Initialise(placement);
}

void Z15_Fuel::Update() {
    Count();
    const Z15PageData d(block_);
    // The cast gives both branches one type, so the reference binds to the member itself and not
    // to a copy.
    Z15FuelDisplay& layout = d.Byte(Z15FuelDisplay::kSecondLayout) ? static_cast<Z15FuelDisplay&>(second_) : standard_;
    layout.Update(d);
    shown_ = &layout;
}
