/*
 * Stores and reads simulated bus signals in a memory area that the objects of one bus share, each
 * signal having several source slots. Process-wide tables, built by the first constructor, say
 * which signals a bus carries and what type and name a signal has. A slot must first be claimed
 * with SetSource; writes then check the routing and the owner before they touch its record. Reads
 * combine the slots that are marked valid and whose owner is powered, so a source also needs
 * SetLriPowered and a valid flag before its value shows up. Refused calls mostly leave an error
 * text and return false.
 */
#include "KTP0001_02_ArincBus.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "ConfigControl.h"
#include "TextFunctions.h"

using namespace ArincBus;

namespace {

struct SymbolEntry {
    std::uint32_t type;
    char name[kNameSize];
};

struct BusTables {
    SymbolEntry symbols[kMaxBusSymbols];
    // Signal numbers in list order, padded with 0 behind the last one; BuildTables turns them into
    // the carried flags that the checks use.
    int routing[kMaxBuses][kMaxBusSymbols];
    // Per bus and signal: in the bus's routing list (each write and read asks).
    bool carried[kMaxBuses][kMaxBusSymbols];
};

// Shared by all objects of the process and not changed again once BuildTables has run.
BusTables g_tables;
bool g_tablesBuilt = false;
bool g_registered = false;

// A second call for the same signal replaces type and name, so the order of the Define groups in
// BuildTables decides which entry stays.
void Define(int signal, const char* name, std::uint32_t type = kDouble) {
    g_tables.symbols[signal].type = type;
    CopyText(g_tables.symbols[signal].name, name, kNameSize);
}

void DefineInertialReferences() {
    Define(16, "VERT_ACCEL_SIGNAL");
    Define(17, "Latitude");
    Define(18, "Longitude");
    Define(20, "YAW_SIGNAL");
    Define(21, "PITCH_SIGNAL");
    Define(22, "ROLL_SIGNAL");
    Define(23, "Ground Speed");
    Define(24, "PITCH_RATE_SIGNAL");
    Define(25, "ROLL_RATE_SIGNAL");
    Define(26, "YAW_RATE_SIGNAL");
    Define(27, "LONG_ACCEL_SIGNAL");
    Define(28, "LAT_ACCEL_SIGNAL");
    Define(29, "TRACK_SIGNAL");
    Define(30, "IRU_DESCRETE_271", kDiscrete);
}

void DefineFlightControls() {
    Define(31, "ELEVATOR_SURFACE_SIGNAL");
    Define(32, "AILERON_SURFACE_SIGNAL");
    Define(33, "RUDDER_SURFACE_SIGNAL");
    Define(34, "STAB_POSITION_SIGNAL");
    Define(35, "AP Pitch Sync");
    Define(36, "AP Roll Sync");
    Define(38, "FCC_DESCRETE_270", kDiscrete);
    Define(51, "FLAP_LEFT_POSITION_SIGNAL");
    Define(52, "FLAP_RIGHT_POSITION_SIGNAL");
}

void DefineAirData() {
    Define(0, "ADC_270_VALID", kDiscrete);
    Define(40, "ALTITUDE_SIGNAL");
    Define(41, "ALTITUDE_STD_SIGNAL");
    Define(42, "BARO_SET_SIGNAL");
    Define(43, "MACH_SIGNAL");
    Define(44, "VCAS_SIGNAL");
    Define(45, "TAT_SIGNAL");
    Define(46, "OAT_SIGNAL");
    Define(47, "ALT_RATE_SIGNAL");
    Define(48, "VTAS_SIGNAL");
}

void DefineFuelQuantity() {
    Define(91, "TOTAL_FUEL_QUANTITY");
    Define(92, "Qty Out L");
    Define(93, "Qty Mid L");
    Define(94, "Qty Inner L");
    Define(95, "Qty center");
    Define(97, "Qty Tail");
    Define(98, "Qty Out R");
    Define(99, "Qty Mid R");
    Define(100, "Qty Inner R");
    Define(101, "FMU_270_DISCRETE", kDiscrete);
}

void DefineRadioAltimeter() { Define(116, "Radio Altitude"); }

void DefineEngines() {
    Define(60, "N1 %");
    Define(61, "N2 %");
    Define(62, "EGT");
    Define(63, "Fuel Flow");
    Define(64, "Fuel Used kg");
    Define(65, "Vib N1");
    Define(66, "Vib N2");
    Define(67, "Oil Temperature C");
    Define(68, "Oil Pressure Pa");
    Define(69, "Oil Qty Ltrs");
    Define(70, "N1 Predict");
}

// Signals 51 and 52 are also named in DefineFlightControls. This group runs later, so
// GetSignalName(51) gives "Flap L".
void DefineFlapsAndSlats() {
    Define(51, "Flap L");
    Define(52, "Flap R");
    Define(53, "Slat L");
    Define(54, "Slat R");
    Define(55, "FLAP_SETTING_SIGNAL", kWord);
}

// Signal 101 gets its final name here, "FMU 270", because this group runs after
// DefineFuelQuantity.
void DefineGearAndFuelDistribution() {
    Define(56, "LG_DESCRETE_272", kDiscrete);
    Define(101, "FMU 270", kDiscrete);
    Define(102, "FMU 271", kDiscrete);
    Define(103, "FMU 272", kDiscrete);
    Define(119, "Wieght");
    Define(120, "Cg");
}

void DefineFms() {
    Define(76, "FMS_TGT_ALT");
    Define(77, "FMS_TGT_SPD");
    Define(78, "FMS_TGT_HDG");
    Define(79, "FMS_TGT_VS");
    Define(80, "FMS::CRS");
    Define(81, "FMS::DEV");
    Define(87, "FMC_270_DISCRETE", kDiscrete);
}

// Fills the list from its start without a bounds check, so a list may hold at most kMaxBusSymbols
// signals. Entries behind the list keep the 0 that BuildTables put there.
void Route(int bus, std::initializer_list<int> signals) {
    int i = 0;
    for (int s : signals) g_tables.routing[bus][i++] = s;
}

void BuildTables() {
    if (g_tablesBuilt) return;
    g_tablesBuilt = true;
    // Signals that no Define call names keep this state: GetSignalType gives kUndefined and
    // GetSignalName an empty text.
    for (SymbolEntry& e : g_tables.symbols) {
        e.type = kUndefined;
        e.name[0] = '\0';
    }
    DefineInertialReferences();
    DefineFlightControls();
    DefineAirData();
    DefineFuelQuantity();
    DefineRadioAltimeter();
    DefineEngines();
    DefineFlapsAndSlats();
    DefineGearAndFuelDistribution();
    DefineFms();

    // Unused entries hold 0, so signal 0 counts as carried by every bus.
    std::memset(g_tables.routing, 0, sizeof g_tables.routing);
    // Bus 0 gets no list, so it carries signal 0 alone. A repeated number, such as 43 here, merely
    // sets the same carried flag twice. Some routed signals, such as 50, have no symbol entry:
    // WriteValue still takes them, since it goes by the caller's type, but SetDiscreteBit refuses
    // them.
    Route(1, {21, 22, 20, 24, 25, 26, 27, 28, 30, 40, 41, 42, 43, 44, 45, 46, 43, 50, 47, 116,
              23, 48, 17, 18, 19, 29, 16, 15, 14, 13});
    Route(2, {80, 81, 76, 78, 79, 87});
    Route(3, {91, 101, 60, 61, 63, 62, 51, 52, 53, 54, 118, 55, 56, 64, 65, 66, 67, 68, 69,
              92, 93, 92, 92, 94, 95, 97, 98, 99, 100, 102, 103, 119, 120, 70, 71, 72, 73, 74});
    Route(4, {31, 32, 33, 34, 51, 52, 38, 35, 36});
    std::memset(g_tables.carried, 0, sizeof g_tables.carried);
    // Turns the lists into flags so that a check is one lookup instead of a search; 80 in the list
    // of bus 2 becomes carried[2][80].
    for (int bus = 0; bus < kMaxBuses; ++bus)
        for (int s : g_tables.routing[bus])
            if (s >= 0 && s < kMaxBusSymbols) g_tables.carried[bus][s] = true;
}

constexpr const char* kPlace = "KTP0001_02_ArincBus::";

// The place of a report, built on the stack: a signal that a model reads
// from a bus it is not on is reported at every step.
struct PlaceText {
    char text[128];
    const char* c_str() const { return text; }
};
// Returned by value, so in a call such as SetError(Place(x).c_str(), ...) the text lives until
// that call has returned. Keep no pointer to it beyond the statement.
PlaceText Place(const char* operation) {
    PlaceText place;
    const std::size_t prefix = std::strlen(kPlace);
    std::memcpy(place.text, kPlace, prefix);
    // One byte is held back for the ending zero. The prefix has 21 characters, which leaves 106
    // for the operation; a longer one is cut and a null one adds nothing.
    const std::size_t room = sizeof place.text - prefix - 1;
    const std::size_t length = operation ? strnlen(operation, room) : 0;
    if (length > 0) std::memcpy(place.text + prefix, operation, length);
    place.text[prefix + length] = '\0';
    return place;
}

bool InSignalRange(int signal) { return signal >= 0 && signal < kMaxBusSymbols; }
bool InSlotRange(int slot) { return slot >= 0 && slot < kMaxSources; }
bool InLriRange(int lri) { return lri >= 0 && lri < kMaxLri; }

// A double as a 32-bit word or a byte, without undefined conversions.
std::int64_t ToInteger(double value) {
    if (!std::isfinite(value)) return 0;
    // The limits lie just inside the 64-bit range, about 9.22e18, so the cast below cannot
    // overflow. It drops the fraction: -1.7 becomes -1. Callers then narrow the result modulo 2^32
    // or 256, so -1 becomes 4294967295 as a word and 300 becomes 44 as a byte.
    if (value >= 9.2e18) return INT64_MAX;
    if (value <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

}  // namespace

// SetErrorNumber puts the number on a third line between angle brackets, for example >19<.
void KTP0001_02_ArincBus::ReportNumber(const char* operation, const char* message, int number) {
    SetErrorNumber(Place(operation).c_str(), message, number);
}

// An out-of-range bus number is moved to the nearest end instead of being refused: -3 works on bus
// 0 and 9 on bus 4. The area is neither copied nor cleared, so it must outlive this object. With a
// null area, calls that need it fail or do nothing.
KTP0001_02_ArincBus::KTP0001_02_ArincBus(int busNumber, void* busArea)
    : busNumber_(busNumber < 0 ? 0 : (busNumber > kMaxBuses - 1 ? kMaxBuses - 1 : busNumber)),
      area_(static_cast<ArincBusArea*>(busArea)) {
    std::memset(&blank_, 0, sizeof blank_);
    RegisterClassIdents(g_registered, "KT-P-00001-02_ArincBus",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7007 ArincBus $Revision: 1.13 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7007:02 ArincBus $Revision: 1.4 $"});
    BuildTables();
}

bool KTP0001_02_ArincBus::CheckSignal(const char* place, int signal) {
    if (signal > kMaxBusSymbols - 1) {
        ReportNumber(place, "Signal > MAX_BUS_SYMBOLS", signal);
        return false;
    }
    if (signal < 0) {
        ReportNumber(place, "Signal < 0", signal);
        return false;
    }
    return true;
}

bool KTP0001_02_ArincBus::CheckSlot(const char* place, int slot) {
    if (slot > kMaxSources - 1) {
        ReportNumber(place, "Slot > MAX_SOURCE_SLOTS", slot);
        return false;
    }
    if (slot < 0) {
        ReportNumber(place, "Slot < 0", slot);
        return false;
    }
    return true;
}

// The last caller wins: an existing owner is replaced without a check, and value, valid flag and
// SSM stay as the previous owner left them. Routing is not checked here, so a claim can succeed
// for a signal that later writes refuse.
bool KTP0001_02_ArincBus::SetSource(int signal, int slot, int lri) {
    if (!CheckSignal("SetSource", signal)) return false;
    if (lri < 0) {
        ReportNumber("SetSource", "Lri < 0", lri);
        return false;
    }
    if (lri > kMaxLri - 1) {
        ReportNumber("SetSource", "Lri > MAX_LRI_ON_BUS", lri);
        return false;
    }
    if (!CheckSlot("SetSource", slot) || !area_) return false;
    area_->signals[signal].slots[slot].owner = static_cast<std::uint32_t>(lri);
    return true;
}

bool KTP0001_02_ArincBus::IsSourcedBy(int signal, int slot, int lri) {
    if (!CheckSignal("IsSourcedBy", signal) || !CheckSlot("IsSourcedBy", slot) || !area_) return false;
    // The sign test must come before the cast: -1 would turn into 4294967295 and match a slot
    // whose owner field holds that value.
    if (lri >= 0 && area_->signals[signal].slots[slot].owner == static_cast<std::uint32_t>(lri)) return true;
    ReportNumber("IsSourcedBy", "Signal not sourced by this Lri", signal);
    return false;
}

// Takes lri first, unlike IsSourcedBy. An lri out of range gives false without a report.
bool KTP0001_02_ArincBus::IsSourced(int lri, int signal, int slot) {
    return InLriRange(lri) && IsSourcedBy(signal, slot, lri);
}

bool KTP0001_02_ArincBus::IsSignalOnThisBus(int signal) {
    // The range test comes first because it guards the table index. Signal 0 passes on all buses.
    if (InSignalRange(signal) && g_tables.carried[busNumber_][signal]) return true;
    ReportNumber("IsSignalOnThisBus", "Signal not on this bus", signal);
    return false;
}

void KTP0001_02_ArincBus::SetLriPowered(bool powered, int lri) {
    if (InLriRange(lri) && area_) area_->lriPowered[lri] = powered ? 1 : 0;
}

bool KTP0001_02_ArincBus::IsLriPowered(int lri) const {
    return InLriRange(lri) && area_ && area_->lriPowered[lri] != 0;
}

bool KTP0001_02_ArincBus::WriteValue(int signal, double value, int type, int lri, int slot) {
    // IsSourcedBy also covers the slot range and a null area, so the code below may use the record
    // directly. The two checks report different errors.
    if (!IsSignalOnThisBus(signal) || !IsSourcedBy(signal, slot, lri)) return false;
    ArincSourceRecord& r = area_->signals[signal].slots[slot];
    // The type is the caller's and is not compared with the symbol table. Valid flag and SSM are
    // left alone, so a new value in a slot already marked valid is visible to readers at once.
    switch (type) {
        case kDouble:
            r.SetDouble(value);
            return true;
        case kWord:
            r.SetWord(static_cast<std::uint32_t>(ToInteger(value)));
            return true;
        case kDiscrete:
            // Changes the first of the discrete bytes; positions 1 to 7 keep their contents.
            r.value[0] = static_cast<std::uint8_t>(ToInteger(value));
            return true;
        default:
            ReportNumber("WriteValue", "Signal type not known", type);
            return false;
    }
}

bool KTP0001_02_ArincBus::SetValid(int signal, int slot, int lri, bool valid) {
    if (!IsSignalOnThisBus(signal) || !IsSourcedBy(signal, slot, lri)) return false;
    area_->signals[signal].slots[slot].valid = valid ? 1 : 0;
    return true;
}

bool KTP0001_02_ArincBus::SetValidAndSsm(int signal, int slot, int lri, std::uint8_t ssm, bool valid) {
    if (!IsSignalOnThisBus(signal) || !IsSourcedBy(signal, slot, lri)) return false;
    ArincSourceRecord& r = area_->signals[signal].slots[slot];
    r.valid = valid ? 1 : 0;
    r.ssm = ssm;
    return true;
}

bool KTP0001_02_ArincBus::WriteSignal(int signal, double value, int type, int lri, int slot, bool valid) {
    // The flag is set after the value, and a refused write skips it, so the slot then keeps its
    // old value together with its old flag.
    return WriteValue(signal, value, type, lri, slot) && SetValid(signal, slot, lri, valid);
}

bool KTP0001_02_ArincBus::WriteSignalWithSsm(int signal, double value, int type, int lri, int slot, bool valid,
                                             std::uint8_t ssm) {
    return WriteValue(signal, value, type, lri, slot) && SetValidAndSsm(signal, slot, lri, ssm, valid);
}

// Goes through all signals, whether or not this bus carries them, and reports nothing. Signals
// where another LRI owns this slot are untouched.
void KTP0001_02_ArincBus::SetValidForLri(int slot, int lri, bool valid) {
    if (!InSlotRange(slot) || !InLriRange(lri) || !area_) return;
    for (ArincSignalSlots& s : area_->signals)
        if (s.slots[slot].owner == static_cast<std::uint32_t>(lri)) s.slots[slot].valid = valid ? 1 : 0;
}

// The caller must have checked the signal range and the area; neither is tested here. The type
// again comes from the caller.
KTP0001_02_ArincBus::Combined KTP0001_02_ArincBus::Combine(int signal, int type) {
    Combined c{0, 0.0, 0, 0};
    if (type != kDouble && type != kWord && type != kDiscrete) {
        c.state = -1;
        return c;
    }
    double sum = 0.0;
    int count = 0;
    for (const ArincSourceRecord& r : area_->signals[signal].slots) {
        // The owner is compared with kMaxLri before it is used as an index, because the shared
        // area can hold a number that is no LRI.
        if (!r.valid || r.owner >= static_cast<std::uint32_t>(kMaxLri) || !area_->lriPowered[r.owner]) continue;
        if (type == kDouble) {
            sum += r.GetDouble();
            ++count;
            continue;
        }
        // Words and discretes cannot be averaged sensibly, so the first qualifying slot ends the
        // search and lower slots take precedence.
        c.state = 1;
        c.w = r.GetWord();
        c.b = r.value[0];
        c.d = type == kWord ? static_cast<double>(c.w) : static_cast<double>(c.b);
        return c;
    }
    // With 10.0 and 12.0 in two qualifying slots and the third unpowered, the sum 22.0 over 2
    // gives 11.0. No qualifying slot leaves state 0 and value 0, which also avoids a division by
    // zero.
    if (count > 0) {
        c.state = 1;
        c.d = sum / count;
    }
    return c;
}

KTP0001_02_ArincBus::Combined KTP0001_02_ArincBus::CombineWithIntegers(int signal, int type) {
    Combined c = Combine(signal, type);
    // Averaging comes before truncation: 2.0 and 3.0 give 2.5 and thus 2. For the other types the
    // word and byte already come straight from the record.
    if (type == kDouble && c.state == 1) {
        // The mean of doubles read as a word or a byte.
        c.w = static_cast<std::uint32_t>(ToInteger(c.d));
        c.b = static_cast<std::uint8_t>(ToInteger(c.d));
    }
    return c;
}

bool KTP0001_02_ArincBus::ReadSignal(int signal, double& value, int type) {
    // This exit leaves value as the caller had it, whereas a carried signal without a qualifying
    // slot sets it to 0 further down. Both give false.
    if (!IsSignalOnThisBus(signal) || !area_) return lastReadValid_ = false;
    Combined c = Combine(signal, type);
    if (c.state < 0) return lastReadValid_ = true;
    value = c.d;
    return lastReadValid_ = c.state == 1;
}

// For a discrete signal this overload delivers the record's word, while the double and byte
// overloads deliver its first byte.
bool KTP0001_02_ArincBus::ReadSignal(int signal, std::uint32_t& value, int type) {
    if (!IsSignalOnThisBus(signal) || !area_) return lastReadValid_ = false;
    Combined c = CombineWithIntegers(signal, type);
    if (c.state < 0) return lastReadValid_ = true;
    value = c.w;
    return lastReadValid_ = c.state == 1;
}

bool KTP0001_02_ArincBus::ReadSignal(int signal, std::uint8_t& value, int type) {
    if (!IsSignalOnThisBus(signal) || !area_) return lastReadValid_ = false;
    Combined c = CombineWithIntegers(signal, type);
    if (c.state < 0) return lastReadValid_ = true;
    value = c.b;
    return lastReadValid_ = c.state == 1;
}

// Gives a reference into the shared area, so later writes show through it. Refusals are silent and
// yield the zeroed record, which lives as long as this object. Neither the routing nor the valid
// flag is checked.
const ArincSourceRecord& KTP0001_02_ArincBus::GetSourceEntry(int lri, int signal, int slot) {
    if (!area_ || !InLriRange(lri) || !InSignalRange(signal) || !InSlotRange(slot)) return blank_;
    const ArincSourceRecord& r = area_->signals[signal].slots[slot];
    if (!area_->lriPowered[lri] || r.owner != static_cast<std::uint32_t>(lri)) return blank_;
    return r;
}

// Looks at neither owner, power nor valid flag. A bad slot or a null area also gives 255, a number
// that SetValidAndSsm can store as well.
std::uint8_t KTP0001_02_ArincBus::GetSsm(int signal, int slot) {
    if (!IsSignalOnThisBus(signal) || !CheckSlot("GetSsm", slot) || !area_) return 255;
    return area_->signals[signal].slots[slot].ssm;
}

bool KTP0001_02_ArincBus::CheckDiscrete(const char* place, int signal, int position, int lri, int slot) {
    if (!IsSignalOnThisBus(signal) || !IsSourcedBy(signal, slot, lri)) return false;
    if (position < 0) {
        ReportNumber(place, "Logical Position < 0", position);
        return false;
    }
    // A discrete signal is kept as eight bytes, one per position, so 7 is the last index.
    if (position > 7) {
        ReportNumber(place, "Logical Position > 7", position);
        return false;
    }
    return true;
}

bool KTP0001_02_ArincBus::SetDiscreteBit(int signal, int position, std::uint8_t value, int lri, int slot) {
    if (!CheckDiscrete("SetDescreteSignal", signal, position, lri, slot)) return false;
    // Here the symbol table decides, not a type from the caller. The value is stored as a whole
    // byte, without being reduced to 0 or 1.
    if (GetSignalType(signal) != kDiscrete) {
        SetError(Place("SetDescreteSignal").c_str(), "Signal not of type ARINC_BOOL");
        return false;
    }
    area_->signals[signal].slots[slot].value[position] = value;
    return true;
}

// The lri must be the slot's owner, even for reading. A refusal gives 0, the same as a stored 0,
// and a signal of another type does so without a report.
std::uint8_t KTP0001_02_ArincBus::GetDiscreteBit(int signal, int position, int lri, int slot) {
    if (!CheckDiscrete("GetDescreteSignal", signal, position, lri, slot)) return 0;
    if (GetSignalType(signal) != kDiscrete) return 0;
    return area_->signals[signal].slots[slot].value[position];
}

std::uint32_t KTP0001_02_ArincBus::GetSignalType(int signal) const {
    return InSignalRange(signal) ? g_tables.symbols[signal].type : static_cast<std::uint32_t>(kUndefined);
}

const char* KTP0001_02_ArincBus::GetSignalName(int signal) const {
    return InSignalRange(signal) ? g_tables.symbols[signal].name : "";
}
