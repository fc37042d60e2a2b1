/*
 * Draws the APU page from a record inside a shared data block. Initialise keeps the display and
 * block pointers and places the items; Update then reads the record afresh on each call and hands
 * the values to the dials, the bleed valve, the generator box and the texts. If the placement is
 * refused, usable_ stays false and Update draws nothing. The block must outlive the page, as only
 * its address is kept.
 */
#include "DisplayApu.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "ElecPageRecords.h"
#include "SdPageData.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;

namespace apu = sdpage::apu;

namespace {
bool identsRegistered = false;
constexpr std::size_t kRecord = DuRecord::kSd;  // +91024

// Copies the bytes out because a field at any byte offset may not be aligned for its type. T must
// be trivially copyable.
template <class T>
T Field(const unsigned char* record, std::size_t offset) {
    T v;
    std::memcpy(&v, record + offset, sizeof v);
    return v;
}
}  // namespace

DisplayApu::DisplayApu() = default;
DisplayApu::~DisplayApu() = default;

void DisplayApu::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayApu",
                        {"%Z% DisplayApu KT-P-0001-03-1519 DisplayApu.cpp 1.2",
                         "%Z% DisplayApu KT-P-0001-03-1519 DisplayApuInit.cpp 1.3",
                         "%Z% DisplayApu KT-P-0001-03-1519 DisplayApuUpdate.cpp 1.4",
                         "%Z% DisplayApu KT-P-0001-03-1519 DisplayApu.h 1.2"});
    title_.RegisterIdents();
    generator_.RegisterIdents();
    speed_.RegisterIdents();
    narrowEgt_.RegisterIdents();
    wideEgt_.RegisterIdents();
    bleed_.RegisterIdents();
}

void DisplayApu::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    const double s = placement.scale;
    DisplayItemPlacement base;
    usable_ = sdplace::PagePlacement(placement, base);
    if (!usable_) return;
    Place(title_, base, 46, 0, 100, 10);
    Place(generator_, base, 10, 10, 18, 18);
    generator_.SetUp("APU GEN");
    // Centred over the generator box: 17 plus half of 4 and 10 plus half of 18 both give 19 per
    // cent.
    Place(triangle_, base, 17, 5, 4, 3);
    triangle_.SetDirection(SystemTriangle::kUp);
    Place(bleed_, base, 75, 8, 20, 25);
    Place(speed_, base, 19, 40, 22, 22);
    // Both EGT dials take the same place, so the fit can be chosen after Initialise; GetEgtDial
    // picks the one to draw at each update.
    Place(narrowEgt_, base, 19, 62, 22, 22);
    Place(wideEgt_, base, 19, 62, 22, 22);
    const struct {
        double x, y;
        const char* text;
        int font;
    } texts[kTexts] = {{50, 45, "N1", DisplayFont::Main},         {50, 50, "%", DisplayFont::Small},
                       {50, 60, "EGT", DisplayFont::Main},        {50, 65, "C", DisplayFont::Small},
                       {75, 45, "FUEL LO PR", DisplayFont::Main}, {75, 55, "FLAP OPEN", DisplayFont::Main},
                       {75, 65, "LOW OIL LEVEL", DisplayFont::Main}, {50, 10, "AVAIL", DisplayFont::Main}};
    for (int i = 0; i < kTexts; ++i) {
        Place(text_[i], base, texts[i].x, texts[i].y, 10, 10);
        text_[i].SetText(texts[i].text, texts[i].font);
    }
    // Each row holds x0, y0, x1, y1 and a vertical flag. Together they form a bracket open at the
    // bottom, from 3 to 97 per cent across at height 35, with ends down to 40.
    const double lines[3][5] = {{3, 40, 3, 35, 1}, {3, 35, 97, 35, 0}, {97, 40, 97, 35, 1}};
    for (int i = 0; i < 3; ++i) {
        SystemLine::PercentPlacement p;
        p.x0 = lines[i][0];
        p.y0 = lines[i][1];
        p.x1 = lines[i][2];
        p.y1 = lines[i][3];
        p.vertical = lines[i][4] != 0.0 ? 1 : 0;
        p.scale = s;
        p.originX = placement.left;
        p.originY = placement.top;
        p.display = display_;
        line_[i].InitialisePercent(p);
    }
}

