/*
 * Shows twenty lines of text held in the shared block and lets the data-screen keys choose which
 * page fills them. Update first draws the text already there, then handles the keys, then writes
 * page 0's text, so what a pass writes is seen at the next Update. The page and sub-page numbers
 * live in the block, not in members. The block must be set before Initialise, which also picks the
 * key area from the aircraft fit; until a fit is accepted, Update does nothing.
 */
#include "CDataScreenDisplay.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <ctime>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "CBaseCockpitControl.h"
#include "Canvas.h"
#include "ConfigControl.h"
#include "DataScreenPanelArea.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "EcamLineRecord.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"
#include "Picture.h"
#include "TerrainOut.h"
#include "TextFunctions.h"
#include "WeatherOutputArea.h"
#include "Z26_ClockOut.h"

using displaymath::Trunc;

namespace {
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kKnotsPerMs = 1.94384;
constexpr std::size_t kDebugAreaSize = GenericBlock::kDebugPageAreaEnd - GenericBlock::kDebugPageArea;
// A weather output of the block.
constexpr std::size_t Weather(std::size_t member) { return WeatherOutputArea::kOffset + member; }
// Initialise zeroes this many bytes of the block, so a change in the map stops the build here
// instead of silently altering what is cleared.
static_assert(kDebugAreaSize == 486);
}  // namespace

CDataScreenDisplay::CDataScreenDisplay() = default;

void CDataScreenDisplay::ReportVersion() {
    static bool registered = false;
    RegisterClassIdents(registered, "CDataScreenDisplay",
                        {"%Z% DataScreen KT-P-0001-03-1200 DataScreen.cpp $Revision: 1.7 $ ",
                         "%Z% DataScreen KT-P-0001-03-1200 DataScreen.h $Revision: 1.3 $ "});
    RegisterCheckListIdent();
}

// Clears the debug text and selects page 0, sub-page 1, so the take-off card comes up first. It
// also drops the source, so SetSource has to be called after it. A refused fit returns false with
// initialised_ already true; Update is then held back by the null keys_ unless an earlier fit had
// bound it.
bool CDataScreenDisplay::Initialise(const DisplayHeadPlacement& placement, int fit) {
    source_ = nullptr;
    ReportVersion();
    SetPlacement(placement);
    screen_ = draw::Rect{placement.left, placement.top, placement.right, placement.bottom};
    // Two units wider than the screen on each side; this is the area that Update blacks out and
    // watches for writes by others.
    widened_ = draw::Rect{placement.left - 2, placement.top - 2, placement.right + 2, placement.bottom + 2};
    scale_ = placement.scale;
    SetUpLines();
    initialised_ = true;
    if (block_) {
        std::memset(static_cast<unsigned char*>(block_) + GenericBlock::kDebugPageArea, 0, kDebugAreaSize);
        SetPageId(0);
        SetSubPage(1);
    }
    if (!SetAircraftFit(fit)) {
        SetErrorText("CDataScreenDisplay::Initialise --> Incorrect aircraft fit");
        return false;
    }
    return true;
}

// Fits 7 to 9 bind one key area and 10 to 13 the other. Another fit returns false and leaves keys_
// and narrowBody_ as they were. keys_ points into the block, so this must run again if the block
// moves.
bool CDataScreenDisplay::SetAircraftFit(int fit) {
    if (!block_) return false;
    if (fit >= 7 && fit <= 9) {
        keys_ = reinterpret_cast<DataScreenPanelArea*>(static_cast<unsigned char*>(block_) + DataScreenPanelArea::kOffset);
        narrowBody_ = false;
        return true;
    }
    if (fit >= 10 && fit <= 13) {
        keys_ = reinterpret_cast<DataScreenPanelArea*>(static_cast<unsigned char*>(block_) +
                                                       DataScreenPanelArea::kNarrowBodyOffset);
        narrowBody_ = true;
        return true;
    }
    return false;
}

void CDataScreenDisplay::SetUpLines() {
    // Only the first kLines of the kLineItems items are set up and drawn.
    for (int i = 0; i < kLines; ++i) {
        lines_[i].SetColumns(24);
        DisplayItemRectPlacement p;
        p.parentLeft = screen_.left;
        p.parentTop = screen_.top;
        p.parentRight = screen_.right;
        p.parentBottom = screen_.bottom;
        p.width = 100.0;
        p.height = 0.0;
        p.x = 2.0;
        p.y = 5.0 * i;
        p.scale = scale_;
        p.originX = screen_.left - 2;
        p.originY = screen_.top - 2;
        p.display = display_;
        lines_[i].InitialiseInRect(p);
    }
}

