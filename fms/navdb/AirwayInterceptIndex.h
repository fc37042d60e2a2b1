#pragma once
// The intercept file awyintercept.dat read once: its format, and its lines
// listed by the pair of airways they join. Comment lines are passed over;
// lines of fewer than seven fields, which no search uses, and lines whose
// points (fields 7 and 8; in format 2 every candidate) have no usable
// position are left out, counted, and the first one's number and reason kept.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "RefusedLines.h"
#include "TableCount.h"

class AirwayInterceptIndex {
public:
    // Reads the file; null, with the reason in error, when it cannot be opened.
    static std::shared_ptr<const AirwayInterceptIndex> Build(const char* path, std::string* error);
    // The process's index of the file, read again only when the file changes.
    static std::shared_ptr<const AirwayInterceptIndex> Shared(const char* path, std::string* error);
    // The lines the index of the file would hold (count.entries) and those it
    // would leave out, read without keeping them; false, with the reason in
    // error, when the file cannot be opened.
    static bool Count(const char* path, TableCount& count, std::string* error);

    // False for an empty file (no format line).
    bool HasHeader() const { return header_; }
    // The digit after '=' in the first line; 0 without one.
    int Format() const { return format_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // Lines left out, the first one's number in the file (1 the format line;
    // 0 when none was) and why.
    const RefusedLines& Refused() const { return refused_; }
    // Whether the positions a search reads from the line's n fields are
    // numbers of degrees within their limits.
    static bool PositionsUsable(char* const* fields, int n, int format);
    // The lines, in file order and as read, whose first field is the first
    // airway and fourth field the second, blanks removed on both sides.
    std::vector<const std::string*> Lines(const char* airway, const char* airway2) const;

private:
    static std::string Key(const char* airway, const char* airway2);

    bool header_ = false;
    int format_ = 0;
    RefusedLines refused_;
    std::vector<std::string> lines_;
    std::unordered_map<std::string, std::vector<int>> byAirways_;
};
