/*
 * Turns a region or an ICAO code into a chosen airport, and that choice into the caller's origin
 * record. SelectRegion gathers entries_ through Collect, sorts them and fills two parallel combo
 * vectors, so a combo position leads back through ComboAirport to a database index. SelectAirport
 * and EnterIcaoCode both end in ShowAirport, which fills the texts by control id and keeps the
 * coordinates. InitialisePosition copies the kept values out, so an airport has to be shown first
 * for the record to be marked ok.
 */
#include "AirportInitEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "AirportRecord.h"
#include "RunwayRecord.h"
#include "TextFunctions.h"
#include "FiniteField.h"

// The button ids don't follow the region order; a region's number is its place here, so id 1007 is
// region 1 and id 1000 is region 3. Moving a row renumbers the regions.
const AirportInitEditor::Region AirportInitEditor::kRegionTable[kRegions] = {
    {1007, "Europe", "ELB"},
    {1010, "Asia", "VZRWAYN"},
    {1000, "North America & Pacific", "CKPM"},
    {1001, "South America", "SMT"},
    {1009, "Middle East && Russia", "OU"},
    {1008, "Africa", "GDHF"},
};

namespace {
}  // namespace

std::string& AirportInitEditor::Slot(int id) {
    const int index = id - kRegionButtonA;
    // An id outside 1000 to 1023 falls back to entry 0, so the reference is valid for every id.
    // kFirstRunway, 1013, is entry 13.
    return texts_[index >= 0 && index < static_cast<int>(std::size(texts_)) ? index : 0];
}

const std::string& AirportInitEditor::Text(int id) const {
    return const_cast<AirportInitEditor*>(this)->Slot(id);
}

bool AirportInitEditor::Enabled(int id) const {
    if (id == kCombo) return comboEnabled_;
    if (id == kInitialise) return initialiseEnabled_;
    return true;
}

void AirportInitEditor::Open() {
    comboEnabled_ = false;
    initialiseEnabled_ = false;
}

int AirportInitEditor::ComboAirport(int position) const {
    return position >= 0 && position < static_cast<int>(comboAirports_.size()) ? comboAirports_[position] : -1;
}

bool AirportInitEditor::IsAirportInRegion(int region, const char* ident) {
    if (region < 1 || region > kRegions || !ident || !ident[0]) return false;
    // strchr also matches the terminating zero, so the test for an empty ident above is what keeps
    // such an ident out of every region. The letter is compared first, which spares most other
    // airports the runway lookup.
    if (!std::strchr(kRegionTable[region - 1].letters, ident[0])) return false;
    return runways_.FindFirstRunwayOfAirport(ident) > 0;
}

int AirportInitEditor::Collect(int region) {
    entries_.clear();
    const int airports = airports_.GetNumberOfAirports();
    AirportRecord record{};
    for (int i = 0; i < airports && static_cast<int>(entries_.size()) < kMaxEntries; ++i) {
        if (!airports_.GetAirportRecord(i, &record) || !IsAirportInRegion(region, record.ident)) continue;
        Entry entry;
        // The database index is kept because skipped airports make it differ from the position in
        // entries_.
        entry.airport = i;
        CopyText(entry.name, record.name, sizeof(entry.name));
        entry.key = static_cast<std::uint32_t>(TextToCode(entry.name));
        entries_.push_back(entry);
    }
    return static_cast<int>(entries_.size());
}

int AirportInitEditor::NextByName(int count) {
    count = std::min(count, static_cast<int>(entries_.size()));
    int best = -1;
    for (int i = 0; i < count; ++i)
        if (!entries_[i].used && (best < 0 || entries_[i].key < entries_[best].key)) best = i;
    // Marking the entry lets successive calls walk through the names; once all are used the result
    // is -1. SelectRegion marks every entry it lists, so none is left for this method afterwards.
    if (best >= 0) entries_[best].used = true;
    return best;
}

void AirportInitEditor::SelectRegion(int region, const Progress& progress) {
    if (region < 1 || region > kRegions) return;
    Slot(kRegionTitle) = kRegionTable[region - 1].caption;
    progress_ = 0;
    comboEnabled_ = false;
    comboNames_.clear();
    comboAirports_.clear();
    const int count = Collect(region);
    // With no airport found the combo stays disabled with its former text, and initialiseEnabled_
    // keeps its value.
    if (count == 0) return;
    // The order NextByName gives, taken in one stable sort: the smallest key
    // first, equal keys in database order.
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return entries_[a].key < entries_[b].key; });
    comboNames_.reserve(order.size());
    comboAirports_.reserve(order.size());
    for (int p = 0; p < count; ++p) {
        // The share of names handled before this one, rounded down: 3 airports give 0, 33 and 66.
        progress_ = static_cast<int>(static_cast<long long>(p) * 100 / count);
        if (progress) progress(progress_);
        Entry& entry = entries_[order[static_cast<std::size_t>(p)]];
        entry.used = true;
        comboNames_.emplace_back(entry.name);
        comboAirports_.push_back(entry.airport);
    }
    Slot(kCombo) = comboNames_.front();
    comboEnabled_ = true;
    initialiseEnabled_ = true;
}

