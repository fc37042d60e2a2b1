// What the electrical model publishes: the bus table, the SD ELEC AC and DC
// records and the consumer supply bytes.
#include <cmath>

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "ElecPageRecords.h"
#include "ElexInputFields.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"
#include "Z26_Elex.h"

namespace {
// Indexed by bus id, so the order must match the bus enumeration. The same names go into the bus
// descriptors and the published table.
constexpr const char* kBusNames[kBusCount] = {
    "ELEX_BUS_AC_1",        "ELEX_BUS_AC_2",        "ELEX_BUS_AC_ESS",          "ELEX_BUS_AC_ESS_SHED",
    "ELEX_BUS_AC_LND_RCVY", "ELEX_BUS_AC_ESS_GND",  "ELEX_BUS_AC_GNDFLT_1",     "ELEX_BUS_AC_GNDFLT_2",
    "ELEX_BUS_AC_STATINV",  "ELEX_BUS_DC_1",        "ELEX_BUS_DC_2",            "ELEX_BUS_DC_ESS",
    "ELEX_BUS_DC_ESS_SHED", "ELEX_BUS_DC_LND_RCVY_SHED", "ELEX_BUS_DC_LND_RCVY", "ELEX_BUS_DC_GNDFLT",
    "ELEX_BUS_BAT_HOT_1",   "ELEX_BUS_BAT_HOT_2",   "ELEX_BUS_BAT_BUS",         "ELEX_BUS_DC_SERVICE",
};
constexpr double kBusCapacity = 100.0;

// The cell of each generator unit in the AC record.
constexpr int kCellOfUnit[Z26_Elex::kGeneratorCount] = {0, 1, 2, 4, 5, 3, 6};

// AC synoptic bits of the AC 1 and AC 2 sources (source ids 0 to 4).
constexpr std::uint32_t kAc1SourceBits[5] = {0x0004, 0x1021, 0x3030, 0xF060, 0x7022};
constexpr std::uint32_t kAc2SourceBits[5] = {0xF060, 0xE041, 0xC050, 0x0008, 0x8042};
// DC synoptic bits by the DC configuration.
constexpr std::uint32_t kDcConfigBits[8] = {0x1017, 0x3036, 0x3035, 0x1053, 0x0004, 0x3032, 0x3031, 0x0000};

// A source outside 0 to 4, such as a battery or none, gives no bits, so the caller can OR the
// result in without a check.
std::uint32_t SourceBits(const std::uint32_t (&table)[5], std::int32_t source) {
    return source >= 0 && source <= 4 ? table[source] : 0;
}

char Colour(bool green) { return green ? 'G' : 'A'; }

// Both flags are cleared here, so a caller that wants flag1 set must do it after this call, as
// FillGeneratorCell does for the temperature.
void SetCell(ElecValueCell& cell, double value, char colour) {
    cell.value = static_cast<float>(value);
    cell.colour = colour;
    cell.flag1 = cell.flag2 = 0;
    cell.valid = 1;
}

// A null text changes the colour alone and leaves the label's wording as it was.
void SetLabel(ElecPageLabel& label, const char* text, char colour) {
    if (text) CopyText(label.text, text, static_cast<int>(sizeof label.text));
    label.colour[0] = label.colour[1] = colour;
}
}  // namespace

// The green limit lies just above the top of TemperatureInBand: 185.05 is still green but no
// longer in band. There is no lower limit here, so a cold 20 is green as well.
char Z26_Elex::TemperatureColour(double degrees) { return Colour(degrees < 185.1); }

bool Z26_Elex::TemperatureInBand(double degrees) { return IsInRange(147.0, degrees, 185.0); }

// The limit holds for a discharge only: 8 A out of the battery is amber, 8 A into it is green, and
// 3 A is green either way.
char Z26_Elex::BatteryCurrentColour(bool discharging, double amps) {
    return Colour(!(discharging && !IsInRange(0.0, amps, 5.0)));
}

