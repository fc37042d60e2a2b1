// The electrical debug page: eleven sub-pages of sources, contactors, buses,
// TRs, batteries, the emergency generator and the engine generators.
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "TextFunctions.h"
#include "Z26_Elex.h"

namespace {
// Indexed directly by source id, so the order must match the id values. A new source needs a text
// here and a higher bound in SourceText.
constexpr const char* kSourceTexts[11] = {"GEN 1 ", "EXT B", "APU   ", "GEN 2 ", "EXT A",  "CSMG  ",
                                          "DC INV", "BAT 1", "BAT 2",  "BAT APU", "BAT 12"};

// Pairs a bus index with its label; the position in the table decides the line on the page.
struct BusLine {
    int bus;
    const char* name;
};
constexpr BusLine kAcBusLines[9] = {
    {kBusAc1, "AC 1"},           {kBusAc2, "AC 2"},           {kBusAcEss, "AC ESS"},
    {kBusAcEssShed, "AC ESS SHED"}, {kBusAcLndRcvy, "AC LND RCVY"}, {kBusAcEssGnd, "AC ESS GND"},
    {kBusAcGndFlt1, "AC GND/FLT 1"}, {kBusAcGndFlt2, "AC GND/FLT 2"}, {kBusAcStatInv, "STATIC INV"},
};
// Lines 3 to 10, then 14 to 16.
constexpr BusLine kDcBusLines[11] = {
    {kBusDc1, "DC 1"},           {kBusDc2, "DC 2"},
    {kBusDcEss, "DC ESS"},       {kBusDcEssShed, "DC ESS SHED"},
    {kBusDcLndRcvy, "DC LND RCVY"}, {kBusDcLndRcvyShed, "DC LND RCVY SHD"},
    {kBusDcGndFlt, "DC GND/FLT"}, {kBusBatBus, "DC BAT BUS"},
    {kBusHotBat1, "HOT BAT BUS 1"}, {kBusHotBat2, "HOT BAT BUS 2"},
    {kBusDcService, "DC SRV BUS"},
};
}  // namespace

// The result lives in the shared debugText_ buffer and is overwritten by the next SourceText or
// ContactorText call. Use it at once, and do not hold two results together.
const char* Z26_Elex::SourceText(std::int32_t source) {
    // The range check guards the table index; -1, the id for no source, comes out as NONE.
    CopyText(debugText_, source >= 0 && source <= 10 ? kSourceTexts[source] : "NONE",
             static_cast<int>(sizeof debugText_));
    return debugText_;
}

// Expects 0 or 1, the states it has a text for. It uses the same buffer as SourceText, with the
// same limit on keeping the result.
const char* Z26_Elex::ContactorText(std::int32_t state) {
    if (state == 0) CopyText(debugText_, "OPEN", static_cast<int>(sizeof debugText_));
    if (state == 1) CopyText(debugText_, "CLOSED", static_cast<int>(sizeof debugText_));
    return debugText_;
}

void Z26_Elex::WriteDebugPage() {
    // The four bus sub-pages share one method: 3 and 4 show the AC buses, 5 and 6 the DC buses,
    // first as powered or not, then by source.
    switch (debug_.BeginPage()) {
        case 0: WriteDebugExternalPower(); break;
        case 1: WriteDebugAcSources(); break;
        case 2: WriteDebugTrs(); break;
        case 3: WriteDebugBuses(true, false); break;
        case 4: WriteDebugBuses(true, true); break;
        case 5: WriteDebugBuses(false, false); break;
        case 6: WriteDebugBuses(false, true); break;
        case 7: WriteDebugBatteries(); break;
        case 8: WriteDebugEmergencyGenerator(); break;
        case 9: WriteDebugEngineGenerator(0); break;
        case 10: WriteDebugEngineGenerator(1); break;
        default: break;  // not selected, or the empty last sub-page
    }
}

