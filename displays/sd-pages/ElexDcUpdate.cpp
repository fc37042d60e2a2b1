// The ELEC DC page's paint: title, feed lines by the record's mask,
// batteries, bus plates, notes, transformer-rectifiers and their supplies.
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "ElexDc.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
constexpr std::size_t kPageData = DuRecord::kSdPagePayload;

void Note(BaseDisplay* display, const draw::Point& at, const char* text, draw::Colour colour) {
    DisplayTextItem t;
    t.x = at.x;
    t.y = at.y;
    t.text = text;
    t.background = Black;
    t.colour = colour;
    t.flags = DisplayItemFlag::Font160;
    display->DrawTextItem(t);
}
}  // namespace

void ElexDc::DrawLines() {
    const std::uint32_t mask = data_.synopticBits;
    // Plain green lines by their bits.
    constexpr struct {
        int line;
        std::uint32_t bit;
    } kPlain[] = {{0, 0x1}, {1, 0x2}, {2, 0x4}, {3, 0x8}, {4, 0x10}, {5, 0x20}, {6, 0x40}, {13, 0x1000}, {14, 0x2000}};
    for (const auto& l : kPlain)
        if (mask & l.bit) line_[l.line].Draw(Green);
    // Battery to DC BAT: up in amber while the battery discharges, else down in green.
    const int batteries[2][2] = {{7, kBat1}, {8, kBat2}};
    for (const auto& b : batteries) {
        if (!(mask & (b[0] == 7 ? 0x80u : 0x100u))) continue;
        if (data_.battery[b[1]].discharging)
            line_[b[0]].DrawArrowUp(Amber);
        else
            line_[b[0]].DrawArrowDown(Green);
    }
    if (mask & 0x200) line_[9].DrawArrowDown(Amber);
    if (mask & 0x400) line_[10].DrawArrowDown(Amber);
    if (mask & 0x800) line_[11].DrawArrowDown(Green);
}

void ElexDc::Update() {
    if (!usable_) return;
    std::memcpy(&data_, static_cast<const unsigned char*>(block_) + kPageData, sizeof data_);
    title_.DrawTwoTitles("ELEC", "DC");
    DrawLines();
    for (int i = 0; i < kBatteries; ++i) battery_[i].Draw(data_.battery[i]);
    const std::uint8_t powered[kBuses] = {data_.dc1Powered, data_.dc2Powered, data_.dcEssPowered,
                                          data_.batBusPowered, data_.apuBatteryBusPowered};
    for (int i = 0; i < kBuses; ++i) bus_[i].DrawFramed(powered[i] != 0);
    if (data_.dcEssShedShed) Note(display_, shed_, "SHED", Amber);
    if (data_.landRecovery) Note(display_, landRecovery_, "LND RCVRY", Green);
    // The record's order: TR 1, TR 2, ESS TR, APU TR.
    for (int i = 0; i < kTrs; ++i) tr_[i].Draw(data_.tr[i]);
    for (int i = 0; i < kTrs; ++i) {
        const ElecPageLabel& label = data_.label[i];
        char text[sizeof label.text];
        CopyText(text, label.text, sizeof text);  // cut to its field
        supply_[i].DrawLabelled(BaseDisplay::LetterColourExtended(label.colour[1]),
                                BaseDisplay::LetterColour(label.colour[0]), text);
    }
}
