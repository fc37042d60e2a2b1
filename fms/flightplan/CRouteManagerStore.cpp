// CRouteManager: the plan in a saved situation. The flight-management
// entries, the MCDU's naming counters, every waypoint and the destination
// record are written as key lines of the plan's section and read back into
// an empty plan, which is then recomputed.
#include <cmath>
#include <cstring>
#include <memory>

#include "CMcduBasePage.h"
#include "CRouteManager.h"
#include "Ini_File_Reader.h"
#include "LimitFunctions.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"
#include "FiniteField.h"

namespace {
// The first index is the phase (climb, cruise, descent), in the same order as Winds and WindCount;
// the second is the entry within the phase.
const char* const kWindGroups[3][4] = {{"WND_CLB0", "WND_CLB1", "WND_CLB2", "WND_CLB3"},
                                       {"WND_CRZ0", "WND_CRZ1", "WND_CRZ2", "WND_CRZ3"},
                                       {"WND_DES0", "WND_DES1", "WND_DES2", "WND_DES3"}};
// A table holds five winds: the fifth, written after the twelve only while it
// is in use, so a full table comes back whole and other plans read as before.
const char* const kFifthWindGroups[3] = {"WND_CLB4", "WND_CRZ4", "WND_DES4"};
constexpr int kWindsPerTable = 5;

// The reader of one plan's section: absent keys and values that are not
// numbers leave their fields as they were.
class SectionReader {
public:
    // Keeps a reference and a pointer only, so the reader and the section name must outlive it.
    SectionReader(Ini_File_Reader& reader, const char* section) : r_(reader), section_(section) {}

    // The value goes through a local buffer first, so an absent key leaves dest alone and a long
    // value is cut to the size of the field.
    void Text(const char* key, char* dest, int size) {
        char value[Ini_File_Reader::kTextSize];
        if (r_.LookForValue(section_, key, value, sizeof(value))) CopyText(dest, value, size);
    }
    bool TextFound(const char* key, char* dest, int size) {
        char value[Ini_File_Reader::kTextSize];
        if (!r_.LookForValue(section_, key, value, sizeof(value))) return false;
        CopyText(dest, value, size);
        return true;
    }
    // Read into a local so that a value which is not finite never reaches the plan.
    void Double(const char* key, double& dest) {
        double v = 0.0;
        if (r_.LookForValue(section_, key, v) && std::isfinite(v)) dest = v;
    }
    // The result tells the caller whether the key was there, which matters where the target is a
    // temporary rather than the field itself.
    bool Int(const char* key, std::int32_t& dest) {
        std::int32_t v = 0;
        if (!r_.LookForValue(section_, key, v)) return false;
        dest = v;
        return true;
    }
    // A course in degrees: values outside 0 to 65535 leave the field as it was.
    void Course(const char* key, std::uint16_t& dest) {
        // Read in 32 bits and checked before it is narrowed: 65536 would otherwise turn into 0.
        std::int32_t v = 0;
        if (r_.LookForValue(section_, key, v) && v >= 0 && v <= 65535) dest = static_cast<std::uint16_t>(v);
    }
    void Flag(const char* key, std::uint8_t& dest) {
        bool v = false;
        if (r_.LookForValue(section_, key, v)) dest = v ? 1 : 0;
    }
    // Reads with blanks kept, unlike Text, and straight into dest. Waypoint, hold and ENDWPT lines
    // use it because they are parsed as a whole later.
    bool Line(const char* key, char* dest, int size) {
        return r_.LookForValue(section_, key, dest, size, Ini_File_Reader::kKeepBlanks);
    }

private:
    Ini_File_Reader& r_;
    const char* section_;
};

}  // namespace

// ---- Saving ---------------------------------------------------------------------------------

