#pragma once
// The A/C STATUS page of the FMGC (10000): the airliner type, the engine, the
// active and second navigation data bases with their periods and the AIRAC
// cycle, and the performance factor. 3L swaps the data bases; 6R leads to
// the STATUS page (75). The periods are chosen from the UTC date once a run.
#include <cstdint>
#include <ctime>

#include "CMcduBasePage.h"

class CTopPage : public CMcduBasePage {
public:
    static constexpr int kPeriods = 5;
    static const char kPeriodTexts[kPeriods][17];

    CTopPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ShowData() override;
    void UpdateData() override {}
    void SwapDataBases();
    void SelectDataBasePeriods();

    // The period of a UTC time (seconds since 1970): 0..4, each from the day
    // its text names.
    static int PeriodOfTime(std::int64_t utc);
    static const char* TitleOfFit(int fit);
    static const char* EngineText(int engine);
    int GetActivePeriod() const { return active_; }
    int GetSecondPeriod() const { return second_; }
    // The active period's text as last drawn, for the data pages.
    const char* GetActiveNavDataBasePeriod() const { return activeNavDataBasePeriod_; }

private:
    void ShowTitle();
    void ShowFixedLines();

    std::uint8_t periodsChosen_ = 0;
    std::int32_t datedActive_ = 0;
    std::int32_t datedSecond_ = 1;
    std::int32_t active_ = 0;
    std::int32_t second_ = 1;
    char activeNavDataBasePeriod_[17] = {};
};
