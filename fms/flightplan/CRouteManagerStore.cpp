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

namespace {
const char* const kWindGroups[3][4] = {{"WND_CLB0", "WND_CLB1", "WND_CLB2", "WND_CLB3"},
                                       {"WND_CRZ0", "WND_CRZ1", "WND_CRZ2", "WND_CRZ3"},
                                       {"WND_DES0", "WND_DES1", "WND_DES2", "WND_DES3"}};

// The reader of one plan's section: absent keys and values that are not
// numbers leave their fields as they were.
class SectionReader {
public:
    SectionReader(Ini_File_Reader& reader, const char* section) : r_(reader), section_(section) {}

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
    void Double(const char* key, double& dest) {
        double v = 0.0;
        if (r_.LookForValue(section_, key, v) && std::isfinite(v)) dest = v;
    }
    bool Int(const char* key, std::int32_t& dest) {
        std::int32_t v = 0;
        if (!r_.LookForValue(section_, key, v)) return false;
        dest = v;
        return true;
    }
    void Short(const char* key, std::int16_t& dest) {
        std::int16_t v = 0;
        if (r_.LookForValue(section_, key, v)) dest = v;
    }
    void Flag(const char* key, std::uint8_t& dest) {
        bool v = false;
        if (r_.LookForValue(section_, key, v)) dest = v ? 1 : 0;
    }
    bool Line(const char* key, char* dest, int size) {
        return r_.LookForValue(section_, key, dest, size, Ini_File_Reader::kKeepBlanks);
    }

private:
    Ini_File_Reader& r_;
    const char* section_;
};

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }
}  // namespace

// ---- Saving ---------------------------------------------------------------------------------

void CRouteManager::StoreWindGroup(SettingsFileClass* f, const char* group, int phase, int entry) {
    if (!f || !fmc_ || !group || phase < 0 || phase > 2 || entry < 0 || entry > 3) return;
    const WindEntry& w = fmc_->Winds[phase][entry];
    f->WriteFormattedLine("%sD = %f", group, Finite(w.D));
    f->WriteFormattedLine("%sS = %f", group, Finite(w.S));
    f->WriteFormattedLine("%sF = %f", group, Finite(w.F));
    char text[sizeof(w.T)];
    CopyText(text, w.T, sizeof(text));
    f->WriteFormattedLine("%sT = %s", group, text);
    if (w.P) f->WriteFormattedLine("%sP = TRUE", group);
    if (w.E) f->WriteFormattedLine("%sE = TRUE", group);
}

