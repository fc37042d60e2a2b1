// The engineering pages of the TCAS ("TCAS CMPTR", page 39): the list's
// summary with the nearest aircraft, the inhibits and the aural request;
// the display slots (sub-pages 2 to 25) and the nine nearest (26 to 34).
#include <cstdio>
#include <cstring>

#include "CTcasCmptr.h"

namespace {
// The texts are literals, so the returned pointers stay valid. A state outside the listed ones
// shows as dashes, which tells it from kNotMoving, shown as nothing.
const char* StateName(std::int32_t state) {
    switch (state) {
        case TrafficTrack::kActive: return "ACTIVE";
        case TrafficTrack::kGone: return "GONE";
        case TrafficTrack::kStale: return "STALE";
        case TrafficTrack::kStandby: return "STBY";
        case TrafficTrack::kNotMoving: return "";
        default: return "-----";
    }
}
// XXXX marks a value that is none of the four classes.
const char* TypeName(std::uint32_t type) {
    switch (type) {
        case TcasIntruder::kProximate: return "PROX";
        case TcasIntruder::kResolution: return " RA ";
        case TcasIntruder::kTraffic: return " TA ";
        case TcasIntruder::kOther: return "OTHER";
        default: return "XXXX";
    }
}
// The code is read back from the shared view, so it may be a value this class did not write; the
// default makes such a value visible.
const char* RequestText(std::int32_t code) {
    switch (code) {
        case CTcasCmptr::kTraffic: return "SND REQ...TRAFFIC";
        case CTcasCmptr::kClimb: return "SND REQ...CLIMB";
        case CTcasCmptr::kClimbNow: return "SND REQ...CLB NOW";
        case CTcasCmptr::kDescend: return "SND REQ...DESCEND";
        case CTcasCmptr::kDescendNow: return "SND REQ...DCND NOW";
        case CTcasCmptr::kClearOfTraffic: return "SND REQ...CLEAR";
        case CTcasCmptr::kSysFail: return "SND REQ...FAIL";
        case CTcasCmptr::kSilence: return "SND REQ...NONE";
        default: return "SND REQ...XXXX";
    }
}
// The call sign of a track, at most eight characters.
void CallSign(const TrafficTrack& t, char (&out)[9]) {
    // The length is bounded so that a call sign filling its whole field needs no closing zero.
    // Eight characters give n = 8 and the zero goes to out[8], the last place, so kCallSignLength
    // must not exceed 8.
    const std::size_t n = strnlen(t.GetCopy().callSign, TrafficRecord::kCallSignLength);
    std::memcpy(out, t.GetCopy().callSign, n);
    out[n] = '\0';
}
}  // namespace

void CTcasCmptr::WriteDebugPages() {
    const int page = debug_.BeginPage();
    // A negative page ends the call before any line is touched.
    if (page < 0) return;
    for (int line = 1; line < DebugPage::kLineCount; ++line) debug_.ClearLine(line);
    // Sub-page 2 is slot 0 and sub-page 25 is slot 23. With transponder side 1 selected they show
    // the track, otherwise the closest approach. Sub-page 1 stays blank.
    if (page == 0) DebugSummary();
    else if (page >= 2 && page <= 25) DebugSlot(page - 2, transponderSide_ == 1);
    else if (page >= 26 && page <= 34) {
        // Sub-page 26 is entry 0 and 34 is entry 8. Iterate renews the copy after this drawing, so
        // it dates from the call before. A slot outside the list is shown as a number and not
        // looked up.
        const int slot = nearestCopy_[page - 26].slot;
        if (slot < 0 || slot >= IntruderList::kSlots) debug_.WriteInt(1, "Invalid Index...%d", slot);
        else DebugSlot(slot, true);
    }
}

