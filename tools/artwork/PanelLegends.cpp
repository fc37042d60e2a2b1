#include "PanelLegends.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "Canvas.h"
#include "Font.h"
#include "Picture.h"

namespace cockpit_artwork {

namespace {
// Panel slots (the cockpit manager's layout ids).
constexpr int kElec = 0;
constexpr int kFuel = 12;
constexpr int kHyd = 14;
constexpr int kEngFire = 15;
constexpr int kApuFire = 16;
constexpr int kAdiru = 7;
constexpr int kAir = 13;
constexpr int kGpws = 45;
constexpr int kFltCtlL = 17;
constexpr int kFltCtlR = 33;
constexpr int kEvac = 49;
constexpr int kEfisL = 4;
constexpr int kEfisR = 5;
constexpr int kFcu = 20;
constexpr int kGlareL = 21;
constexpr int kGlareR = 22;
constexpr int kEfisSwitching = 18;
constexpr int kEngStart = 11;
constexpr int kParkBrake = 10;
constexpr int kFlaps = 19;
constexpr int kSpeedBrake = 24;
constexpr int kRudderTrim = 36;
constexpr int kEcam = 3;
constexpr int kRmpL = 37;
constexpr int kRmpR = 38;
constexpr int kRmpC = 39;

constexpr int kLegendHeight = 10;  // the band above a control
constexpr int kNarrowest = 44;     // a narrow control's legend may reach past its sides

const draw::Font& PrintFont(int index) {
    static const int kSizes[] = {65, 60, 55, 50, 45};
    static std::unique_ptr<draw::Font> fonts[5];
    if (!fonts[index]) fonts[index] = std::make_unique<draw::Font>(draw::PointFontDesc(kSizes[index], "Arial"));
    return *fonts[index];
}
constexpr int kFontCount = 5;

// The lines of a text: at its '|', else whole.
std::vector<std::string> SplitAtBars(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '|') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

// The two halves of a line at the space nearest its middle; the line alone without a space.
std::vector<std::string> Wrap(const std::string& line) {
    std::size_t best = std::string::npos;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ' ' && (best == std::string::npos || std::abs(static_cast<long>(2 * i) - static_cast<long>(line.size())) <
                                                                std::abs(static_cast<long>(2 * best) - static_cast<long>(line.size()))))
            best = i;
    if (best == std::string::npos) return {line};
    return {line.substr(0, best), line.substr(best + 1)};
}
}  // namespace