void Z26_Elex::SetUpBuses() {
    for (int id = 0; id < kBusCount; ++id) {
        ElectricalBus::Descriptor d = {};
        d.busId = id;
        // Relies on the id order: ids up to the static inverter bus are AC, and the ones after it
        // are DC.
        d.busType = id <= kBusAcStatInv ? ElectricalBus::kAc115 : ElectricalBus::kDc28;
        d.capacity = kBusCapacity;
        CopyText(d.name, kBusNames[id], ElectricalBus::kNameSize);
        bus_[id].Configure(d);
    }
    ElectricalBus::Descriptor tie = {};
    tie.busType = ElectricalBus::kAc115;
    tie.capacity = kBusCapacity;
    // The tie buses have no place in the bus table, so they carry an id that no table index can
    // equal.
    tie.busId = -1;
    CopyText(tie.name, "TIE BUS 1", ElectricalBus::kNameSize);
    tieBus1_.Configure(tie);
    CopyText(tie.name, "TIE BUS 2", ElectricalBus::kNameSize);
    tieBus2_.Configure(tie);
}

void Z26_Elex::SetUpOutputs() {
    // With no block the page pointers are not set. UpdateInops tests acPage_ for this, while
    // UpdateOutputs dereferences both pages at once and so needs this set-up done with a block.
    if (!block_) return;
    auto* table = GenericBlock::AreaAt<ElexBusTableArea>(block_);
    for (int id = 0; id < kBusCount; ++id)
        FormatText(table->bus[id].name, static_cast<int>(ElexBusRecord::kNameSize), "%s", kBusNames[id]);
    // Until the first update every bus reads unpowered, with no source.
    WriteBusTable();
    acPage_ = GenericBlock::AreaAt<ElecAcPageRecord>(block_);
    dcPage_ = GenericBlock::AreaAt<ElecDcPageRecord>(block_);
    const char* labels[4] = {"AC 1", "AC 2", "XXX", "AC 2"};
    // The texts of labels 0, 1 and 3 are written here alone; UpdateOutputs later changes just
    // their colour. Label 2 names the feeder of AC ESS and is rewritten at each update.
    for (int i = 0; i < 4; ++i) SetLabel(dcPage_->label[i], labels[i], 'A');
}

// UpdateOutputs reads the AC 1 and AC 2 sources back from this table, so it has to be written
// earlier in the same update.
void Z26_Elex::WriteBusTable() {
    auto* table = GenericBlock::AreaAt<ElexBusTableArea>(block_);
    for (int id = 0; id < kBusCount; ++id) {
        ElexBusRecord& r = table->bus[id];
        r.powered = bus_[id].IsPowered();
        r.voltage = bus_[id].GetVoltage();
        r.load = bus_[id].GetLoad();
        r.sourceId = bus_[id].GetSource();
    }
}

void Z26_Elex::FillGeneratorCell(ElecGeneratorCell& cell, int unit) {
    ElectricalGenerator& g = generator_[unit];
    // Starts from an empty cell so that nothing of the last update survives in a field that the
    // unit's case below leaves alone.
    cell = ElecGeneratorCell{};
    SetCell(cell.voltage, g.GetVoltage(), Colour(IsInRange(110.0, g.GetVoltage(), 120.0)));
    const double load = g.GetLoadPercent();
    SetCell(cell.load, load, Colour(load < 108.0));
    // The generator model's temperature is raised by half the outside air temperature, the same
    // sum UpdateIdg uses for a connected IDG, so the two indications agree.
    const double temperature = g.GetTemperature() + halfOutsideAirTemp_;
    SetCell(cell.temperature, temperature, TemperatureColour(temperature));
    cell.temperature.flag1 = TemperatureInBand(temperature);
    SetCell(cell.frequency, g.GetFrequency(), Colour(IsInRange(390.0, g.GetFrequency(), 410.0)));
    // The emergency generator and the static inverter are judged on voltage and frequency alone.
    // At 110 % load their load cell turns amber but they stay normal, whereas an engine generator
    // would not, and IsGeneratorOk would then report it failed.
    const bool minor = unit == kEmerGenUnit || unit == kStaticInvUnit;
    cell.labelColour = minor ? 'W' : 'G';
    cell.loaded = 1;
    cell.switchedOff = 1;
    cell.normal = cell.voltage.colour == 'G' && cell.frequency.colour == 'G' && (minor || cell.load.colour == 'G');
    switch (unit) {
        case kGen1Unit:
        case kGen2Unit:
            cell.switchedOff = !in_.gen[unit == kGen1Unit ? 0 : 1];
            cell.contactor = Closed(unit == kGen1Unit ? kGlc1 : kGlc2);
            cell.healthy = !g.IsFaulted();
            break;
        case kApuGenUnit:
            cell.loaded = apuGenLoaded_;
            cell.switchedOff = !in_.apuGen;
            cell.contactor = in_.apuMaster;
            cell.healthy = g.IsFaulted();
            break;
        case kExtAUnit:
        case kExtBUnit:
            cell.contactor = Closed(unit == kExtAUnit ? kExtAContactor : kExtBContactor);
            cell.healthy = 0;
            break;
        // Reached by the emergency generator and the static inverter, which have no push-button
        // state here: one on-line flag drives both loaded and contactor.
        default: {
            const bool on = unit == kEmerGenUnit ? emerGenOnLine_ : staticInverterOn_;
            cell.loaded = cell.contactor = on;
            cell.switchedOff = 0;
            cell.healthy = 0;
            break;
        }
    }
}