void CRouteManager::StoreFlightPlan(SettingsFileClass* f) {
    if (!f || !fmc_) return;
    const FmcSharedData& d = *fmc_;
    const int n = GetNumberOfWayPoints();
    char text[32];
    auto Text = [&](const char* format, const char* value, int size) {
        char copy[Ini_File_Reader::kTextSize];
        CopyText(copy, value, LimitInt(1, size, static_cast<int>(sizeof(copy))));
        f->WriteFormattedLine(format, copy);
    };
    Text("ORIG     = %s", d.Origin, sizeof(d.Origin));
    Text("DEST     = %s", d.Destination, sizeof(d.Destination));
    f->WriteFormattedLine("CRZ_ALT  = %f", Finite(d.CruiseAltitude));
    f->WriteFormattedLine("COST_IDX = %d", d.CostIndex.Value);
    Text("FROM     = %s", d.FromTo.Text, sizeof(d.FromTo.Text));
    Text("FLVL\t = %s", d.CruiseFlightLevelText.Text, sizeof(d.CruiseFlightLevelText.Text));
    Text("FLNBR    = %s", d.FlightNumber.Text, sizeof(d.FlightNumber.Text));
    f->WriteFormattedLine("CG\t     = %f", Finite(d.CentreOfGravity.Value));
    f->WriteFormattedLine("ZFW  \t = %f", Finite(d.ZeroFuelWeight.Value));
    f->WriteFormattedLine("BLOCK  \t = %f", Finite(d.BlockFuel.Value));
    f->WriteFormattedLine("CG_NOW \t = %f", Finite(d.CentreOfGravityNow));
    f->WriteFormattedLine("FUEL_NOW = %f", Finite(d.FuelNow));
    f->WriteFormattedLine("GW_NOW \t = %f", Finite(d.GrossWeightNow));
    f->WriteFormattedLine("FUEL_T \t = %f", Finite(d.TripFuel));
    f->WriteFormattedLine("FUEL_R \t = %f", Finite(d.ReserveFuel));
    f->WriteFormattedLine("FUEL_X \t = %f", Finite(d.TaxiFuel));
    f->WriteFormattedLine("FUEL_A \t = %f", Finite(d.AlternateFuelValue));
    f->WriteFormattedLine("FUEL_F \t = %f", Finite(d.FinalFuel));
    f->WriteFormattedLine("FUEL_B \t = %f", Finite(d.FurtherFuel));
    f->WriteFormattedLine("EOF  \t = %f", Finite(d.DestinationFuelOnBoard));
    f->WriteFormattedLine("WND_CLB  = %d", d.WindEntryValues[0]);
    f->WriteFormattedLine("WND_CRZ  = %d", d.WindEntryValues[1]);
    f->WriteFormattedLine("WND_DES  = %d", d.WindEntryValues[2]);
    for (int phase = 0; phase < 3; ++phase)
        for (int entry = 0; entry < 4; ++entry) StoreWindGroup(f, kWindGroups[phase][entry], phase, entry);
    Text("QNH_TEXT = %s", d.QnhText, sizeof(d.QnhText));
    f->WriteFormattedLine("QNH_VAL  = %d", d.QnhValue);
    f->WriteFormattedLine("APP_TEMP = %d", d.ApproachTemperature);
    f->WriteFormattedLine("LND_WND_D = %f", Finite(d.LandingWindDirection));
    f->WriteFormattedLine("LND_WND_S = %f", Finite(d.LandingWindSpeed));
    f->WriteFormattedLine("MDA      = %f", Finite(d.MinimumDescentAltitude));
    f->WriteFormattedLine("DH       = %f", Finite(d.DecisionHeight));
    f->WriteBool("CONFIG_3 ", d.Config3 != 0);
    f->WriteBool("TEMP_SET", d.TemperatureSet != 0);
    f->WriteBool("MAG_WND_SET", d.MagneticWindSet != 0);
    f->WriteBool("QNH_SET", d.QnhSet != 0);
    f->WriteFormattedLine("VLS_APP   = %f", Finite(d.ApproachVls));
    f->WriteFormattedLine("VAP_APP   = %f", Finite(d.ApproachVapp));
    f->WriteFormattedLine("V1 = %d", d.V1);
    f->WriteFormattedLine("V2 = %d", d.V2);
    f->WriteFormattedLine("VR = %d", d.Vr);
    f->WriteFormattedLine("FLEX = %d", d.FlexTemperature);
    f->WriteFormattedLine("EOACC = %f", Finite(d.EngineOutAccelerationAltitude));
    f->WriteFormattedLine("THRRED = %f", Finite(d.ThrustReductionAltitude));
    f->WriteFormattedLine("ACCALT = %f", Finite(d.AccelerationAltitude));
    f->WriteBool("V1F", d.V1Entered != 0);
    f->WriteBool("V2F", d.V2Entered != 0);
    f->WriteBool("VRF", d.VrEntered != 0);
    f->WriteBool("FLEXF", d.FlexEntered != 0);
    f->WriteBool("EOACCF", d.EngineOutAccelerationEntered != 0);
    f->WriteBool("THRREDF", d.ThrustReductionEntered != 0);
    f->WriteBool("ACCALTF", d.AccelerationEntered != 0);
    f->WriteFormattedLine("ILS_T_IND = %d", d.Ils.Index);
    f->WriteFormattedLine("ILS_L_IND = %d", d.Ils.LocIndex);
    f->WriteFormattedLine("ILS_M_IND = %d", d.Ils.MarkerIndex);
    f->WriteFormattedLine("ILS_CRS   = %d", static_cast<int>(d.Ils.Course));
    f->WriteFormattedLine("ILS_FREQ  = %f", Finite(d.Ils.Frequency));
    Text("ILS_ID    = %s", d.Ils.Ident, sizeof(d.Ils.Ident));
    f->WriteBool("ILS_SET", d.Ils.Set != 0);
    f->WriteBool("ILS_MAN", d.Ils.Manual != 0);
    f->WriteFormattedLine("ILS_R_IND = %d", d.IlsSecond.Index);
    f->WriteFormattedLine("ILS_R_CRS  = %d", static_cast<int>(d.IlsSecond.Course));
    f->WriteFormattedLine("ILS_R_FREQ  = %f", Finite(d.IlsSecond.Frequency));
    Text("ILS_R_ID    = %s", d.IlsSecond.Ident, sizeof(d.IlsSecond.Ident));
    f->WriteBool("ILS_R_SET", d.IlsSecond.Set != 0);
    f->WriteBool("ILS_R_MAN", d.IlsSecond.Manual != 0);
    f->WriteFormattedLine("APPR_TYPE_S = %d", d.ApproachTypeS);
    f->WriteFormattedLine("APPR_TYPE_U = %d", d.ApproachTypeU);
    Text("APPR_STAR = %s", d.ApproachTexts[2].Text, sizeof(d.ApproachTexts[2].Text));
    Text("APPR_VIA = %s", d.ApproachTexts[1].Text, sizeof(d.ApproachTexts[1].Text));
    Text("APPR_RNWY = %s", d.ApproachTexts[0].Text, sizeof(d.ApproachTexts[0].Text));
    f->WriteFormattedLine("GA_EOACC = %f", Finite(d.GoAroundValue));
    f->WriteFormattedLine("GA_THRRED = %f", Finite(d.GoAroundValue));
    f->WriteFormattedLine("GA_ACCALT = %f", Finite(d.GoAroundValue));
    const ProcedureSelection& dep = d.Departure;
    Text("DEPART_RNWY = %s", dep.Runway, sizeof(dep.Runway));
    Text("DEPART_STAR = %s", dep.Star, sizeof(dep.Star));
    Text("DEPART_SID = %s", dep.Sid, sizeof(dep.Sid));
    Text("DEPART_TRANS = %s", dep.Transition, sizeof(dep.Transition));
    f->WriteBool("DEPART_EXIST", dep.Exists != 0);
    const ProcedureSelection& arr = d.Arrival;
    Text("ARIVAL_RNWY = %s", arr.Runway, sizeof(arr.Runway));
    Text("ARIVAL_STAR = %s", arr.Star, sizeof(arr.Star));
    Text("ARIVAL_SID = %s", arr.Sid, sizeof(arr.Sid));
    Text("ARIVAL_VIA = %s", arr.Via, sizeof(arr.Via));
    Text("ARIVAL_TRANS = %s", arr.Transition, sizeof(arr.Transition));
    f->WriteBool("ARIVAL_EXIST", arr.Exists != 0);
    const WaypointCounters& counters = CMcduBasePage::GetWaypointCounters();
    f->WriteFormattedLine("LL_INDEX    = %d", counters.LatLong);
    f->WriteFormattedLine("PBD_INDEX   = %d", counters.PlaceBearingDistance);
    f->WriteFormattedLine("PD_INDEX    = %d", counters.PlaceDistance);
    f->WriteFormattedLine("PDX_INDEX   = %d", counters.PlaceDistanceCrossing);
    f->WriteLine("");
    FormatText(text, sizeof(text), "WPTS\t = %d", n);
    f->WriteLine(text);
    f->WriteLine("");
    for (int i = 0; i < n; ++i)
        if (slots_[i]) slots_[i]->WriteWayPointLine(i, f);
    destination_.WriteEndLine(f);
}