void Z26_Elex::WriteDebugExternalPower() {
    DebugPage& d = debug_;
    d.WriteChar(1, "EXT CART AVAIL...%c", DebugPage::BoolChar(in_.groundPower));
    struct Unit {
        int first;
        const char* name;
        bool attached;
        int contactor, generator;
        bool powering;
    };
    // The POWERING flag comes from the contactor units' output record, while SEL below shows the
    // contactor itself, so the two can differ.
    const Unit units[2] = {{3, "A", extPowerAConnected_, kExtAContactor, kExtAUnit, ecmuOut_.extAPowering != 0},
                           {10, "B", extPowerBConnected_, kExtBContactor, kExtBUnit, ecmuOut_.extBPowering != 0}};
    char format[24];
    for (const Unit& u : units) {
        ElectricalGenerator& g = generator_[u.generator];
        // The text is formatted twice. This pass inserts the unit name and turns %%c into %c,
        // giving "EXT A ATTACHED...%c"; the write call then fills in the value.
        FormatText(format, sizeof format, "EXT %s ATTACHED...%%c", u.name);
        d.WriteChar(u.first, format, DebugPage::BoolChar(u.attached));
        FormatText(format, sizeof format, "EXT %s SEL...%%c", u.name);
        d.WriteChar(u.first + 1, format, DebugPage::BoolChar(Closed(u.contactor)));
        FormatText(format, sizeof format, "EXT %s Volt...%%5.2f", u.name);
        d.WriteDouble(u.first + 2, format, g.GetVoltage());
        FormatText(format, sizeof format, "EXT %s Load...%%5.2f", u.name);
        d.WriteDouble(u.first + 3, format, g.GetLoadPercent());
        FormatText(format, sizeof format, "EXT %s Frq...%%5.2f", u.name);
        d.WriteDouble(u.first + 4, format, g.GetFrequency());
        FormatText(format, sizeof format, "EXT %s POWERING...%%c", u.name);
        d.WriteChar(u.first + 5, format, DebugPage::BoolChar(u.powering));
    }
}

void Z26_Elex::WriteDebugAcSources() {
    DebugPage& d = debug_;
    d.WriteChar(1, "IN AIR...%c", DebugPage::BoolChar(inAir_));
    // These AVAIL lines show the on-line inputs from BuildEcmuInputs, which also need a closed
    // contactor. An available generator behind an open GLC therefore shows as false here.
    d.WriteChar(2, "ENG 1 GEN AVAIL...%c", DebugPage::BoolChar(ecmuIn_.gen1OnLine));
    d.WriteChar(3, "ENG 2 GEN AVAIL...%c", DebugPage::BoolChar(ecmuIn_.gen2OnLine));
    d.WriteChar(4, "APU GEN AVAIL...%c", DebugPage::BoolChar(ecmuIn_.apuGenOnLine));
    d.WriteChar(5, "EXT A GEN AVAIL...%c", DebugPage::BoolChar(ecmuIn_.extAOnLine));
    d.WriteChar(6, "EXT B GEN AVAIL...%c", DebugPage::BoolChar(ecmuIn_.extBOnLine));
    // This is the switch position; the contactor lines below show what the units made of it.
    d.WriteChar(7, "BUS TIE SW...%c", DebugPage::BoolChar(in_.busTie));
    d.WriteString(9, "BUS TIE CNTR...%s", ContactorText(contactor_[kBusTieContactor]));
    d.WriteString(10, "AC 1 TIE CNTR...%s", ContactorText(contactor_[kAc1TieContactor]));
    d.WriteString(11, "AC 2 TIE CNTR...%s", ContactorText(contactor_[kAc2TieContactor]));
    // A bus interrupted by CheckAcTransfers shows NONE for that update.
    d.WriteString(13, "AC 1 SRC...%s", SourceText(Source(kBusAc1)));
    d.WriteString(14, "AC 2 SRC...%s", SourceText(Source(kBusAc2)));
}

void Z26_Elex::WriteDebugTrs() {
    DebugPage& d = debug_;
    // Each TR uses three lines from first, with two left free before the next block. ESS comes
    // before APU on the page, so the rows carry their own unit and contactor indexes.
    const struct {
        int unit, contactor, first;
        const char* name;
    } rows[kTrCount] = {{kTr1, kTr1Contactor, 1, "1"},
                        {kTr2, kTr2Contactor, 6, "2"},
                        {kTrEss, kTrEssContactor, 11, "ESS"},
                        {kTrApu, kTrApuContactor, 16, "APU"}};
    char format[24];
    for (const auto& r : rows) {
        // The %%s becomes %s in this first pass, ready for the contactor text.
        FormatText(format, sizeof format, "TRU %s...%%s", r.name);
        d.WriteString(r.first, format, ContactorText(contactor_[r.contactor]));
        FormatText(format, sizeof format, "TRU %s VOLT...%%5.1f", r.name);
        d.WriteDouble(r.first + 1, format, tr_[r.unit].GetVoltage());
        FormatText(format, sizeof format, "TRU %s AMP...%%5.1f", r.name);
        d.WriteDouble(r.first + 2, format, tr_[r.unit].GetCurrent());
    }
}

// The first flag picks the bus table, the second chooses between source names and powered flags.
void Z26_Elex::WriteDebugBuses(bool ac, bool sources) {
    const BusLine* lines = ac ? kAcBusLines : kDcBusLines;
    // Must match the sizes of the two tables, since the loop has no other bound.
    const int count = ac ? 9 : 11;
    // Room for labels of up to 18 characters: the dots, the two-character conversion and the
    // terminator take the other six. The longest label now, DC LND RCVY SHD, has 15.
    char format[24];
    for (int i = 0; i < count; ++i) {
        const int line = i < 8 ? 3 + i : (ac ? 3 + i : 6 + i);
        const int bus = lines[i].bus;
        if (sources) {
            FormatText(format, sizeof format, "%s...%%s", lines[i].name);
            debug_.WriteString(line, format, SourceText(Source(bus)));
        } else {
            FormatText(format, sizeof format, "%s...%%c", lines[i].name);
            debug_.WriteChar(line, format, DebugPage::BoolChar(Powered(bus)));
        }
    }
    if (!ac && !sources) debug_.WriteString(18, "DC CNFG : %s", ecmu_[0].GetDcConfigText());
}

