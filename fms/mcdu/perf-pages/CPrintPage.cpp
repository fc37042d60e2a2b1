// The PRINT FUNCTION page: the page cycle, the report files and printing.
#include "CPrintPage.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "DataPageText.h"
#include "FmcSharedData.h"
#include "Launcher.h"
#include "LimitFunctions.h"
#include "OptionFields.h"
#include "PageKeys.h"
#include "PathResolver.h"

using namespace mcducolour;

namespace {
// Picks a flight report by phase and key, writes it as a text file and hands it to the platform's
// print command. Process passes a fresh key to ManagePrintFunction, which either writes
// FltReport.txt through WriteBody or takes the EndFltReport.txt made earlier by WriteReport, and
// then calls OnPrintIt. A launch leaves a pid, whose exit status CheckPrintResult collects later,
// so a print can fail at either point. reportsWritten_ counts the finished end-of-flight files and
// opens the stored report to printing in preflight.
constexpr int kPreflight = 1;
constexpr int kDone = 8;
constexpr std::int32_t kTypes[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 7};
constexpr double kMach1Limit = 1.0;
// Taken from the array itself, so the log loop follows a change of its size.
constexpr int kLogRecords = static_cast<int>(sizeof(SequencedWayPointLog::Records) / sizeof(SequencedWayPointRecord));

// Limits before the cast, because converting a double beyond the range of int is undefined. The
// fraction is dropped towards zero: 12.9 gives 12 and -3.7 gives -3.
int Truncate(double value, int low, int high) { return static_cast<int>(Limit(low, value, high)); }

// An unlisted word gives null, and WriteBody then leaves out the whole line, the data cycle
// included.
const char* EngineTypeText(int word) {
    switch (word) {
        case 0: return "TRENT-700";
        case 1:
        case 3: return "CF6-80E1";
        case 2: return "PW-4001";
        case 4: return "V2507";
        case 5: return "CFM-56";
        case 6: return "PW6022";
        default: return nullptr;
    }
}

// The result points into the entry or at the dash text, so it must be used while both still stand.
const char* EntryText(const TextEntry& e, const char* dash) { return e.Valid ? e.Text : dash; }
}  // namespace

CPrintPage::CPrintPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 PrintPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 PrintPage.h $Revision: 1.1 $ ") {
    // Filled in the constructor, so Process needs no set-up step before it dispatches a key.
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = kTypes[i];
    // 6L goes back to the page shown before, 6R to ACARS FUNCTION.
    nextPages_[6] = kReturnPage;
    nextPages_[12] = 72;
}

int CPrintPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    const int phase = static_cast<int>(d->FmsInput.fmgsPhase);
    datapages::ShowTitle(*this, "PRINT FUNCTION", kWhite);
    static const char kLines[12][25] = {"AUTO             MANUAL ", " NO", "", "", "", "", "", "", "", "",
                                        "                  ACARS", "<RETURN        FUNCTION>"};
    ShowPageLines(*this, kLines, kWhite);
    static const char* const kNames[3] = {"F-PLN INIT", "F-PLN INFLT", "F-PLN RPT"};
    // A star marks a row whose key acts in this phase. The conditions mirror those in
    // ManagePrintFunction and have to change with them; in preflight with no report written, the
    // first row alone has a star.
    const bool star[3] = {phase == kPreflight, phase != kPreflight && phase != kDone,
                          phase == kDone || (phase == kPreflight && reportsWritten_ > 0)};
    for (int r = 0; r < 3; ++r) {
        Write(r, 7, kNames[r], kWhite, false);
        Write(r, 18, star[r] ? "PRINT*" : "PRINT", kAmber, true);
    }
    UpdateData();
    // While a key stays down the mode goes back to 0, so printMode_ holds a report for the frame
    // of the press alone.
    if (released_) ManagePrintFunction(key);
    else printMode_ = 0;
    SetScratchPad(scratch);
    int next = pageId;
    // Keys above 12 are not dispatched and leave the page where it is.
    if (released_ && key <= 12) next = DispatchKey(key, entryRecords_, nextPages_, pageId);
    released_ = key == 0 ? 1 : 0;
    return next;
}