// ---- Restoring ------------------------------------------------------------------------------

void CRouteManager::ReadWindGroup(Ini_File_Reader* reader, const char* group, int phase, int entry,
                                  const char* section) {
    if (!reader || !fmc_ || !group || phase < 0 || phase > 2 || entry < 0 || entry > 3) return;
    SectionReader r(*reader, section);
    WindEntry& w = fmc_->Winds[phase][entry];
    char key[32];
    FormatText(key, sizeof(key), "%sD", group);
    r.Double(key, w.D);
    FormatText(key, sizeof(key), "%sS", group);
    r.Double(key, w.S);
    FormatText(key, sizeof(key), "%sF", group);
    r.Double(key, w.F);
    FormatText(key, sizeof(key), "%sT", group);
    r.Text(key, w.T, sizeof(w.T));
    FormatText(key, sizeof(key), "%sE", group);
    r.Flag(key, w.E);
    FormatText(key, sizeof(key), "%sP", group);
    r.Flag(key, w.P);
}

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
    r.Double("CG", d.CentreOfGravity.Value);
    r.Double("ZFW", d.ZeroFuelWeight.Value);
    r.Double("BLOCK", d.BlockFuel.Value);
    if (d.Origin[0]) d.OriginDestinationEntered = 1;
    if (d.CruiseAltitude > 10.0) d.CruiseAltitudeEntered = 1;
    if (d.CostIndex.Value > 0) d.CostIndex.Valid = 1;
    if (d.CentreOfGravity.Value > 0.0) d.CentreOfGravity.Valid = 1;
    if (d.ZeroFuelWeight.Value > 0.0) d.ZeroFuelWeight.Valid = 1;
    if (d.BlockFuel.Value > 0.0) d.BlockFuel.Valid = 1;

    r.Double("CG_NOW", d.CentreOfGravityNow);
    r.Double("FUEL_NOW", d.FuelNow);
    r.Double("GW_NOW", d.GrossWeightNow);
    r.Double("FUEL_T", d.TripFuel);
    r.Double("FUEL_R", d.ReserveFuel);
    r.Double("FUEL_X", d.TaxiFuel);
    r.Double("FUEL_A", d.AlternateFuelValue);
    r.Double("FUEL_F", d.FinalFuel);
    r.Double("FUEL_B", d.FurtherFuel);
    r.Double("EOF", d.DestinationFuelOnBoard);
    d.FuelOnBoard = d.FuelNow;

    r.Int("WND_CLB", d.WindEntryValues[0]);
    r.Int("WND_CRZ", d.WindEntryValues[1]);
    r.Int("WND_DES", d.WindEntryValues[2]);
    for (int phase = 0; phase < 3; ++phase)
        for (int entry = 0; entry < 4; ++entry) ReadWindGroup(reader.get(), kWindGroups[phase][entry], phase, entry, section);

    r.Text("QNH_TEXT", d.QnhText, sizeof(d.QnhText));
    r.Int("QNH_VAL", d.QnhValue);
    r.Int("APP_TEMP", d.ApproachTemperature);
    r.Double("LND_WND_D", d.LandingWindDirection);
    r.Double("LND_WND_S", d.LandingWindSpeed);
    r.Double("MDA", d.MinimumDescentAltitude);
    r.Double("DH", d.DecisionHeight);
    r.Flag("CONFIG_3", d.Config3);
    r.Flag("TEMP_SET", d.TemperatureSet);
    r.Flag("MAG_WND_SET", d.MagneticWindSet);
    r.Flag("QNH_SET", d.QnhSet);
    r.Double("VLS_APP", d.ApproachVls);
    r.Double("VAP_APP", d.ApproachVapp);
    r.Int("V1", d.V1);
    r.Int("V2", d.V2);
    r.Int("VR", d.Vr);
    r.Int("FLEX", d.FlexTemperature);
    r.Double("EOACC", d.EngineOutAccelerationAltitude);
    r.Double("THRRED", d.ThrustReductionAltitude);
    r.Double("ACCALT", d.AccelerationAltitude);
    r.Flag("V1F", d.V1Entered);
    r.Flag("V2F", d.V2Entered);
    r.Flag("VRF", d.VrEntered);
    r.Flag("FLEXF", d.FlexEntered);
    r.Flag("EOACCF", d.EngineOutAccelerationEntered);
    r.Flag("THRREDF", d.ThrustReductionEntered);
    r.Flag("ACCALTF", d.AccelerationEntered);
    r.Int("ILS_T_IND", d.Ils.Index);
    r.Int("ILS_L_IND", d.Ils.LocIndex);
    r.Int("ILS_M_IND", d.Ils.MarkerIndex);
    r.Short("ILS_CRS", d.Ils.Course);
    r.Double("ILS_FREQ", d.Ils.Frequency);
    r.Text("ILS_ID", d.Ils.Ident, sizeof(d.Ils.Ident));
    r.Flag("ILS_SET", d.Ils.Set);
    r.Flag("ILS_MAN", d.Ils.Manual);
    r.Double("GA_EOACC", d.GoAroundValue);
    r.Double("GA_THRRED", d.GoAroundValue);
    r.Double("GA_ACCALT", d.GoAroundValue);
    ProcedureSelection& dep = d.Departure;
    r.Text("DEPART_RNWY", dep.Runway, sizeof(dep.Runway));
    r.Text("DEPART_SID", dep.Sid, sizeof(dep.Sid));
    r.Text("DEPART_STAR", dep.Star, sizeof(dep.Star));
    r.Text("DEPART_TRANS", dep.Transition, sizeof(dep.Transition));
    r.Flag("DEPART_EXIST", dep.Exists);
    ProcedureSelection& arr = d.Arrival;
    r.Text("ARIVAL_RNWY", arr.Runway, sizeof(arr.Runway));
    r.Text("ARIVAL_SID", arr.Sid, sizeof(arr.Sid));
    r.Text("ARIVAL_STAR", arr.Star, sizeof(arr.Star));
    r.Text("ARIVAL_VIA", arr.Via, sizeof(arr.Via));
    r.Text("ARIVAL_TRANS", arr.Transition, sizeof(arr.Transition));
    r.Flag("ARIVAL_EXIST", arr.Exists);
    r.Int("ILS_R_IND", d.IlsSecond.Index);
    r.Short("ILS_R_CRS", d.IlsSecond.Course);
    r.Double("ILS_R_FREQ", d.IlsSecond.Frequency);
    r.Text("ILS_R_ID", d.IlsSecond.Ident, sizeof(d.IlsSecond.Ident));
    r.Flag("ILS_R_SET", d.IlsSecond.Set);
    r.Flag("ILS_R_MAN", d.IlsSecond.Manual);

    std::int32_t type = 0;
    if (r.Int("APPR_TYPE_S", type)) d.ApproachTypeS = type;
    if (r.Int("APPR_TYPE_U", type)) d.ApproachTypeU = type;
    const char* approachKeys[3] = {"APPR_RNWY", "APPR_VIA", "APPR_STAR"};
    for (int i = 0; i < 3; ++i) {
        ApproachTextEntry& e = d.ApproachTexts[i];
        if (r.TextFound(approachKeys[i], e.Text, sizeof(e.Text)) && e.Text[0]) e.Set = 1;
    }

    WaypointCounters counters{0, 0, 0, 0, 0};
    r.Int("LL_INDEX", counters.LatLong);
    r.Int("PBD_INDEX", counters.PlaceBearingDistance);
    r.Int("PD_INDEX", counters.PlaceDistance);
    r.Int("PDX_INDEX", counters.PlaceDistanceCrossing);
    CMcduBasePage::SetWaypointCounters(counters);
    d.PlanRestored = 1;

    std::int32_t saved = 0;
    r.Int("WPTS", saved);
    const int count = LimitInt(0, saved, kMaxRestoredWayPoints);
    if (count != saved) routeLog_.Log("CRouteManager::RestoreFlightPlan->WPTS %d read as %d", saved, count);
    for (int i = 0; i < count; ++i) RestoreWayPoints(i, reader.get(), section);

    AssociateRestoredHolds();

    char line[CWayPoint::kLineSize];
    if (r.Line("ENDWPT", line, sizeof(line)) && !destination_.RestoreLine(line, true))
        routeLog_.Log("CRouteManager::RestoreFlightPlan->ENDWPT unreadable, destination kept: %s", line);

    UpdateAllLegs();
    MakeTemporaryPermanent();
    if (GetFirstSlotOfType(ALTN_ORIGIN_WAYPOINT) >= 0 && GetFirstSlotOfType(END_OF_ALTN_RTE_WPT) < 0)
        AddAltnEndOf(GetNumberOfWayPoints() - 1);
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

