#pragma once
// What the origin airport dialog does, without its window: the six world
// regions and their airport lists, the ICAO entry, the airport shown with
// its runways (one line a runway, both ends named), and the record written by
// "Initialise A/C Position".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AirportManager.h"
#include "OriginAirportData.h"
#include "RunwayManager.h"

struct AirportRecord;

class AirportInitEditor {
public:
    enum Control : int {
        kRegionButtonA = 1000, kRegionButtonB = 1001, kCombo = 1002, kInitialise = 1003, kName = 1004,
        kLatitude = 1005, kLongitude = 1006, kIdent = 1011, kAltitude = 1012, kFirstRunway = 1013,
        kLastRunway = 1018, kProgress = 1022, kRegionTitle = 1023, kIcaoEntry = 1024, kIcaoButton = 1025,
    };
    struct Region {
        int button;
        const char* caption;
        const char* letters;  // first letters of the region's ICAO idents
    };
    static constexpr int kRegions = 6;
    static const Region kRegionTable[kRegions];  // region n is entry n - 1
    static constexpr int kMaxEntries = 5000;
    static constexpr int kRunwaysShown = 6;
    // The runway ends looked up for an airport.
    static constexpr int kMaxRunwayEnds = 64;
    static constexpr double kFeetPerMetre = 3.280839895;

    // Called with the listing's progress, 0 to 100, after every name.
    using Progress = std::function<void(int percent)>;

    explicit AirportInitEditor(OriginAirportData* record) : record_(record) {}

    // Combo and "Initialise A/C Position" disabled until a region is listed.
    void Open();
    const std::string& Text(int id) const;
    bool Enabled(int id) const;
    int ProgressPercent() const { return progress_; }

    // Region n (1 to 6): its caption, then its airports by name into the combo.
    void SelectRegion(int region, const Progress& progress = {});
    bool IsAirportInRegion(int region, const char* ident);
    const std::vector<std::string>& ComboNames() const { return comboNames_; }
    int ComboAirport(int position) const;

    // One step of the name order over the first count collected entries:
    // the unused entry of the smallest name key, the earliest on a tie.
    int NextByName(int count);

    // The combo's position chosen.
    void SelectAirport(int position);
    // "ICAO Code :" with the edit's text, turned to upper case in place.
    void EnterIcaoCode(std::string& text);
    // "Initialise A/C Position": the chosen airport into the record.
    void InitialisePosition();

    bool Chosen() const { return chosen_; }

private:
    struct Entry {
        bool used = false;
        std::int32_t airport = 0;
        std::uint32_t key = 0;  // the name's code, worked out once
        char name[50] = {};
    };
    std::string& Slot(int id);
    void ShowAirport(const AirportRecord& airport);
    // A line for each runway of the airport, its two ends paired, in the
    // table's order of their first ends.
    std::vector<std::string> RunwayLines(const char* ident);
    int Collect(int region);

    OriginAirportData* record_;
    AirportManager airports_;
    RunwayManager runways_;
    bool chosen_ = false;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    double elevation_ = 0.0;
    int progress_ = 0;
    bool comboEnabled_ = false;
    bool initialiseEnabled_ = false;
    std::vector<Entry> entries_;
    std::vector<std::string> comboNames_;
    std::vector<std::int32_t> comboAirports_;
    std::string texts_[kRegionTitle - kRegionButtonA + 1];
};
