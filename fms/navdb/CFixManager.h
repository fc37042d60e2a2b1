#pragma once
// The named fixes of the navigation database: one table read once per
// process from FixesList.dat and shared by every CFixManager, with latitude
// bands for area scans and indexes by name for the lookups.
//
// The latitude bands assume the file in descending latitude; a file that is
// not is reported at load (IsSorted false), and its bands then each cover
// the whole table so that area scans still see every fix.
#include "FixRecord.h"
#include "KT_ErrorReport.h"
#include "RefusedLines.h"
#include "SearchBox.h"

class CFixManager : public KT_ErrorReport {
public:
    static constexpr int kCapacity = 290000;
    static constexpr int kMaxMatches = 10;

    CFixManager();
    ~CFixManager();
    CFixManager(const CFixManager&) = delete;
    CFixManager& operator=(const CFixManager&) = delete;

    bool ReadFixDataBase(const char* path);
    bool ReadFixFileOldFormat(const char* path);
    int ReadHeaderComments(const char* path, char* buffer, int maxLines, int width);
    static bool IsCoordinateName(const char* name);

    int GetNumberOfFixes();
    int GetCapacity() const { return kCapacity; }
    int GetNumberOfBadLines() const { return refused_.Count(); }
    // The lines of the last read refused, the first one's number and why.
    const RefusedLines& GetRefusedLines() const { return refused_; }
    bool IsTableFull() const { return droppedLines_ > 0; }
    int GetNumberOfDroppedLines() const { return droppedLines_; }
    // False when the loaded file was not in descending latitude.
    bool IsSorted();
    void ClearDataBase();
    // The file the process's table was read from; null while none is loaded.
    static const char* LoadedPath();
    void CopyFixTable(void* destination, int n);

    bool GetFix(int k, FixRecord* out);
    // Fixes whose name contains the text: the first 10 are kept, and the last.
    bool FindFix(const char* text);
    int GetNumberOfMatches() const { return matchCount_; }
    int GetMatch(int i) const { return i >= 0 && i < kMaxMatches ? matches_[i] : -1; }
    int FindFixIndex(const char* text);
    bool GetFixByName(const char* text, FixRecord* out);
    // Fixes whose name equals the text, in table order.
    bool FindFixesByName(const char* text, int* indices, int max);

    int GetBandStart(double latitude);
    int GetBandEnd(double latitude);
    bool GetFixInBox(const SearchBox& box, int k, FixRecord* out);

private:
    // The new form ("name|latitude|longitude") or the old one (blank
    // separated, ';' comments, coordinate names left out).
    bool ReadFixFile(const char* path, bool oldFormat);
    // One fix of name and coordinates split by separator; a bad one is counted.
    void TakeFix(char* text, const char* separator, bool skipCoordinateNames, int number);
    void Finish(bool report);
    void Store(const char* name, double latitude, double longitude);

    RefusedLines refused_;
    int droppedLines_;
    int lastMatch_;
    int matches_[kMaxMatches];
    int matchCount_;
};
