#pragma once
// The intercept file awyintercept.dat read once: its format, and its lines
// (comment lines and lines of fewer than seven fields left out, as no search
// uses them) listed by the pair of airways they join.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AirwayInterceptIndex {
public:
    // Reads the file; null, with the reason in error, when it cannot be opened.
    static std::shared_ptr<const AirwayInterceptIndex> Build(const char* path, std::string* error);
    // The process's index of the file, read again only when the file changes.
    static std::shared_ptr<const AirwayInterceptIndex> Shared(const char* path, std::string* error);

    // False for an empty file (no format line).
    bool HasHeader() const { return header_; }
    // The digit after '=' in the first line; 0 without one.
    int Format() const { return format_; }
    // The lines, in file order and as read, whose first field is the first
    // airway and fourth field the second, blanks removed on both sides.
    std::vector<const std::string*> Lines(const char* airway, const char* airway2) const;

private:
    static std::string Key(const char* airway, const char* airway2);

    bool header_ = false;
    int format_ = 0;
    std::vector<std::string> lines_;
    std::unordered_map<std::string, std::vector<int>> byAirways_;
};
