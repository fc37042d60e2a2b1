// The narrow-body ELEC page's paint, in its order: title, batteries and
// their lines, EMER GEN, ESS TR, feed lines, bus plates, notes, TR 1 and
// TR 2, generators, IDGs, EXT and galley.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "Elex.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;

namespace {
constexpr std::size_t kPageData = DuRecord::kSdPage;

// Four 4-byte fields in the record's order, 16 bytes in all, which is why callers step from one
// battery or TR to the next by 16.
struct Values {
    float volts;
    std::int32_t voltsState;
    float amps;
    std::int32_t ampsState;
};

// Copies the bytes out rather than casting the pointer, so k needs no particular alignment. There
// is no range check: k plus the size of T must stay inside the buffer.
template <class T>
T At(const unsigned char* p, std::size_t k) {
    T v;
    std::memcpy(&v, p + k, sizeof v);
    return v;
}

Values ValuesAt(const unsigned char* data, std::size_t k) {
    return Values{At<float>(data, k), At<std::int32_t>(data, k + 4), At<float>(data, k + 8),
                  At<std::int32_t>(data, k + 12)};
}

// Constants, not record values: EMER GEN and EXT show the same 115 and 400 in green whenever their
// boxes are drawn.
SystemBox::Values FixedSupply() {
    SystemBox::Values v;
    v.row[0] = {115.0, Green};
    v.row[1] = {400.0, Green};
    return v;
}
}  // namespace

std::uint16_t Elex::WordA() const { return At<std::uint16_t>(data_, Fields::kWordA); }
std::uint16_t Elex::WordB() const { return At<std::uint16_t>(data_, Fields::kWordB); }

// Use this rather than drawing line_[n] directly, so that drawn_ stays a true account of the lines
// in this paint.
void Elex::Line(int n) {
    line_[n].Draw(Green);
    drawn_[n] = true;
}

// Takes one copy of the record, so everything in a paint reads the same data. It also clears the
// drawn_ marks of the previous paint, so it must run before any line is drawn.
void Elex::ReadRecord() {
    std::memcpy(data_, static_cast<const unsigned char*>(block_) + kPageData, sizeof data_);
    for (bool& d : drawn_) d = false;
}

void Elex::Text(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags, bool dim) {
    DisplayTextItem t;
    t.x = at.x;
    t.y = at.y;
    t.text = text;
    t.background = Black;
    t.colour = colour;
    t.flags = flags;
    display_->DrawTextItemFlashing(t, dim);
}

// The battery's line to DC BAT: toward the battery while it charges (green),
// toward DC BAT while it discharges (amber above 1 A); a head only above 1 A.
void Elex::DrawBatteryLine(int line, int battery, bool leftIsBattery) {
    // For BAT 1, -5 A gives a green arrow left, +5 A an amber arrow right, and 0.5 A a plain green
    // line. Exactly 1 A has no head, and neither has a current that is not a number, because the
    // comparison is then false.
    const float current = ValuesAt(data_, Fields::kBattery + 16 * static_cast<std::size_t>(battery)).amps;
    const bool head = std::fabs(current) > 1.0f;
    const bool charging = current < 0.0f;
    const draw::Colour colour = charging || !head ? Green : Amber;
    drawn_[line] = true;
    if (!head) return line_[line].Draw(colour);
    // Toward the battery: left for BAT 1 (the line runs from DC BAT leftwards), right for BAT 2.
    const bool left = charging == leftIsBattery;
    if (left)
        line_[line].DrawArrowLeft(colour);
    else
        line_[line].DrawArrowRight(colour);
}

void Elex::DrawBatteries() {
    for (int b = 0; b < 2; ++b) {
        const Values v = ValuesAt(data_, Fields::kBattery + 16 * static_cast<std::size_t>(b));
        battery_[b].DrawValuesOrOff(v.volts, v.voltsState, v.amps, v.ampsState);
    }
    if (WordA() & 0x8) DrawBatteryLine(12, 0, true);
    if (WordA() & 0x10) DrawBatteryLine(13, 1, false);
}

void Elex::DrawEmerGen() {
    if (!Field(Fields::kEmer1) && !Field(Fields::kEmer2)) return;
    // With both flags clear already handled, this is true exactly when kEmer2 is set. So kEmer2
    // brings up the value box, and kEmer1 alone the white title and triangle.
    if (!Field(Fields::kEmer1) || Field(Fields::kEmer2)) {
        emer_.Draw(White, FixedSupply());
        // Blanks a corner area of the box just drawn and edges it on top and right, so it has to
        // follow emer_.Draw.
        display_->FillRect(emerSubBox_, Black);
        display_->DrawLine(emerSubBox_.left, emerSubBox_.top, emerSubBox_.right, emerSubBox_.top, emer_.GetThinLineWidth(), White);
        display_->DrawLine(emerSubBox_.right, emerSubBox_.top, emerSubBox_.right, emerSubBox_.bottom,
                           emer_.GetThinLineWidth(), White);
        emerTriangle_.Draw(Green);
    } else {
        emer_.DrawLine("EMER GEN", White);
        emerTriangle_.Draw(White);
    }
}

