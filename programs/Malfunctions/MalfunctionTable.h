#pragma once
// The fixed tables of the Malfunctions program: the names written into the
// records, the eleven system pages and the four armed take-off scenarios.
#include <cstdint>

namespace MalfunctionTable {
// The records the program names: 110 in use of the 120 slots.
inline constexpr int kRecordCount = 110;

struct Name {
    int index;
    const char* text;
};
extern const Name kNames[];
extern const int kNameCount;

inline constexpr int kPageCount = 11;
inline constexpr int kPageRows = 11;
struct Page {
    const char* title;
    int rows;
    int records[kPageRows];
};
// Page n (1 to 11) is kPages[n - 1].
extern const Page kPages[kPageCount];
// The page of its number, or null outside 1 to 11.
const Page* FindPage(int number);

inline constexpr int kScenarioCount = 4;
struct Scenario {
    const char* title;
    const char* description;  // the line after "Automatically armed on the ground \n"
    int record;
    std::int32_t quantity;
    std::int32_t kind;
    std::int32_t comparison;
    double threshold;
};
extern const Scenario kScenarios[kScenarioCount];
}  // namespace MalfunctionTable
