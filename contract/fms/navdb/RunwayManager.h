#pragma once
// The runway ends of the navigation database: one table read once per
// process from KtRnwy.Dat and shared by every RunwayManager, looked up by
// airport, designator, ILS ident and ILS frequency.
//
// Slot 0 of the table is a reserved empty record, so that an index below 1
// keeps its meaning "no runway". Runway ends lie in slots 1 upward; the runway
// count is one past the last of them (0 while nothing is loaded).
#include "KT_ErrorReport.h"
#include "RefusedLines.h"
#include "RunwayEnds.h"
#include "RunwayRecord.h"

class RunwayManager : public KT_ErrorReport {
public:
    static constexpr int kTableSlots = 40000;
    static constexpr int kMaxRunways = kTableSlots - 1;

    RunwayManager();
    ~RunwayManager();
    RunwayManager(const RunwayManager&) = delete;
    RunwayManager& operator=(const RunwayManager&) = delete;

    bool ReadDataBase(const char* path);
    int GetNumberOfRunways();
    int GetNumberOfBadLines() const { return refused_.Count(); }
    const char* GetLastBadLine() const { return lastBadLine_; }
    // The lines of the last read refused, the first one's number and why.
    const RefusedLines& GetRefusedLines() const { return refused_; }
    bool IsTableFull() const { return overflow_; }
    int GetNumberOfDroppedLines() const { return droppedLines_; }
    void ClearDataBase();

    bool GetRunwayRecord(int i, RunwayRecord* out);
    bool IsValidRunway(int i);
    double GetIlsFrequency(int i);
    double GetRunwayElevation(int i);

    int FindRunways(const char* text, int* indices, int max);
    int FindRunwaysByIlsIdent(const char* text, int* indices, int max);
    int FindRunwaysByFrequency(double frequency, int* indices, int max);
    int FindRunwaysByFrequencyNear(double frequency, int* indices, int max, const LonLat& position);
    int FindFirstRunwayOfAirport(const char* text);
    double GetRunwayLatitudeByAirport(const char* text);
    double GetRunwayLongitudeByAirport(const char* text);
    double GetRunwayElevationByAirport(const char* text);

    // Key: the 4-character airport ident followed by the designator
    // ("EGLL27L"). The runway number is compared as a number ("9R" is 09R);
    // a key without a letter takes the runway without a letter, else the first
    // of that number.
    int FindRunway(const char* key);
    static const char* GetReciprocalRunwayNumber(int n);
    bool FindOppositeRunwayEnd(const RunwayRecord& record, RunwayRecord* out);
    bool GetRunwayEnds(const char* key, RunwayEnds* out);
    bool IsRunwayWithin70km(const RunwayRecord& record, const LonLat& position);

private:
    void ParseLine(const char* line, int number);
    void Reject(const char* line, int number, const char* reason);
    int FrequencySearch(double frequency, int* indices, int max, const LonLat* near);

    bool overflow_;
    int droppedLines_;
    RefusedLines refused_;
    char lastBadLine_[256];
};