// The record holds the generator in one of two layouts, chosen by the byte at kSourceForm. The
// first is a whole ElecGeneratorCell, where switched off wins over the contactor and an open
// contactor leaves just the title. The second is a set of AC parameters with their validity bytes.
void DisplayApu::DrawGenerator(const unsigned char* d) {
    if (d[apu::kSourceForm]) {
        ElecGeneratorCell c;
        std::memcpy(&c, d + (apu::kGenerator), sizeof c);
        triangle_.Draw(c.loaded ? Green : White);
        if (c.switchedOff) {
            generator_.DrawOff();
        } else if (c.contactor) {
            generator_.Update(Generator::ValuesOf(c));
        } else {
            generator_.DrawTitle(White);
        }
        return;
    }
    // The AC parameters: validity bytes and values at +0/+4, +8/+12, +16/+20, all valid at +29.
    const unsigned char* ac = d + (apu::kGenerator);
    const bool active = d[apu::kGenActive] != 0;
    const bool onLine = d[apu::kGenOnLine] != 0;
    const bool allValid = ac[29] != 0;
    if (onLine && allValid) triangle_.Draw(Green);
    GeneratorValues v;
    // The record stores voltage first but the box wants load first, so entry 0 takes its validity
    // from +8 and its value from +12.
    const std::size_t at[3] = {8, 0, 16};  // load, voltage, frequency
    for (int i = 0; i < 3; ++i)
        v.entry[i] = {Field<float>(ac, at[i] + 4), ac[at[i]] ? Green : Amber};
    v.frame = White;
    v.title = active ? (allValid ? Green : Amber) : White;
    // Active but not on line shows OFF. Active and on line shows the values even if some are
    // invalid, those in amber. Inactive shows the values only when all are valid, otherwise the
    // title alone.
    if (active && !onLine) {
        generator_.DrawOff();
    } else if (active) {
        generator_.Update(v);
    } else if (allValid) {
        generator_.Update(v);
        generator_.DrawTitle(White);
    } else {
        generator_.DrawTitle(White);
    }
}

void DisplayApu::Update() {
    if (!usable_) return;
    const unsigned char* d = static_cast<const unsigned char*>(block_) + kRecord;
    title_.DrawTitle("APU", true);
    for (SystemLine& l : line_) l.Draw(White);
    speed_.SetValue(ApuSpeedRecord{Field<float>(d, apu::kN), Field<std::int32_t>(d, apu::kNStatus)});
    ApuEgtRecord egt;
    egt.egt = Field<float>(d, apu::kEgt);
    egt.status = Field<std::int32_t>(d, apu::kEgtStatus);
    egt.limit = Field<float>(d, apu::kEgtLimit);
    // The limit's state travels in the spare field.
    egt.spare = Field<std::int32_t>(d, sdpage::StateOf(apu::kEgtLimit));
    // The value pulses by the flasher in its states 3 and 8 alone.
    const bool pulse = (egt.status == 3 || egt.status == 8) && BaseDisplay::GetFastFlasher() != 0;
    GetEgtDial().Update(egt, pulse);
    bleed_.Draw(d[apu::kBleedOpen] != 0, Field<float>(d, apu::kBleed), Field<std::int32_t>(d, apu::kBleedStatus));
    DrawGenerator(d);
    text_[kN1Text].Draw(White);
    text_[kPercentText].Draw(Cyan);
    text_[kEgtText].Draw(White);
    text_[kDegreeText].DrawDegreeC(Cyan);
    // The status texts need valid data; the dials above are drawn either way.
    if (d[apu::kValid]) {
        if (d[apu::kLowOil]) text_[kLowOilText].Draw(Amber);
        if (d[apu::kFuelLowPressure]) text_[kFuelLoPrText].Draw(Amber);
        if (d[apu::kFlapOpen]) text_[kFlapOpenText].Draw(Green);
        // Strictly above 95, so exactly 95.0 does not show AVAIL.
        if (Field<float>(d, apu::kN) > 95.0f) text_[kAvailText].Draw(Green);
    } else {
        // Both dials are cleared, whichever is shown. The dial has already been drawn in this
        // pass, so a maximum mark disappears with the next update.
        narrowEgt_.ResetMaximum();
        wideEgt_.ResetMaximum();
    }
}