void Z26_Elex::FillTrAndBatteryCells(ElecDcPageRecord& dc) const {
    for (int u = 0; u < kBatteryCount; ++u) {
        const BatteryModel& b = battery_[u];
        ElecBatteryCell& cell = dc.battery[u];
        const bool discharging = b.GetMode() == BatteryModel::kDischarging;
        // The magnitude is shown; the direction is carried by the discharging flag, which comes
        // from the battery mode and not from the sign.
        const double amps = std::fabs(b.GetCurrent());
        cell.voltage = static_cast<float>(b.GetVoltage());
        cell.voltageColour = Colour(IsInRange(25.0, b.GetVoltage(), 31.0));
        cell.current = static_cast<float>(amps);
        cell.currentColour = BatteryCurrentColour(discharging, amps);
        cell.labelColour = 'W';
        cell.discharging = discharging;
        cell.switchedOff = !batteryPushButton_[u];
        cell.normal = cell.voltageColour == 'G' && cell.currentColour == 'G';
    }
    for (int u = 0; u < kTrCount; ++u) {
        const TransformerRecitfier& t = tr_[u];
        ElecBatteryCell& cell = dc.tr[u];
        const double amps = std::fabs(t.GetCurrent());
        cell.voltage = static_cast<float>(t.GetVoltage());
        cell.voltageColour = Colour(IsInRange(25.0, t.GetVoltage(), 31.0));
        cell.current = static_cast<float>(amps);
        // A TR needs a real load to be green: at 28 V and 1 A the voltage is green, the current
        // amber and the cell not normal. UpdateOutputs relaxes this for TR APU.
        cell.currentColour = Colour(IsInRange(2.0, amps, 10000.0));
        cell.labelColour = 'W';
        cell.discharging = 1;
        cell.switchedOff = 0;
        cell.normal = cell.voltageColour == 'G' && cell.currentColour == 'G';
    }
}