// The overhead electrical panel: its fourteen push buttons in their output
// order (the switch bytes of the ELEC area), the battery voltage selector and
// its readout.
const ControlLegend kLegends[] = {
    {kElec, 187, 26, 32, "BAT 1"},       {kElec, 221, 26, 32, "BAT 2"},         {kElec, 270, 26, 32, "APU BAT"},
    {kElec, 446, 26, 32, "GALLEY"},      {kElec, 539, 26, 32, "COMMERCIAL", 0, 64},
    {kElec, 368, 58, 32, "AC ESS FEED", 0, 64},
    {kElec, 312, 105, 32, "BUS TIE"},    {kElec, 85, 152, 32, "IDG 1"},         {kElec, 466, 152, 32, "IDG 2"},
    {kElec, 134, 152, 32, "GEN 1"},      {kElec, 513, 152, 32, "GEN 2"},        {kElec, 202, 145, 32, "APU GEN"},
    {kElec, 258, 152, 32, "EXT B"},      {kElec, 362, 152, 32, "EXT A"},        {kElec, 49, 27, 30, "BAT SEL"},
    {kElec, 111, 32, 56, "BAT VOLTS"},
    // The overhead fuel panel: its twelve push buttons in their output order
    // (the fuel system's switch bytes) and the trim-tank mode selector.
    {kFuel, 45, 105, 32, "L MAIN 1"},    {kFuel, 115, 105, 32, "L MAIN 2"},     {kFuel, 75, 160, 32, "L STBY"},
    {kFuel, 570, 105, 32, "R MAIN 1"},   {kFuel, 500, 105, 32, "R MAIN 2"},     {kFuel, 527, 160, 32, "R STBY"},
    {kFuel, 310, 15, 32, "X FEED", 33},  {kFuel, 252, 165, 32, "T TANK FWD", 0, 56},
    {kFuel, 425, 125, 32, "OUTR TK XFR", 0, 60},
    {kFuel, 262, 72, 32, "L CTR"},       {kFuel, 312, 72, 32, "CTR MODE"},      {kFuel, 362, 72, 32, "R CTR"},
    {kFuel, 325, 160, 30, "T TANK MODE", 0, 60},
    // The hydraulic panel: the ELEC ON keys of the three systems' electric
    // pumps, the engine and electric pump keys, and the RAT's manual key
    // under its red cover (named under the cover).
    {kHyd, 48, 35, 32, "G ELEC ON"},     {kHyd, 340, 35, 32, "Y ELEC ON"},      {kHyd, 200, 35, 32, "B ELEC ON"},
    {kHyd, 104, 90, 32, "G ENG 1"},      {kHyd, 403, 90, 32, "Y ENG 2"},        {kHyd, 510, 90, 32, "G ENG 2"},
    {kHyd, 258, 90, 32, "B ENG 1"},      {kHyd, 48, 90, 32, "G ELEC"},          {kHyd, 340, 90, 32, "Y ELEC"},
    {kHyd, 200, 90, 32, "B ELEC"},       {kHyd, 585, 55, 40, "RAT MAN ON", 30, 56},
    // The engine fire panel: the two agents' squibs of each engine, the fire
    // push buttons (named under their guards), the test key.
    {kEngFire, 69, 156, 40, "ENG 1 AGENT 1", 0, 90}, {kEngFire, 172, 156, 40, "ENG 1 AGENT 2", 0, 90},
    {kEngFire, 423, 156, 40, "ENG 2 AGENT 1", 0, 90}, {kEngFire, 541, 156, 40, "ENG 2 AGENT 2", 0, 90},
    {kEngFire, 80, 67, 106, "ENG 1 FIRE", 49},        {kEngFire, 440, 65, 106, "ENG 2 FIRE", 49},
    {kEngFire, 305, 90, 50, "FIRE TEST"},
    // The APU fire panel: its test key, the agent's squib, the fire push button.
    {kApuFire, 23, 75, 50, "APU FIRE TEST", 0, 70}, {kApuFire, 232, 70, 40, "APU AGENT", 0, 50},
    {kApuFire, 85, 45, 106, "APU FIRE", 49},
    // The ADIRU panel: the ADR keys of the three units (lower row), their IR
    // keys (upper row), the IR mode selectors (named under them, clear of the
    // IR keys). The ON BAT light carries its own words.
    {kAdiru, 28, 170, 32, "ADR 1"},      {kAdiru, 203, 170, 32, "ADR 2"},       {kAdiru, 120, 170, 32, "ADR 3"},
    {kAdiru, 28, 58, 32, "IR 1"},        {kAdiru, 203, 58, 32, "IR 2"},         {kAdiru, 120, 58, 32, "IR 3"},
    {kAdiru, 15, 101, 44, "IR 1 MODE", 44}, {kAdiru, 190, 101, 44, "IR 2 MODE", 44},
    {kAdiru, 107, 101, 44, "IR 3 MODE", 44},
    // The air panel: its fourteen push buttons in their output order (the
    // air systems' switch bytes), the two three-position switches of the
    // cabin pressure and the five selectors.
    {kAir, 60, 30, 32, "RAM AIR"},       {kAir, 112, 55, 32, "PACK 1"},         {kAir, 527, 55, 32, "PACK 2"},
    {kAir, 112, 148, 32, "ENG 1 BLEED", 0, 60}, {kAir, 192, 127, 32, "HOT AIR 1"},     {kAir, 267, 148, 32, "APU BLEED"},
    {kAir, 446, 127, 32, "HOT AIR 2"},   {kAir, 527, 148, 32, "ENG 2 BLEED", 0, 60},   {kAir, 45, 233, 32, "WING A/I", 0, 50},
    {kAir, 102, 233, 32, "ENG 1 A/I", 0, 50}, {kAir, 169, 233, 32, "ENG 2 A/I", 0, 50},
    {kAir, 266, 233, 32, "PROBE HEAT", 0, 54}, {kAir, 450, 233, 32, "MODE SEL"}, {kAir, 596, 233, 32, "DITCHING"},
    {kAir, 340, 230, 30, "OUTFLOW"},     {kAir, 395, 230, 30, "V/S RATE"},
    {kAir, 281, 35, 44, "TEMP 1"},       {kAir, 391, 35, 44, "TEMP 2"},         {kAir, 513, 220, 44, "LDG ELEV"},
    // The two flight-control panels: turbulence damping and the computers' keys.
    {kFltCtlL, 40, 37, 32, "TURB DAMP", 0, 60}, {kFltCtlL, 125, 37, 32, "PRIM 1"},     {kFltCtlL, 190, 37, 32, "SEC 1"},
    {kFltCtlR, 30, 40, 32, "PRIM 2"},    {kFltCtlR, 110, 40, 32, "PRIM 3"},     {kFltCtlR, 200, 40, 32, "SEC 2"},
    // The EVAC panel: the guarded command key, the horn's call key and the
    // two-position switch (named under it, clear of the panel's title).
    {kEvac, 87, 30, 32, "COMMAND"},      {kEvac, 153, 30, 40, "HORN SHUT OFF", 0, 72},
    {kEvac, 220, 17, 30, "CAPT & PURS", 60, 56},
    // The GPWS panel: its four keys in their output order.
    {kGpws, 20, 45, 32, "TERR"},         {kGpws, 80, 45, 32, "SYS"},            {kGpws, 130, 45, 32, "G/S MODE", 0, 48},
    {kGpws, 180, 45, 32, "FLAP MODE", 0, 52},
    {kAir, 345, 120, 44, "X BLEED"},     {kAir, 180, 28, 44, "PACK FLOW", 0, 60},
    // The FCU: the autoflight keys, the three mode keys (the heading key's
    // two modes above and below it) and the four knobs.
    {kFcu, 240, 110, 40, "AP1"},         {kFcu, 290, 110, 40, "AP2"},           {kFcu, 265, 155, 40, "A/THR"},
    {kFcu, 165, 165, 40, "LOC"},         {kFcu, 465, 165, 40, "APPR"},          {kFcu, 355, 165, 40, "ALT"},
    {kFcu, 27, 70, 24, "SPD/MACH", 0, 56}, {kFcu, 265, 70, 24, "HDG-V/S", 0, 56},
    {kFcu, 265, 70, 24, "TRK-FPA", 16, 56}, {kFcu, 425, 70, 24, "METRIC ALT", 0, 60},
    {kFcu, 55, 100, 44, "SPD"},          {kFcu, 145, 100, 44, "HDG"},           {kFcu, 345, 90, 44, "ALT SEL"},
    {kFcu, 465, 100, 44, "V/S"},
    // The EFIS control panels: the option keys (named under them, clear of
    // the panel's title), FD and LS, the mode and range selectors (named
    // under them), the two bearing switches (under them, clear of their
    // levers) and the baro knob.
    {kEfisL, 96, 25, 40, "CSTR", 28},    {kEfisL, 142, 25, 40, "WPT", 28},      {kEfisL, 188, 25, 40, "VOR.D", 28},
    {kEfisL, 234, 25, 40, "NDB", 28},    {kEfisL, 280, 25, 40, "ARPT", 28},     {kEfisL, 10, 150, 40, "FD"},
    {kEfisL, 57, 150, 40, "LS"},         {kEfisL, 108, 65, 60, "MODE", 60},     {kEfisL, 230, 65, 60, "RANGE", 60},
    {kEfisL, 125, 150, 45, "VOR/ADF 1", 30, 56}, {kEfisL, 240, 150, 45, "VOR/ADF 2", 30, 56},   {kEfisL, 16, 85, 44, "BARO REF"},
    {kEfisR, 194, 25, 40, "CSTR", 28},   {kEfisR, 148, 25, 40, "WPT", 28},      {kEfisR, 102, 25, 40, "VOR.D", 28},
    {kEfisR, 56, 25, 40, "NDB", 28},     {kEfisR, 10, 25, 40, "ARPT", 28},      {kEfisR, 283, 150, 40, "FD"},
    {kEfisR, 235, 150, 40, "LS"},        {kEfisR, 115, 65, 60, "MODE", 60},     {kEfisR, 10, 65, 60, "RANGE", 60},
    {kEfisR, 17, 150, 45, "VOR/ADF 1", 30, 56},  {kEfisR, 130, 150, 45, "VOR/ADF 2", 30, 56},   {kEfisR, 250, 85, 44, "BARO REF"},
    // The glareshields: side-stick priority, master warning and caution, the
    // chronometer key and the glide-slope key, in button order.
    {kGlareL, 540, 120, 32, "SIDE STICK"}, {kGlareL, 377, 60, 50, "MASTER WARN", 0, 60},
    {kGlareL, 377, 120, 50, "MASTER CAUT", 0, 60}, {kGlareL, 535, 60, 24, "CHRONO"}, {kGlareL, 0, 120, 32, "GPWS G/S", 0, 40},
    {kGlareR, 50, 120, 32, "SIDE STICK"}, {kGlareR, 240, 60, 50, "MASTER WARN", 0, 60},
    {kGlareR, 240, 120, 50, "MASTER CAUT", 0, 60}, {kGlareR, 50, 60, 24, "CHRONO"}, {kGlareR, 610, 120, 32, "GPWS G/S", 0, 40},
    // The pedestal's source switching: attitude-heading, air-data and EIS
    // DMC selectors (the fourth, read by the narrow body only, is unnamed).
    {kEfisSwitching, 35, 43, 60, "ATT HDG"}, {kEfisSwitching, 137, 43, 60, "AIR DATA"},
    {kEfisSwitching, 235, 43, 60, "EIS DMC"},
    // The engine start panel: the master levers, the FIRE and FAULT
    // indicators of each engine, the mode selector.
    {kEngStart, 130, 40, 50, "MASTER 1"}, {kEngStart, 250, 40, 50, "MASTER 2"}, {kEngStart, 145, 150, 40, "ENG 1"},
    {kEngStart, 268, 150, 40, "ENG 2"},   {kEngStart, 150, 243, 60, "MODE"},
    // The levers (named under them, clear of the panels'
    // titles), the parking brake switch (under it), the rudder trim knob and
    // its reset key.
    {kParkBrake, 35, 10, 60, "PARKING BRAKE", 80, 80}, {kFlaps, 70, 30, 80, "SLAT/FLAP", 280},
    {kSpeedBrake, 160, 25, 60, "SPEED BRAKE", 280, 80},
    {kRudderTrim, 155, 30, 44, "RUD TRIM"}, {kRudderTrim, 245, 40, 32, "RESET"},
    // The ECAM control panel's display-unit knobs (its keys carry their names).
    {kEcam, 30, 30, 40, "E/WD"},          {kEcam, 30, 90, 40, "SD"},
    // The radio management panels' tuning knob and ON/OFF switch (under it);
    // their keys carry their names.
    {kRmpL, 205, 60, 44, "TUNING"},       {kRmpL, 255, 95, 30, "ON/OFF", 45},
    {kRmpR, 205, 60, 44, "TUNING"},       {kRmpR, 255, 95, 30, "ON/OFF", 45},
    {kRmpC, 205, 60, 44, "TUNING"},       {kRmpC, 255, 95, 30, "ON/OFF", 45},
};
const int kLegendCount = static_cast<int>(sizeof kLegends / sizeof kLegends[0]);

