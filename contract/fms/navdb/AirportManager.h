#pragma once
// The airports of the navigation database: one table read once per process
// from KPXAPT.dat and shared by every AirportManager, with lookups by ident,
// name and table index, box tests and the nearest-airport searches.
//
// Slot 0 of the table is a reserved empty record, so that index 0 keeps its
// meaning "not found". Airports lie in slots 1 upward; the airport count is
// one past the last of them (0 while nothing is loaded), so loops over
// 0 .. count - 1 see every airport. Only loaded slots are valid.
#include <cstdint>
#include <memory>

#include "AirportRecord.h"
#include "KT_ErrorReport.h"
#include "RefusedLines.h"
#include "SearchBox.h"

class AirportManager : public KT_ErrorReport {
public:
    static constexpr int kTableSlots = 20000;
    static constexpr int kMaxAirports = kTableSlots - 1;
    static constexpr int kMaxBadLines = 100;
    static constexpr int kNameLimit = 49;          // characters of a name kept from a line
    static constexpr double kOffsetLimit = 1.0e5;  // feet: a datum offset further out is refused
    static constexpr int kMaxCandidates = 150;
    static constexpr int kMaxImmediate = 99;

    AirportManager();
    ~AirportManager();
    AirportManager(const AirportManager&) = delete;
    AirportManager& operator=(const AirportManager&) = delete;

    // Loading and diagnostics.
    bool ReadDataBase(const char* path);
    int GetNumberOfAirports();
    int GetNumberOfBadLines() const { return badLineCount_; }
    const char* GetBadLine(int i);
    // The lines of the last table read refused, the first one's number and why.
    const RefusedLines& GetRefusedLines() const { return refused_; }
    bool IsTableFull() const { return overflow_; }
    // Accepted lines of the last read that found no slot.
    int GetNumberOfDroppedLines() const { return droppedLines_; }
    void ClearDataBase();
    void CopyAirportTable(void* destination, int n);
    bool ReadElevationFile(const char* path);
    int ReadHeaderComments(const char* path, char* buffer, int maxLines, int width);

    // Searches.
    bool FindAirport(const char* ident);
    int FindAirportIndex(const char* text);
    int FindAirportByName(const char* text);
    int GetCurrentIndex() const { return currentIndex_; }
    bool IsValidAirport(int i);

    // Records and values.
    bool GetAirportRecord(int i, AirportRecord* out);
    bool GetAirportRecordFt(int i, AirportRecord* out);
    bool GetAirportInfo(const char* ident, AirportRecord* out);
    bool GetAirportInfoFt(const char* ident, AirportRecord* out);
    const char* GetAirportIdent(int i);
    const char* GetAirportName(int i);
    double GetAirportElevation(int i);
    double GetAirportElevationByIdent(const char* text);
    void SetAirportElevation(int i, double feet);
    double GetTransitionAltitude(int i);
    double GetMagneticVariation(int i);
    bool IsAirportInBox(const SearchBox& box, int i, AirportRecord* out);

    // Nearest airports.
    int GetNearestAirports(double latitude, double longitude, NearestAirport* list, int max);
    bool ScanNearestAirports(double latitude, double longitude);
    int GetNearestAirportIndex() const { return sorted_[0].index; }
    double GetNearestAirportDistance(int i) const;
    void GetNearestAirportList(NearestAirport* list, int n) const;

    // The transition altitude (metres) that an ident's first letters give.
    static double TransitionAltitudeFor(const char* ident);

private:
    struct BadLines;

    void TakeVersionComment(const char* line);
    void ParseVersion0(const char* line, int number);
    void ParseVersion1(const char* line, int number);
    bool Store(const AirportRecord& record);
    void Reject(const char* line);
    // Reject, and the line's number and reason kept when it is the first.
    void Refuse(const char* line, int number, const char* reason);
    void SortCandidates();

    int32_t currentIndex_;
    int version_;
    bool versionSeen_;
    bool overflow_;
    int droppedLines_;
    int badLineCount_;
    std::unique_ptr<BadLines> badLines_;
    RefusedLines refused_;
    char text_[64];
    NearestAirport candidates_[kMaxCandidates];
    int candidateCount_;
    NearestAirport sorted_[kMaxCandidates];
    int cursor_;
};