void CRouteManager::StoreWindGroup(SettingsFileClass* f, const char* group, int phase, int entry) {
    // Phase must be 0 to 2 and entry 0 to 4; anything else writes nothing. ReadWindGroup applies
    // the same limits, so both sides address the same table.
    if (!f || !fmc_ || !group || phase < 0 || phase > 2 || entry < 0 || entry >= kWindsPerTable) return;
    const WindEntry& w = fmc_->Winds[phase][entry];
    f->WriteFormattedLine("%sD = %f", group, FiniteOr(w.Direction));
    f->WriteFormattedLine("%sS = %f", group, FiniteOr(w.Speed));
    f->WriteFormattedLine("%sF = %f", group, FiniteOr(w.Level));
    char text[sizeof(w.Text)];
    CopyText(text, w.Text, sizeof(text));
    f->WriteFormattedLine("%sT = %s", group, text);
    // The two flags are written only when set. Since the reader leaves a flag alone when its key
    // is absent, a saved plan does not carry a cleared flag.
    if (w.FlagP) f->WriteFormattedLine("%sP = TRUE", group);
    if (w.FlagE) f->WriteFormattedLine("%sE = TRUE", group);
}

// Writes the entries as key lines into the section the caller has opened. Each key must match the
// one RestoreFlightPlan looks up, and each array index must match too. Numbers pass through
// FiniteOr so that the file holds no text such as "nan", which the reader would refuse.
void CRouteManager::StoreFlightPlan(SettingsFileClass* f) {
    if (!f || !fmc_) return;
    const FmcSharedData& d = *fmc_;
    const int n = GetNumberOfWayPoints();
    char text[32];
    // Copies no more than the field's own size or the reader's text size, whichever is smaller, so
    // what is written can also be read back.
    auto Text = [&](const char* format, const char* value, int size) {
        char copy[Ini_File_Reader::kTextSize];
        CopyText(copy, value, LimitInt(1, size, static_cast<int>(sizeof(copy))));
        f->WriteFormattedLine(format, copy);
    };
    Text("ORIG     = %s", d.Origin, sizeof(d.Origin));
    Text("DEST     = %s", d.Destination, sizeof(d.Destination));
    f->WriteFormattedLine("CRZ_ALT  = %f", FiniteOr(d.CruiseAltitude));
    f->WriteFormattedLine("COST_IDX = %d", d.CostIndex.Value);
    Text("FROM     = %s", d.FromTo.Text, sizeof(d.FromTo.Text));
    Text("FLVL\t = %s", d.CruiseFlightLevelText.Text, sizeof(d.CruiseFlightLevelText.Text));
    Text("FLNBR    = %s", d.FlightNumber.Text, sizeof(d.FlightNumber.Text));
    f->WriteFormattedLine("CG\t     = %f", FiniteOr(d.ZfwCg.Value));
    f->WriteFormattedLine("ZFW  \t = %f", FiniteOr(d.Zfw.Value));
    f->WriteFormattedLine("BLOCK  \t = %f", FiniteOr(d.BlockFuel.Value));
    f->WriteFormattedLine("CG_NOW \t = %f", FiniteOr(d.GrossWeightCg));
    f->WriteFormattedLine("FUEL_NOW = %f", FiniteOr(d.FuelOnBoard));
    f->WriteFormattedLine("GW_NOW \t = %f", FiniteOr(d.GrossWeight));
    f->WriteFormattedLine("FUEL_T \t = %f", FiniteOr(d.TripFuel));
    f->WriteFormattedLine("FUEL_R \t = %f", FiniteOr(d.RouteReserve));
    f->WriteFormattedLine("FUEL_X \t = %f", FiniteOr(d.TaxiFuel));
    f->WriteFormattedLine("FUEL_A \t = %f", FiniteOr(d.AlternateFuel.Fuel));
    f->WriteFormattedLine("FUEL_F \t = %f", FiniteOr(d.FinalFuel.Fuel));
    f->WriteFormattedLine("FUEL_B \t = %f", FiniteOr(d.BlockFuelComputed));
    f->WriteFormattedLine("EOF  \t = %f", FiniteOr(d.DestinationEfob));
    // The counts decide on reading whether the fifth wind of a phase is looked for.
    f->WriteFormattedLine("WND_CLB  = %d", d.WindCount[0]);
    f->WriteFormattedLine("WND_CRZ  = %d", d.WindCount[1]);
    f->WriteFormattedLine("WND_DES  = %d", d.WindCount[2]);
    // The first four groups of each phase are written whatever the count says, so their keys are
    // present in every saved plan.
    for (int phase = 0; phase < 3; ++phase)
        for (int entry = 0; entry < 4; ++entry) StoreWindGroup(f, kWindGroups[phase][entry], phase, entry);
    for (int phase = 0; phase < 3; ++phase)
        if (d.WindCount[phase] >= kWindsPerTable) StoreWindGroup(f, kFifthWindGroups[phase], phase, 4);
    Text("QNH_TEXT = %s", d.QnhText, sizeof(d.QnhText));
    f->WriteFormattedLine("QNH_VAL  = %d", d.QnhValue);
    f->WriteFormattedLine("APP_TEMP = %d", d.ApproachTemp);
    f->WriteFormattedLine("LND_WND_D = %f", FiniteOr(d.LandingWindDirection));
    f->WriteFormattedLine("LND_WND_S = %f", FiniteOr(d.LandingWindSpeed));
    f->WriteFormattedLine("MDA      = %f", FiniteOr(d.Mda));
    f->WriteFormattedLine("DH       = %f", FiniteOr(d.Dh));
    f->WriteBool("CONFIG_3 ", d.Config3 != 0);
    f->WriteBool("TEMP_SET", d.ApproachTempSet != 0);
    f->WriteBool("MAG_WND_SET", d.MagWindSet != 0);
    f->WriteBool("QNH_SET", d.QnhSet != 0);
    f->WriteFormattedLine("VLS_APP   = %f", FiniteOr(d.VlsApp));
    f->WriteFormattedLine("VAP_APP   = %f", FiniteOr(d.Vapp));
    f->WriteFormattedLine("V1 = %d", d.V1);
    f->WriteFormattedLine("V2 = %d", d.V2);
    f->WriteFormattedLine("VR = %d", d.Vr);
    f->WriteFormattedLine("FLEX = %d", d.FlexTemp);
    f->WriteFormattedLine("EOACC = %f", FiniteOr(d.EoAccAlt));
    f->WriteFormattedLine("THRRED = %f", FiniteOr(d.ThrRedAlt));
    f->WriteFormattedLine("ACCALT = %f", FiniteOr(d.AccAlt));
    f->WriteBool("V1F", d.V1Set != 0);
    f->WriteBool("V2F", d.V2Set != 0);
    f->WriteBool("VRF", d.VrSet != 0);
    f->WriteBool("FLEXF", d.FlexTempSet != 0);
    f->WriteBool("EOACCF", d.EoAccAltSet != 0);
    f->WriteBool("THRREDF", d.ThrRedAltSet != 0);
    f->WriteBool("ACCALTF", d.AccAltSet != 0);
    f->WriteFormattedLine("ILS_T_IND = %d", d.Ils.IlsTInd);
    f->WriteFormattedLine("ILS_L_IND = %d", d.Ils.IlsLInd);
    f->WriteFormattedLine("ILS_M_IND = %d", d.Ils.IlsMInd);
    // Written as a plain integer; on reading, Course checks the range before it goes back into 16
    // bits.
    f->WriteFormattedLine("ILS_CRS   = %d", static_cast<int>(d.Ils.IlsCourse));
    f->WriteFormattedLine("ILS_FREQ  = %f", FiniteOr(d.Ils.IlsFrequency));
    Text("ILS_ID    = %s", d.Ils.IlsIdent, sizeof(d.Ils.IlsIdent));
    f->WriteBool("ILS_SET", d.Ils.IlsSet != 0);
    f->WriteBool("ILS_MAN", d.Ils.IlsManual != 0);
    // The ILS_R_ keys hold PendingIls, and ILS_R_IND is its IlsMInd. The other two indexes that
    // Ils has are not written for it.
    f->WriteFormattedLine("ILS_R_IND = %d", d.PendingIls.IlsMInd);
    f->WriteFormattedLine("ILS_R_CRS  = %d", static_cast<int>(d.PendingIls.IlsCourse));
    f->WriteFormattedLine("ILS_R_FREQ  = %f", FiniteOr(d.PendingIls.IlsFrequency));
    Text("ILS_R_ID    = %s", d.PendingIls.IlsIdent, sizeof(d.PendingIls.IlsIdent));
    f->WriteBool("ILS_R_SET", d.PendingIls.IlsSet != 0);
    f->WriteBool("ILS_R_MAN", d.PendingIls.IlsManual != 0);
    f->WriteFormattedLine("APPR_TYPE_S = %d", d.ApproachTypeS);
    f->WriteFormattedLine("APPR_TYPE_U = %d", d.ApproachTypeU);
    // The array runs runway, via, STAR from 0 to 2. approachKeys on the reading side depends on
    // this order.
    Text("APPR_STAR = %s", d.ApproachTexts[2].Text, sizeof(d.ApproachTexts[2].Text));
    Text("APPR_VIA = %s", d.ApproachTexts[1].Text, sizeof(d.ApproachTexts[1].Text));
    Text("APPR_RNWY = %s", d.ApproachTexts[0].Text, sizeof(d.ApproachTexts[0].Text));
    f->WriteFormattedLine("GA_EOACC = %f", FiniteOr(d.GaEoAccAlt));
    f->WriteFormattedLine("GA_THRRED = %f", FiniteOr(d.GaThrRedAlt));
    f->WriteFormattedLine("GA_ACCALT = %f", FiniteOr(d.GaAccAlt));
    // Index 0 is the runway, 1 the STAR, 2 the SID and 3 the transition; the reading side uses the
    // same numbers, though it lists the keys in a different order.
    Text("DEPART_RNWY = %s", d.DepartureTexts[0], sizeof(d.DepartureTexts[0]));
    Text("DEPART_STAR = %s", d.DepartureTexts[1], sizeof(d.DepartureTexts[1]));
    Text("DEPART_SID = %s", d.DepartureTexts[2], sizeof(d.DepartureTexts[2]));
    Text("DEPART_TRANS = %s", d.DepartureTexts[3], sizeof(d.DepartureTexts[3]));
    f->WriteBool("DEPART_EXIST", d.DepartureExist != 0);
    Text("ARIVAL_RNWY = %s", d.ArrivalTexts[0], sizeof(d.ArrivalTexts[0]));
    Text("ARIVAL_STAR = %s", d.ArrivalTexts[1], sizeof(d.ArrivalTexts[1]));
    Text("ARIVAL_SID = %s", d.ArrivalTexts[2], sizeof(d.ArrivalTexts[2]));
    // The via text is entry 4 and the transition entry 3, so the order of these lines is not the
    // order of the array.
    Text("ARIVAL_VIA = %s", d.ArrivalTexts[4], sizeof(d.ArrivalTexts[4]));
    Text("ARIVAL_TRANS = %s", d.ArrivalTexts[3], sizeof(d.ArrivalTexts[3]));
    f->WriteBool("ARIVAL_EXIST", d.ArrivalExist != 0);
    // These counters are shared by the plans. They are written with whichever plan is saved, but
    // taken back only from the active plan's section.
    const WaypointCounters& counters = CMcduBasePage::GetWaypointCounters();
    f->WriteFormattedLine("LL_INDEX    = %d", counters.LatLong);
    f->WriteFormattedLine("PBD_INDEX   = %d", counters.PlaceBearingDistance);
    f->WriteFormattedLine("PD_INDEX    = %d", counters.PlaceDistance);
    f->WriteFormattedLine("PDX_INDEX   = %d", counters.PlaceDistanceCrossing);
    f->WriteLine("");
    // The count covers all slots, even an empty one, whose line is then left out. The reader skips
    // an absent key, so such a gap does not end the restore.
    FormatText(text, sizeof(text), "WPTS\t = %d", n);
    f->WriteLine(text);
    f->WriteLine("");
    for (int i = 0; i < n; ++i)
        if (slots_[i]) slots_[i]->WriteWayPointLine(i, f);
    // The destination record is kept outside the slots and has a line of its own, read back as
    // ENDWPT.
    destination_.WriteEndLine(f);
}