// Builds the path from the log folder named in the block. Trailing slashes of either kind are
// dropped, a lone slash is kept, and an empty folder becomes the current one. On false the text in
// out must not be used as a file name.
bool CPrintPage::ReportPath(const char* name, char* out, int size) const {
    char folder[PathSlotArea::kSlot + 1];
    PathSlotText(Block(), offsetof(PathSlotArea, logFilePath), folder, sizeof folder);
    std::size_t n = std::strlen(folder);
    while (n > 1 && (folder[n - 1] == '/' || folder[n - 1] == '\\')) folder[--n] = '\0';
    const std::string resolved = platform::ResolvePath(folder[0] ? folder : ".");
    // A path that does not fit is refused, never cut into another file's name.
    const int written = FormatText(out, size, "%s/%s", resolved.c_str(), name);
    // A text that just fills the buffer is refused as possibly cut. A folder of 10 characters and
    // FltReport.txt make 10 + 1 + 13 = 24 characters, so size must be at least 26.
    return written > 0 && written < size - 1 && resolved.size() + std::strlen(name) + 2 <= static_cast<std::size_t>(size);
}

void CPrintPage::ManagePrintFunction(int key) {
    const int phase = GetFmcData() ? static_cast<int>(GetFmcData()->FmsInput.fmgsPhase) : 0;
    printMode_ = 0;
    // Keys 7, 8 and 9 are the right-hand keys of the three rows. A key that does not fit the phase
    // leaves the mode at 0, and nothing is written or printed.
    if (phase == kPreflight && key == 7) printMode_ = kPreflightReport;
    else if (phase == kPreflight && key == 9 && reportsWritten_ > 0) printMode_ = kStoredReport;
    else if (phase == kDone && key == 9) printMode_ = kStoredReport;
    else if (phase != kPreflight && phase != kDone && key == 8) printMode_ = kInflightReport;
    if (printMode_ == 0) return;
    char path[kPathSize];
    if (printMode_ == kStoredReport) {
        // The stored report is printed as it lies on disk; nothing is written on this path.
        if (!ReportPath("EndFltReport.txt", path, sizeof path) || !OnPrintIt(path)) PrintFailed();
        return;
    }
    // Mode "w" empties the file, so each preflight or in-flight print replaces the one before.
    std::FILE* file = ReportPath("FltReport.txt", path, sizeof path) ? std::fopen(path, "w") : nullptr;
    if (!file) {
        FormatText(errorText_, sizeof errorText_, "%s", "Unable to create the report file");
        PrintFailed();
        return;
    }
    WriteBody(file, printMode_);
    // Closing flushes the buffered text, so a full disk may first show here. The file has to be
    // closed before the print command reads it, and it is not sent when the close fails.
    const bool written = std::fclose(file) == 0;
    if (!written || !OnPrintIt(path)) PrintFailed();
}

// The crew get a fixed message, while the reason in errorText_ goes to the log.
void CPrintPage::PrintFailed() {
    SetHelpText("Failed to print file , sorry. ");
    LogFormat("CPrintPage::ManagePrintFunction print error recived was : %s", errorText_);
    ShowMessage("PRINTER NOT AVAILABLE", 0);
}

