#pragma once
// The base of every MCDU page. A page serves one side and one flight plan;
// the page manager calls its Process once per update of the side and takes
// the page id it answers as the next page. The base holds what every page
// needs: the binding to the block, the record and the managers; the key
// tables and the dispatch of one key into an entry or a page change; the
// scratch-pad copy and the parsed value of the last entry; the text output
// into the side's screen block; the entry handling, limits and parsers; the
// data formats, line builders and flight-plan services.
//
// Process-wide and shared by both sides: the last page id, the five waypoint
// counters, the weight display factor, the entry limits, the list-scroll
// state and the aircraft fit word.
//
// Sources: CMcduBasePage.cpp (construction, binding, the page protocol),
// CMcduBasePageText.cpp (text output), CMcduBasePageEntry.cpp (entries,
// limits, list scrolling), CMcduBasePageNumbers.cpp and
// CMcduBasePageEntries.cpp (the parsers), CMcduBasePageFormat.cpp (formats
// and waypoint services), CMcduBasePageLines.cpp (line builders),
// CMcduBasePageRoute.cpp (route and airport services), CMcduBasePageMass.cpp
// (procedure selections, mass and fuel entries, fuel display).
#include <cstdint>

#include "AirportManager.h"
#include "CAtmosphere.h"
#include "CMessages.h"
#include "FmcEntryRecord.h"
#include "KT_ErrorReport.h"
#include "LogFileClass.h"
#include "McduTextRecord.h"
#include "Terrain.h"

class CPerformanceManager;
class CRouteManager;
class RunwayManager;
class WayPointManager;
struct FmcSharedData;
struct McduScreenBlock;
struct RunwayRecord;
struct waypoint;

// The naming counters of the pilot-defined waypoints as a saved plan keeps
// them: kinds 0, 1, 3, 4 and 5.
struct WaypointCounters {
    std::int32_t LatLong;
    std::int32_t PlaceBearingDistance;
    std::int32_t PlaceDistanceCrossing;
    std::int32_t PlaceDistance;
    std::int32_t Fifth;
};

class CMcduBasePage : public KT_ErrorReport {
public:
    static constexpr int kKeys = 17;
    static constexpr int kEntryRecords = 13;
    static constexpr int kLsks = 12;
    static constexpr int kMaxCounter = 19;
    static constexpr int kMaxNumber = 20;
    static constexpr int kMenuPage = 12;
    static constexpr int kReturnPage = 1;
    static constexpr double kPoundsPerKilogram = 2.204622622;
    static constexpr double kFeetPerMetre = 3.280839895;
    static constexpr double kMetresPerFoot = 0.3048000000012192;
    static constexpr double kMetresPerSecondPerKnot = 0.5144456333854638;
    static constexpr double kKnotsPerMetrePerSecond = 1.94384;
    static constexpr double kMetresPerNm = 1851.60413505;
    static constexpr double kNmPerMetre = 0.0005400722438832728;
    static constexpr int kHelpTextSize = 500;

    // Overload 5 of Initialise.
    struct BindRecord {
        std::int32_t Side;
        std::int32_t Secondary;
        FmcSharedData* FmcData;
        WayPointManager* NavAids;
        AirportManager* Airports;
        RunwayManager* Runways;
        CRouteManager* Route;
        CPerformanceManager* Performance;
    };

    // The scratch pad of this run and the value of the last parse.
    struct ScratchPadEntry {
        std::uint8_t HasScratchEntry;
        char ScratchPad[26];
        double ParsedDecimal;
        std::int32_t ParsedInteger;
    };

    // Maximum and minimum of each entry; weights and fuels in tonnes.
    struct EntryLimits {
        double WeightMax, WeightMin;
        double FuelLoadMax, FuelLoadMin;
        double CgMax, CgMin;
        double LargeWeightMax, LargeWeightMin;
        double TaxiFuelMax, TaxiFuelMin;
        double FuelPercentMax, FuelPercentMin;
        double FinalFuelMax, FinalFuelMin;
        double FuelOrTimeMax, FuelOrTimeMin;
        std::int32_t CostIndexMax, CostIndexMin;
        std::int32_t Fit;
    };