// ---- Restoring ------------------------------------------------------------------------------

void CRouteManager::ReadWindGroup(Ini_File_Reader* reader, const char* group, int phase, int entry,
                                  const char* section) {
    // The key is the group name plus a letter: the speed of the third cruise wind, phase 1 and
    // entry 2, is WND_CRZ2S.
    if (!reader || !fmc_ || !group || phase < 0 || phase > 2 || entry < 0 || entry >= kWindsPerTable) return;
    SectionReader r(*reader, section);
    WindEntry& w = fmc_->Winds[phase][entry];
    char key[32];
    FormatText(key, sizeof(key), "%sD", group);
    r.Double(key, w.Direction);
    FormatText(key, sizeof(key), "%sS", group);
    r.Double(key, w.Speed);
    FormatText(key, sizeof(key), "%sF", group);
    r.Double(key, w.Level);
    FormatText(key, sizeof(key), "%sT", group);
    r.Text(key, w.Text, sizeof(w.Text));
    FormatText(key, sizeof(key), "%sE", group);
    // An absent flag key keeps the flag that was there, so clearing old flags has to happen before
    // the restore.
    r.Flag(key, w.FlagE);
    FormatText(key, sizeof(key), "%sP", group);
    r.Flag(key, w.FlagP);
}

// Reads in a fixed order: entries and winds, naming counters, waypoints, the links between holds
// and fixes, the destination, and then the recomputation, which needs all of them. Absent keys
// leave their fields as they were, so the result is the saved plan only if the shared data was
// emptied first. A file that cannot be opened changes nothing.
void CRouteManager::RestoreFlightPlan(const char* fileName, const char* section) {
    if (!fileName || !section || !fmc_) return;
    auto reader = std::make_unique<Ini_File_Reader>();
    if (!reader->OpenFile(fileName)) {
        routeLog_.Log("CRouteManager::RestoreFlightPlan->Cannot open %s", fileName);
        return;
    }
    FmcSharedData& d = *fmc_;
    SectionReader r(*reader, section);
    r.Text("ORIG", d.Origin, sizeof(d.Origin));
    r.Text("DEST", d.Destination, sizeof(d.Destination));
    r.Double("CRZ_ALT", d.CruiseAltitude);
    r.Int("COST_IDX", d.CostIndex.Value);
    r.Text("FROM", d.FromTo.Text, sizeof(d.FromTo.Text));
    r.Text("FLVL", d.CruiseFlightLevelText.Text, sizeof(d.CruiseFlightLevelText.Text));
    r.Text("FLNBR", d.FlightNumber.Text, sizeof(d.FlightNumber.Text));
    r.Double("CG", d.ZfwCg.Value);
    r.Double("ZFW", d.Zfw.Value);
    r.Double("BLOCK", d.BlockFuel.Value);
    // The file has no keys for these Valid marks, so they are derived from the values just read. A
    // mark is only ever set here: an empty text or a zero leaves it as it was.
    if (d.Origin[0]) d.FromTo.Valid = 1;
    if (d.CruiseAltitude > 10.0) d.CruiseFlightLevelText.Valid = 1;
    // A saved flight number is an entry of its own, shown again on INIT A.
    if (d.FlightNumber.Text[0]) d.FlightNumber.Valid = 1;
    if (d.CostIndex.Value > 0) d.CostIndex.Valid = 1;
    if (d.ZfwCg.Value > 0.0) d.ZfwCg.Valid = 1;
    if (d.Zfw.Value > 0.0) d.Zfw.Valid = 1;
    if (d.BlockFuel.Value > 0.0) d.BlockFuel.Valid = 1;

    r.Double("CG_NOW", d.GrossWeightCg);
    r.Double("FUEL_NOW", d.FuelOnBoard);
    r.Double("GW_NOW", d.GrossWeight);
    r.Double("FUEL_T", d.TripFuel);
    r.Double("FUEL_R", d.RouteReserve);
    r.Double("FUEL_X", d.TaxiFuel);
    r.Double("FUEL_A", d.AlternateFuel.Fuel);
    r.Double("FUEL_F", d.FinalFuel.Fuel);
    r.Double("FUEL_B", d.BlockFuelComputed);
    r.Double("EOF", d.DestinationEfob);

    r.Int("WND_CLB", d.WindCount[0]);
    r.Int("WND_CRZ", d.WindCount[1]);
    r.Int("WND_DES", d.WindCount[2]);
    // The four base winds are read whatever the count, as they were written.
    for (int phase = 0; phase < 3; ++phase)
        for (int entry = 0; entry < 4; ++entry) ReadWindGroup(reader.get(), kWindGroups[phase][entry], phase, entry, section);
    for (int phase = 0; phase < 3; ++phase) {
        // A damaged count never sends the wind pages past their table.
        d.WindCount[phase] = LimitInt(0, d.WindCount[phase], kWindsPerTable);
        // Tested on the limited count: a saved 9 becomes 5 and the fifth wind is looked for, a
        // saved -2 becomes 0 and it is not.
        if (d.WindCount[phase] >= kWindsPerTable) ReadWindGroup(reader.get(), kFifthWindGroups[phase], phase, 4, section);
    }

    r.Text("QNH_TEXT", d.QnhText, sizeof(d.QnhText));
    r.Int("QNH_VAL", d.QnhValue);
    r.Int("APP_TEMP", d.ApproachTemp);
    r.Double("LND_WND_D", d.LandingWindDirection);
    r.Double("LND_WND_S", d.LandingWindSpeed);
    r.Double("MDA", d.Mda);
    r.Double("DH", d.Dh);
    r.Flag("CONFIG_3", d.Config3);
    r.Flag("TEMP_SET", d.ApproachTempSet);
    r.Flag("MAG_WND_SET", d.MagWindSet);
    r.Flag("QNH_SET", d.QnhSet);
    r.Double("VLS_APP", d.VlsApp);
    r.Double("VAP_APP", d.Vapp);
    r.Int("V1", d.V1);
    r.Int("V2", d.V2);
    r.Int("VR", d.Vr);
    r.Int("FLEX", d.FlexTemp);
    r.Double("EOACC", d.EoAccAlt);
    r.Double("THRRED", d.ThrRedAlt);
    r.Double("ACCALT", d.AccAlt);
    r.Flag("V1F", d.V1Set);
    r.Flag("V2F", d.V2Set);
    r.Flag("VRF", d.VrSet);
    r.Flag("FLEXF", d.FlexTempSet);
    r.Flag("EOACCF", d.EoAccAltSet);
    r.Flag("THRREDF", d.ThrRedAltSet);
    r.Flag("ACCALTF", d.AccAltSet);
    r.Int("ILS_T_IND", d.Ils.IlsTInd);
    r.Int("ILS_L_IND", d.Ils.IlsLInd);
    r.Int("ILS_M_IND", d.Ils.IlsMInd);
    // A course out of range leaves the old one standing while the rest of the ILS entry is still
    // read.
    r.Course("ILS_CRS", d.Ils.IlsCourse);
    r.Double("ILS_FREQ", d.Ils.IlsFrequency);
    r.Text("ILS_ID", d.Ils.IlsIdent, sizeof(d.Ils.IlsIdent));
    r.Flag("ILS_SET", d.Ils.IlsSet);
    r.Flag("ILS_MAN", d.Ils.IlsManual);
    r.Double("GA_EOACC", d.GaEoAccAlt);
    r.Double("GA_THRRED", d.GaThrRedAlt);
    r.Double("GA_ACCALT", d.GaAccAlt);
    r.Text("DEPART_RNWY", d.DepartureTexts[0], sizeof(d.DepartureTexts[0]));
    r.Text("DEPART_SID", d.DepartureTexts[2], sizeof(d.DepartureTexts[2]));
    r.Text("DEPART_STAR", d.DepartureTexts[1], sizeof(d.DepartureTexts[1]));
    r.Text("DEPART_TRANS", d.DepartureTexts[3], sizeof(d.DepartureTexts[3]));
    r.Flag("DEPART_EXIST", d.DepartureExist);
    r.Text("ARIVAL_RNWY", d.ArrivalTexts[0], sizeof(d.ArrivalTexts[0]));
    r.Text("ARIVAL_SID", d.ArrivalTexts[2], sizeof(d.ArrivalTexts[2]));
    r.Text("ARIVAL_STAR", d.ArrivalTexts[1], sizeof(d.ArrivalTexts[1]));
    r.Text("ARIVAL_VIA", d.ArrivalTexts[4], sizeof(d.ArrivalTexts[4]));
    r.Text("ARIVAL_TRANS", d.ArrivalTexts[3], sizeof(d.ArrivalTexts[3]));
    r.Flag("ARIVAL_EXIST", d.ArrivalExist);
    r.Int("ILS_R_IND", d.PendingIls.IlsMInd);
    r.Course("ILS_R_CRS", d.PendingIls.IlsCourse);
    r.Double("ILS_R_FREQ", d.PendingIls.IlsFrequency);
    r.Text("ILS_R_ID", d.PendingIls.IlsIdent, sizeof(d.PendingIls.IlsIdent));
    r.Flag("ILS_R_SET", d.PendingIls.IlsSet);
    r.Flag("ILS_R_MAN", d.PendingIls.IlsManual);

    // One local serves both types; the result of Int ensures that a field is assigned only from
    // its own key and never from the value of the key before.
    std::int32_t type = 0;
    if (r.Int("APPR_TYPE_S", type)) d.ApproachTypeS = type;
    if (r.Int("APPR_TYPE_U", type)) d.ApproachTypeU = type;
    // The order follows the indexes of ApproachTexts: 0 runway, 1 via, 2 STAR.
    const char* approachKeys[3] = {"APPR_RNWY", "APPR_VIA", "APPR_STAR"};
    for (int i = 0; i < 3; ++i) {
        ApproachTextEntry& e = d.ApproachTexts[i];
        // An empty saved text still replaces the old one but does not mark the entry as set.
        if (r.TextFound(approachKeys[i], e.Text, sizeof(e.Text)) && e.Text[0]) e.Set = 1;
    }

    // The approach speeds are computed from the weights once the plan is
    // read: a VAPP entered in the plan loaded before is not this plan's.
    d.VappEntered = 0;

    // The MCDU's naming counters are one set: the active plan's section gives them.
    if (!IsSecondaryPlan()) {
        // Starting from zero means that an absent key resets its counter, where other fields would
        // keep their old value. The fifth member has no key and restarts at 0.
        WaypointCounters counters{0, 0, 0, 0, 0};
        r.Int("LL_INDEX", counters.LatLong);
        r.Int("PBD_INDEX", counters.PlaceBearingDistance);
        r.Int("PD_INDEX", counters.PlaceDistance);
        r.Int("PDX_INDEX", counters.PlaceDistanceCrossing);
        CMcduBasePage::SetWaypointCounters(counters);
    }
    d.PlanRestored = 1;

    // Without a WPTS key the count stays 0 and no waypoint is read.
    std::int32_t saved = 0;
    r.Int("WPTS", saved);
    // The number comes from a file that may be damaged, so it is limited before it drives the
    // loop. The log line appears only when the limit changed it.
    const int count = LimitInt(0, saved, kMaxRestoredWayPoints);
    if (count != saved) routeLog_.Log("CRouteManager::RestoreFlightPlan->WPTS %d read as %d", saved, count);
    // Ascending order matters: each waypoint is placed behind those already restored.
    for (int i = 0; i < count; ++i) RestoreWayPoints(i, reader.get(), section);

    // Has to wait for the loop to finish, because a fix stands behind its hold in the plan.
    AssociateRestoredHolds();

    char line[CWayPoint::kLineSize];
    // An absent line and an unreadable one both keep the destination record, but only the
    // unreadable one is logged.
    if (r.Line("ENDWPT", line, sizeof(line)) && !destination_.RestoreLine(line, true))
        routeLog_.Log("CRouteManager::RestoreFlightPlan->ENDWPT unreadable, destination kept: %s", line);

    UpdateAllLegs();
    MakeTemporaryPermanent();
    // An alternate route that was saved with its origin but without its end gets an end added at
    // the last slot.
    if (GetFirstSlotOfType(ALTN_ORIGIN_WAYPOINT) >= 0 && GetFirstSlotOfType(END_OF_ALTN_RTE_WPT) < 0)
        AddAltnEndOf(GetNumberOfWayPoints() - 1);
    // The alternate is not saved as an entry of its own. It is rebuilt from the ident of its
    // waypoint, and only when the airport is found, since valid indexes begin at 1.
    if (const CWayPoint* alternate = FindWayPointByType(ALTERNATE_WAYPOINT)) {
        const int index = airports_.FindAirportIndex(alternate->GetIdent());
        if (index >= 1) {
            AlternateData& a = d.Alternate;
            a.IndexA = a.IndexB = index;
            CopyText(a.NameA, alternate->GetIdent(), sizeof(a.NameA));
            CopyText(a.NameB, alternate->GetIdent(), sizeof(a.NameB));
            a.Set = 1;
            a.Kind = 2;
            a.CounterA = a.CounterB = 0;
            a.Value = 0.0;
        }
    }
}