void CRouteManager::RestoreWayPoints(int slot, Ini_File_Reader* reader, const char* section) {
    if (!reader || !section) return;
    SectionReader r(*reader, section);
    char key[24];
    char value[CWayPoint::kLineSize];
    FormatText(key, sizeof(key), "WAYPOINT%d", slot);
    if (!r.Line(key, value, sizeof(value))) return;
    const int id = InsertRestoredWayPoint(slot, value);
    if (id < 0) return;
    CWayPoint* w = AcquireWayPoint(id);
    if (!w || !w->IsHoldType()) return;
    FormatText(key, sizeof(key), "HOLD%d", slot);
    if (!r.Line(key, value, sizeof(value))) return;
    char fix[10];
    if (!w->RestoreHoldLine(value, fix, sizeof(fix))) {
        routeLog_.Log("CRouteManager::RestoreWayPoints->%s unreadable, hold kept as it was: %s", key, value);
        return;
    }
    // The fix is restored after its hold: it is found once the plan is whole.
}

void CRouteManager::AssociateRestoredHolds() {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        CWayPoint* hold = slots_[i];
        if (!hold || !hold->IsHoldType() || !hold->GetHoldText()[0]) continue;
        const char* fix = hold->GetHoldText();
        // The fix follows its hold; a point before it (its deceleration point) may carry the same name.
        CWayPoint* next = i + 1 < GetNumberOfWayPoints() ? slots_[i + 1] : nullptr;
        CWayPoint* f = next && EqualIgnoringBlanks(next->GetIdent(), fix) ? next : nullptr;
        if (!f) {
            const int fixId = GetUniqueIdByName(fix);
            f = fixId >= 0 ? AcquireWayPoint(fixId) : nullptr;
        }
        if (f && f != hold) f->SetAssociatedHoldId(hold->GetUniqueId());
    }
}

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
    if (IsPlanFull()) {
        routeLog_.Log("CRouteManager::InsertRestoredWayPoint->Flight plan full, slot %d not restored", slot);
        return -1;
    }
    CWayPoint* w = CreateNewWayPoint(&block);
    if (!w) return -1;
    if (!w->RestoreLine(text)) {
        routeLog_.Log("CRouteManager::InsertRestoredWayPoint->Slot %d unreadable, left out: %.200s", slot,
                      text ? text : "");
        DeleteWayPoint(w);
        return -1;
    }
    // The placeholder's variation was that of 88 N.
    w->SetMagneticVariation(terrain_.GetMagVar(w->GetLatitude(), w->GetLongitude()));
    OpenSlotGap(place);
    SetSlotPointer(place, w);
    IncrementWayPointCount();
    return w->GetUniqueId();
}