void Elex::DrawEssTr() {
    const Values v = ValuesAt(data_, Fields::kTr + 32);
    // The offset 32 is the third 16-byte TR entry. Any state other than 1 shows only the title and
    // a white triangle.
    if (v.voltsState != 1) {
        tr_[kEssTr].DrawTitle(White);
        essTriangle_.Draw(White);
        return;
    }
    tr_[kEssTr].DrawValues(v.volts, v.voltsState, v.amps, v.ampsState);
    display_->FillRect(bracket_, Black);
    const int w = tr_[kEssTr].GetThinLineWidth();
    display_->DrawLine(bracket_.left, bracket_.top, bracket_.right, bracket_.top, w, White);
    display_->DrawLine(bracket_.right, bracket_.top, bracket_.right, bracket_.bottom, w, White);
    display_->DrawLine(bracket_.left, bracket_.bottom, bracket_.right, bracket_.bottom, w, White);
    // At 1 A or less the values stay but the triangle is left out. The flag is worked out in
    // Update before this call.
    if (essSupplying_) essTriangle_.Draw(Green);
}

void Elex::DrawApuGenLines() {
    const std::uint16_t b = WordB();
    if (!(b & 0x8)) return;
    if ((b & 0x10) && !(b & 0x1)) {
        Line(38);
        Line(24);
    }
    if ((b & 0x10) && !(b & 0x2)) {
        Line(39);
        Line(40);
        Line(25);
    }
    Line(26);
}

void Elex::DrawEssTrSupplyLine() {
    if (essSupplying_ && Field(Fields::kAcEss) && (Field(Fields::kAc1) || Field(Fields::kAc2))) Line(29);
}

void Elex::DrawFeedLines() {
    const std::uint16_t a = WordA(), b = WordB();
    // Several conditions may name the same line, such as 24 or 32. A repeat paints the same green
    // again, so the conditions need not exclude each other.
    auto when = [this](bool c, std::initializer_list<int> lines) {
        if (c)
            for (int n : lines) Line(n);
    };
    when(b & 0x1, {2});
    when(b & 0x2, {5});
    when(Field(Fields::kAc1), {1});
    when(Field(Fields::kAc2), {4});
    when(b & 0x40, {8});
    when(b & 0x80, {9});
    when((b & 0x4) && (b & 0x10), {38, 39, 24, 32});
    when((b & 0x8000) && (b & 0x10), {40, 25, 32});
    // This call and DrawEssTrSupplyLine are virtual: a derived layout changes its feeds there
    // while the rest of the list stays common.
    DrawApuGenLines();
    // Needs both flags, unlike the box in DrawEmerGen, which shows its values on kEmer2 alone.
    when(Field(Fields::kEmer1) && Field(Fields::kEmer2), {37, 30});
    DrawEssTrSupplyLine();
    when(b & 0x1000, {21, 24, 42});
    when(b & 0x2000, {21, 25, 41});
    when(a & 0x20, {0});
    when(a & 0x200, {3});
    when(a & 0x1000, {33, 35});
    when(a & 0x1, {19});
    when(a & 0x2000, {34, 36});
    when(essSupplying_, {17});
}

void Elex::DrawGenerators() {
    for (int g : {kGen1, kGen2, kApuGen}) {
        if (g == kApuGen) {
            if (!Field(Fields::kApuGenSupplying))
                apuTriangle_.Draw(Field(Fields::kApuGenGreen) ? Green : White);
            else
                generator_[kApuGen].DrawTitle(White);
            // The break skips only the APU generator because it is last in the loop's list. Put
            // earlier, it would drop the generators after it.
            if (!Field(Fields::kApuGenShown)) break;
        }
        const std::size_t k = Fields::kGenerator + Fields::kGeneratorSize * static_cast<std::size_t>(g);
        // Byte 28 replaces the values with the off display. The IDG byte at +12, which also
        // colours the IDG number in DrawIdg, picks the white form; the APU generator has no IDG
        // entry, so it passes false.
        if (data_[k + 28]) {
            const bool white = g < kApuGen && data_[Fields::kIdg + Fields::kIdgSize * static_cast<std::size_t>(g) + 12];
            generator_[g].DrawOff(white, g);
            continue;
        }
        GeneratorValues v;
        // Each quantity takes 8 bytes, a flag byte first and its float at +4. Entry 0, the load,
        // thus takes its colour from k + 8 and its value from k + 12.
        const std::size_t at[3] = {8, 0, 16};  // load, voltage, frequency
        for (int i = 0; i < 3; ++i)
            v.entry[i] = {At<float>(data_, k + at[i] + 4), data_[k + at[i]] ? Green : Amber};
        v.frame = White;
        v.title = data_[k + 29] ? White : Amber;
        generator_[g].Update(v);
    }
}