// Restores one waypoint and, for a hold, its HOLD line. Both keys use the slot number of the file,
// even if the waypoint ends up in an earlier slot because a line before it was lost.
void CRouteManager::RestoreWayPoints(int slot, Ini_File_Reader* reader, const char* section) {
    if (!reader || !section) return;
    SectionReader r(*reader, section);
    char key[24];
    char value[CWayPoint::kLineSize];
    FormatText(key, sizeof(key), "WAYPOINT%d", slot);
    if (!r.Line(key, value, sizeof(value))) return;
    // The unique id is returned rather than a slot, because the place may differ from the slot
    // asked for.
    const int id = InsertRestoredWayPoint(slot, value);
    if (id < 0) return;
    CWayPoint* w = AcquireWayPoint(id);
    if (!w || !w->IsHoldType()) return;
    FormatText(key, sizeof(key), "HOLD%d", slot);
    // The buffer is used again here; the waypoint line in it has already been parsed.
    if (!r.Line(key, value, sizeof(value))) return;
    char fix[10];
    // A hold line that cannot be read costs only the hold data; the waypoint stays in the plan.
    if (!w->RestoreHoldLine(value, fix, sizeof(fix))) {
        routeLog_.Log("CRouteManager::RestoreWayPoints->%s unreadable, hold kept as it was: %s", key, value);
        return;
    }
    // The fix is restored after its hold: it is found once the plan is whole.
}

