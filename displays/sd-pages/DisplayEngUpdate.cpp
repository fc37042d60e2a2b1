// The ENGINE page's paint, from the SD record.
#include <cmath>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayEng.h"
#include "DuRecord.h"
#include "SdEngineFields.h"
#include "SdPageData.h"
#include "TextFunctions.h"
#include "TextItemAt.h"

using namespace DisplayColour;
namespace eng = sdpage::engine;

namespace {
constexpr std::size_t kRecord = DuRecord::kSd;
constexpr double kPsiPerPascal = 0.0001450399562340815;
}  // namespace

// Writes one engine's half of a dial and leaves the other half alone, so both indices must be set
// before the dial is drawn.
void DisplayEng::SetDial(TwinDialValues& v, int i, float value, std::int32_t state) {
    (i == 0 ? v.value1 : v.value2) = value;
    (i == 0 ? v.state1 : v.state2) = state;
}

// Loads engine i's halves of the three dials. Without data they get value 0 and state 0, so the
// other engine's drawing pass can't pick up an old number.
void DisplayEng::SetDialValues(const unsigned char* d, int i) {
    // Two strides are in use: oil and vibration fields repeat at kEngineStride, the nacelle, N2,
    // fuel and start pressure fields at kPairStride. Mixing them up reads another field without
    // any error.
    const std::size_t e = eng::kEngineStride * i, p = eng::kPairStride * i;
    if (!d[eng::kDataAvailable + i]) {
        SetDial(oilQuantityValues_, i, 0.0f, 0);
        SetDial(oilPressureValues_, i, 0.0f, 0);
        SetDial(nacelleValues_, i, 0.0f, 0);
        return;
    }
    SetDial(oilQuantityValues_, i, GetField<float>(d, eng::kOilQuantity + e), GetField<std::int32_t>(d, sdpage::StateOf(eng::kOilQuantity + e)));
    // The dial works in psi, so 3 bar is passed on as about 43.5.
    SetDial(oilPressureValues_, i, GetField<float>(d, eng::kOilPressure + e) * kPsiPerBar,
            GetField<std::int32_t>(d, sdpage::StateOf(eng::kOilPressure + e)));
    SetDial(nacelleValues_, i, GetField<float>(d, eng::kNacelle + p), GetField<std::int32_t>(d, sdpage::StateOf(eng::kNacelle + p)));
}

void DisplayEng::DrawEngine(const unsigned char* d, int i, bool threeSpool) {
    const std::size_t e = eng::kEngineStride * i, p = eng::kPairStride * i;
    oilQuantity_.Draw(oilQuantityValues_);
    if (threeSpool) n2_[i].DrawSdValue(GetField<float>(d, eng::kN2 + p), GetField<std::int32_t>(d, eng::kN2Status + p));
    fuelUsed_[i].DrawValue(GetField<float>(d, eng::kFuelUsed + p), GetField<std::int32_t>(d, eng::kFuelUsedStatus + p));
    fuelUsed_[i].DrawClog(d[eng::kFuelClog + i] != 0);
    oilPressure_.DrawWithArcColour(oilPressureValues_, White);
    oilPressure_.DrawClog(i, d[eng::kOilClog + i] != 0);
    // The order must follow the Value enum, since k indexes both this table and value_.
    const std::size_t at[kValueRows] = {eng::kOilTemperature, eng::kVibN1, eng::kVibN2, eng::kVibN3};
    // kVibN3 serves as the row count here: with its value of 3, rows 0 to 2 are drawn and the N3
    // row is left out unless the engine has three spools.
    for (int k = 0; k < (threeSpool ? kValueRows : kVibN3); ++k)
        value_[k][i].Draw(GetField<float>(d, at[k] + e), GetField<std::int32_t>(d, sdpage::StateOf(at[k] + e)));
}

void DisplayEng::DrawEngineInvalid(int i, bool threeSpool) {
    oilQuantity_.Draw(oilQuantityValues_);
    oilPressure_.Draw(oilPressureValues_);
    n2_[i].DrawXX();
    // The vibrations in their invalid form; the record itself is left as the DMC wrote it.
    for (int k = kVibN1; k < (threeSpool ? kValueRows : kVibN3); ++k) value_[k][i].Draw(0.0f, 0);
}