std::string PanelTitle(const char* logName) {
    std::string words;
    std::string word;
    auto flush = [&] {
        if (!word.empty() && word != "Panel") words += (words.empty() ? "" : " ") + word;
        word.clear();
    };
    for (const char* c = logName ? logName : ""; *c; ++c) {
        if (*c == ' ') flush();
        else word += *c;
    }
    flush();
    for (char& c : words) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return words;
}

namespace {
// The panels whose controls fill the top of the slot (or the strip that the
// slots drawn over it leave): the title's band in panel pixels, in a strip
// that no control covers.
struct TitlePlace {
    int panel;
    int left, top, right;
};
constexpr TitlePlace kTitlePlaces[] = {
    {28, 16, 101, 269},  // below the guarded keys, under the EVAC panel's slot
    {31, 16, 15, 118},   // beside the trim readout, left of the thrust levers
    {39, 16, 45, 294},   // between the transfer key and the radio keys, under the CVR panel
    {40, 16, 106, 294},  // between the volume knob rows
    {41, 16, 106, 294},
    {42, 16, 106, 294},
};
}  // namespace

draw::Rect TitleBand(const std::vector<draw::Rect>& slots, int id) {
    if (id < 0 || id >= static_cast<int>(slots.size()) || slots[id].Width() <= 0) return {};
    const draw::Rect& r = slots[id];
    for (const TitlePlace& place : kTitlePlaces)
        if (place.panel == id) return {r.left + place.left, r.top + place.top, r.left + place.right, r.top + place.top + 11};
    draw::Rect band{r.left + 16, r.top + 4, r.right - 16, r.top + 15};
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t other = static_cast<std::size_t>(id) + 1; other < slots.size(); ++other) {
            const draw::Rect& o = slots[other];
            if (o.Width() <= 0 || o.left >= band.right || o.right <= band.left || o.top >= band.bottom ||
                o.bottom <= band.top)
                continue;
            band.top = o.bottom + 3;
            band.bottom = band.top + 11;
            moved = true;
        }
    }
    if (band.bottom > r.bottom - 2) return {};
    return band;
}