    struct ListWindow {
        std::int32_t FirstLine;
        std::int32_t LowerLimit;
        std::int32_t UpperLimit;
        std::int32_t Lines[6];
    };

    struct AltitudeConstraint {
        ScratchPadEntry* Entry;
        double Altitude;  // m
        std::uint8_t AtOrAbove;
        std::uint8_t AtOrBelow;
    };

    struct PlaceBearingDistance {
        double Bearing;   // degrees
        double Distance;  // m
        char Place[10];
    };

    struct SignedTime {
        std::int32_t Sign;  // 0 none, -1 minus, +1 plus
        std::int32_t Hours, Minutes, Seconds;
        std::uint32_t TotalSeconds;
    };

    struct PlaceRecord {
        char Name[27];
        char AirportIdent[5];
        std::int32_t Kind;  // 22 airport, 20 flight-plan waypoint
        double Latitude, Longitude;
        std::int32_t Elevation;  // m
        std::int32_t AirportFigure;
    };

    // A flight-plan line of a page: where its altitude column goes.
    struct WaypointLine {
        std::int32_t Row;
        std::int32_t Column;
        double Altitude;  // m
    };

    // What the altitude column reads of a waypoint beyond its record.
    struct WaypointLineFlags {
        std::uint8_t WhiteDisplay;
        std::uint8_t ConstraintFlag;
        std::int32_t AltitudeDisplayCode;
    };

    using SelectionEntry = ProcedureSelectionEntry;
    using SelectionRecord = ProcedureSelectionRecord;

    CMcduBasePage();
    CMcduBasePage(const char* sourceIdent, const char* headerIdent);
    virtual ~CMcduBasePage();
    CMcduBasePage(const CMcduBasePage&) = delete;
    CMcduBasePage& operator=(const CMcduBasePage&) = delete;

    // ---- Virtual operations, in slot order ----------------------------------------------------
    virtual void ShowReturnPrompt();
    virtual void ReportVersion();
    virtual void ResetPage();
    virtual void SetUpKeys() {}
    virtual void ClearSelection() {}
    virtual void ShowData() {}
    virtual void UpdateData() {}

    // ---- Binding --------------------------------------------------------------------------------
    bool Initialise(void* block, int side, FmcSharedData* data);
    bool Initialise(void* block, int side, FmcSharedData* data, WayPointManager* navAids);
    bool Initialise(void* block, int side, FmcSharedData* data, WayPointManager* navAids, AirportManager* airports);
    bool Initialise(void* block, int side, FmcSharedData* data, WayPointManager* navAids, AirportManager* airports,
                    RunwayManager* runways);
    bool Initialise(void* block, const BindRecord& record);
    bool IsBound() const { return block_ != nullptr; }
    int GetSide() const { return side_; }
    void SetSide(int side);
    void SetSecondary() { secondary_ = 1; }
    bool IsSecondary() const { return secondary_ != 0; }
    FmcSharedData* GetFmcData() const { return fmcData_; }

