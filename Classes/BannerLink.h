#pragma once
// The main program's side of the start-up banner: starts the banner program
// and writes the start-up status area of the generic block that it shows.
// On a null block every writer does nothing.
#include <cstdint>

#include "KT_ErrorReport.h"

class BannerLink : public KT_ErrorReport {
public:
    explicit BannerLink(void* block);

    // Flushes all output streams and starts "Bannerly" from the running
    // program's folder, by its path, without arguments and without waiting.
    // False (with the error text) when it cannot be started; start-up goes on.
    bool StartBanner();
    // The same from the given folder.
    bool StartBanner(const char* programFolder);

    // Empties the whole status area (texts, verdict bytes, percentage): a
    // block that another program kept alive still holds the last run's.
    void ClearStatusArea();
    void SetProgramName(const char* text);  // at most 49 characters
    void SetStatusText(const char* text);   // at most 1023 characters
    void SetDetailText(const char* text);   // at most 1023 characters
    void SetProgress(int32_t percent);
    void AddProgress(int32_t step);
    void SetOk();
    void SetCaution();
    void SetWarning();

    static constexpr const char* kProgramName = "Bannerly";

private:
    void* block_;
};