// True means that the command was started, not that the page is printed; the outcome comes later
// through CheckPrintResult. The old reason is cleared first, so errorText_ tells of this attempt.
bool CPrintPage::OnPrintIt(const char* path) {
    errorText_[0] = '\0';
    if (!path || access(path, R_OK) != 0) {
        FormatText(errorText_, sizeof errorText_, "%s", "File Not Found for printing");
        LogFormat("CPrintPage::OnPrintIt->%s", errorText_);
        return false;
    }
    platform::LaunchRequest request;
    request.verb = "print";
    request.file = path;
    request.folder = "C:\\Temp";
    // Needed because CheckPrintResult asks for the exit status after this call has returned.
    request.keepExitStatus = true;
    platform::LaunchResult result = platform::Launch(request);
    if (!result.ok) {
        // The shell's codes for what can go wrong before the command runs.
        const char* text = nullptr;
        switch (result.error) {
            // The file is there: no print command to take it.
            case ENOENT: text = ".txt is not one for printing"; break;
            case ENOTDIR: text = "Path Not Found for printing"; break;
            case EACCES:
            case EPERM: text = "Access denied for the file to print"; break;
            case ENOMEM: text = "not enough memory to complete the operation"; break;
            default: break;
        }
        if (text) FormatText(errorText_, sizeof errorText_, "%s", text);
        else FormatText(errorText_, sizeof errorText_, "Unknown Error %d", result.error);
        LogFormat("CPrintPage::OnPrintIt->%s", errorText_);
        return false;
    }
    // One print is followed at a time: a new pid takes the place of the one before.
    printPid_ = result.pid;
    return true;
}

// Meant to be called repeatedly: it returns at once when no print is outstanding or no status is
// there yet.
void CPrintPage::CheckPrintResult() {
    int status = 0;
    if (printPid_ < 0 || !platform::TakeExitStatus(printPid_, &status)) return;
    // Cleared before the status is judged, so a result is reported once.
    printPid_ = -1;
    if (status == 0) return;
    FormatText(errorText_, sizeof errorText_, "Unknown Error %d", status);
    LogFormat("CPrintPage::OnPrintIt->%s", errorText_);
    PrintFailed();
}

// Writes EndFltReport.txt over the last one. True means that the file was closed without error,
// and preflight printing of the stored report relies on the count raised then.
bool CPrintPage::WriteReport() {
    if (!GetFmcData() || !Block()) return false;
    char path[kPathSize];
    std::FILE* file = ReportPath("EndFltReport.txt", path, sizeof path) ? std::fopen(path, "w") : nullptr;
    if (!file) {
        LogFormat("Unable to create end of flight file %s", path);
        return false;
    }
    // The count goes up after the close, hence the + 1: the first report is No. 1.
    std::fprintf(file, "Report No. %d\n", reportsWritten_ + 1);
    // The end-of-flight file is the flight report, whatever the page last showed.
    WriteBody(file, kStoredReport);
    const bool written = std::fclose(file) == 0;
    if (!written) {
        LogFormat("Unable to create end of flight file %s", path);
        return false;
    }
    // Counted only once the file stands.
    ++reportsWritten_;
    return true;
}