char* CDataScreenDisplay::Line(int line) {
    return static_cast<char*>(block_) + GenericBlock::DebugLineOffset(line < 0 ? 0 : (line >= kLines ? kLines - 1 : line));
}

// Formats straight into the block, passing the line size as the bound. Fixed texts go through "%s"
// so that a percent sign in them would not be read as a conversion.
void CDataScreenDisplay::WriteLine(int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextV(Line(line), static_cast<int>(GenericBlock::kDebugLineSize), format, args);
    va_end(args);
}

// Read from the block at each call, so a selection written there by other code takes effect as
// well.
std::int16_t CDataScreenDisplay::PageId() const { return GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedPage); }
std::int16_t CDataScreenDisplay::SubPage() const {
    return GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage);
}
void CDataScreenDisplay::SetPageId(std::int16_t id) { SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedPage, id); }
void CDataScreenDisplay::SetSubPage(std::int16_t sub) {
    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage, sub);
}
double CDataScreenDisplay::Value(std::size_t offset) const { return GetFiniteField<double>(block_, offset); }

void CDataScreenDisplay::DrawLine(int i, const char* text) {
    EcamLineRecord record{};
    // The line field may come unterminated from another program: at most 23 characters.
    std::size_t n = 0;
    while (n < EcamLineRecord::kTextSize - 1 && text[n] != '\0') ++n;
    std::memcpy(record.text, text, n);
    record.text[n] = '\0';
    record.flags = 0;
    record.colour = i < kLines - 1 ? EcamLineRecord::kGreen : EcamLineRecord::kRed;
    lines_[i].DrawRecordColour(&record, DisplayColour::White);
}

// Leaves a single space in each line and the page number on top. The page writers fill only their
// own lines, so without this a longer page would show through a shorter one. On page 0 the
// ShowPage that follows replaces the number with a title.
void CDataScreenDisplay::ClearLines() {
    for (int i = 0; i < kLines; ++i) WriteLine(i, "%s", " ");
    WriteLine(0, "%i", PageId());
}

void CDataScreenDisplay::Update() {
    if (!initialised_ || !block_ || !display_ || !keys_) return;
    static_assert(kShownText >= EcamLineRecord::kTextSize);
    // Zeroed first, so the bytes after a terminator are equal and memcmp sees only the text that
    // shows. The copy stops at the same length as DrawLine.
    char texts[kLines][kShownText] = {};
    for (int i = 0; i < kLines; ++i) {
        const char* line = Line(i);
        for (int n = 0; n < EcamLineRecord::kTextSize - 1 && line[n] != '\0'; ++n) texts[i][n] = line[n];
    }
    const draw::Picture* picture = display_->GetDC() ? display_->GetDC()->GetPicture() : nullptr;
    // The old image is kept only if reuse is on, the picture is the same one, the texts match and
    // nothing has written to the widened area since the last stamp. The null test must stand
    // before the call through picture.
    if (!CBaseCockpitControl::IsReusingShownImages() || !picture || picture != shownPicture_ ||
        std::memcmp(texts, shownText_, sizeof texts) != 0 || !picture->UnwrittenSince(shownStamp_, widened_)) {
        display_->FillRect(widened_, DisplayColour::Black);
        for (int i = 0; i < kLines; ++i) DrawLine(i, Line(i));
        std::memcpy(shownText_, texts, sizeof texts);
        shownPicture_ = picture;
    }
    // Taken after the drawing above, so this screen's own fill and text do not count as a foreign
    // write and force a redraw each pass. It moves on in skipped passes too, since the area was
    // found unwritten up to then.
    shownStamp_ = draw::Picture::Stamp();
    // A message in the last line shows for one refresh.
    std::memset(Line(kLines - 1), 0, GenericBlock::kDebugLineSize);

    pageUp_.SetBool(keys_->pageUp != 0);
    // Acts on the press, so a key held down turns one page and not one each pass.
    if (pageUp_.RisingEdge(true)) {
        std::int16_t id = static_cast<std::int16_t>(PageId() + 1);
        // Wraps 50 to 0. The negative test catches a bad number found in the block: -5 steps to -4
        // and becomes 0.
        if (id > kLastPage || id < 0) id = 0;
        SetPageId(id);
        ClearLines();
    }
    pageDown_.SetBool(keys_->pageDown != 0);
    if (pageDown_.RisingEdge(true)) {
        std::int16_t id = static_cast<std::int16_t>(PageId() - 1);
        // Wraps 0 to 50, and brings a number that is still too high, such as 60, down to 50.
        if (id < 0 || id > kLastPage) id = kLastPage;
        SetPageId(id);
        ClearLines();
    }
    subPageStep_.SetInt(keys_->subPage);
    // Return of the key to rest is a change as well: it clears the lines without stepping. The
    // step has no bounds here; ShowPage wraps it, and only for page 0.
    if (subPageStep_.Changed()) {
        if (keys_->subPage == DataScreenPanelArea::kStepRight) SetSubPage(static_cast<std::int16_t>(SubPage() + 1));
        if (keys_->subPage == DataScreenPanelArea::kStepLeft) SetSubPage(static_cast<std::int16_t>(SubPage() - 1));
        ClearLines();
    }
    ShowPage();
}