void CTcasCmptr::DebugSummary() {
    const IntruderListSummary& s = list_.Summary();
    debug_.WriteInt(1, "A/C in range ... %d", s.records);
    debug_.WriteInt(2, "A/C in Alt bounds... %d", s.tracked);
    debug_.WriteInt(3, "Traffic Update... %d", s.tableCounter);
    debug_.WriteText(4, "Nearest Aircraft --- > ");
    for (int k = 0; k < 8; ++k) {
        const TcasIntruder* t = list_.GetIntruder(nearestCopy_[k].slot);
        if (nearestCopy_[k].slot < 0 || !t) continue;
        char name[9];
        CallSign(*t, name);
        char line[40];
        // The range is in metres, so 18520 prints as 18.5; snprintf cuts the text at the buffer's
        // size.
        std::snprintf(line, sizeof line, "%-8s...%7.1f", name, t->GetRange() / 1000.0);
        debug_.WriteText(5 + k, line);
    }
    debug_.WriteChar(13, "INHIB BELOW 380...%c", DebugPage::BoolChar(below1700_));
    debug_.WriteChar(14, "INHIB ALL RA...%c", DebugPage::BoolChar(inhibitAllRa_));
    debug_.WriteChar(15, "INHIB NO DSCND...%c", DebugPage::BoolChar(noDescend_));
    debug_.WriteChar(16, "INHIB NO AURAL...%c", DebugPage::BoolChar(noAural_));
    debug_.WriteText(17, RequestText(GetSoundRequest()));
}

void CTcasCmptr::DebugSlot(int slot, bool full) {
    const TcasIntruder* t = list_.GetIntruder(slot);
    if (!t) {
        debug_.WriteInt(1, "Null Object..%d", slot);
        return;
    }
    // An untracked slot is refused only if its ID is 0 as well, so an aircraft that is no longer
    // tracked can still be looked at.
    if (!t->IsTracked() && t->GetId() == 0) {
        debug_.WriteText(1, "No valid Target Object");
        return;
    }
    if (full) {
        char name[9];
        CallSign(*t, name);
        debug_.WriteString(1, "CALL SIGN...%s", name);
        debug_.WriteString(2, "STATE...%s", StateName(t->GetState()));
        debug_.WriteInt(3, "REL ALT...%d", t->GetRelativeAltitude());
        debug_.WriteInt(4, "ID...%d", static_cast<int>(t->GetId()));
        debug_.WriteString(5, "TYPE...%s", TypeName(t->GetThreatClass()));
        debug_.WriteInt(6, "UPDATES...%d", t->GetUpdates());
        debug_.WriteInt(7, "SINCE UPDATE...%d", t->GetCallsSinceUpdate());
        debug_.WriteDouble(8, "LAT RATE...%.3e", t->GetLatitudeRate());
        debug_.WriteDouble(9, "LON RATE...%.3e", t->GetLongitudeRate());
        debug_.WriteDouble(10, "LAT...%9.4f", t->GetLatitude());
        debug_.WriteDouble(11, "LON...%9.4f", t->GetLongitude());
        debug_.WriteDouble(12, "RANGE km...%7.2f", t->GetRange() / 1000.0);
        debug_.WriteDouble(13, "CLOSURE...%7.1f", t->GetRangeRate());
        debug_.WriteDouble(14, "TIME CPA...%5.1f", t->GetClosestApproach().time);
        return;
    }
    const ClosestApproach& ca = t->GetClosestApproach();
    debug_.WriteDouble(1, "CPA RANGE...%8.0f", ca.distance);
    debug_.WriteDouble(2, "CPA DLAT...%.5f", ca.latitudeDifference);
    debug_.WriteDouble(3, "CPA DLON...%.5f", ca.longitudeDifference);
    debug_.WriteDouble(4, "CPA DALT...%7.1f", ca.altitudeDifference);
    debug_.WriteDouble(5, "CPA TIME...%5.1f", ca.time);
    // These rates come from the last Classification, so they stand still while the computer is
    // unpowered.
    debug_.WriteDouble(6, "OWN LAT RATE...%.2e", ownState_.latitudeRate);
    debug_.WriteDouble(7, "OWN LON RATE...%.2e", ownState_.longitudeRate);
    debug_.WriteDouble(8, "OWN ALT RATE...%6.1f", ownState_.altitudeRate);
    debug_.WriteDouble(9, "INT VS...%6.1f", t->GetVerticalSpeed());
}
