#pragma once
// Codes shared by the warning records and the warning engine: alert classes,
// record states and SD page ids (line colours: EcamLineRecord.h).
#include <cstdint>

namespace ecam {

enum AlertClass : std::int32_t {
    kSilent = 1,
    kMemo = 2,
    kEffected = 3,
    kOverFlow = 4,
    kPhaseInhibit = 5,
    kAmberAsap = 6,
    kRedAsap = 7,
    kLandingConfig = 8,
    kTakeoffConfig = 9,
    kAmberConst = 10,
    kAmberSilent = 11,
    kAmberLow = 12,
    kAmber = 13,
    kAmberHigh = 14,
    kRedConst = 15,
    kWarning = 16,
    kWarnFly = 17,
    kNoRecall = 18,
};

enum RecordState : std::int32_t {
    kScan = 1,
    kInit = 2,
    kLog = 3,
    kToDo = 4,
    kStatus = 5,  // no transition enters it
    kDone = 6,
    kInhibitCounting = 7,  // cancelled by EMER CANC, shown with its CANCELED line
    kInhibitHeld = 8,      // cancelled and held: not listed, class 1
    kRecall = 9,
};

enum SdPage : std::int32_t {
    kPageEngine = 2,
    kPageBleed = 3,
    kPagePress = 4,
    kPageElac = 5,
    kPageEldc = 6,
    kPageHyd = 7,
    kPageCb = 8,
    kPageApu = 9,
    kPageCond = 10,
    kPageDoor = 11,
    kPageWheel = 12,
    kPageFltCtl = 13,
    kPageFuel = 14,
    kPageStatus = 17,
    kPageNextStatus = 100,
    kPageNone = 127,  // DEFAULT
    kPageCruise = 128,
};

inline constexpr bool IsWarning(std::int32_t alertClass) { return alertClass >= 15 && alertClass <= 17; }
inline constexpr bool IsCancellable(std::int32_t alertClass) { return alertClass >= 10 && alertClass <= 17; }

}  // namespace ecam