// Runs each pass, so the figures on page 0 stay current. Other pages are left to whoever writes
// their text.
void CDataScreenDisplay::ShowPage() {
    if (PageId() != 0) return;
    std::int16_t sub = SubPage();
    // Stepping left from 0 gives -1 and becomes 12; stepping right from 12 gives 13 and becomes 0.
    // The result is stored back so that the next step starts in range, and the default case below
    // is then reached only by 12.
    if (sub < 0) sub = kLastSubPage;
    if (sub > kLastSubPage) sub = 0;
    SetSubPage(sub);
    lineLength_ = 24;
    switch (sub) {
        case 0: ShowBlankPage(); break;
        case 1: ShowTakeOffData(); break;
        case 2: ShowBeforeStart(); break;
        case 3: ShowAfterStart(); break;
        case 4: ShowBeforeTakeoff(); break;
        case 5: ShowAfterTakeoff(); break;
        case 6: ShowDescent(); break;
        case 7: ShowApproach(); break;
        case 8: ShowLanding(); break;
        case 9: ShowAfterLanding(); break;
        case 10: ShowBasicData(); break;
        case 11: ShowBasicData1(); break;
        default: ShowWindData(); break;
    }
    ShowPhaseLines();
}

// Phases count from 1, so 3 reads entry 2, "TAKEOFF"; 0 and 12 give "UNKNOWN". The names are
// padded to one width.
const char* CDataScreenDisplay::EcamPhaseName(std::int32_t phase) {
    static constexpr const char* kNames[] = {"PARKED   ", "TAXI     ", "TAKEOFF  ", "80 KNOTS ", "LIFT OFF ",
                                             "AIRBORNE ", "LANDING  ", "TOUCHDOWN", "FLT END  ", "SHUT DOWN",
                                             "AT GATE  "};
    return phase >= 1 && phase <= 11 ? kNames[phase - 1] : "UNKNOWN  ";
}

// Unlike the ECAM phases these count from 0, so 3 is "CLIMB" without an offset.
const char* CDataScreenDisplay::FmgsPhaseName(std::int32_t phase) {
    static constexpr const char* kNames[] = {" UNDETERMINED ", " PREFLIGHT    ", " TAKEOFF      ",
                                             " CLIMB        ", " CRUISE       ", " DESCENT      ",
                                             " APPROACH     ", " GO_ARROUND   ", " DONE         "};
    return phase >= 0 && phase <= 8 ? kNames[phase] : " Default      ";
}

void CDataScreenDisplay::ShowPhaseLines() {
    const std::int32_t ecam = GetField<std::int32_t>(block_, phase_of_flight::kEcamPhase);
    const std::int32_t fmgs = GetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase);
    CopyText(phaseName_, EcamPhaseName(ecam), sizeof phaseName_);
    WriteLine(17, "POF:ECAM [%d]...%s", ecam, phaseName_);
    CopyText(phaseName_, FmgsPhaseName(fmgs), sizeof phaseName_);
    WriteLine(18, "POF:FMGS...%s", phaseName_);
}

// Overwrites the page number that ClearLines left in the title line.
void CDataScreenDisplay::ShowBlankPage() { WriteLine(0, "%s", "               "); }

void CDataScreenDisplay::ShowBasicData() {
    WriteLine(0, "%s", "  BASIC DATA ");
    // Metres to feet: 1000 shows as 3280.8. Speeds go from metres per second to knots, 100 showing
    // as 194.4.
    WriteLine(2, "Altitude ... %7.1f", Value(flight_model_out::kAltitude) * kFeetPerMetre);
    WriteLine(3, "VTAS ... %7.1f", Value(flight_model_out::kTrueAirspeed) * kKnotsPerMs);
    WriteLine(4, "PITCH ... %7.1f", Value(flight_model_out::kPitchDeg));
    WriteLine(5, "ROLL ... %7.1f", Value(flight_model_out::kRollDeg));
    WriteLine(6, "HDG ... %7.1f", Value(flight_model_out::kHeadingDeg));
    WriteLine(8, "SPD FACTOR ... %4.2f", Value(GenericBlock::kSpeedFactor));
}