// Writes the text shared by the three reports; the mode changes the title alone. The caller opens
// and closes the file and must have checked GetFmcData, which is dereferenced at once.
void CPrintPage::WriteBody(std::FILE* f, int mode) {
    FmcSharedData& d = *GetFmcData();
    const char* title = mode == kPreflightReport ? "FM PREFLIGHT REPORT"
                        : mode == kStoredReport  ? "FM FLIGHT REPORT"
                                                 : "FM IN-FLIGHT REPORT";
    std::fprintf(f, "%s\n", title);
    // A clock_ of 0 stands for the present time; another value sets the date and time printed.
    const std::time_t now = clock_ ? clock_ : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, hence the additions.
    std::fprintf(f, "%57sDATE:%02d %02d %02d\n", "", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    std::fprintf(f, "%57sTIME:%02d %02d\n", "", local.tm_hour, local.tm_min);
    const int fit = GetField<std::int32_t>(Block(), OptionFieldArea::kOffset + offsetof(OptionFieldArea, aircraft));
    const bool narrow = fit == 10 || fit == 13;
    std::fprintf(f, "%-18s :%-18s %-18s :%-18s\n", "A/C TYPE", narrow ? "Z15" : "Z26-200", "DATABASE",
                 narrow ? "KTP014" : "KTP0005");
    const int engine = GetField<std::int32_t>(Block(), OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine));
    char cycle[16];
    FormatText(cycle, sizeof cycle, "%s", Route() ? Route()->GetAiracCycle() : "");
    if (const char* e = EngineTypeText(engine)) std::fprintf(f, "%-18s :%-18s %-18s :%-18s\n", "ENG TYPE", e, "CYCLE", cycle);
    std::fprintf(f, "%-18s :%-18s %-18s :%-18s\n", "FLT NUMBER", EntryText(d.FlightNumber, dash_), "FROM/TO",
                 EntryText(d.FromTo, dash_));
    std::fprintf(f, "%-18s :%-18s %-18s :%-18s\n", "CO ROUTE", EntryText(d.CoRoute, dash_), "ALTN",
                 EntryText(d.Altn, dash_));
    char number[20];
    if (d.CostIndex.Valid) FormatText(number, sizeof number, "%d", d.CostIndex.Value);
    else FormatText(number, sizeof number, "%s", dash_);
    std::fprintf(f, "%-18s :%-18s %-18s :%-18s\n", "PERF FACTOR", "+0.0", "COST INDEX", number);
    std::fprintf(f, "%-18s :%-18s\n", "CRZ FL 1", EntryText(d.CruiseFlightLevelText, dash_));
    for (int i = 0; i < 4; ++i) {
        const StepEntry& s = d.Steps[i];
        if (!s.Valid) continue;
        char level[20];
        // Metres become hundreds of feet, rounded down: 10700 m is about 35105 ft and prints as
        // FL351.
        FormatText(level, sizeof level, "FL%d", Truncate(s.Altitude * kFeetPerMetre / 100.0, 0, 999));
        std::fprintf(f, "%-18s :%-18s\n", "STEP ", level);
    }
    std::fprintf(f, "FLIGHTPLAN DATA\n");
    std::fprintf(f, "                  DIST   TIME   CRZ FL\n");
    waypoint dest{};
    // Without a destination the alternate and departure lines are left out too, since they sit in
    // this block.
    if (Route() && Route()->GetDestinationWayPointInfo(&dest)) {
        char time[8];
        // The pre-flight trip time, as INIT B shows it; TripTime is the fuel
        // a planning pass sums.
        FormatText(time, sizeof time, "%04d", d.PlanningTripTime());
        std::fprintf(f, "%s %-16s :%-7.0f nm     %s   %s\n", "DEST-", dest.ident,
                     Limit(0.0, d.OriginDestinationDistance * kNmPerMetre, 99999.0), time,
                     EntryText(d.CruiseFlightLevelText, dash_));
        const int alternate = Route()->GetAlternateSlot();
        waypoint altn{};
        if (alternate >= 0 && Route()->GetWayPointInfo(alternate, &altn)) {
            char eta[8];
            FormatText(eta, sizeof eta, "%.5s", altn.etaText);
            std::fprintf(f, "%s %-16s :%-7.0f     %s   FL250\n", "ALTN-", altn.ident,
                         Limit(0.0, altn.legDistance * kNmPerMetre, 99999.0), eta);
        }
        // The departure lines stand with or without an alternate.
        char runway[8];
        FormatText(runway, sizeof runway, "%.6s", d.DepartureTexts[0]);
        std::fprintf(f, "%s :%s\n", "DEP RWY", runway);
        std::fprintf(f, "%s  :%s\n", "DEP PRC", "xxx");
    }
    std::fprintf(f, "WPT      TIME     SPD/ALT     FOB    T.WIND    TAS    SAT   CRS   DIST\n");
    std::fprintf(f, "%.73s\n", "=========================================================================");
    WriteValueLines(f);
}

