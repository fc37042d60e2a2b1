#pragma once
// The VOR and NDB stations of the navigation database as one table of NavAid
// records in descending latitude, shared by every manager of the process,
// with latitude bands for area scans and an index by ident.
//
// Slot 0 of the table is a reserved empty record, so that every real station
// has an index of 1 or more (an index below 1 means "no station"). The record
// count is one past the last record (0 while nothing is loaded).
#include <memory>
#include <cstdint>

#include "KT_ErrorReport.h"
#include "NavAid.h"
#include "RefusedLines.h"
#include "SearchBox.h"

class CNavAidManager : public KT_ErrorReport {
public:
    static constexpr int kMaxNavAids = 15000;  // stations the table holds
    static constexpr int kTableSlots = kMaxNavAids + 1;
    // The two files ReadDataBase reads from its folder.
    static constexpr const char* kVorFile = "kpxvor.dat";
    static constexpr const char* kNdbFile = "kpxndb.dat";

    CNavAidManager();
    ~CNavAidManager();
    CNavAidManager(const CNavAidManager&) = delete;
    CNavAidManager& operator=(const CNavAidManager&) = delete;

    // Reads "<folder>\kpxvor.dat" and "<folder>\kpxndb.dat" and builds the
    // table, once per process; true at once when it is built.
    bool ReadDataBase(const char* folder);
    // Reads one navaid file into this object's load list (also once the
    // table is built, which it leaves alone).
    bool ReadNavAidFile(const char* path, int32_t type);

    const char* GetAiracCycle();
    int GetNumberOfNavAids();
    bool GetNavAid(int index, NavAid* out);
    bool CountIdent(const char* ident);
    bool FindAllByIdent(const char* ident, int* indices, int n);
    int GetBandStart(double latitude);
    int GetBandEnd(double latitude);
    bool GetVorInBox(const SearchBox& box, int index, NavAid* out);
    bool GetNdbInBox(const SearchBox& box, int index, NavAid* out);

    // Diagnostics of this object's last read.
    int GetNumberOfBadLines() const { return refused_.Count(); }
    // Accepted data lines that found no place in the table.
    int GetNumberOfDroppedLines() const { return droppedLines_; }
    // Stations this object has read so far (before the table is built).
    int GetNumberOfReadNavAids() const;
    // The lines this object could not read, the first one's number in its
    // file (1 the title line; 0 when every line was read) and why.
    const RefusedLines& GetRefusedLines() const { return refused_; }
    bool IsTableFull() const { return droppedLines_ > 0; }

    // Empties the shared table so that the next ReadDataBase reads the files
    // again (tools and tests; the program itself loads once).
    static void ClearDataBase();

private:
    struct LoadList;

    // False with the reason when the line is not a station.
    bool ParseDataLine(char* line, int32_t type, const char** reason);
    void TakeAiracLine(const char* line);
    void BuildTable();
    bool InBox(const SearchBox& box, int index, int32_t type, NavAid* out);

    std::unique_ptr<LoadList> loadList_;
    RefusedLines refused_;
    int droppedLines_;
};
