/*
 * Computes a bus bar's voltage from its type, its power state and a load-dependent drop. After
 * set-up the voltage is recomputed only by SetSource and SetPowered, so a new load or supply
 * voltage has no effect until one of them runs. GetConnectedLoadPercent refreshes the load that
 * those updates use.
 */
#include "ElectricalBus.h"

#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
void RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "ElectricalBus",
                        {"%Z% KT_ELEC KT2130 ElectricalBus $Revision: 1.2 $ ",
                         "%Z% KT_ELEC KT2130 ElectricalBus $Revision: 1.2 $ ",
                         "%Z% KT_ELEC KT2130 ElectricalBusCore $Revision: 1.1 $ "});
}

// The drop stays between 0.2 % and 3 % of the voltage before the drop.
constexpr double kMinimumDrop = 0.002;
constexpr double kMaximumDrop = 0.03;
constexpr double kDropPerLoad = 0.03;  // V per load unit
}  // namespace

ElectricalBus::ElectricalBus() { RegisterRevisions(); }

ElectricalBus::ElectricalBus(const Descriptor& descriptor) : ElectricalBus() { Configure(descriptor); }

double ElectricalBus::NominalVoltage(std::int32_t type) {
    switch (type) {
        case kAc115: return 115.0;
        case kDc28: return 28.0;
        case kDc5: return 5.0;
        case kAc12: return 12.0;
        default: return 0.0;
    }
}

void ElectricalBus::Configure(const Descriptor& descriptor) {
    Init(descriptor);
    sourceId_ = -1;
}

// The load pointers and the supply voltage survive, but every slot is disconnected and needs
// ConnectLoad again.
void ElectricalBus::Init(const Descriptor& d) {
    busId_ = d.busId;
    busType_ = d.busType;
    capacity_ = d.capacity;
    CopyText(name_, d.name, kNameSize);
    // Seeds the limits of the first drop; 115 V gives 0.23 V to 3.45 V.
    voltageBeforeDrop_ = NominalVoltage(busType_);
    for (bool& c : connected_) c = false;
    voltage_ = 0.0;
    load_ = 0.0;
    powered_ = false;
    voltageDrop_ = 0.0;
    sourceId_ = -1;
}

void ElectricalBus::SetSource(std::int32_t source) {
    sourceId_ = source;
    powered_ = source != -1;
    UpdateVoltage();
}

void ElectricalBus::SetPowered(bool powered) {
    powered_ = powered;
    UpdateVoltage();
}

void ElectricalBus::UpdateVoltage() {
    if (!powered_) {
        voltage_ = 0.0;
    } else if (busType_ == kSupplied) {
        voltage_ = supplyVoltage_;
    } else if (busType_ >= kAc115 && busType_ <= kAc12) {
        voltageBeforeDrop_ = NominalVoltage(busType_) - voltageDrop_;
        voltage_ = voltageBeforeDrop_;
    } else {
        voltage_ = 0.0;
    }
    // The drop of the next call follows the load set before this one.
    voltageDrop_ = Limit(kMinimumDrop * voltageBeforeDrop_, kDropPerLoad * load_, kMaximumDrop * voltageBeforeDrop_);
}

void ElectricalBus::SetLoadPointer(int index, const double* load) {
    // Keeps the address and reads it at each summing, so the value must outlive that use; null
    // leaves the slot out of the sum.
    if (index >= 0 && index < kLoadSlots) loads_[index] = load;
}

void ElectricalBus::ConnectLoad(int index) {
    if (index >= 0 && index < kLoadSlots) connected_[index] = true;
}

bool ElectricalBus::IsLoadConnected(int index) const {
    return index >= 0 && index < kLoadSlots && connected_[index];
}

double ElectricalBus::GetConnectedLoadPercent() {
    double sum = 0.0;
    for (int i = 0; i < kLoadSlots; ++i)
        if (connected_[i] && loads_[i]) sum += *loads_[i];
    // Replaces what SetLoad stored, and the next voltage update takes its drop from this sum.
    load_ = sum;
    return capacity_ > 0.0 ? load_ / capacity_ * 100.0 : 0.0;
}