// Fills the columns headed by WriteBody with two tables: waypoints already passed, from the shared
// log, and predictions for the route. The first is left out when the log is empty, the second when
// the route has fewer than two waypoints.
void CPrintPage::WriteValueLines(std::FILE* f) {
    FmcSharedData& d = *GetFmcData();
    // The sequenced-waypoint log: records 0..Index-1, and the last slot once it is overwritten.
    const SequencedWayPointLog& log = d.Log;
    const int logged = LimitInt(0, log.Index, kLogRecords - 1);
    // With Index 3 and Count 3 three records are written. With Index on the last slot and a higher
    // Count that slot is added, and the outer limit keeps the loop inside the array.
    const int count = LimitInt(0, logged + (log.Count > logged ? 1 : 0), kLogRecords);
    if (count > 0) std::fprintf(f, "ACTUAL VALUES\n");
    for (int i = 0; i < count; ++i) {
        const SequencedWayPointRecord& a = log.Records[i];
        char ident[11], utc[8], speed[8], wind[12];
        FormatText(ident, sizeof ident, "%.9s", a.Ident);
        FormatText(utc, sizeof utc, "%.6s", a.Time);
        FormatText(speed, sizeof speed, "%s", FormatSpeedMach(a.TrueAirspeed, a.Altitude));
        const int knots = Truncate(a.AlongTrackWind * kKnotsPerMetrePerSecond, -999, 999);
        // The sign picks the prefix and the number is printed without it: 12 knots gives TL/012
        // and -12 gives HD/012.
        FormatText(wind, sizeof wind, knots >= 0 ? "TL/%03d" : "HD/%03d", knots >= 0 ? knots : -knots);
        // PerformanceValue1 is divided by 1000 for the FOB column, so 87500 prints as 87.5;
        // PerformanceValue2 is in metres and goes to DIST in nautical miles. The limits hold odd
        // values near the column widths.
        std::fprintf(f, "%-8s %-8s %3s/%-7.0f %-4.1f   %s    %-3d    %+3d   %03d    %-6d\n", ident, utc, speed,
                     Limit(-99999.0, a.Altitude * kFeetPerMetre, 99999.0),
                     Limit(0.0, a.PerformanceValue1 / 1000.0, 999.0), wind,
                     Truncate(a.TrueAirspeed * kKnotsPerMetrePerSecond, 0, 9999), Truncate(a.Temperature, -999, 999),
                     Truncate(a.Course, 0, 999), Truncate(a.PerformanceValue2 * kNmPerMetre, 0, 999999));
    }
    CRouteManager* route = Route();
    const int slots = route ? route->GetNumberOfWayPoints() : 0;
    if (slots < 2) return;
    std::fprintf(f, "PREDICTED VALUES\n");
    // The last waypoint is left out: with 5 waypoints, slots 0 to 3 are written.
    for (int slot = 0; slot <= slots - 2; ++slot) {
        waypoint w{};
        if (!route->GetWayPointInfo(slot, &w)) continue;
        // Predicted altitude and fuel come from the waypoint object, found by its unique id. A
        // slot without information or object is skipped and the table goes on.
        CWayPoint* object = route->AcquireWayPoint(w.uniqueId);
        if (!object) continue;
        const double altitude = object->GetPredictedAlt();
        double tas = w.tgtVtas;
        // A target between 0 and 1 is taken as a Mach number and converted at the predicted
        // altitude: 0.8 is converted, while 240 is already a speed in metres per second.
        if (tas > 0.0 && tas < kMach1Limit) tas = atmosphere_.MachToTas(tas, altitude);
        char ident[11], eta[8], speed[8];
        FormatText(ident, sizeof ident, "%.9s", w.ident);
        FormatText(eta, sizeof eta, "%.5s", w.etaText);
        FormatText(speed, sizeof speed, "%s", FormatSpeedMach(tas, altitude));
        // Laid out as the rows above, with HD/--- in place of a wind. The temperature goes from
        // kelvin to Celsius: 220.0 prints as -53.
        std::fprintf(f, "%-8s %-8s %3s/%-7.0f %-4.1f   %s    %-3d    %+3d   %03d    %-6d\n", ident, eta, speed,
                     Limit(-99999.0, altitude * kFeetPerMetre, 99999.0),
                     Limit(0.0, object->GetFuelOnBoard() / 1000.0, 999.0), "HD/---",
                     Truncate(tas * kKnotsPerMetrePerSecond, 0, 9999),
                     Truncate(atmosphere_.GetTemperature(altitude) - 273.15, -999, 999), Truncate(w.course, 0, 999),
                     Truncate(Limit(0.0, w.legDistance * kNmPerMetre, 50000.0), 0, 50000));
    }
}