void CDataScreenDisplay::ShowBasicData1() {
    // One buffer serves both coordinates, because WriteLine has copied the latitude into the block
    // before the longitude is formatted.
    char text[32];
    WriteLine(0, "%s", "  BASIC DATA 1");
    WriteLine(2, "LAT...%s", FormatLatLonDms(text, Value(flight_model_out::kLatitude), 0));
    WriteLine(3, "LONG...%s", FormatLatLonDms(text, Value(flight_model_out::kLongitude), 1));
    const char* clock = static_cast<const char*>(block_) + ClockTextArea::kWideBody;
    // The first four characters are split by a colon, "0935" giving 09:35. Zero bytes become
    // spaces, since a zero would end the line early.
    WriteLine(4, "UTC...%c%c:%c%c", clock[0] ? clock[0] : ' ', clock[1] ? clock[1] : ' ',
              clock[2] ? clock[2] : ' ', clock[3] ? clock[3] : ' ');
    const std::time_t local = GetField<std::int32_t>(block_, GenericBlock::kSimLocalTime);
    std::tm parts{};
    // The value is local time already, so it is broken down as UTC to keep the host's time zone
    // out of it: 34200 shows 09:30.
    if (gmtime_r(&local, &parts))
        WriteLine(5, "LCL...%02d:%02d", parts.tm_hour, parts.tm_min);
    else
        WriteLine(5, "LCL...%s", "-- --");
    // Pascals to hectopascals, 101325 showing as 1013.25; the next line turns kelvin into Celsius,
    // 288.15 showing as 15.00.
    WriteLine(6, "Po... %7.2f", Value(Weather(offsetof(WeatherOutputArea, seaLevelPressure))) / 100.0);
    WriteLine(7, "To... %5.2f", Value(Weather(offsetof(WeatherOutputArea, seaLevelTemperature))) - 273.15);
    WriteLine(8, "ALT...%7.1f",
              Value(FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.altitude)) * kFeetPerMetre);
    WriteLine(9, "Terrain...%5.0f", Value(terrain_out::kTerrainAltitude) * kFeetPerMetre);
    WriteLine(11, "Wnd Spd Kts...%4.0f", Value(Weather(offsetof(WeatherOutputArea, windSpeed))) * kKnotsPerMs);
    WriteLine(12, "Wnd Dir...%4.0f", Value(Weather(offsetof(WeatherOutputArea, windDirection))));
    WriteLine(14, "Gnd Wnd Kts...%4.0f", Value(Weather(offsetof(WeatherOutputArea, surfaceWindSpeed))) * kKnotsPerMs);
    WriteLine(15, "Gnd Wnd...%4.0f", Value(Weather(offsetof(WeatherOutputArea, surfaceWindDirection))));
}

void CDataScreenDisplay::ShowWindData() {
    WriteLine(0, "%s", "  BASIC  DATA : WIND ");
    // This speed and the direction below are the surface wind, the same fields as "Gnd Wnd" on the
    // BASIC DATA 1 page, here with six decimals.
    WriteLine(2, "WIND SPEED ... %f", Value(Weather(offsetof(WeatherOutputArea, surfaceWindSpeed))) * kKnotsPerMs);
    WriteLine(3, "WIND DIR  ... %f", Value(Weather(offsetof(WeatherOutputArea, surfaceWindDirection))));
    WriteLine(5, "WIND N/S ... %f", Value(Weather(offsetof(WeatherOutputArea, windNorth))) * kKnotsPerMs);
    WriteLine(6, "WIND E/W ... %f", Value(Weather(offsetof(WeatherOutputArea, windEast))) * kKnotsPerMs);
    WriteLine(7, "WIND Vert ... %f", Value(Weather(offsetof(WeatherOutputArea, windDown))) * kKnotsPerMs);
    WriteLine(8, "N/S Velocity ... %f",
              Value(FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, northVelocity)) * kKnotsPerMs);
    WriteLine(9, "E/W Velocity ... %f",
              Value(FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, eastVelocity)) * kKnotsPerMs);
    // The captain's ND record's track.
    WriteLine(10, "Track Angle ... %f",
              GetFiniteField<float>(block_, DuRecord::NdOffset(0) + offsetof(NdDuRecord, track.value)));
}
