/*
 * Adapts the general system box to an AC source with three rows. One of the SetUp methods fixes
 * title, units and columns; after that ValuesOf turns a record into values and colours, and Update
 * passes them to the box. The two DrawOff forms replace the rows with a text.
 */
#include "Generator.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% Generator KT-P-0001-03-1102 Generator.cpp 1.2";
const char kHeaderIdent[] = "%Z% Generator KT-P-0001-03-1102 Generator.h 1.1";
}  // namespace

Generator::Generator() : SystemBox(kSourceIdent, kHeaderIdent) {}

void Generator::SetUpWithFont(const char* title, int font) {
    SetUpRecord r;
    r.font = font;
    r.valueColumn = 25.0;
    r.unitsColumn = 65.0;
    r.title = title;
    r.rowCode = 2;
    r.unitsColour = Cyan;
    // The order of the units must match the entries filled in ValuesOf: load, voltage, frequency.
    r.units[0] = "%";
    r.units[1] = "V";
    r.units[2] = "Hz";
    SystemBox::SetUp(r);
}

GeneratorValues Generator::ValuesOf(const ElecGeneratorCell& c) {
    GeneratorValues v;
    v.entry[0] = {c.load.value, BaseDisplay::LetterColour(c.load.colour)};
    v.entry[1] = {c.voltage.value, BaseDisplay::LetterColour(c.voltage.colour)};
    v.entry[2] = {c.frequency.value, BaseDisplay::LetterColour(c.frequency.colour)};
    v.frame = White;
    // The record's normal flag affects the title alone; each row keeps the colour of its own
    // letter.
    v.title = c.normal ? White : Amber;
    return v;
}

void Generator::Update(const GeneratorValues& values) {
    Values rows;
    for (int i = 0; i < 3; ++i) rows.row[i] = {values.entry[i].value, values.entry[i].colour};
    DrawTitled(values.title, values.frame, rows);
}

void Generator::DrawOff() { DrawTextInBox("OFF", Amber); }

void Generator::DrawOff(bool numberWhite, int index) {
    // Written as a negated comparison so that a scale that is not a number is refused as well.
    if (!display_ || !(scale_ > 0.0)) return;
    DrawTextInBox("OFF", White);
    DrawTitleLarge(Amber);
    // The digit is drawn separately from the title because it can have a different colour; other
    // indices end with the title alone.
    if (index != 0 && index != 1) return;
    draw::Point title;
    GetTitlePoint(title);
    display_->DrawTextXY(displaymath::Sum(title.x, ScaleLength(25)), title.y, index == 0 ? "1" : "2", Black,
                         numberWhite ? White : Amber, DisplayFont::Main);
}