// The order matters. The DC cells are filled first because TR APU and the APU battery are
// overridden further down, and the bus table and consumer bytes are written before the lines that
// read them back. Both page pointers must be set.
void Z26_Elex::UpdateOutputs() {
    ElecAcPageRecord& ac = *acPage_;
    ElecDcPageRecord& dc = *dcPage_;
    FillTrAndBatteryCells(dc);
    const std::int32_t ac1 = Source(kBusAc1), ac2 = Source(kBusAc2);
    ac.extAPowering = ac1 == kSourceExtA || ac2 == kSourceExtA;
    ac.extBPowering = ac1 == kSourceExtB || ac2 == kSourceExtB;
    ac.extAAvailable = generator_[kExtAUnit].IsAvailable();
    ac.extBAvailable = generator_[kExtBUnit].IsAvailable();
    WriteBusTable();
    for (int u = 0; u < kGeneratorCount; ++u) FillGeneratorCell(ac.generator[kCellOfUnit[u]], u);

    for (int side = 0; side < 2; ++side) {
        ElecIdgCell& cell = ac.idg[side];
        const Idg& idg = idg_[side];
        cell = ElecIdgCell{};
        SetCell(cell.temperature, idg.temperature, TemperatureColour(idg.temperature));
        // Replaces the flag that SetCell has just cleared. A disconnected IDG never counts as in
        // band, even while it is still cooling through 147 to 185.
        cell.temperature.flag1 = TemperatureInBand(idg.temperature) && idg.connected;
        cell.generatorAvailable = generator_[side == 0 ? kGen1Unit : kGen2Unit].IsAvailable();
        cell.present = 1;
        cell.lowOilPressure = idg.lowOilPressure;
        cell.overTemperature = idg.overTemperature;
        cell.disconnectRequested = idgDisconnectRequest_[side];
    }

    // The first true condition wins: the emergency generator goes before the static inverter, and
    // both go before the normal feeds from AC 1 and AC 2. With none of them the AC ESS part stays
    // empty.
    std::uint32_t essBits = 0;
    if (emerGenOnLine_)
        essBits = 0xA0080;
    else if (staticInverterOn_)
        essBits = 0xC0000;
    else if (acEssFromAc1_)
        essBits = 0x05A0;
    else if (acEssFromAc2_)
        essBits = 0x0AC0;
    ac.synopticBits = SourceBits(kAc1SourceBits, ac1) | SourceBits(kAc2SourceBits, ac2) | essBits;

    // TR APU shows its current green and is normal on its voltage alone.
    dc.tr[kTrApu].currentColour = 'G';
    // Overrides what FillTrAndBatteryCells wrote: an unloaded TR APU at 28 V and 0 A would
    // otherwise be amber and not normal.
    dc.tr[kTrApu].normal = dc.tr[kTrApu].voltageColour == 'G';
    // The null text keeps the wording given by SetUpOutputs; white means the bus is powered and
    // amber that it is not.
    SetLabel(dc.label[0], nullptr, Powered(kBusAc1) ? 'W' : 'A');
    SetLabel(dc.label[1], nullptr, Powered(kBusAc2) ? 'W' : 'A');
    SetLabel(dc.label[3], nullptr, Powered(kBusAc2) ? 'W' : 'A');
    if (acEssFromAc1_)
        SetLabel(dc.label[2], "AC 1", 'W');
    else if (acEssFromAc2_)
        SetLabel(dc.label[2], "AC 2", 'W');
    else if (acEssFromEmerGen_)
        SetLabel(dc.label[2], "EMER GEN", Powered(kBusAcEss) ? 'W' : 'A');
    else
        SetLabel(dc.label[2], "XXX", 'A');
    // A battery discharging more than 5 A is normally amber. During an APU start that is expected,
    // so the cell is forced green and normal, and its discharge mark follows the battery line
    // contactor instead of the battery mode.
    if (apuStarting_) {
        ElecBatteryCell& cell = dc.battery[kApuBattery];
        cell.voltageColour = cell.currentColour = 'G';
        cell.normal = 1;
        cell.labelColour = 'W';
        cell.discharging = apuStarting_ && Closed(kApuBatLine);
    }

    const std::int32_t config = ecmu_[0].GetDcConfig();
    // A configuration outside 0 to 7 starts from no bits; the contactor bits below are added in
    // either case.
    std::uint32_t dcBits = config >= 0 && config < 8 ? kDcConfigBits[config] : 0;
    if (Closed(kTrApuContactor)) dcBits |= 0x0008;
    if (Closed(kApuBatLine)) dcBits |= 0x0800;
    if (Closed(kBat1BatBus)) dcBits |= 0x0080;
    if (Closed(kBat2BatBus)) dcBits |= 0x0100;
    if (Closed(kBat1DcEss)) dcBits |= 0x0200;
    if (Closed(kBat2DcEss)) dcBits |= 0x0400;
    dc.synopticBits = dcBits;

    // One value at a time, not a combination: with the commercial push-button off and the main
    // galley shed as well, the result is 1.
    ac.galleyBits = commercialOff_ ? 1 : mainGalleyShed_ ? 2 : partGalleyShed_ ? 4 : 0;
    // Must come before the DC page reads consumer byte 17 below, or the page would show the state
    // of the previous update.
    UpdateConsumerPower();

    ac.valid = 1;
    ac.ac1Powered = Powered(kBusAc1);
    ac.ac2Powered = Powered(kBusAc2);
    ac.acEssPowered = Powered(kBusAcEss);
    ac.acEssShedPowered = Powered(kBusAcEssShed);
    ac.inAir = inAir_;
    ac.staticInverterOn = staticInverterOn_;
    ac.acEssShedShed = acEssShedShed_;
    ac.landRecovery = landRecovery_;
    ac.emerGenOnLine = emerGenOnLine_;
    ac.apuAboveNinety = apuGenReady_;
    ac.apuGlcClosed = Closed(kApuGlc);
    ac.apuGenAvailable = sourceAvailable_[kApuGenUnit];
    ac.acEssFromAc1 = acEssFromAc1_;
    ac.acEssFromAc2 = acEssFromAc2_;
    const auto* table = GenericBlock::AreaAt<ElexBusTableArea>(block_);
    // Only the low byte is kept: source 3 stays 3, while a negative id such as -1 would read 255.
    ac.ac1Source = static_cast<std::uint8_t>(table->bus[kBusAc1].sourceId & 0xFF);
    ac.ac2Source = static_cast<std::uint8_t>(table->bus[kBusAc2].sourceId & 0xFF);

    const auto* consumers = GenericBlock::AreaAt<ElecConsumerPower>(block_);
    dc.valid = 1;
    dc.dcEssShedShed = dcEssShedShed_;
    dc.landRecovery = landRecovery_;
    dc.inAir = inAir_;
    dc.dc1Powered = Powered(kBusDc1);
    dc.dc2Powered = Powered(kBusDc2);
    dc.dcEssPowered = Powered(kBusDcEss);
    dc.dcEssShedPowered = Powered(kBusDcEssShed);
    dc.batBusPowered = Powered(kBusBatBus);
    dc.dc2PoweredCopy = Powered(kBusDc2);
    dc.apuBatteryBusPowered = consumers->supplied[17];
    dc.valid2 = 1;
    const bool extPower = sourceAvailable_[kExtAUnit] || sourceAvailable_[kExtBUnit];
    // "Stopped" here means not both running: with external power available and one engine running,
    // extPowerEnginesStopped is set and extPowerEnginesRunning is not.
    const bool bothEngines = eng1Running_ && eng2Running_;
    dc.extPowerEnginesStopped = extPower && !bothEngines;
    dc.extPowerEnginesRunning = extPower && bothEngines;
    dc.emerGenOnLine = emerGenOnLine_;
}

