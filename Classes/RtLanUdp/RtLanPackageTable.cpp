#include "RtLanPackageTable.h"

#include <cstring>

#include "BlockField.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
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
    {1, "Pfd left", 272, 85876, 85876, kMain, kPfdL},
    {2, "ND left", 432, 86424, 86424, kMain, kNdL},
    {3, "Pfd Right", 272, 86148, 86148, kMain, kPfdR},
    {4, "ND Right", 432, 86856, 86856, kMain, kNdR},
    {5, "Ewd", 352, 85524, 85524, kMain, kEwd},
    {6, "System Display", 496, 87568, 87568, kMain, kSd},
    {7, "FMA L", 344, 88600, 88600, kMain, kPfdL},
    {8, "FMA R", 344, 88944, 88944, kMain, kPfdR},
    {9, "Aircraft", 48, 85440, 85440, kMain, kSimControl},
    {10, "ECAM LEFT", 268, 88064, 88064, kMain, kEwd},
    {11, "ECAM RIGHT", 268, 88332, 88332, kMain, kEwd},
    {12, "FMC Steer", 304, 91728, 91728, kFmcL, kMain},
    {13, "FMC In", 352, 91376, 91376, kMain, kFmcL},
    {14, "Flt Plan", 360, 92032, 92032, kFmcL, kNdL},
    {15, "Main->Ovhd", 396, 92624, 92624, kMain, kOverhead},
    {16, "Ovhd->Main", 404, 93528, 93528, kOverhead, kMain},
    {17, "Main->Front", 296, 93932, 93224, kMain, kFront},
    {18, "Front->Main", 228, 93932, 93932, kFront, kMain},
    {19, "Main->Pedestal", 200, 93020, 93020, kMain, kPedestal},
    {20, "Pedestal->Main", 520, 94160, 94160, kPedestal, kMain},
    {21, "Main->AuralQ", 520, 94160, 94160, kMain, kAuralQueue},
    {22, "Main->Visual", 520, 94160, 94160, kMain, kVisual},
    {24, "Main->DU", 28, 85496, 85496, kMain, kPfdL},
    {25, "Main->MCDU_L", 700, 89976, 89976, kMain, kPedestal},
    {26, "Main->MCDU_R", 700, 90676, 90676, kMain, kPedestal},
};

// Where the Z15 differs.
constexpr Row kZ15Changes[] = {
    {15, "Main->Ovhd", 408, 155080, 155080, kMain, kOverhead},
    {16, "Ovhd->Main", 388, 155984, 155984, kOverhead, kMain},
    {17, "Main->Front", 296, 155688, 155688, kMain, kFront},
    {18, "Front->Main", 228, 156372, 156372, kFront, kMain},
    {19, "Main->Pedestal", 200, 155488, 155488, kMain, kPedestal},
    {20, "Pedestal->Main", 500, 156600, 156600, kPedestal, kMain},
};

constexpr std::size_t kIdAreas[][2] = {
    {85876, 1}, {86424, 2}, {86148, 3}, {86856, 4}, {85524, 5}, {87568, 6}, {88600, 7},
    {88944, 8}, {85440, 9}, {88064, 10}, {88332, 11}, {91728, 12}, {91376, 13}, {92032, 14},
    {92624, 15}, {93528, 16}, {93932, 18}, {94160, 20}, {89976, 25}, {90676, 26},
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