    // ---- The page protocol ----------------------------------------------------------------------
    int DispatchKey(int key, const FmcEntryRecord* records, const std::int32_t* nextPages, int currentId);
    int HandleLsk(int key, const FmcEntryRecord& record);
    int ProcessEntry(int type, const FmcEntryRecord& record);
    void SetAnnunciator(int word, int code);
    void ClearAnnunciator(int word);
    static void SetLastPageId(int id) { lastPageId_ = id; }
    static int GetLastPageId() { return lastPageId_; }
    bool IsEraseKey(int key) const { return key == 6 && lskEnabled_[6]; }
    bool IsInsertKey(int key) const { return key == 12 && lskEnabled_[12]; }
    void ClearPendingEntry();
    void LogFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void LogText(const char* text);
    void SetHelpText(const char* text);
    void SetHelpTextF(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // ---- Text output ------------------------------------------------------------------------------
    bool SendText(const McduTextRecord& record);
    bool SendLine(int row, int kind, const char* text, int colour);
    bool SendFormat(int row, int column, const char* text);
    bool ShowLines(const char (*lines)[25], int colour);
    bool ShowLabelDataLines(const char (*lines)[25], int labelColour, int dataColour);
    // Twelve lines as ShowLines, each padded with blanks to the 24 cells
    // (a null line is blank), so that no cell of another page stays.
    bool ShowPaddedLines(const char* const lines[12], int colour);
    bool SendTitle(const McduTextRecord& record);
    bool SendTitleAt(int column, const McduTextRecord& record);
    bool SendTitlePart(const McduTextRecord& record);
    bool SendScrollArrow(int kind, int colour);
    bool ShowTextField(const FmcEntryRecord& entry, McduTextRecord& record, const char* defaultText);
    bool ShowBoxField(const FmcEntryRecord& entry, McduTextRecord& record, int width);
    bool ShowIntegerField(const FmcEntryRecord& entry, McduTextRecord& record, int width);
    bool ShowDecimalField(const FmcEntryRecord& entry, McduTextRecord& record, int width, int decimals);
    // A text at a place: the working record filled and sent.
    bool Write(int row, int column, const char* text, int colour, bool large, bool label = false);
    static void SetWeightFactor(double factor) { weightFactor_ = factor; }
    static double GetWeightFactor() { return weightFactor_; }

    // ---- Entries, limits and list scrolling ---------------------------------------------------------
    void SetScratchPad(const char* text);
    // The scratch-pad text as the crew's entry: empty while the line shows
    // this side's message (a message is cleared by CLR or typed over, never
    // entered); "CLR" is always an entry.
    const char* ScratchEntryText(const char* text) const;
    const ScratchPadEntry& GetScratchPadEntry() const { return entry_; }
    bool IsClrEntry() const;
    bool IsScratchPadEmpty() const { return entry_.ScratchPad[0] == '\0'; }
    static bool IsClr(const char* text);
    void AcceptText(const FmcEntryRecord& record);
    void AcceptInteger(const FmcEntryRecord& record);
    void UpdateFmcSharedInterface(const FmcEntryRecord& record);
    void SetScratchPadState(int state);
    int GetScratchPadState() const;
    void SetScratchPadStateClear() { SetScratchPadState(1); }
    void SetScratchPadStateKeep() { SetScratchPadState(2); }
    void EntryOutOfRange();
    void FormatError();
    void NotAllowed();
    void NotInDataBase(const char* ident);
    void ShowTypeIMessage(const char* text) { messages_.SetMessage(text); }
    void ShowMessage(const char* text, int colour) { messages_.SetMessage(text, colour); }
    void ClearMessage() { messages_.ReSetMessage(); }
    void PostFmgcMessage(const char* text, int colour) { messages_.Fmgc2Mcdu(text, colour); }
    CMessages& Messages() { return messages_; }
    void CheckEmptyLskPress(const char* scratch, int key, const std::int32_t types[12]);
    static void SetDefaultLimitsOther();
    static void SetDefaultLimitsWide();
    static void SetDefaultLimitsZ15();
    static const EntryLimits& GetLimits() { return limits_; }
    // The wide-body fit's limits, which SetDefaultLimitsWide puts in place.
    static EntryLimits WideBodyLimits();
    // The limits in use; the wide body's before an MCDU has set any.
    static EntryLimits LimitsInUse() { return limits_.WeightMax > 0.0 ? limits_ : WideBodyLimits(); }
    // What the flight-level and take-off speed entries take.
    static constexpr int kLowestFlightLevelFeet = 4000;
    static constexpr int kHighestFlightLevelFeet = 41001;
    static constexpr int kLowestTakeOffSpeed = 100;  // knots
    static constexpr int kHighestTakeOffSpeed = 210;
    static constexpr int kLowestApproachSpeed = 100;  // knots, the VAPP entry
    static constexpr int kHighestApproachSpeed = 350;
    static constexpr double kHighestAltitudeEntry = 12192.60960004877;  // m, 40,000 ft
    static constexpr double kHighestWindSpeed = 200.0;                  // knots
    static void SetFitWord(int fit) { fitWord_ = fit; }
    static int GetFitWord() { return fitWord_; }
    void SetListScroll(int key, int lower, int total, int visible);
    int ScrollList(int key, int lower, int upper);
    int ScrollListWrap(int key, int lower, int upper);
    void ResetListScroll();
    void SetListFirstLine(int line);
    static const ListWindow& GetListWindow(int side) { return listWindow_[side == 1 ? 1 : 0]; }
    static int GetListScrollPosition(int side) { return listScrollPosition_[side == 1 ? 1 : 0]; }

    // ---- Parsers: text helpers --------------------------------------------------------------------
    static bool GetIntegerPart(const char* text, int* value, int n);
    static bool GetDecimalPart(const char* text, double* value, int n);
    static bool GetTextPart(const char* text, char* out, int size, int n);
    static int SplitSlashEntry(const char* text, char* first, int size1, char* second, int size2);
    static bool GetSlashPart(char* out, int size, const char* text, bool before);
    static bool IsDecimalText(const char* text);
    static bool StartsWithSlash(const char* text);
    static bool HasSlash(const char* text);
    static bool HasDash(const char* text);
    static bool IsDigits(const char* text);
    static bool IsSignedDigits(const char* text);
    static bool IsAlphaPair(const char* text);
    static bool HasOneSlash(const char* text);

    // ---- Parsers: numbers, altitudes and speeds -------------------------------------------------
    bool CheckRange(double min, double value, double max);
    bool GetUnsignedInteger(const char* text, int* value);
    bool GetInteger(const char* text, int* value);
    bool GetIntegerEntry(ScratchPadEntry& entry);
    bool GetIntegerInRange(ScratchPadEntry& entry);
    bool GetSignedInteger(const char* text, int* value);
    bool GetCostIndex(const char* text, int* value);
    bool GetCostIndexEntry(ScratchPadEntry& entry);
    bool GetDecimal(const char* text, double* value);
    bool GetDecimalEntry(ScratchPadEntry& entry);
    bool GetSlashNumber(const char* text, int* value, int limit);
    bool GetVapp(const char* text, int* value);
    int GetRadialOut();
    bool GetRadial(const char* text, int* value);
    bool GetCabinRate(const char* text, double* value);
    bool GetAltitude(const char* text, double* metres, bool high);
    bool GetAltitudeMetres(const char* text, double* metres) { return GetAltitude(text, metres, false); }
    bool GetAltitudeOrNo(const char* text, double* metres);
    bool GetFlightLevel(const char* text, double* metres);
    bool GetFlightLevelEntry(ScratchPadEntry& entry);
    bool GetConstraintAltitude(AltitudeConstraint& constraint);
    bool GetSpeedOrMach(const char* text, double* value);
    bool GetSpeedAltitude(const char* text, double* speed, AltitudeConstraint& constraint);
    bool GetSpeedOrMachInteger(const char* text, int* value);
    bool EnterSpeedAltConstraint(int slot);

    // ---- Parsers: weather, fuel, navigation and time ---------------------------------------------
    bool GetQnh(const char* text, int* value);
    bool GetTemp(const char* text, int* value);
    bool GetWind(const char* text, double* direction, double* speed);
    bool GetWindComponent(const char* text, double* value);
    bool GetDerate(const char* text, int* d1, int* d2);
    bool GetFuelOrTime(const char* text, double* value);
    bool GetFuelSlashTime(const char* text, double* value);
    bool GetFuelPercent(const char* text, int* mode, double* value);
    int GetEntryType(const char* text);
    bool GetLatLong(double* latitude, double* longitude, const char* text);
    bool GetLatitude(double* value, const char* text);
    bool GetLongitude(double* value, const char* text);
    bool GetPbd(PlaceBearingDistance* record, const char* text);
    bool GetPd(PlaceBearingDistance* record, const char* text);
    bool GetOffset(const char* text, double* value);
    bool CheckNavaidEntry(const ScratchPadEntry& entry);
    int GetAirport(const char* ident);
    bool CheckAirport(const char* ident);
    bool CheckAirportPair(const char* a, const char* b);
    bool GetCityPairPart(const char* text, char* out, int index);
    bool GetSignedTime(const char* text, SignedTime* record);
    bool GetTime(const char* text, int* value);

    // ---- Formats and waypoint services ------------------------------------------------------------
    const char* FormatUtcHhmm(double time);
    const char* FormatUtcColon(const double* time);
    const char* FormatUtcMmss(double time);
    const char* FormatUtcHhmmss(double time);
    void FormatTime(char* dst, double time);
    void FormatEta(char* dst, double distance, double speed);
    void FormatEtaAtSpeed(char* dst, double distance);
    static void FormatFlightLevel(char* buf, int size, double metres);
    static void FormatAltitudeDigits(char* buf, int size, double feet);
    static void FormatAltitudeOrFl(char* buf, int size, double metres, double transition);
    void FormatAltitudeOrFl2(char* buf, int size, double metres);
    const char* FormatPredictedAltitude(const waypoint& w, double transition);
    const char* FormatWaypointAltitude(const waypoint& w);
    const char* FormatSpeedMach(double value, double altitude);
    void SetCruiseFlightLevel(double metres);
    void ParseCrzFlTemp(const char* text);
    void UpdateCrzTemp();
    bool ParseTropo(const char* text);
    void SplitFromTo();
    void SetFromToValid();
    void ClearFromToValid();
    void SetPredictionRequest();
    void ApplyRouteRevision(int value);
    static bool IsSpecialWaypoint(int kind);
    static bool IsProfilePoint(int kind);
    bool IsSameAltitude(const waypoint& w, double altitude);
    void ShowWaypointLine(const WaypointLine& line, const waypoint& w, const WaypointLineFlags& flags);
    static void CopyIdent(char* dst, const char* src);
    int BuildRouteLines(const char* text);
    int ShowRouteLines(int first, int last, int index);
    int GetRouteLineCount() const { return routeLineCount_; }
    const char* GetRouteLine(int i) const { return i >= 0 && i < routeLineCount_ ? routeLines_[i] : ""; }
    bool InsertPdWaypoint(int slot, const PlaceBearingDistance& record, bool temporary);
    bool InsertPbdWaypoint(int slot, int place, const PlaceBearingDistance& record, bool temporary);
    bool InsertPbdFromPlace(int mode, int slot, const char* ident, const PlaceBearingDistance& record);
    bool CreateCrossingWaypoints(const char* text);
    bool FindAirportPlace(const char* ident, waypoint* out);
    bool FindRoutePlace(const char* ident, waypoint* out);
    bool FindPlace(const char* ident, waypoint* out);
    bool GetPlaceRecord(const char* ident, PlaceRecord* place);
    bool GetAirportPlace(const char* ident, PlaceRecord* place);
    float GetDistanceFromPresentPosition(double latitude, double longitude) const;
    static int RoundTo50(double value);
    static int RoundToStep(double value, double step);

    // ---- Line builders ----------------------------------------------------------------------------
    void ShowEraseInsert();
    void ShowReturnInsert();
    void ShowReturnAndInsert();
    void ShowErasePrompt();
    void ShowInsertPrompt();
    void ShowFixInfoPrompt();
    void ShowArrowGlyph(int row, bool right);
    void ShowDebugPrompt(int row, bool right);
    void ShowCfdsReturn(int row, bool right);
    void ShowAltnEnable();
    void ShowDestHeader(int row);
    void ShowDestLine();
    void ShowZfw(int row, int column);
    void ShowZfwcg(int row, int column);
    void ShowGrossWeight(int row, int column, int colour);
    void ShowCgSlash(int row, int column, int colour);
    void ShowFlightLevelAt(int row, int column, double metres);
    void ShowSpeedColumn1(int set) { ShowSpeedColumn(0, set); }
    void ShowSpeedColumn2(int set) { ShowSpeedColumn(1, set); }
    void ShowSpeedColumn3(int set) { ShowSpeedColumn(2, set); }
    void ShowNewDestBoxes(int flag, const char* ident);
    void ShowIdentOrBoxes(int row, const char* ident);
    void ShowLatLongEntry(int row);
    void ShowLatitude(int row, int column, int colour, double latitude, bool valid);
    void ShowLongitude(int row, int column, int colour, double longitude, bool valid);
    const char* ShowNavaidLine(const RunwayRecord& runway, const char* selected, int row);

    // ---- Route and airport services ---------------------------------------------------------------
    void CheckFromTo();
    bool NewDestinationEntry(const char* ident);
    bool EnableAlternate(int slot);
    void ClearAlternate();
    static void ResetWaypointCounters();
    static void SetWaypointCounters(const WaypointCounters& counters);
    static const WaypointCounters& GetWaypointCounters() { return counters_; }
    static int NextWaypointNumber(int kind);
    double ToMagneticBearing(const char* ident, double trueBearing, double latitude, double longitude);
    void SetPendingIls(const IlsTuning& ils);
    void ClearPendingIls();
    bool IsZ15FamilyFit() const;
    void SetFilePageFlag(int side, int value);
    double GetLastVariation() const { return lastVariation_; }

    // ---- Procedure selections, mass and fuel ------------------------------------------------------
    bool SelectProcedureList(int kind);
    void ClearProcedureSelection(int kind);
    void SetProcedureSelection(bool confirm, SelectionEntry& entry, const char* name);
    void ClearRunwayEntry(int kind) { ClearSelectionEntry(kind, 0); }
    void ClearViaEntry(int kind) { ClearSelectionEntry(kind, 1); }
    void ClearProcedureEntry(int kind) { ClearSelectionEntry(kind, 2); }
    void ClearTransitionEntry(int kind) { ClearSelectionEntry(kind, 3); }
    void ConfirmProcedureSelection(int kind);
    // The names a saved or restored plan holds (ArrivalTexts or DepartureTexts
    // while its set flag stands), marked selected.
    void LoadStoredProcedureNames(int kind);
    void MarkProcedureName(const char* text, SelectionEntry& entry);
    void ChangeProcedureSelection(int kind, SelectionEntry& entry, const char* name);
    static bool IsProcedureSelected(const SelectionEntry& entry, const char* name);
    static std::uint8_t ProcedureColour(const SelectionEntry& entry);
    void ShowProcedureLine(int fieldCode, const SelectionEntry& entry);
    void ShowListEnd(int row);
    void DisableAllLsks();
    SelectionRecord* GetSelectionRecord() const { return selection_; }
    ProcedureListRecord* GetProcedureList() const { return procedureList_; }
    double ToDisplayUnits(double tonnes) const;
    double FromDisplayUnits(double value) const;
    bool GetWeight(const char* text, double* value);
    bool GetWeightSlash(const char* text, bool slash, double* value);
    bool GetWeightNNN(const char* text, double* value);
    bool GetCg(const char* text, double* value);
    bool GetCgSlash(const char* text, bool slash, double* value);
    bool GetCgNNN(const char* text, double* value);
    bool GetWeightAndCg(const char* cgText, const char* weightText, double* weight, double* cg);
    bool GetZfwZfwcgFirst(const char* text, double* weight, double* cg);
    bool GetZfwZfwcgSecond(const char* text, double* weight, double* cg);
    bool GetWeightCgText(const char* text, double* weight, double* cg);
    bool GetTaxiFuel(const char* text, double* value);
    bool GetFuelLoad(const char* text, double* value);
    bool GetFuelLoadSlash(const char* text, double* value);
    bool CheckMassRange(double min, double value, double max);
    // The INIT B reserve entries into the performance manager, shared by the
    // pages that take them: RTE RSV ("NN.N" or "/%"), ALTN (fuel or CLR),
    // FINAL (fuel or "/time"). True when the entry was taken.
    bool EnterRouteReserve(const char* text);
    bool EnterAlternateFuel(const char* text);
    bool EnterFinalFuel(const char* text);
    void ShowRouteReserve(int row);
    void ShowAlternateFuelTime(int row);
    void ShowFinalFuelTime(int row);
    bool ShowExtraFuelTime(int row);
    bool ShowFuelTimeField(int colour, int row, const FuelTimeEntry& entry);
    void ShowFuelOnBoard(const char* text, int row, int column);
    void ShowRightFuel(double fuel, int row);
    void ShowWaypointFuel(int row, int column, bool label, const std::uint8_t* lineRecord);

protected:
    // The key tables of a derived page.
    std::int32_t entryTypes_[kLsks] = {};
    FmcEntryRecord entryRecords_[kEntryRecords];
    std::int32_t nextPages_[kKeys] = {};
    std::uint8_t keyEnabled_[kKeys] = {};
    std::uint8_t lskEnabled_[kKeys] = {};
    std::uint8_t isSetUp_ = 0;
    std::uint8_t keyEdge_ = 1;  // the last run of the page saw no key
    McduTextRecord text_ = {};  // working record of the builders
    ScratchPadEntry entry_ = {};

    McduScreenBlock* Screen() const;
    CRouteManager* Route() const { return route_; }
    CPerformanceManager* Performance() const { return performance_; }
    AirportManager* AirportDb() const { return airportDb_; }
    WayPointManager* NavAids() const { return navAids_; }
    RunwayManager* Runways() const { return runways_; }
    void* Block() const { return block_; }
    // The binding of this page, for the helper pages it owns.
    BindRecord GetBindRecord() const {
        return {side_, secondary_, fmcData_, navAids_, airportDb_, runways_, route_, performance_};
    }
    // Help text, log line, white Type I message and, when asked, state 1.
    void Refuse(const char* help, const char* log, const char* message, bool state);
    void RefuseWithEntry(const char* entry, const char* help, const char* message, bool state);

private:
    bool BindChecks(void* block, int side, FmcSharedData* data);
    bool Bind(void* block, int side, FmcSharedData* data);
    // The first count of the three data-base managers checked, then stored.
    bool BindManagers(int count, WayPointManager* navAids, AirportManager* airports, RunwayManager* runways);
    void ClearSelectionEntry(int kind, int entry);
    void ShowSpeedColumn(int column, int set);
    int ParseLatLong(double* value, const char* text, bool longitude);
    bool ParsePlaceFields(const char* text, char (*fields)[25], int* count);
    bool MassEntry(const char* text, double* value, double min, double max, const char* aboveFormat,
                   const char* belowFormat);
    // The text behind a required leading "/", or null after the refusal.
    const char* AfterSlash(const char* text, bool slash);
    bool WeightRange(double value, double min, double max, const char* aboveFormat, const char* belowFormat,
                     bool cg);

    std::uint8_t attribute_ = 0;
    char navaidIdent_[7] = {};
    void* block_ = nullptr;
    FmcSharedData* fmcData_ = nullptr;
    CAtmosphere atmosphere_;
    LogFileClass log_;
    Terrain magneticModel_;
    AirportManager airports_;
    double lastVariation_ = 0.0;
    WayPointManager* navAids_ = nullptr;
    AirportManager* airportDb_ = nullptr;
    RunwayManager* runways_ = nullptr;
    CRouteManager* route_ = nullptr;
    CPerformanceManager* performance_ = nullptr;
    int side_ = 0;
    std::uint8_t lskLatched_ = 0;
    char sourceIdent_[250] = {};
    char headerIdent_[250] = {};
    CMessages messages_;
    std::uint8_t secondary_ = 0;
    SelectionRecord* selection_ = nullptr;
    ProcedureListRecord* procedureList_ = nullptr;
    char timeText_[16] = {};
    char speedText_[8] = {};
    char altitudeText_[16] = {};
    char routeLines_[20][25] = {};
    int routeLineCount_ = 0;

    static int lastPageId_;
    static WaypointCounters counters_;
    static double weightFactor_;
    static EntryLimits limits_;
    static int fitWord_;
    static int listScrollPosition_[2];
    static ListWindow listWindow_[2];
    static bool baseIdentsRegistered_;
};
