#pragma once
// The PRINT FUNCTION page (id 60) and the flight-report writer. At DONE the
// flight-management object has WriteReport write EndFltReport.txt into the
// log folder; in PREFLIGHT the stored report prints from F-PLN RPT, and a
// pre-flight (PREFLIGHT) or in-flight report (any other phase) is written to
// FltReport.txt and printed. Printing hands the file's absolute path to the
// print command of the launcher; its exit is learned on a later frame, so a
// missing or failing printer shows "PRINTER NOT AVAILABLE" without holding
// the FMC frame.
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "CAtmosphere.h"
#include "CMcduBasePage.h"

class CPrintPage : public CMcduBasePage {
public:
    static constexpr int kStoredReport = 1;
    static constexpr int kPreflightReport = 2;
    static constexpr int kInflightReport = 3;
    static constexpr int kPathSize = 1100;

    CPrintPage();

    int Process(int key, const char* scratchPad, int pageId);
    // Writes the end-of-flight report; false when the file cannot be written.
    bool WriteReport();
    void ManagePrintFunction(int key);
    // Hands a file to the print command; false when it cannot be started.
    bool OnPrintIt(const char* path);
    // Checks a started print for its end; reports a failed one.
    void CheckPrintResult();

    int GetReportsWritten() const { return reportsWritten_; }
    const char* GetErrorTextOfPrint() const { return errorText_; }
    // Report times from this calendar time (0: the wall clock).
    void SetReportClock(std::time_t time) { clock_ = time; }
    // The report file of the log folder; false when the path does not fit.
    bool ReportPath(const char* name, char* out, int size) const;

private:
    void WriteBody(std::FILE* file, int mode);
    void WriteValueLines(std::FILE* file);
    void PrintFailed();

    char errorText_[100] = {};
    std::uint8_t released_ = 1;
    std::int32_t reportsWritten_ = 0;
    std::int32_t printMode_ = 0;
    char dash_[20] = "---";
    std::time_t clock_ = 0;
    int printPid_ = -1;  // the print command under way
    CAtmosphere atmosphere_;
};