void Z26_Elex::WriteDebugBatteries() {
    DebugPage& d = debug_;
    const char* names[kBatteryCount] = {"BAT 1", "BAT 2", "BAT APU"};
    // First line of each block. The main batteries fill six lines each, 1 to 6 and 7 to 12, so
    // these blocks have no spare line between them; the APU battery uses five.
    const int first[kBatteryCount] = {1, 7, 13};
    for (int u = 0; u < kBatteryCount; ++u) {
        const BatteryModel& b = battery_[u];
        const int l = first[u];
        d.WriteString(l, "BATERY...%s", names[u]);
        d.WriteDouble(l + 1, "VOLT...%7.3f", b.GetVoltage());
        d.WriteDouble(l + 2, "AMP...%7.3f", b.GetCurrent());
        d.WriteChar(l + 3, "CHARGING...%c", DebugPage::BoolChar(b.IsCharging()));
        // The APU battery has a single contactor line, read from the contactor array. The main
        // batteries show their records instead, which UpdateContactors copies into that array, so
        // a change can be seen here before it is copied.
        if (u == kApuBattery) {
            d.WriteChar(l + 4, "APU BLC CNTOR...%c", DebugPage::BoolChar(Closed(kApuBatLine)));
        } else {
            d.WriteChar(l + 4, "BAT BUS CNTR...%c", DebugPage::BoolChar(batteryRecord_[u].batBusContactor));
            d.WriteChar(l + 5, "DC ESS BUS CNTR...%c", DebugPage::BoolChar(batteryRecord_[u].dcEssContactor));
        }
    }
}

void Z26_Elex::WriteDebugEmergencyGenerator() {
    DebugPage& d = debug_;
    d.WriteChar(2, "MANUAL...%c", DebugPage::BoolChar(emerGenManualLatch_));
    d.WriteChar(3, "TEST...%c", DebugPage::BoolChar(emerGenTest_));
    d.WriteChar(4, "RAT OUT...%c", DebugPage::BoolChar(ratOut_));
    d.WriteChar(5, "SLATS OUT...%c", DebugPage::BoolChar(slatsOut_));
    // This and the next line can both be false, but never both true, because activation requires
    // that deactivation is not set.
    d.WriteChar(7, "ACTIVATE...%c", DebugPage::BoolChar(emerGenActivate_));
    d.WriteChar(8, "DE_ACTIVATE...%c", DebugPage::BoolChar(emerGenDeactivate_));
    // Follows ACTIVATE once UpdateContactors has run; ON LINE additionally needs the
    // greenHeavyUsers input.
    d.WriteString(10, "EMER GEN CNTOR...%s", ContactorText(contactor_[kEmerGenContactor]));
    d.WriteChar(11, "ON LINE CONNECTED...%c", DebugPage::BoolChar(emerGenOnLine_));
    d.WriteString(13, "AC ESS SRC...%s", SourceText(Source(kBusAcEss)));
}

// The side must be 0 or 1: it picks the generator and title by comparison with 0, but indexes idg_
// directly.
void Z26_Elex::WriteDebugEngineGenerator(int side) {
    DebugPage& d = debug_;
    ElectricalGenerator& g = generator_[side == 0 ? kGen1Unit : kGen2Unit];
    const Idg& idg = idg_[side];
    d.WriteText(0, side == 0 ? "ENG GEN...LEFT" : "ENG GEN...RIGHT");
    d.WriteDouble(2, "VOLT...%7.3f", g.GetVoltage());
    d.WriteDouble(3, "FRQ...%7.3f", g.GetFrequency());
    d.WriteDouble(4, "LOAD...%7.3f", g.GetLoadPercent());
    d.WriteDouble(5, "TEMP...%7.3f", g.GetTemperature());
    d.WriteChar(6, "OFF...%c", DebugPage::BoolChar(g.IsOff()));
    // From here on the values come from the IDG record of the same side, not from the generator.
    d.WriteChar(8, "IDG CONNECTED...%c", DebugPage::BoolChar(idg.connected));
    d.WriteDouble(9, "IDG TEMP....%7.3f", idg.temperature);
    d.WriteChar(10, "IDG OVER TEMP....%c", DebugPage::BoolChar(idg.overTemperature));
    d.WriteChar(11, "IDG LO OIL P....%c", DebugPage::BoolChar(idg.lowOilPressure));
}