void AirportInitEditor::SelectAirport(int position) {
    AirportRecord record{};
    const int airport = ComboAirport(position);
    if (airport >= 0 && airports_.GetAirportRecord(airport, &record)) ShowAirport(record);
}

void AirportInitEditor::EnterIcaoCode(std::string& text) {
    if (text.empty()) return;
    if (text.size() > 4) text.resize(4);
    for (char& c : text) c = ToUpperLetter(c);
    AirportRecord record{};
    // A failed lookup leaves the airport shown before in place, though the caller's text has
    // already been cut to four characters and put in upper case.
    if (!airports_.GetAirportInfo(text.c_str(), &record)) return;
    ShowAirport(record);
    initialiseEnabled_ = true;
}

void AirportInitEditor::ShowAirport(const AirportRecord& airport) {
    char name[50];
    CopyText(name, airport.name, sizeof(name));
    Slot(kCombo) = name;
    Slot(kName) = name;
    if (record_) CopyText(record_->name, name, sizeof(record_->name));
    char position[32];
    Slot(kLatitude) = std::string("Latitude : ") + FormatLatLonDms(position, FiniteOr(airport.latitude), 0);
    Slot(kLongitude) = std::string("Longitude : ") + FormatLatLonDms(position, FiniteOr(airport.longitude), 1);
    char ident[5];
    CopyText(ident, airport.ident, sizeof(ident));
    Slot(kIdent) = ident;
    char text[96];
    FormatText(text, sizeof(text), "Altitude %6.0f ft", FiniteOr(airport.elevation) * kFeetPerMetre);
    Slot(kAltitude) = text;
    chosen_ = true;
    // The values are kept as read; rounding and the conversion to feet touch only the texts, so an
    // elevation of 100 shows as 328 ft while elevation_ stays 100.
    latitude_ = airport.latitude;
    longitude_ = airport.longitude;
    elevation_ = airport.elevation;

    // The loop below appends to these slots, so the former airport's lines have to go first.
    for (int id = kFirstRunway; id <= kLastRunway; ++id) Slot(id).clear();
    const std::vector<std::string> lines = RunwayLines(ident);
    // One line a runway; an airport with more runways than lines has the
    // rest under the last one.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& slot = Slot(kFirstRunway + static_cast<int>(std::min<std::size_t>(i, kRunwaysShown - 1)));
        slot += (slot.empty() ? "" : "\n") + lines[i];
    }
}

std::vector<std::string> AirportInitEditor::RunwayLines(const char* ident) {
    int indexes[kMaxRunwayEnds];
    const int found = runways_.FindRunways(ident, indexes, kMaxRunwayEnds);
    std::vector<std::string> shown;  // the ends already on a line
    auto isShown = [&shown](const char* designator) {
        return std::find(shown.begin(), shown.end(), designator) != shown.end();
    };
    std::vector<std::string> lines;
    char text[96];
    for (int i = 0; i < found; ++i) {
        RunwayRecord first{}, second{};
        if (!runways_.GetRunwayRecord(indexes[i], &first)) continue;
        char designator[4];
        CopyText(designator, first.runway, sizeof(designator));
        if (isShown(designator)) continue;
        shown.emplace_back(designator);
        std::string name = designator;
        // The other end of the runway, wherever it lies in the table; the
        // lower number first, as a runway is named.
        char other[4] = {};
        const bool paired = runways_.FindOppositeRunwayEnd(first, &second);
        if (paired) CopyText(other, second.runway, sizeof(other));
        // If the opposite end is already on a line, it isn't named again and this end is listed
        // alone.
        if (paired && !isShown(other)) {
            shown.emplace_back(other);
            // atoi stops at the side letter: with 27L met first and 09R opposite, 9 < 27 gives
            // 09R/27L, and the length then comes from 09R's record.
            const bool otherFirst = std::atoi(other) < std::atoi(designator);
            name = otherFirst ? std::string(other) + "/" + designator : name + "/" + other;
            if (otherFirst) first = second;
        }
        FormatText(text, sizeof(text), "RNWY: %8s  Length %6.0f meters", name.c_str(), FiniteOr(first.length));
        lines.emplace_back(text);
    }
    return lines;
}

void AirportInitEditor::InitialisePosition() {
    if (!record_) return;
    record_->latitude = latitude_;
    record_->longitude = longitude_;
    record_->elevation = elevation_;
    // Stays false until an airport has been shown; the coordinates copied above are then still
    // their initial zeros.
    record_->ok = chosen_;
    CopyText(record_->ident, Text(kIdent).c_str(), sizeof(record_->ident));
}