void Elex::DrawIdg(int side) {
    const std::size_t k = Fields::kIdg + Fields::kIdgSize * static_cast<std::size_t>(side);
    const float temperature = At<float>(data_, k);
    const float rise = At<float>(data_, k + 8);
    const bool lowPressure = data_[k + 14], overTemperature = data_[k + 15], disconnected = data_[k + 16];
    const draw::Point* p = idg_[side];
    const std::uint16_t centred = DisplayItemFlag::Centred | DisplayItemFlag::Font160;
    const bool hot = temperature >= 185.0f;
    // White needs every condition to hold. A temperature that is not a number fails the
    // comparison, so the title turns amber while the figure stays blank.
    Text(p[0], "IDG", data_[k + 13] && temperature < 185.0f && !lowPressure && !disconnected ? White : Amber, centred);
    Text(p[1], side ? "2" : "1", data_[k + 12] ? White : Amber, centred);
    // "%d" of the truncated values, at most four characters; no number shows none.
    char text[5] = "";
    if (std::isfinite(temperature)) std::snprintf(text, sizeof text, "%d", displaymath::Trunc(temperature));
    // 150 is green with the flashing argument set, 147 is green without it, and 185 is amber
    // without it.
    Text(p[2], text, hot ? Amber : Green, centred, temperature > 147.0f && temperature < 185.0f);
    Text(p[3], "&", Cyan, centred);
    Text(p[5], "RISE", White, centred);
    // The buffer still holds the temperature, which would appear as the rise if rise were not
    // finite.
    text[0] = '\0';
    if (std::isfinite(rise)) std::snprintf(text, sizeof text, "%d", displaymath::Trunc(rise));
    Text(p[4], text, rise >= 20.0f ? Amber : Green, centred);
    // Only one fault fits, so the first that applies wins: with all three set, DISC is shown.
    const char* fault = disconnected ? "DISC" : lowPressure ? "LO PR" : overTemperature ? "OVER TEMP" : nullptr;
    if (fault) Text(p[6], fault, Amber, centred);
}

void Elex::Update() {
    if (!usable_) return;
    ReadRecord();
    title_.DrawTwoTitles("ELEC", "");
    // Both flags must be set before DrawEssTr and DrawFeedLines, which read them. Supplying takes
    // state 1 and more than 1 A.
    const Values ess = ValuesAt(data_, Fields::kTr + 32);
    essValid_ = ess.voltsState == 1;
    essSupplying_ = essValid_ && ess.amps > 1.0f;
    DrawBatteries();
    DrawEmerGen();
    DrawEssTr();
    DrawFeedLines();
    bus_[kDc1].Draw(Field(Fields::kDc1));
    bus_[kDc2].Draw(Field(Fields::kDc2));
    bus_[kDcEss].Draw(Field(Fields::kDcEss));
    const float bat1 = ValuesAt(data_, Fields::kBattery).volts, bat2 = ValuesAt(data_, Fields::kBattery + 16).volts;
    // Written as a negated >= so that a voltage that is not a number counts as dead. Both
    // batteries must be below 0.1: 28 and 0 still leave the plate valid.
    bus_[kDcBat].DrawOrInvalid(Field(Fields::kDcBat), !(bat1 >= 0.1f) && !(bat2 >= 0.1f));
    bus_[kAc1].Draw(Field(Fields::kAc1));
    bus_[kAc2].Draw(Field(Fields::kAc2));
    bus_[kAcEss].Draw(Field(Fields::kAcEss));
    if (Field(Fields::kDcEssShed)) Text(dcShed_, "SHED", Amber, DisplayItemFlag::Font160);
    if (Field(Fields::kAcEssShed)) Text(acShed_, "SHED", Amber, DisplayItemFlag::Font160);
    if (Field(Fields::kLandRecovery)) Text(landRecovery_, "LND RCVRY", Green, DisplayItemFlag::Font160);
    // The ESS TR is not in this list because DrawEssTr has already drawn it under its own rules.
    for (int t : {kTr1, kTr2}) {
        const Values v = ValuesAt(data_, Fields::kTr + 16 * static_cast<std::size_t>(t));
        tr_[t].DrawValues(v.volts, v.voltsState, v.amps, v.ampsState);
    }
    DrawGenerators();
    DrawIdg(0);
    DrawIdg(1);
    if (Field(Fields::kExt1) || Field(Fields::kExt2)) ext_.Draw(White, FixedSupply());
    if (Field(Fields::kGalley)) {
        Text(galley_, "GALLEY", White, DisplayItemFlag::Font213);
        Text(galleyShed_, "SHED", White, DisplayItemFlag::Font213);
    }
}
