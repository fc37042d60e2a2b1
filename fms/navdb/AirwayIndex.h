#pragma once
// The airway file Kpxawy.dat read once into its usable legs (lines of ten
// fields with a position), in file order, with the legs of each airway name
// listed for the airway searches. Lines that are short or have no usable
// position take no part in any search and are left out; the index counts
// them and keeps the number and reason of the first.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AirwayBlock.h"
#include "RefusedLines.h"
#include "TableCount.h"

class AirwayIndex {
public:
    struct Leg {
        AirwayWaypoint waypoint;
        int32_t regionCode;    // AirwaysManager::RegionCode of the region field
        uint16_t regionNames;  // bit i - 1: region name i occurs in the region field
        char airway[10];       // the airway field, cut to 9 characters
        std::string fix;       // the waypoint field as compared: blanks removed
    };

    // Reads the file; null, with the reason in error, when it cannot be opened.
    static std::shared_ptr<const AirwayIndex> Build(const char* path, std::string* error);
    // The process's index of the file, read again only when the file changes.
    static std::shared_ptr<const AirwayIndex> Shared(const char* path, std::string* error);
    // The legs the index of the file would hold (count.entries) and the lines
    // it would leave out, read without keeping them; false, with the reason
    // in error, when the file cannot be opened.
    static bool Count(const char* path, TableCount& count, std::string* error);

    // False for an empty file (no header line).
    bool HasHeader() const { return header_; }
    int LegCount() const { return static_cast<int>(legs_.size()); }
    // Lines after the header that were left out, the first one's number in
    // the file (1 the header; 0 when none was) and why.
    const RefusedLines& Refused() const { return refused_; }
    const Leg& At(int k) const { return legs_[static_cast<std::size_t>(k)]; }
    // The legs, ascending, whose airway field without blanks (cut to 15
    // characters) is the name.
    const std::vector<int>& Named(const char* name) const { return Find(named_, name); }
    // The same of the airway field's first 9 characters.
    const std::vector<int>& NamedByFirstNine(const char* name) const { return Find(namedByFirstNine_, name); }
    // The text as names are compared: at most 999 characters, blanks removed.
    static std::string CompareForm(const char* text);

private:
    using NameMap = std::unordered_map<std::string, std::vector<int>>;
    static const std::vector<int>& Find(const NameMap& map, const char* name);
    void Add(char* const* fields, double latitude, double longitude);


    bool header_ = false;
    RefusedLines refused_;
    // A deque: a world-sized file's legs are never moved at once (a growing
    // vector's copy of them all would hold up the worker between two lines).
    std::deque<Leg> legs_;
    NameMap named_;
    NameMap namedByFirstNine_;
};
