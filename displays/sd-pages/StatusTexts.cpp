// The fixed line groups of the STATUS page: the limitation, procedure and
// information codes, each group for every fit or for one of the two fits,
// with the procedure groups' APP_PROC heading and line selection. Texts
// stand as the crews know them, spacing and spelling included.
#include "StatusTexts.h"

namespace statustexts {
namespace {
// The number in an array's name is the code of its group and the suffix is the fit: 0 for every
// fit, 1 or 2 for one of them. The names only help the reader, since the rows of the Group tables
// further down tie code, fit, lines and line count together. Adding or removing a line here means
// changing the count in that row by hand, for example the 4 in the row of code 2.
constexpr Line kLimit2_0[] = {
    {"MAX LINES...21", 5, 0, 0},
    {"TEST STATUS LIMIT L2", 1, 0, 0},
    {"TEST STATUS LIMIT L3", 2, 0, 0},
    {"TEST STATUS LIMIT L4", 5, 0, 0},
};
// Codes 5 and 6 differ just in the generator they name, so a new wording for one needs the same
// change in the other.
constexpr Line kLimit5_0[] = {
    {"GEN 1 ... KEEP ON", 3, 0, 0},
};
constexpr Line kLimit6_0[] = {
    {"GEN 2 ... KEEP ON", 3, 0, 0},
};
// The TGT V/S line holds no value of its own and heads the two lines after it. The second space
// after DESC sets 300 under the 500 of the climb line in a fixed-width font.
constexpr Line kLimit12_0[] = {
    {"MAN.CAB.PRESS.CTL", 2, 2, 0},
    {"TGT V/S: ", 5, 0, 0},
    {"CLIMB 500 FT/MIN", 3, 1, 0},
    {"DESC  300 FT/MIN", 3, 1, 0},
};
// The condition has to stay above the action: on its own, the second line would read as an order
// to switch the pack on at once.
constexpr Line kLimit13_0[] = {
    {"WHEN PACK OVHT OUT:", 5, 0, 0},
    {"PACK 1 ... ON", 5, 0, 0},
};
constexpr Line kLimit14_0[] = {
    {"WHEN PACK OVHT OUT:", 5, 0, 0},
    {"PACK 2 ... ON", 5, 0, 0},
};
constexpr Line kLimit15_0[] = {
    {"ONE PACK ONLY IF WAI ON", 4, 0, 0},
};
// Two speeds share this group: 305/.82 stands without a condition and 180 KTS only under the trim
// condition between them. Moving that middle line would tie the condition to the wrong speed.
constexpr Line kLimit16_0[] = {
    {"MAX SPD  ... 305/.82", 3, 0, 0},
    {"IF TRIM LKD >8 UP: ", 5, 1, 0},
    {"MAX SPD  ... 180 KTS", 3, 0, 0},
    {"MANEUVER WITH CARE", 3, 0, 0},
};
// The fits differ in more than the figure. Fit 1 has 320/.77 and no trim condition, while fit 2
// has 330/0.82 and falls to 180KT once its trim condition is met, so code 17 needs two arrays and
// two rows.
constexpr Line kLimit17_1[] = {
    {"MAX SPEED ... 320/.77", 3, 0, 0},
    {"MANEUVER WITH CARE", 3, 0, 0},
};
constexpr Line kLimit17_2[] = {
    {"MAX SPEED ... 330/0.82", 3, 0, 0},
    {"IF TRIM LOCKED > 8 UP:", 5, 0, 0},
    {"MAX SPEED ... 180KT", 3, 0, 0},
    {"MANEUVER WITH CARE", 3, 0, 0},
};
// Starts with the same two lines as fit 1 of code 17, but stands for every fit and adds the speed
// brake line. The arrays are separate, so a change to one leaves the other as it was.
constexpr Line kLimit18_0[] = {
    {"MAX SPEED ... 320/.77", 3, 0, 0},
    {"MANEUVER WITH CARE", 3, 0, 0},
    {"SPD BRAKE... DO NOT USE", 3, 1, 0},
};
constexpr Line kLimit19_0[] = {
    {"MAX SPEED ... 320/.77", 3, 0, 0},
    {"MAX BRK PR... 1000PSI", 3, 0, 0},
    {"MANEUVER WITH CARE", 3, 0, 0},
};
constexpr Line kLimit21_0[] = {
    {"MAX FL ... 100/MEA", 3, 0, 0},
};
// Codes 22 to 31 form a ladder with one speed each, falling from 330/.82 through 240, 230, 215,
// 200, 196, 188, 185 and 182 to 177 KTS. The code alone stands for the speed, so a further speed
// needs a code and row of its own, while editing a text changes what an existing code says.
constexpr Line kLimit22_0[] = {
    {"MAX SPD  ... 330/.82", 4, 0, 0},
};
constexpr Line kLimit23_0[] = {
    {"MAX SPD  ... 240 KTS", 4, 0, 0},
};
constexpr Line kLimit24_0[] = {
    {"MAX SPD  ... 230 KTS", 4, 0, 0},
};
constexpr Line kLimit25_0[] = {
    {"MAX SPD  ... 215 KTS", 4, 0, 0},
};
constexpr Line kLimit26_0[] = {
    {"MAX SPD  ... 200 KTS", 4, 0, 0},
};
constexpr Line kLimit27_0[] = {
    {"MAX SPD  ... 196 KTS", 4, 0, 0},
};
constexpr Line kLimit28_0[] = {
    {"MAX SPD  ... 188 KTS", 4, 0, 0},
};
constexpr Line kLimit29_0[] = {
    {"MAX SPD  ... 185 KTS", 4, 0, 0},
};
constexpr Line kLimit30_0[] = {
    {"MAX SPD  ... 182 KTS", 4, 0, 0},
};
constexpr Line kLimit31_0[] = {
    {"MAX SPD  ... 177 KTS", 4, 0, 0},
};
// Repeats the 330/.82 of code 22 beside the speed brake line, so one code gives both limits.
constexpr Line kLimit32_0[] = {
    {"SPD BRAKE... DO NOT USE", 3, 0, 0},
    {"MAX SPD  ... 330/.82", 3, 0, 0},
};
constexpr Line kLimit33_1[] = {
    {"AVOID ICING CONDITIONS", 3, 0, 0},
    {"IF SEVERE ICE ACCRETION", 5, 0, 0},
    {"MIN SPD...VLS+10", 3, 0, 0},
    {"MANEUVER WITH CARE", 3, 0, 0},
};
constexpr Line kLimit36_0[] = {
    {"MAX SPD  ... 320 KTS", 3, 0, 0},
    {"MAX BRK PRS ...1000 PSI", 3, 0, 0},
    {"FUEL GRVTY FEED", 3, 0, 0},
    {"AVOID NEGATIVE G FACTOR", 3, 0, 0},
};
// The lines number themselves from L1 to L12 in array order, so a missing or misplaced one can be
// told from the texts alone.
constexpr Line kProc2_0[] = {
    {"TEST STATUS PROC...L1", 4, 0, 0},
    {"TEST STATUS PROC...L2", 3, 0, 0},
    {"TEST STATUS PROC...L3", 1, 0, 0},
    {"TEST STATUS PROC...L4", 5, 2, 0},
    {"TEST STATUS PROC...L5", 5, 0, 0},
    {"TEST STATUS PROC...L6", 3, 1, 0},
    {"TEST STATUS PROC...L7", 5, 0, 0},
    {"TEST STATUS PROC...L8", 3, 0, 0},
    {"TEST STATUS PROC...L9", 3, 0, 0},
    {"TEST STATUS PROC...L10", 3, 0, 0},
    {"TEST STATUS PROC...L11", 3, 0, 0},
    {"TEST STATUS PROC...L12", 3, 0, 0},
};
// Joins what limitation codes 13 and 14 say apart: one condition, then a line for each pack. The
// fourth value of its row is 1, where the rows of those two limitations have 0.
constexpr Line kProc4_0[] = {
    {"WHEN PACK OVHT OUT:", 5, 1, 0},
    {"PACK 1...ON", 3, 1, 0},
    {"PACK 2...ON", 3, 1, 0},
};
// The flap 3 line stands twice, once with dots and once with a colon, and both belong to the three
// lines counted in the row. Dropping one as a duplicate would move the last line up and leave the
// count too high.
constexpr Line kProc5_0[] = {
    {"FOR LDG...USE FLAP 3", 3, 1, 0},
    {"FOR LDG:USE FLAP 3", 3, 1, 0},
    {"LDG DIST PROC...APPLY", 3, 1, 0},
};
constexpr Line kProc6_0[] = {
    {"APP SPD VREF+10\t     ", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
// The first line begins with ~9. In the procedure table the third value of a row is 1 exactly
// where the first line of its group begins this way, and 0 elsewhere, so text and flag have to
// change together.
constexpr Line kProc7_0[] = {
    {"~9HYD G LO PR", 2, 0, 0},
    {"IF GREEN OVHT OUT", 5, 0, 0},
    {"G ENG 1+2 PUMPS...ON", 3, 1, 0},
    {"IF HYD NOT RECOVERED", 5, 0, 0},
    {"FOR L/G GRAVITY EXTN", 5, 0, 0},
    {"MAX SPEED...200 KTS", 3, 1, 0},
    {"L/G GRVTY EXTN...DOWN", 3, 1, 0},
    {"WHEN L/G DOWNLOCKED", 5, 0, 0},
    {"L/G....DOWN", 3, 1, 0},
    {"LDG DIST PROC ... APPLY", 3, 1, 0},
};
// Codes 7, 8 and 16 open with the same ~9 line and go on with different steps, so the first line
// does not tell which group is shown.
constexpr Line kProc8_0[] = {
    {"~9HYD G LO PR", 2, 0, 0},
    {"IF GREEN OVHT OUT :", 5, 1, 0},
    {"GREEN ENG1 PUMP ... ON", 3, 1, 0},
    {"PTU... AUTO", 3, 1, 0},
    {"IF HYD NOT RECOVERED :", 5, 1, 0},
    {"L/G GRAVITY EXT ... DN", 5, 1, 0},
    {"MAX SPEED ... 200KTS", 5, 0, 0},
    {"LDG DIST PROC ... APPLY", 5, 0, 0},
};
constexpr Line kProc9_1[] = {
    {"~9HYD B LO PR ", 2, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
// The landing distance line stands both before the recovery steps and after them, as third and
// sixth line, and both count towards the 6 in the row. The fourth value of the row is 1 for this
// fit and 0 for fit 1.
constexpr Line kProc9_2[] = {
    {"~9HYD B LO PR ", 2, 0, 0},
    {"MAX BRK PR ... 1000 PSI", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
    {"BLUE ENG 1 PUMP ...ON", 3, 0, 0},
    {"IF HYD NOT RECOVERED", 5, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
constexpr Line kProc11_0[] = {
    {"~9HYD Y LO PR", 2, 0, 0},
    {"IF YELLOW OVHT OUT", 5, 0, 0},
    {"YELLOW ENG 2 PUMP...ON", 3, 1, 0},
    {"IF HYD NOT RECOVERED", 5, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 1, 0},
};
// A line of one space stands after the PTU step, where code 8 has a condition. It counts as a
// line, one of the six.
constexpr Line kProc12_0[] = {
    {"~9HYD Y LO PR ", 2, 0, 0},
    {"IF YELLOW OVHT OUT :", 5, 1, 0},
    {"YELLOW ENG2 PUMP ... ON", 3, 1, 0},
    {"PTU ... AUTO", 3, 1, 0},
    {" ", 5, 0, 0},
    {"LDG DIST PROC ... APPLY", 5, 0, 0},
};
constexpr Line kProc13_0[] = {
    {"~9 HYD B OVHT", 2, 0, 0},
    {"IF BLUE OVHT OUT", 5, 1, 0},
    {"BLUE ELEC PUMP ... AUTO", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
constexpr Line kProc14_0[] = {
    {"~9 HYD G OVHT", 2, 0, 0},
    {"IF GREEN OVHT OUT", 5, 1, 0},
    {"GREEN ENG 1 PUMP ... ON", 3, 0, 0},
    {"PTU ... AUTO", 3, 0, 0},
    {"IF HYD NOT RECOVERED", 5, 1, 0},
    {"L/G...GRVTY EXTND", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
constexpr Line kProc15_0[] = {
    {"~9HYD Y OVHT", 2, 0, 0},
    {"IF YELLOW OVHT OUT", 5, 1, 0},
    {"YELLOW ENG 2 PUMP... ON", 3, 0, 0},
    {"PTU ... AUTO", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
constexpr Line kProc16_0[] = {
    {"~9HYD G LO PR", 2, 0, 0},
    {"L/G...GRVTY EXT", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
// Steps hang on the condition above them: LAND RECOVERY on the slat extension, for instance, and
// MAN PITCH TRIM on the gear being down. Sorting the lines or merging them with another group
// would break these pairs.
constexpr Line kProc17_0[] = {
    {"~9 ELEC EMER CNFG", 1, 0, 0},
    {"FOR SLAT EXTENSION:", 5, 1, 0},
    {"LAND RECOVERY ... ON", 3, 0, 0},
    {"FOR GO AROUND :", 5, 1, 0},
    {"S/F JAM PROC ...APPLY", 3, 0, 0},
    {"FOR LDG ... USE FLAP 3", 3, 0, 0},
    {"L/G GRAVITY EXT ... DN", 5, 1, 0},
    {"MAX SPEED ... 200KTS", 5, 0, 0},
    {"LDG DIST PROC ... APPLY", 5, 0, 0},
    {"WHEN L/G DN", 5, 1, 0},
    {"MAN PITCH TRIM ... USE", 3, 0, 0},
};
// The second line begins with ~9 as well, which no other group has.
constexpr Line kProc18_0[] = {
    {"~9APU", 2, 0, 0},
    {"~9 FOR APU START : ", 5, 0, 0},
    {"APU BAT ... ON", 3, 1, 0},
};
// A small table set with spaces, levels on the left and targets on the right, so its columns hold
// only in a fixed-width font and with the spaces untouched. Level 300 reads 5000, and below 200
// the target is 0.
constexpr Line kProc19_0[] = {
    {"A/C FL      CAN ALT TGT", 5, 0, 0},
    {" ", 5, 0, 0},
    {" 410          8000 ", 3, 0, 0},
    {" 350          6500 ", 3, 0, 0},
    {" 300          5000 ", 3, 0, 0},
    {" 250          2500 ", 3, 0, 0},
    {"<200             0 ", 3, 0, 0},
    {"DURING FINAL APP ", 5, 1, 0},
    {"MAN V/S CTL ... UP ", 3, 0, 0},
};
constexpr Line kProc20_1[] = {
    {"L/G...GRVTY EXTN", 3, 1, 0},
};
// Fit 1 goes straight to the gravity extension, while this fit tries the normal one first and
// turns to gravity only if that fails, so the order of the condition lines carries the meaning.
constexpr Line kProc20_2[] = {
    {"FOR L/G EXTN:", 5, 1, 0},
    {"L/G NORMAL EXTN...TRY", 3, 1, 0},
    {"IF UNSUCCESSFUL:", 5, 1, 0},
    {"L/G GRVTY EXTN ONLY", 3, 1, 0},
    {"FOR L/G GRVTY EXTN:", 5, 1, 0},
    {"MAX SPEED...200 KT", 3, 1, 0},
};
// Nothing but a space follows the ~9 here, yet the line still goes with a third value of 1 in the
// row. Both fits of code 26 and fit 2 of code 27 open the same way.
constexpr Line kProc21_0[] = {
    {"~9 ", 5, 2, 0},
    {"GPWS FLAP MODE ... OFF", 3, 1, 0},
};
constexpr Line kProc22_0[] = {
    {"BEFORE OPEN CRG DOORS:", 5, 1, 0},
    {"PAX...DISEMBARK", 5, 1, 0},
};
constexpr Line kProc23_0[] = {
    {"MAX BRK PR...1000PSI", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
constexpr Line kProc24_1[] = {
    {"LDG DIST PROC...APPLY", 3, 1, 0},
};
constexpr Line kProc25_0[] = {
    {"IF PERFORMANCE PERMITS", 5, 2, 0},
    {"-X BLEED...OPEN", 3, 1, 0},
};
// VREF+25 and VREF+10 are both listed and cannot both hold, so the lines do not work as one list
// to be shown whole. The fourth value of the row is 1.
constexpr Line kProc26_1[] = {
    {"~9 ", 5, 2, 0},
    {"FOR LANDING...FLAP 3", 3, 1, 0},
    {"CTR TK PUMPS...OFF", 3, 1, 0},
    {"GPWS LDG FLAP 3...ON", 3, 1, 0},
    {"GPWS FLAP MODE...OFF", 3, 1, 0},
    {" ", 5, 0, 0},
    {"APPR SPD ... VREF+25", 3, 0, 0},
    {"APPR SPD ... VREF+10", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
// The speed line is a pattern: a number has to replace %d before the text is drawn. This line and
// its twin in code 27 are the only ones whose last value is 1.
constexpr Line kProc26_2[] = {
    {"~9 ", 5, 2, 0},
    {"MAX SPEED...%d", 3, 1, 1},
    {"GPWS FLAP MODE...OFF", 3, 1, 0},
    {"S/F JAMMED PROC...APPLY", 3, 1, 0},
    {"FOR LDG...USE FLAP 2", 3, 1, 0},
    {"FOR LDG...USE FLAP 3", 3, 1, 0},
    {"LDG DIST PROC...APPLY", 3, 1, 0},
};
// Fit 1 names flap 2 alone and its row has 0 as the fourth value; fit 2 lists flaps 2, FULL and 3
// and its row has 1.
constexpr Line kProc27_1[] = {
    {"GPWS FLAP MODE ... OFF", 3, 1, 0},
    {"FOR GO AROUND", 5, 1, 0},
    {"S/F JAMMED PROC APPLY", 3, 0, 0},
    {"FOR LANDING", 5, 1, 0},
    {"USE FLAP 2", 3, 0, 0},
    {" ", 5, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 1, 0},
};
constexpr Line kProc27_2[] = {
    {"~9 ", 5, 2, 0},
    {"MAX SPEED...%d", 3, 1, 1},
    {"GPWS FLAP MODE...OFF", 3, 1, 0},
    {"S/F JAMMED PROC...APPLY", 3, 1, 0},
    {"FOR LDG...USE FLAP 2", 3, 1, 0},
    {"FOR LDG...USE FLAP FULL", 3, 1, 0},
    {"FOR LDG...USE FLAP 3", 3, 1, 0},
    {"LDG DIST PROC...APPLY", 3, 1, 0},
};
// Matches the table of code 19 but for its top level, 390 in place of 410, so a new figure in the
// shared rows has to be entered in both.
constexpr Line kProc28_0[] = {
    {"A/C FL      CAN ALT TGT", 5, 0, 0},
    {" ", 5, 0, 0},
    {" 390          8000 ", 3, 0, 0},
    {" 350          6500 ", 3, 0, 0},
    {" 300          5000 ", 3, 0, 0},
    {" 250          2500 ", 3, 0, 0},
    {"<200             0 ", 3, 0, 0},
    {"DURING FINAL APP ", 5, 1, 0},
    {"MAN V/S CTL ... UP ", 3, 0, 0},
};
constexpr Line kProc29_0[] = {
    {"MIN RAT SPD...140 KTS", 3, 0, 0},
    {"MAX SPD...320 KTS", 3, 0, 0},
    {"MAX BRK PR...1000PSI", 3, 0, 0},
    {"FUEL GRVTY FEED", 3, 0, 0},
    {"AVOID NEGATIVE G FACTOR", 3, 0, 0},
    {"APPR PROC", 5, 0, 0},
    {"FOR LDG...USE FLAP 3", 3, 1, 0},
    {"AT 1000FT AOL L/G...DN", 3, 1, 0},
    {"APPR SPD VREF + 10 KTS", 3, 0, 0},
    {"LDG DIST PROC...APPLY", 3, 0, 0},
};
constexpr Line kProc30_1[] = {
    {"IF PERFORMANCE PERMITS", 5, 2, 0},
    {"-X BLEED...OPEN", 3, 1, 0},
    {"IF NO ENG 2 DMAGE", 5, 0, 0},
    {"CONSIDER ENG 2 RELIGHT", 4, 0, 0},
    {"ONE PACK ONLY IF WAI ON", 4, 0, 0},
};
constexpr Line kProc30_2[] = {
    {"FUEL IMBAL...MONITOR", 3, 0, 0},
    {"IF NO FUEL LEAK:", 5, 0, 0},
    {"L+R INR TK SPLIT...OFF", 3, 0, 0},
    {"IF L TK FUEL RQRD:", 5, 0, 0},
    {"OUTR TK XFR...ON", 3, 0, 0},
    {"STRAIGHT FLT...MAINT", 3, 0, 0},
    {"AP...OFF", 3, 0, 0},
    {"BANK ANGLE...3 DEG L", 3, 0, 0},
    {"USE L RUD TO KEEP HDG", 3, 0, 0},
    {"RUD TRIM...AS REQ", 3, 0, 0},
    {"WHEN FUEL XFRD:", 5, 0, 0},
    {"OUTR TK XFR...AUTO", 3, 0, 0},
    {"NORM ROLL ATT...RETURN", 3, 0, 0},
    {"RUD TRIM...NORMAL", 3, 0, 0},
    {"AP ON...AS REQ", 3, 0, 0},
    {"APPR PROC", 5, 0, 0},
    {"YELLOW ELEC PUMP...OFF", 3, 0, 0},
    {"FOR LDG...USE FLAP 3", 3, 1, 0},
    {"FOR LDG:USE FLAP 3", 3, 1, 0},
    {"LDG DIST PROC...APPLY", 3, 1, 0},
};
// Same as fit 1 of code 30 with engine 1 in place of engine 2, in both the condition and the
// relight line.
constexpr Line kProc31_1[] = {
    {"IF PERFORMANCE PERMITS", 5, 2, 0},
    {"-X BLEED...OPEN", 3, 1, 0},
    {"IF NO ENG 1 DMAGE", 5, 0, 0},
    {"CONSIDER ENG 1 RELIGHT", 4, 0, 0},
    {"ONE PACK ONLY IF WAI ON", 4, 0, 0},
};
// Mirrors fit 2 of code 30 with the sides exchanged: R tank, 3 DEG R and R rudder. It has 19 lines
// against 20, because the yellow electric pump line stands in code 30 alone. A change to a shared
// step belongs in both.
constexpr Line kProc31_2[] = {
    {"FUEL IMBAL...MONITOR", 3, 0, 0},
    {"IF NO FUEL LEAK:", 5, 0, 0},
    {"L+R INR TK SPLIT...OFF", 3, 0, 0},
    {"IF R TK FUEL RQRD:", 5, 0, 0},
    {"OUTR TK XFR...ON", 3, 0, 0},
    {"STRAIGHT FLT...MAINT", 3, 0, 0},
    {"AP...OFF", 3, 0, 0},
    {"BANK ANGLE...3 DEG R", 3, 0, 0},
    {"USE R RUD TO KEEP HDG", 3, 0, 0},
    {"RUD TRIM...AS REQ", 3, 0, 0},
    {"WHEN FUEL XFRD:", 5, 0, 0},
    {"OUTR TK XFR...AUTO", 3, 0, 0},
    {"NORM ROLL ATT...RETURN", 3, 0, 0},
    {"RUD TRIM...NORMAL", 3, 0, 0},
    {"AP ON...AS REQ", 3, 0, 0},
    {"APPR PROC", 5, 0, 0},
    {"FOR LDG...USE FLAP 3", 3, 1, 0},
    {"FOR LDG:USE FLAP 3", 3, 1, 0},
    {"LDG DIST PROC...APPLY", 3, 1, 0},
};
constexpr Line kProc32_0[] = {
    {"~9DUAL HYD LO PR", 1, 0, 0},
    {"GPWS FLAP MODE ... OFF", 3, 0, 0},
    {"FOR LDG ... USE FLAP 2", 3, 1, 0},
    {"FOR LDG GRAVITY EXT :", 5, 1, 0},
    {"MAX SPEED ... 200KTS", 3, 0, 0},
    {"L/G GRAVITY EXT ... DN", 3, 0, 0},
    {"WHEN L/G DOWN/LOCKED:", 5, 1, 0},
    {"L/G ... DOWN", 3, 0, 0},
    {"APPP SPD ...VLS + 10KTS", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
// The first three lines say the same as limitation 18, so a changed speed there has to be changed
// here too.
constexpr Line kProc33_0[] = {
    {"MAX SPEED ... 320/.77", 3, 0, 0},
    {"MANEUVER WITH CARE", 3, 0, 0},
    {"SPD BRK ...DO NOT USE", 3, 1, 0},
    {"A/THR ...OFF", 3, 1, 0},
    {"FOR LDG ...USE FLAP 3", 3, 1, 0},
    {"GPWS LDG FLAP 3 ...ON", 3, 0, 0},
    {"WHEN SPD 200 KTS:", 5, 0, 0},
    {"L/G...GRVTY EXTND", 3, 1, 0},
    {"APPP SPD...VREF + 25KTS", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
constexpr Line kProc34_1[] = {
    {"~9DUAL HYD LO PR", 1, 0, 0},
    {"IF YELLOW OVHT OUT :", 5, 1, 0},
    {"YELLOW ENG2 PUMP ... ON", 3, 1, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
// In fit 2 of codes 34 to 36 the condition lines begin with a dot, which is part of the text; fit
// 1 of these codes has no such dots.
constexpr Line kProc34_2[] = {
    {"~9DUAL HYD LO PR", 1, 0, 0},
    {"B ENG PUMP...ON", 3, 1, 0},
    {"Y ENG PUMP...ON", 3, 1, 0},
    {".IF BLUE OVHT OUT:", 5, 1, 0},
    {"BLUE ENG 1 PUMP...ON", 3, 1, 0},
    {".IF YELLOW OVHT OUT:", 5, 1, 0},
    {"YELLOW ENG 2 PUMP...ON", 3, 1, 0},
    {".IF HYD NOT RECOVERED:", 5, 1, 0},
    {"PITCH AUTHORITY REDUCED", 3, 1, 0},
    {"GPWS FLAP MODE...OFF", 3, 1, 0},
    {"FOR LDG...USE FLAP 2", 3, 1, 0},
    {".FOR L/G GRVTY EXTN:", 5, 1, 0},
    {"MAX SPEED...200KT", 3, 1, 0},
    {"LDG GRVTY EXTN...DOWN", 3, 1, 0},
    {"APPR SPD...VLS + 10 KT", 3, 1, 0},
    {"LDG DIST PROC ... APPLY", 3, 1, 0},
};
constexpr Line kProc35_1[] = {
    {"~9DUAL HYD LO PR", 1, 0, 0},
    {"IF GREEN OVHT OUT :", 5, 1, 0},
    {"GREEN ENG1 PUMP ... ON", 3, 1, 0},
    {"A/THR ...OFF", 3, 1, 0},
    {"FOR LDG ...USE FLAP 3", 3, 1, 0},
    {"GPWS LDG FLAP 3 ...ON", 3, 1, 0},
    {"L/G...GRVTY EXTND", 3, 1, 0},
    {"APPP SPD...VREF + 25KTS", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
// The flap 2 and flap 3 lines stand side by side, each once with dots and once with a colon, and
// contradict each other if shown together. The fourth value of the row is 1, and its count of 22
// covers all the lines, whichever apply.
constexpr Line kProc35_2[] = {
    {"~9DUAL HYD LO PR", 1, 0, 0},
    {"B ENG PUMP...ON", 3, 1, 0},
    {"G ENG PUMP...ON", 3, 1, 0},
    {".IF BLUE OVHT OUT:", 5, 1, 0},
    {"BLUE ENG 1 PUMP...ON", 3, 1, 0},
    {".IF GREEN OVHT OUT:", 5, 1, 0},
    {"GREEN ENG 1+ PUMPS..ON", 3, 1, 0},
    {".BEFORE S/F EXTENSION", 5, 1, 0},
    {"BLUE ELEC PUMP...OFF", 3, 1, 0},
    {"GPWS FLAP MODE...OFF", 3, 1, 0},
    {"S/F JAMMED PROC...APPLY", 3, 1, 0},
    {"FOR LDG...USE FLAP 2", 3, 1, 0},
    {"FOR LDG:USE FLAP 2", 3, 1, 0},
    {"FOR LDG...USE FLAP 3", 3, 1, 0},
    {"FOR LDG:USE FLAP 3", 3, 1, 0},
    {".FOR L/G GRVTY EXTN:", 5, 1, 0},
    {"MAX SPEED...200KT", 3, 1, 0},
    {"LDG GRVTY EXTN...DOWN", 3, 1, 0},
    {".WHEN L/G DOWNLOCKED:", 5, 1, 0},
    {"L/G LEVER...DOWN", 3, 1, 0},
    {"APPR SPD...VLS + 10 KT", 3, 1, 0},
    {"LDG DIST PROC ... APPLY", 3, 1, 0},
};
constexpr Line kProc36_1[] = {
    {"~9DUAL HYD LO PR", 1, 0, 0},
    {"GREEN ENG\t1 PUMP ...ON", 3, 0, 0},
    {"YELLOW ENG 2 PUMP ...ON", 3, 0, 0},
    {"PTU ...AUTO", 3, 0, 0},
    {"IF HYD NOT RECOVERED:", 5, 1, 0},
    {"FOR LDG ...USE FLAP 3", 3, 1, 0},
    {"GPWS FLAP MODE ...OFF", 3, 1, 0},
    {"WHEN CONF 3 AND VAPP", 5, 0, 0},
    {"L/G...GRVTY EXTND", 3, 1, 0},
    {"APPP SPD...VREF + 25KTS", 3, 0, 0},
    {"LDG DIST PROC ... APPLY", 3, 0, 0},
};
// The longest group, with 26 lines. Flaps 2, 3 and FULL in two spellings each make up six of them,
// and the approach speed is given both as VLS + 5 and as VLS + 10, so here too some lines exclude
// others.
constexpr Line kProc36_2[] = {
    {"~9DUAL HYD LO PR", 1, 0, 0},
    {"Y ENG PUMP...ON", 3, 1, 0},
    {"G ENG PUMP...ON", 3, 1, 0},
    {".IF YELLOW OVHT OUT:", 5, 1, 0},
    {"YELLOW ENG 2 PUMP...ON", 3, 1, 0},
    {".IF GREEN OVHT OUT:", 5, 1, 0},
    {"GREEN ENG 1+ PUMPS..ON", 3, 1, 0},
    {".BEFORE S/F EXTENSION", 5, 1, 0},
    {"YELLOW ELEC PUMP...OFF", 3, 1, 0},
    {"GPWS FLAP MODE...OFF", 3, 1, 0},
    {"FOR LDG...USE FLAP 2", 3, 1, 0},
    {"FOR LDG:USE FLAP 2", 3, 1, 0},
    {"FOR LDG...USE FLAP 3", 3, 1, 0},
    {"FOR LDG:USE FLAP 3", 3, 1, 0},
    {"FOR LDG...USE FLAP FULL", 3, 1, 0},
    {"FOR LDG:USE FLAP FULL", 3, 1, 0},
    {"S/F JAMMED PROC...APPLY", 3, 1, 0},
    {".FOR L/G GRVTY EXTN:", 5, 1, 0},
    {"MAX SPEED...200KT", 3, 1, 0},
    {"LDG GRVTY EXTN...DOWN", 3, 1, 0},
    {".WHEN L/G DOWNLOCKED:", 5, 1, 0},
    {"L/G LEVER...DOWN", 3, 1, 0},
    {"APPR SPD...VLS + 5 KT", 3, 1, 0},
    {"APPR SPD...VLS + 10 KT", 3, 1, 0},
    {"USE RUD FOR TURN COORD", 3, 1, 0},
    {"LDG DIST PROC ... APPLY", 3, 1, 0},
};
// The 6 in the second line appears in no other line, so code that handles just the values 1 to 5
// would miss it.
constexpr Line kProc37_0[] = {
    {"~9TRIPPLE HYD LO PR", 1, 0, 0},
    {"BEYOND SIMULATION SCOPE", 6, 0, 0},
    {"REFER TO FCOM", 5, 0, 0},
};
constexpr Line kProc38_0[] = {
    {"-FOR LDG...USE FLAP 3", 3, 1, 0},
    {" ", 5, 0, 0},
    {"APP SPD:VREF+10", 3, 1, 0},
    {"LDG DIST PROC ...APPLY", 3, 1, 0},
};
constexpr Line kInfo2_0[] = {
    {"TEST STATUS INFO L1", 4, 0, 0},
    {"TEST STATUS INFO L2", 4, 0, 0},
    {"TEST STATUS INFO L3", 4, 0, 0},
    {"TEST STATUS INFO L4", 4, 0, 0},
    {"TEST STATUS INFO L5", 4, 0, 0},
};
constexpr Line kInfo3_0[] = {
    {"PACKS AT FIXED TEMP", 4, 0, 0},
};
constexpr Line kInfo4_0[] = {
    {"CTR TK FEED: MAN ONLY", 4, 0, 0},
    {"INCREASED FUEL COMPSUMP", 4, 0, 0},
};
constexpr Line kInfo7_0[] = {
    {"L/G CONTROL NOT AVAIL", 4, 0, 0},
};
constexpr Line kInfo8_0[] = {
    {"CAB ZONE AT FIXED TEMP", 4, 0, 0},
    {"PACKS AT FIXED TEMP   ", 4, 0, 0},
};
constexpr Line kInfo9_0[] = {
    {"BRK B ACCU PR ONLY", 4, 0, 0},
};
// Code 10 says different things in the two fits: slow slats in fit 1, and in fit 2 the brake text
// of code 9. Read without the fit, it gives the wrong message.
constexpr Line kInfo10_1[] = {
    {"SLATS SLOW", 4, 0, 0},
};
constexpr Line kInfo10_2[] = {
    {"BRK B ACCU PR ONLY", 4, 0, 0},
};
constexpr Line kInfo12_1[] = {
    {"ALTN Y BRK WITH A/SKID", 4, 0, 0},
};
constexpr Line kInfo17_0[] = {
    {"ONE PACK ONLY IF WAI ON", 4, 0, 0},
};
constexpr Line kInfo18_0[] = {
    {"BAT ONLY", 4, 1, 0},
    {"DME ADF ATC LOST", 4, 1, 0},
};
// Codes 19 and 20 carry the same text, and each keeps its own array and row so that either code
// has an entry.
constexpr Line kInfo19_0[] = {
    {"CONSIDER APU GEN USE", 4, 0, 0},
};
constexpr Line kInfo20_0[] = {
    {"CONSIDER APU GEN USE", 4, 0, 0},
};
constexpr Line kInfo21_0[] = {
    {"ALTN LAW : PROT LOST", 4, 0, 0},
    {"WHEN L/G DN:DIRECT LAW", 4, 0, 0},
};
constexpr Line kInfo22_0[] = {
    {"DIR LAW : PROT LOST", 4, 0, 0},
    {"USE MANUAL STAB", 4, 0, 0},
};
// Opens with the two lines of code 21, apart from a trailing space, and adds the fuel line.
constexpr Line kInfo23_0[] = {
    {"ALTN LAW : PROT LOST", 4, 0, 0},
    {"WHEN L/G DN:DIRECT LAW ", 4, 0, 0},
    {"FUEL CONSUMPT INCRSD", 3, 0, 0},
};
constexpr Line kInfo26_0[] = {
    {"BRK Y ACCUM PR ONLY", 4, 0, 0},
};
}  // namespace

// Codes rise down the table but leave gaps, so a code is not an index: code 12 sits at index 3. A
// code that differs by fit has a row for fit 1 and then one for fit 2; the others have a single
// row with fit 0. Where a fit has no text, as code 33 in fit 2, the pointer is null and the count
// 0, so a reader has to go by the count before following the pointer.
const Group kLimitations[] = {
    {2, 0, 0, 0, kLimit2_0, 4},
    {5, 0, 0, 0, kLimit5_0, 1},
    {6, 0, 0, 0, kLimit6_0, 1},
    {12, 0, 0, 0, kLimit12_0, 4},
    {13, 0, 0, 0, kLimit13_0, 2},
    {14, 0, 0, 0, kLimit14_0, 2},
    {15, 0, 0, 0, kLimit15_0, 1},
    {16, 0, 0, 0, kLimit16_0, 4},
    {17, 1, 0, 0, kLimit17_1, 2},
    {17, 2, 0, 0, kLimit17_2, 4},
    {18, 0, 0, 0, kLimit18_0, 3},
    {19, 0, 0, 0, kLimit19_0, 3},
    {21, 0, 0, 0, kLimit21_0, 1},
    {22, 0, 0, 0, kLimit22_0, 1},
    {23, 0, 0, 0, kLimit23_0, 1},
    {24, 0, 0, 0, kLimit24_0, 1},
    {25, 0, 0, 0, kLimit25_0, 1},
    {26, 0, 0, 0, kLimit26_0, 1},
    {27, 0, 0, 0, kLimit27_0, 1},
    {28, 0, 0, 0, kLimit28_0, 1},
    {29, 0, 0, 0, kLimit29_0, 1},
    {30, 0, 0, 0, kLimit30_0, 1},
    {31, 0, 0, 0, kLimit31_0, 1},
    {32, 0, 0, 0, kLimit32_0, 2},
    {33, 1, 0, 0, kLimit33_1, 4},
    {33, 2, 0, 0, nullptr, 0},
    {36, 0, 0, 0, kLimit36_0, 4},
};
// Follows the table by itself when a row is added, unlike the line counts inside the rows; 27 rows
// at present.
const int kLimitationsCount = sizeof kLimitations / sizeof kLimitations[0];

// The last number of a row must equal the length of its array: a larger one would read past the
// end, a smaller one would hide the last lines. Code 24 in fit 2 has no lines and so a null
// pointer with 0.
const Group kProcedures[] = {
    {2, 0, 0, 0, kProc2_0, 12},
    {4, 0, 0, 1, kProc4_0, 3},
    {5, 0, 0, 1, kProc5_0, 3},
    {6, 0, 0, 0, kProc6_0, 2},
    {7, 0, 1, 1, kProc7_0, 10},
    {8, 0, 1, 0, kProc8_0, 8},
    {9, 1, 1, 0, kProc9_1, 2},
    {9, 2, 1, 1, kProc9_2, 6},
    {11, 0, 1, 1, kProc11_0, 5},
    {12, 0, 1, 0, kProc12_0, 6},
    {13, 0, 1, 0, kProc13_0, 4},
    {14, 0, 1, 0, kProc14_0, 7},
    {15, 0, 1, 0, kProc15_0, 5},
    {16, 0, 1, 0, kProc16_0, 3},
    {17, 0, 1, 0, kProc17_0, 11},
    {18, 0, 1, 0, kProc18_0, 3},
    {19, 0, 0, 0, kProc19_0, 9},
    {20, 1, 0, 0, kProc20_1, 1},
    {20, 2, 0, 0, kProc20_2, 6},
    {21, 0, 1, 0, kProc21_0, 2},
    {22, 0, 0, 0, kProc22_0, 2},
    {23, 0, 0, 0, kProc23_0, 2},
    {24, 1, 0, 1, kProc24_1, 1},
    {24, 2, 0, 0, nullptr, 0},
    {25, 0, 0, 0, kProc25_0, 2},
    {26, 1, 1, 1, kProc26_1, 9},
    {26, 2, 1, 1, kProc26_2, 7},
    {27, 1, 0, 0, kProc27_1, 7},
    {27, 2, 1, 1, kProc27_2, 8},
    {28, 0, 0, 0, kProc28_0, 9},
    {29, 0, 0, 0, kProc29_0, 10},
    {30, 1, 0, 0, kProc30_1, 5},
    {30, 2, 0, 1, kProc30_2, 20},
    {31, 1, 0, 0, kProc31_1, 5},
    {31, 2, 0, 1, kProc31_2, 19},
    {32, 0, 1, 0, kProc32_0, 10},
    {33, 0, 0, 0, kProc33_0, 10},
    {34, 1, 1, 1, kProc34_1, 4},
    {34, 2, 1, 1, kProc34_2, 16},
    {35, 1, 1, 1, kProc35_1, 9},
    {35, 2, 1, 1, kProc35_2, 22},
    {36, 1, 1, 1, kProc36_1, 11},
    {36, 2, 1, 1, kProc36_2, 26},
    {37, 0, 1, 0, kProc37_0, 3},
    {38, 0, 0, 0, kProc38_0, 4},
};
// Counts rows, not codes: ten codes have a row for each fit, so 45 rows stand for 35 codes.
const int kProceduresCount = sizeof kProcedures / sizeof kProcedures[0];

// Each table has its own code numbers. Code 12 is cabin pressure among the limitations, yellow
// hydraulics among the procedures and the alternate brakes here, so a code means nothing without
// its table.
const Group kInformation[] = {
    {2, 0, 0, 0, kInfo2_0, 5},
    {3, 0, 0, 0, kInfo3_0, 1},
    {4, 0, 0, 0, kInfo4_0, 2},
    {7, 0, 0, 0, kInfo7_0, 1},
    {8, 0, 0, 0, kInfo8_0, 2},
    {9, 0, 0, 0, kInfo9_0, 1},
    {10, 1, 0, 0, kInfo10_1, 1},
    {10, 2, 0, 0, kInfo10_2, 1},
    {12, 1, 0, 0, kInfo12_1, 1},
    {12, 2, 0, 0, nullptr, 0},
    {17, 0, 0, 0, kInfo17_0, 1},
    {18, 0, 0, 0, kInfo18_0, 2},
    {19, 0, 0, 0, kInfo19_0, 1},
    {20, 0, 0, 0, kInfo20_0, 1},
    {21, 0, 0, 0, kInfo21_0, 2},
    {22, 0, 0, 0, kInfo22_0, 2},
    {23, 0, 0, 0, kInfo23_0, 3},
    {26, 0, 0, 0, kInfo26_0, 1},
};
// Gives 18 rows for 16 codes, since codes 10 and 12 are split by fit.
const int kInformationCount = sizeof kInformation / sizeof kInformation[0];

}  // namespace statustexts