// Gives each restored fix the id of its hold. Ids are not taken from the hold line but looked up
// by the fix name kept in the hold's text; a hold without such a text is passed over.
void CRouteManager::AssociateRestoredHolds() {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        CWayPoint* hold = slots_[i];
        if (!hold || !hold->IsHoldType() || !hold->GetHoldText()[0]) continue;
        const char* fix = hold->GetHoldText();
        // The fix follows its hold; a point before it (its deceleration point) may carry the same name.
        CWayPoint* next = i + 1 < GetNumberOfWayPoints() ? slots_[i + 1] : nullptr;
        // With a deceleration point ABC in slot 3, the hold in 4 and the fix ABC in 5, a search by
        // name alone could return slot 3. Testing the neighbour first picks slot 5.
        CWayPoint* f = next && EqualIgnoringBlanks(next->GetIdent(), fix) ? next : nullptr;
        if (!f) {
            const int fixId = GetUniqueIdByName(fix);
            f = fixId >= 0 ? AcquireWayPoint(fixId) : nullptr;
        }
        // The search by name can come back with the hold itself when it bears the name of its fix;
        // it must not be linked to itself.
        if (f && f != hold) f->SetAssociatedHoldId(hold->GetUniqueId());
    }
}

// Builds a placeholder waypoint, lets the saved line overwrite it, and only then gives it a slot.
// A line that cannot be read therefore never disturbs the slots or the count. Returns the unique
// id, or -1 when nothing was added.
int CRouteManager::InsertRestoredWayPoint(int slot, const char* text) {
    SetRouteChange("InsertRestoredWayPoint", true);
    waypoint block;
    ClearBlock(&block);
    CopyText(block.ident, "DUMMY", sizeof(block.ident));
    block.type = STANDARD_WAYPOINT;
    block.phase = POF_CLIMB;
    block.entrySlot = 1;
    block.latitude = 88.0;
    block.longitude = 1.0;
    // A line that lost its predecessors goes to the end of what was restored.
    const int place = LimitInt(0, slot, GetNumberOfWayPoints());
    block.slot = static_cast<std::uint16_t>(place);
    // Tested before the waypoint is created, so there is nothing to give back on this path.
    if (IsPlanFull()) {
        routeLog_.Log("CRouteManager::InsertRestoredWayPoint->Flight plan full, slot %d not restored", slot);
        return -1;
    }
    CWayPoint* w = CreateNewWayPoint(&block);
    if (!w) return -1;
    if (!w->RestoreLine(text)) {
        // The text is cut at 200 characters, which keeps a damaged line from flooding the log.
        routeLog_.Log("CRouteManager::InsertRestoredWayPoint->Slot %d unreadable, left out: %.200s", slot,
                      text ? text : "");
        // The waypoint exists but has no slot yet, so it must be deleted here or nothing would
        // refer to it any more.
        DeleteWayPoint(w);
        return -1;
    }
    // The placeholder's variation was that of 88 N.
    w->SetMagneticVariation(terrain_.GetMagVar(w->GetLatitude(), w->GetLongitude()));
    // The order counts: the gap is opened while the count still describes the old plan, then the
    // pointer is set, and the count grows last.
    OpenSlotGap(place);
    SetSlotPointer(place, w);
    IncrementWayPointCount();
    return w->GetUniqueId();
}