void DisplayEng::DrawStart(const unsigned char* d, int i) {
    const bool open = d[eng::kStartValve + i] != 0;
    valve_[i].DrawPositionDefault(open ? 0 : 1);
    const double psi = GetField<float>(d, eng::kStartPressure + eng::kPairStride * i) * kPsiPerPascal;
    const std::int32_t status = GetField<std::int32_t>(d, eng::kStartPressureStatus + eng::kPairStride * i);
    // Up to three digits; a pressure that is no number, or beyond them, shows none.
    const bool number = std::isfinite(psi) && std::fabs(psi) < 1000.0;
    // Status 6 gives a blank text just as an unusable number does. The array holds three
    // characters and the terminator.
    if (status == 6 || !number)
        FormatText(pressureText_[i], sizeof pressureText_[i], " ");
    else
        FormatText(pressureText_[i], sizeof pressureText_[i], "%d", BaseDisplayItem::RoundDownToDouble(2, psi));
    // Status 5 is drawn in amber, 1 and 6 in green; with another status no pressure text appears.
    if (status == 1 || status == 5 || status == 6)
        DrawTextItemAt(*display_, pressure_[i], pressureText_[i], status == 5 ? Amber : Green,
                 DisplayItemFlag::Font160 | DisplayItemFlag::Centred);
    const std::uint8_t code = d[eng::kIgniters + i];
    // The lowest set bit wins: code 1 lights A, 2 lights B, and 4 alone lights both. Code 3
    // therefore shows A only, and code 6 B only.
    const bool a = (code & 1) || (!(code & 2) && (code & 4)), b = !(code & 1) && ((code & 2) || (code & 4));
    if (a) DrawTextItemAt(*display_, igniter_[i][0], "A", Green, DisplayItemFlag::Font160);
    if (b) DrawTextItemAt(*display_, igniter_[i][1], "B", Green, DisplayItemFlag::Font160);
    // The line above the valve appears only while it is open; the one below is drawn in either
    // position.
    if (open) display_->DrawLine(valveLine_[i][0], thin_, Green);
    display_->DrawLine(valveLine_[i][1], thin_, Green);
    // Both engines share these two captions, so they are drawn in the first engine's pass only.
    if (i == 0) {
        DrawTextItemAt(*display_, psiPoint_, "PSI", Cyan, DisplayItemFlag::Font160 | DisplayItemFlag::Centred);
        DrawTextItemAt(*display_, ignPoint_, "IGN", White, DisplayItemFlag::Font213 | DisplayItemFlag::Centred);
    }
}

void DisplayEng::DrawNacelle() {
    nacelle_.DrawWithArcColour(nacelleValues_, White);
    // The covers black out parts of the finished dial, so they must come after it and before the
    // two end numbers.
    for (const draw::Rect& r : cover_) display_->FillRect(r, Black);
    DrawTextItemAt(*display_, zeroPoint_, "0", White, DisplayItemFlag::Font160 | DisplayItemFlag::Centred);
    DrawTextItemAt(*display_, maxPoint_, "350", White, DisplayItemFlag::Font160 | DisplayItemFlag::Centred);
}

void DisplayEng::Update() {
    if (!usable_) return;
    const unsigned char* d = static_cast<const unsigned char*>(block_) + kRecord;
    const bool threeSpool = d[eng::kThreeSpool] != 0;
    title_.DrawTitle("ENGINE", false);
    for (int k = 0; k < (threeSpool ? kCaptions : kVibN3Caption); ++k) {
        for (const draw::Rect& r : dash_[k]) display_->DrawLine(r, thick_, White);
        caption_[k].Draw();
    }
    // Each engine's part draws both engines' dials: both take this frame's
    // values first, so that no number of the last frame shows through.
    for (int i = 0; i < 2; ++i) SetDialValues(d, i);
    for (int i = 0; i < 2; ++i) {
        if (d[eng::kDataAvailable + i])
            DrawEngine(d, i, threeSpool);
        else
            DrawEngineInvalid(i, threeSpool);
    }
    // One engine asking for a start switches the lower area for both. An engine without data then
    // draws nothing there.
    if (d[eng::kStartWanted] || d[eng::kStartWanted + 1]) {
        for (int i = 0; i < 2; ++i)
            if (d[eng::kDataAvailable + i]) DrawStart(d, i);
    } else {
        DrawNacelle();
    }
}
