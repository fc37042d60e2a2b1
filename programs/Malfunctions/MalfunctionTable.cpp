/*
 * Supplies the constant data that drives the program: record names, the records shown on the
 * system pages, and the trigger values of the scenarios. The tables are joined by record number
 * alone, so renumbering a record in one means changing the others too. The numbers are slot
 * indices in the block, not positions in these arrays.
 */
#include "MalfunctionTable.h"

namespace MalfunctionTable {
// The header's extern declaration gives these const arrays external linkage. Order is free, since
// the index travels with the text. Some named records, such as 53 and 84, appear on no system
// page.
const Name kNames[] = {
    {1, "LEFT FUEL PUMP L1 FAIL"}, {2, "LEFT FUEL PUMP L2 FAIL"}, {3, "RIGHT FUEL PUMP R1 FAIL"},
    {4, "RIGHT FUEL PUMP R2 FAIL"}, {5, "OUTER TANK XFR FAIL"}, {6, "TRIM TANK XFR FAIL"},
    {7, "HYD GREEN ENG1 PUMP FAIL"}, {8, "HYD GREEN ENG2 PUMP FAIL"}, {9, "HYD YELLOW ENG PUMP FAIL"},
    {10, "HYD BLUE ENG PUMP FAIL"}, {11, "HYD GREEN RSVR OVERHEAT"}, {12, "HYD BLUE RSVR OVERHEAT"},
    {13, "HYD YELLOW RSVR OVERHEAT"}, {14, "IDG 1 LOW PRESSURE"}, {15, "IDG 2 LOW PRESSURE"},
    {16, "IDG 1 OVERHEAT"}, {17, "IDG 2 OVERHEAT"}, {18, "AC BUS 2 OVERLOAD"}, {19, "AIR DATA 1 FAIL"},
    {20, "AIR DATA 2 FAIL"}, {21, "AIR DATA 3 FAIL"}, {22, "IR 1 FAIL"}, {23, "IR 2 FAIL"}, {24, "IR 3 FAIL"},
    {25, "ENG 1 FIRE"}, {26, "ENG 2 FIRE"}, {27, "ENG 1 FUEL BLOCKAGE"}, {28, "ENG 2 FUEL BLOCKAGE"},
    {29, "APU FAILURE"}, {30, "L PFD DU FAIL"}, {31, "R PFD DU FAIL"}, {32, "L ND DU FAIL"}, {33, "R ND DU FAIL"},
    {34, "EWD DU FAIL"}, {35, "SD DU FAIL"}, {36, "DMC 1 FAIL"}, {37, "DMC 2 FAIL"}, {38, "DMC 3 FAIL"},
    {39, "ENG BLEED 1 FAIL"}, {40, "ENG BLEED 2 FAIL"}, {41, "CAB PR CTL 1 FAIL"}, {42, "CAB PR CTL 2 FAIL"},
    {43, "APU FIRE"}, {44, "LEFT FUEL PUMPS FAIL"}, {45, "RIGHT FUEL PUMPS FAIL"}, {46, "ENG 1 START FAIL"},
    {47, "ENG 2 START FAIL"}, {48, "DOOR IND. FAIL"}, {49, "DOOR SEAL FAIL"}, {50, "SFCC 1 FLAP CHANNEL FAULT"},
    {51, "FLAPS LOCKED"}, {52, "PRIM 1 FAIL"}, {53, "SEC 2 FAIL"}, {54, "SLATS_LOCKED"}, {55, "ENTER DIRECT"},
    {57, "ATTITUDE DISCREPANCY"}, {58, "AC BUS 1 FAIL"}, {59, "AC BUS 2 FAIL"}, {64, "ENG 1 FAIL"},
    {65, "ENG 2 FAIL"}, {73, "AC ESS BUS FAIL"}, {75, "LGCIU 1 FAIL"}, {76, "LGCIU 2 FAIL"},
    {77, "ANTI SKID FAIL"}, {78, "BRAKE SYS FAIL"}, {79, "SEC 1 FAIL"}, {80, "SEC 3 FAIL"}, {81, "PRIM 2 FAIL"},
    {82, "DC BUS 1 FAIL"}, {83, "DC BUS 2 FAIL"}, {84, "DC BAT BUS FAIL"}, {85, "HYD G RSVR LEAK"},
    {86, "HYD B RSVR LO AIR"}, {90, "TRU ESS FAIL"}, {91, "CAPT PITOT FRZ"}, {92, "APU ECB FAIL"},
    {93, "HYD Y ELEC OVHT"}, {94, "HYD HSMU FAIL"}, {95, "TYRE DEFLATION"}, {96, "TYRE BURST"}, {97, "TPIC FAIL"},
    {98, "AUTO BRAKE FAIL"}, {99, "NWS FAIL"}, {100, "COMPLETE BSCU FAIL"}, {101, "ENG 1 REVERSER FAULT"},
    {102, "ENG 2 REVERSER FAULT"},
};
// Computed here because the header declares the array without a size, so sizeof cannot be applied
// to it elsewhere.
const int kNameCount = sizeof(kNames) / sizeof(kNames[0]);

// The number after the title must match the records listed. Unused places are filled with 0, which
// is itself a valid slot index, so a reader has to stop at that number instead of looking for a 0.
const Page kPages[kPageCount] = {
    {"Fuel System Malfunctions", 8, {1, 2, 3, 4, 5, 6, 44, 45}},
    {"Hydraulic System Malfunctions", 11, {7, 8, 9, 10, 11, 12, 13, 85, 86, 93, 94}},
    {"Electrical System Malfunctions", 11, {14, 15, 16, 17, 18, 82, 83, 58, 59, 90, 73}},
    {"ADIRU Malfunctions", 8, {19, 20, 21, 22, 23, 24, 57, 91}},
    {"Engines", 10, {25, 26, 27, 28, 46, 47, 101, 102, 64, 65}},
    {"Display  Malfunctions", 9, {30, 31, 32, 33, 34, 35, 36, 37, 38}},
    {"Bleed/Pressure  Malfunctions", 4, {39, 40, 41, 42}},
    {"Cabin Malfunctions", 2, {48, 49}},
    {"Flight Controls  Malfunctions", 5, {50, 51, 54, 52, 81}},
    {"Landing Gear Malfunctions", 10, {75, 76, 77, 78, 95, 96, 97, 98, 99, 100}},
    {"APU  Malfunctions", 3, {29, 43, 92}},
};

// Page numbers start at 1: 11 gives the last element, kPages[10], while 0 and 12 give null, which
// the caller has to test for.
const Page* FindPage(int number) {
    if (number < 1 || number > kPageCount) return nullptr;
    return &kPages[number - 1];
}

// After the two texts come record, quantity, kind, comparison and threshold. ArmScenario(1) thus
// writes 1, 4, 2 and 600.0 into record 65. The texts are not read when arming, so a changed
// threshold such as 600 must be changed in the wording as well. Scenarios are numbered from 0,
// unlike pages.
const Scenario kScenarios[kScenarioCount] = {
    {"ENGINE FAILURE LEFT :: before V1", "Active when PFD air speed > V1 - 20 knots ", 64, 0, 1, 0, 20.0},
    {"ENGINE FAILURE RIGHT :: when passing 600 Rad Alt", "Active when passed 600 Rad Alt", 65, 1, 4, 2, 600.0},
    {"ENGINE FIRE LEFT :: Before V1", "Active when nearing to V1", 25, 0, 1, 0, 30.0},
    {"ENGINE FIRE RIGHT :: At V1", "Active when at V1", 26, 0, 1, 1, 30.0},
};
}  // namespace MalfunctionTable
