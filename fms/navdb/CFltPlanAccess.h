#pragma once
// Company-route files and procedures for the MCDU pages: reads a route file
// into a table of route entries, loads it into a flight plan, writes a plan's
// route as a route file, and reads and inserts SIDs, STARs and missed
// approaches (through two SidStarReaders).
//
// Route file: line 1 any text; line 2 "key=version" (1 or 2); version 1:
// lines 3 and 4 "key=origin", "key=destination", then entries; version 2:
// line 3 ignored, then lines with "Origin", "Destination", "CrzAlt" (FLnnn),
// "FltNumber" and "CostIndex", then entries. An entry line is
// "Name=<ident>|Index=<unified index>[|Lat=<lat>|Long=<lon>[|Airway=<text>]]",
// index 130000 for a latitude/longitude point (N51 28 00 or decimal degrees).
#include <cstdint>

#include "CCompanyRoute.h"
#include "CompanyRouteRecords.h"
#include "KT_ErrorReport.h"
#include "LogFileClass.h"
#include "ProcedureRecords.h"
#include "SidStarReader.h"

class CRouteManager;
class SettingsFileClass;
struct FmcSharedData;

class CFltPlanAccess : public KT_ErrorReport {
public:
    static constexpr int kMaxEntries = 250;
    static constexpr int kMaxFiles = 10;

    struct RouteFile {
        char path[1024];
        char title[12];
    };

    CFltPlanAccess();
    ~CFltPlanAccess();
    CFltPlanAccess(const CFltPlanAccess&) = delete;
    CFltPlanAccess& operator=(const CFltPlanAccess&) = delete;

    // ---- Route files ------------------------------------------------------------------
    bool SaveFlightPlan(const char* path, CRouteManager* route);
    bool ReadCompanyRoute(const char* path, CRouteManager* route);
    bool ReadAlternateRoute(const char* path, CRouteManager* route, int unused);
    void ReadRouteFile(SettingsFileClass& file);
    int ReadRouteFileForViewer(SettingsFileClass& file);
    bool GetRouteEntry(int i, CompanyRouteRecord* out) const;
    int GetEntryCount() const { return entryCount_; }
    // Entry lines of the last read that did not parse.
    int GetRejectedLines() const { return rejectedLines_; }
    // Entries of the last read beyond the table's kMaxEntries, not kept.
    int GetEntriesLeftOut() const { return entriesLeftOut_; }
    // The first line of the last read that could not be used - an entry that
    // did not parse, or one whose written position is none - its number in
    // the file (1 the first line; 0 when every line could be used) and why;
    // and whether the file had its end line "<End Of Flight Plan>".
    int GetFirstProblemLine() const { return problemLine_; }
    const char* GetFirstProblem() const { return problem_; }
    bool HasEndLine() const { return endLine_; }
    static constexpr const char* kEndLine = "<End Of Flight Plan>";
    const char* GetOrigin() const { return origin_; }
    const char* GetDestination() const { return destination_; }
    const char* GetCruiseLevel() const { return cruiseLevel_; }
    const char* GetFlightNumber() const { return flightNumber_; }
    int GetCostIndex() const { return costIndex_; }
    // Inserts the entry table ahead of the destination and sets the INIT data.
    void LoadRouteIntoFlightPlan(CRouteManager* route, FmcSharedData* fmc);
    // The entries into the plan's alternate route, ahead of its alternate
    // airport; nothing without one. An entry that cannot be inserted is
    // skipped, the ones after it keep their order.
    void LoadRouteIntoAlternate(CRouteManager* route, int unused);
    // Entries of the last load that found no waypoint.
    int GetSkippedEntries() const { return skippedEntries_; }
    int SearchRouteFiles(const char* folder, const char* text);
    const RouteFile* GetRouteFile(int i) const { return i >= 0 && i < kMaxFiles ? &files_[i] : nullptr; }
    const char* GetRouteTitle(const char* fileName);
    CCompanyRoute& GetCompanyRoute() { return routes_; }

    // One entry line into the entry buffer; false when it does not parse.
    bool ParseRouteEntry(const char* line);
    const CompanyRouteRecord& GetEntryBuffer() const { return entry_; }
    static bool ParseLatitude(const char* value, double* out);
    static bool ParseLongitude(const char* value, double* out);

    // ---- Procedures -------------------------------------------------------------------
    bool GetSidList(ProcedureRequest* request);
    bool GetStarList(ProcedureRequest* request);
    bool FindMapp(ProcedureRequest* request);
    bool InsertSid(int index, CRouteManager* route);
    bool InsertStar(int index, CRouteManager* route);
    bool InsertMapp(int slot, CRouteManager* route);
    int GetSidStarList(ProcedureName* out, int n) const;
    SidStarReader& GetSidStarReader() { return sidStar_; }
    SidStarReader& GetMappReader() { return mapp_; }

private:
    bool ReadHeader(SettingsFileClass& file, int* version);
    // The next line of the file being read, counted.
    bool NextLine(SettingsFileClass& file, char* line);
    void NoteProblem(const char* problem);
    int ResolveEntryIndex(const CompanyRouteRecord& entry, CRouteManager* route, const LonLat& near);
    // The entry table into the plan from the slot on, or into its alternate route.
    void InsertEntries(CRouteManager* route, int slot, bool alternate);

    RouteFile files_[kMaxFiles];
    LogFileClass log_;
    char origin_[5];
    char destination_[5];
    char cruiseLevel_[6];
    char flightNumber_[6];
    std::int32_t costIndex_;
    char routeTitle_[12];
    SidStarReader sidStar_;
    CCompanyRoute routes_;
    SidStarReader mapp_;
    std::int32_t entryCount_;
    std::int32_t planCount_;
    CompanyRouteRecord entry_;
    CompanyRouteRecord entries_[kMaxEntries];
    std::int32_t rejectedLines_;
    std::int32_t entriesLeftOut_ = 0;
    std::int32_t skippedEntries_;
    int linesRead_ = 0;
    int problemLine_ = 0;
    const char* problem_ = "";
    const char* entryProblem_ = "";  // why the last entry line did not parse, or its position is none
    bool endLine_ = false;
};
