// Slat and flap checks and the slat/flap computers' positions, read from
// bus 3 every frame.
#include "CEcamWarningEngine.h"
#include "EcamInterfaceData.h"
#include "KTP0001_02_ArincBus.h"

namespace {
constexpr int kFlapLeftSignal = 51;
constexpr int kFlapRightSignal = 52;
constexpr int kSlatLeftSignal = 53;
constexpr int kSlatRightSignal = 54;
constexpr int kSfcc1 = 34;  // source slot 0
constexpr int kSfcc2 = 35;  // source slot 1
constexpr int kDouble = 1;
}  // namespace

// A channel is valid while both of its signals are valid in its slot; the
// positions are the mean of the valid powered sources (0 when none).
void CEcamWarningEngine::ReadSfccBus() {
    if (!bus3_ || !data_) return;
    auto valid = [this](int lri, int slot, int a, int b) {
        return bus3_->GetSourceEntry(lri, a, slot).valid != 0 && bus3_->GetSourceEntry(lri, b, slot).valid != 0;
    };
    auto read = [this](int signal) {
        double value = 0.0;
        bus3_->ReadSignal(signal, value, kDouble);
        return value;
    };
    data_->FlapChannel1Valid = valid(kSfcc1, 0, kFlapLeftSignal, kFlapRightSignal);
    data_->FlapChannel2Valid = valid(kSfcc2, 1, kFlapLeftSignal, kFlapRightSignal);
    data_->FlapLeftPosition = read(kFlapLeftSignal);
    data_->FlapRightPosition = read(kFlapRightSignal);
    data_->SlatChannel1Valid = valid(kSfcc1, 0, kSlatLeftSignal, kSlatRightSignal);
    data_->SlatChannel2Valid = valid(kSfcc2, 1, kSlatLeftSignal, kSlatRightSignal);
    data_->SlatLeftPosition = read(kSlatLeftSignal);
    data_->SlatRightPosition = read(kSlatRightSignal);
}