// Each byte stands for one consumer supply, and other systems read it by its position, as
// Z26_IceProt::Consumer does. A byte that moves here must move for its readers too.
void Z26_Elex::UpdateConsumerPower() {
    std::uint8_t* s = GenericBlock::AreaAt<ElecConsumerPower>(block_)->supplied;
    const bool dc1 = Powered(kBusDc1), dc2 = Powered(kBusDc2), dcEss = Powered(kBusDcEss);
    const bool ac1 = Powered(kBusAc1), ac2 = Powered(kBusAc2), acEss = Powered(kBusAcEss);
    const bool extPower = sourceAvailable_[kExtAUnit] || sourceAvailable_[kExtBUnit];
    // Both ends are included, so fill(0, 2, dc1) writes three bytes.
    auto fill = [s](int first, int last, bool value) {
        for (int i = first; i <= last; ++i) s[i] = value;
    };
    fill(0, 2, dc1);
    fill(3, 5, dc2);
    fill(6, 7, dc1 || dc2);
    fill(8, 10, dcEss);
    s[11] = s[19] = Powered(kBusHotBat1);
    s[12] = s[20] = Powered(kBusHotBat2);
    fill(13, 15, dc2);
    s[16] = apuBatteryOk_;
    // Byte 18 has to be written before byte 17, which copies it while the TR APU contactor is
    // closed. With the contactor open, byte 17 depends on the APU battery line instead.
    s[18] = ac2 && tr_[kTrApu].IsSupplying();
    s[17] = Closed(kTrApuContactor) ? s[18] : Closed(kApuBatLine);
    fill(21, 22, Powered(kBusDcEssShed));
    fill(23, 30, ac1);
    s[31] = ac2;
    s[32] = ac1;
    // This supply and bytes 44 and 45 also hold on external power that is merely available, even
    // when their AC bus is dead.
    s[33] = ac1 || extPower;
    fill(34, 37, acEss);
    s[38] = Powered(kBusAcEssShed);
    fill(39, 43, ac2);
    fill(44, 45, ac2 || extPower);
}
