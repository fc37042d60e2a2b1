#include "RtLanPackageTable.h"

#include <cstring>

#include "BlockField.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
namespace area = rtlan_areas;

// Device indexes.
constexpr int kMain = 0, kVisual = 1, kPfdL = 3, kPfdR = 4, kNdL = 5, kNdR = 6, kEwd = 7, kSd = 8, kSimControl = 9,
              kFmcL = 10, kOverhead = 12, kPedestal = 13, kFront = 14, kAuralQueue = 15;

struct Row {
    int number;
    const char* name;
    int size;
    std::size_t area;
    std::size_t words;  // where its number and counter words lie
    int source, destination;
};

constexpr Row kZ26[] = {
    {1, "Pfd left", 272, area::kPfdLeft, area::kPfdLeft, kMain, kPfdL},
    {2, "ND left", 432, area::kNdLeft, area::kNdLeft, kMain, kNdL},
    {3, "Pfd Right", 272, area::kPfdRight, area::kPfdRight, kMain, kPfdR},
    {4, "ND Right", 432, area::kNdRight, area::kNdRight, kMain, kNdR},
    {5, "Ewd", 352, area::kEwd, area::kEwd, kMain, kEwd},
    {6, "System Display", 496, area::kSystemDisplay, area::kSystemDisplay, kMain, kSd},
    {7, "FMA L", 344, area::kFmaLeft, area::kFmaLeft, kMain, kPfdL},
    {8, "FMA R", 344, area::kFmaRight, area::kFmaRight, kMain, kPfdR},
    {9, "Aircraft", 48, area::kAircraft, area::kAircraft, kMain, kSimControl},
    {10, "ECAM LEFT", 268, area::kEcamLeft, area::kEcamLeft, kMain, kEwd},
    {11, "ECAM RIGHT", 268, area::kEcamRight, area::kEcamRight, kMain, kEwd},
    {12, "FMC Steer", 304, area::kFmcSteer, area::kFmcSteer, kFmcL, kMain},
    {13, "FMC In", 352, area::kFmcIn, area::kFmcIn, kMain, kFmcL},
    {14, "Flt Plan", 360, area::kFlightPlan, area::kFlightPlan, kFmcL, kNdL},
    {15, "Main->Ovhd", 396, area::kMainToOverhead, area::kMainToOverhead, kMain, kOverhead},
    {16, "Ovhd->Main", 404, area::kOverheadToMain, area::kOverheadToMain, kOverhead, kMain},
    {17, "Main->Front", 296, area::kFront, area::kMainToFrontWords, kMain, kFront},
    {18, "Front->Main", 228, area::kFront, area::kFront, kFront, kMain},
    {19, "Main->Pedestal", 200, area::kMainToPedestal, area::kMainToPedestal, kMain, kPedestal},
    {20, "Pedestal->Main", 520, area::kPedestal, area::kPedestal, kPedestal, kMain},
    {21, "Main->AuralQ", 520, area::kPedestal, area::kPedestal, kMain, kAuralQueue},
    {22, "Main->Visual", 520, area::kPedestal, area::kPedestal, kMain, kVisual},
    {24, "Main->DU", 28, area::kMainToDu, area::kMainToDu, kMain, kPfdL},
    {25, "Main->MCDU_L", 700, area::kMainToMcduLeft, area::kMainToMcduLeft, kMain, kPedestal},
    {26, "Main->MCDU_R", 700, area::kMainToMcduRight, area::kMainToMcduRight, kMain, kPedestal},
};

// Where the Z15 differs.
constexpr Row kZ15Changes[] = {
    {15, "Main->Ovhd", 408, area::kZ15MainToOverhead, area::kZ15MainToOverhead, kMain, kOverhead},
    {16, "Ovhd->Main", 388, area::kZ15OverheadToMain, area::kZ15OverheadToMain, kOverhead, kMain},
    {17, "Main->Front", 296, area::kZ15MainToFront, area::kZ15MainToFront, kMain, kFront},
    {18, "Front->Main", 228, area::kZ15FrontToMain, area::kZ15FrontToMain, kFront, kMain},
    {19, "Main->Pedestal", 200, area::kZ15MainToPedestal, area::kZ15MainToPedestal, kMain, kPedestal},
    {20, "Pedestal->Main", 500, area::kZ15PedestalToMain, area::kZ15PedestalToMain, kPedestal, kMain},
};

constexpr std::size_t kIdAreas[][2] = {
    {area::kPfdLeft, 1}, {area::kNdLeft, 2}, {area::kPfdRight, 3}, {area::kNdRight, 4}, {area::kEwd, 5},
    {area::kSystemDisplay, 6}, {area::kFmaLeft, 7}, {area::kFmaRight, 8}, {area::kAircraft, 9},
    {area::kEcamLeft, 10}, {area::kEcamRight, 11}, {area::kFmcSteer, 12}, {area::kFmcIn, 13},
    {area::kFlightPlan, 14}, {area::kMainToOverhead, 15}, {area::kOverheadToMain, 16}, {area::kFront, 18},
    {area::kPedestal, 20}, {area::kMainToMcduLeft, 25}, {area::kMainToMcduRight, 26},
};

void Fill(const Row& row, unsigned char* generic, const std::int32_t* rates, RtLanPackage& p) {
    std::memset(&p, 0, sizeof p);
    CopyText(p.name, row.name, 51);
    p.size = row.size;
    p.area = generic + row.area;
    p.numberWord = generic + row.words;
    p.counter = generic + row.words + 4;
    p.source = row.source;
    p.destination = row.destination;
    p.number = row.number;
    p.rate = LimitInt(1, rates ? rates[row.number] : 0, 60);
}
}  // namespace

RtLanPackageTable::Type RtLanPackageTable::TypeFromText(const char* text) {
    if (EqualIgnoringBlanks(text, "Z15")) return Type::kZ15;
    if (EqualIgnoringBlanks(text, "Z28")) return Type::kZ28;
    return Type::kZ26;
}

void RtLanPackageTable::Build(Type type, unsigned char* generic, const std::int32_t* rates,
                              RtLanPackage (&table)[kPackages]) {
    std::memset(table, 0, sizeof table);
    CopyText(table[0].name, "Invalid", 51);
    table[0].rate = LimitInt(1, rates ? rates[0] : 0, 60);
    if (!generic) return;
    for (const Row& row : kZ26) Fill(row, generic, rates, table[row.number]);
    if (type == Type::kZ15)
        for (const Row& row : kZ15Changes) Fill(row, generic, rates, table[row.number]);
}

void RtLanPackageTable::WritePackageIds(unsigned char* generic) {
    if (!generic) return;
    for (const auto& id : kIdAreas) SetField<std::int32_t>(generic, id[0], static_cast<std::int32_t>(id[1]));
}