draw::Rect LegendBand(const ControlLegend& legend) {
    const int width = std::max({legend.width, legend.room, kNarrowest});
    // Never left of the panel's edge: a control there has its name beside the edge.
    const int left = std::max(0, legend.x + (legend.width - width) / 2);
    if (legend.below > 0)
        return {left, legend.y + legend.below + 1, left + width, legend.y + legend.below + 1 + kLegendHeight};
    return {left, legend.y - kLegendHeight - 1, left + width, legend.y - 1};
}

void PrintLegend(draw::Picture& picture, const draw::Rect& box, const std::string& text, draw::Colour colour) {
    if (text.empty() || box.Width() <= 0 || box.Height() <= 0) return;
    draw::Canvas canvas(&picture);
    canvas.SetBackgroundMode(draw::BackgroundMode::Transparent);
    canvas.SetTextColour(colour);
    canvas.SetClipRect(box);
    const std::vector<std::string> given = SplitAtBars(text);
    // One line if it fits in some font, else two at a space, else the smallest font cut at the edges.
    for (int wrap = 0; wrap < 2; ++wrap) {
        std::vector<std::string> lines = given;
        if (wrap == 1 && given.size() == 1) lines = Wrap(given[0]);
        for (int f = 0; f < kFontCount; ++f) {
            const draw::Font& font = PrintFont(f);
            int width = 0;
            for (const std::string& l : lines) width = std::max(width, font.TextWidth(l.c_str()));
            const int height = font.Height() * static_cast<int>(lines.size());
            const bool last = wrap == 1 && f == kFontCount - 1;
            if ((width > box.Width() || height > box.Height() + 3) && !last) continue;
            canvas.SelectFont(&font);
            const int top = box.top + (box.Height() - height) / 2;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const int w = font.TextWidth(lines[i].c_str());
                canvas.TextOut(box.left + (box.Width() - w) / 2, top + static_cast<int>(i) * font.Height(),
                               lines[i].c_str());
            }
            canvas.SelectFont(nullptr);
            return;
        }
    }
}

}  // namespace cockpit_artwork
