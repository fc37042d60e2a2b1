/*
 * Links a computer to its data block and output record, and builds the bus readers, atmosphere and
 * trend filter. The block has to be set before SetDataRecord, which triggers that construction.
 */
#include "BaseFcc.h"

#include "CAtmosphere.h"
#include "EngineeringFilter.h"
#include "FccFields.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"

BaseFcc::BaseFcc() = default;

BaseFcc::~BaseFcc() { DeleteBuses(); }

void BaseFcc::SetBlocks(int side, void* block, Z26_FltCtlsOut* record) {
    SetBlock(side, block);
    record_ = record;
}

void BaseFcc::SetBlock(int side, void* block) {
    side_ = LimitInt(0, side, 1);
    genericBlock_ = block;
}

void BaseFcc::SetDataRecord(Z26_FltCtlsOut* record) {
    record_ = record;
    CreateBuses();
}

void BaseFcc::CreateBuses() {
    // Without a block the flag stays clear, so a later call can still build. Once built, setting
    // another block does not move the bus readers.
    if (busesCreated_ || !genericBlock_) return;
    busesCreated_ = 1;
    trendFilter_ = std::make_unique<EngineeringFilter>(EngineeringFilter::kWashout, 1.0, 1.0);
    trendFilter_->SetOutput(0.0);
    unsigned char* bytes = static_cast<unsigned char*>(genericBlock_);
    bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, bytes + fcc_fields::kBus1);
    bus3_ = std::make_unique<KTP0001_02_ArincBus>(3, bytes + fcc_fields::kBus3);
    atmosphere_ = std::make_unique<CAtmosphere>(0);
}

void BaseFcc::DeleteBuses() {
    bus1_.reset();
    bus3_.reset();
    atmosphere_.reset();
    trendFilter_.reset();
}

void BaseFcc::ResetFilter() {
    input_.airspeedTrend = 0.0;
    if (trendFilter_) trendFilter_->SetOutput(input_.calibratedAirspeed);
}

// The negative limit is passed with its own sign: limits of 20 and -30 turn 10 into 0.5 and -15
// into -0.5.
double BaseFcc::NormaliseDeflection(double positiveLimit, double negativeLimit, double value) {
    if (value > 0.0) return value / positiveLimit;
    return -(value / negativeLimit);
}

double BaseFcc::DeadBand(double value, double band) {
    if (-band < value && value < band) return 0.0;
    return value >= 0.0 ? value - band : value + band;
}
