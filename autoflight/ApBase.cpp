/*
 * Binds an autopilot component to its channel record, generic block and side, and supplies the
 * tests and the gain access that the modes share. Initialise must come before the tests, which
 * read through data_ without checking it. Gains live in the block rather than in the object:
 * WriteGain stores them and Gain reads them back at each use. The message sink and the log are
 * static, so all components have them in common.
 */
#include "ApBase.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "AfcsFields.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "LogFileClass.h"
#include "TextFunctions.h"

ApMessageSink* ApBase::sink_ = nullptr;

namespace {
// strncpy writes no terminator when the source has 250 characters or more, so the last byte is
// forced to zero. A null source copies as empty text.
void CopyIdent(char* destination, const char* source) {
    std::strncpy(destination, source ? source : "", ApBase::kIdentSize);
    destination[ApBase::kIdentSize - 1] = '\0';
}
constexpr double kMinimumsMargin = 15.24;  // m, 50 ft
constexpr double kNoMinimumsHeight = 121.92;  // m, 400 ft
}  // namespace

// Also clears the static sink for all components, so SetMessageSink has to come after construction
// through this constructor.
ApBase::ApBase() {
    CopyIdent(ident_, "Not Set Up");
    CopyIdent(headerIdent_, "Not Set Up");
    sink_ = nullptr;
}

ApBase::ApBase(const char* ident, const char* headerIdent) {
    CopyIdent(ident_, ident);
    CopyIdent(headerIdent_, headerIdent);
}

void ApBase::RegisterRevisions() {
    RegisterRevision(ident_);
    RegisterRevision(headerIdent_);
}

bool ApBase::Initialise(ApChannelData* data, void* block, int side) {
    data_ = data;
    block_ = block;
    initialised_ = 1;
    SetSide(side);
    return true;
}

// Leaves block_ as it was; while that is null, WriteGain does nothing.
bool ApBase::Initialise(ApChannelData* data, int side) {
    data_ = data;
    initialised_ = 1;
    SetSide(side);
    return true;
}

// Out-of-range sides are clamped: -1 becomes 0 and 5 becomes 1, so otherSide_ is always the
// opposite valid index.
void ApBase::SetSide(int side) {
    side_ = side < 0 ? 0 : (side > 1 ? 1 : side);
    otherSide_ = side_ == 0 ? 1 : 0;
}

void ApBase::GetPitchModeName(int mode, char* text, int size) {
    const char* name = "UNKNOWN";
    switch (mode) {
        case 0: name = "NO PITCH MODE"; break;
        case 1: name = "VERTICAL SPEED"; break;
        case 3: name = "ALT HOLD"; break;
        case 4: name = "ALT ACQUIRE"; break;
        case 5: name = "FLT_LVL_CHG"; break;
        case 7: name = "GLIDE SLOPE"; break;
        case 8: name = "FLARE"; break;
        case 9: name = "TAKE OFF"; break;
        case 10: name = "GO ARROUND"; break;
        case 11: name = "ALT HOLD PB"; break;
        case 12: name = "VNAV"; break;
        case 13: name = "APP FINAL"; break;
        default: break;
    }
    FormatText(text, size, "%s", name);
}

double ApBase::ReadMinimum(const void* block, std::size_t offset) {
    const double value = GetFiniteField<float>(block, offset, -1.0f);
    return value < -1.0 || value > 15000.0 ? -1.0 : value;
}

bool ApBase::IsSpeedOutsideEnvelope() const {
    if (!data_->casValid || !data_->speedTrendValid) return false;
    // The speed is projected ten seconds along its trend: cas 130 with a trend of -1 tests 120.
    const double predicted = data_->cas + 10.0 * data_->speedTrend;
    return predicted < data_->minSpeed || predicted > data_->maxSpeed;
}

bool ApBase::CheckMinimums() {
    // Flight management writes -1 or 0 for a minimum that is not entered, so
    // only a value above 1 m counts as set; a value that is not a number
    // counts as not set.
    const double mda = ReadMinimum(block_, afcs_fields::kMda);
    const double dh = ReadMinimum(block_, afcs_fields::kDh);
    const bool baroSet = mda > 1.0;
    // An entered MDA takes precedence over a decision height.
    const bool dhSet = dh > 1.0 && !baroSet;
    const bool noneSet = mda < 1.0 && dh < 1.0;
    double threshold = 0.0;
    bool below = false;
    bool valid = false;
    double nearness = data_->baroAltitude;
    if (noneSet) {
        threshold = kNoMinimumsHeight;
        below = data_->radioAltitude < threshold;
        valid = data_->radioAltitudeValid != 0;
    } else if (baroSet) {
        threshold = mda - kMinimumsMargin;
        below = data_->baroAltitude < threshold;
        valid = true;
    } else if (dhSet) {
        threshold = dh - kMinimumsMargin;
        below = data_->radioAltitude < threshold;
        valid = data_->radioAltitudeValid != 0;
        nearness = data_->radioAltitude;
    }
    // Adding the margin back restores the entered minimum: with an MDA of 200 m, nearMinimums is
    // set below 200 m, but the method returns true only below 184.76 m.
    data_->nearMinimums = nearness < threshold + kMinimumsMargin && valid;
    return below && valid;
}

void ApBase::SetPitchLimits(double up, double down) {
    data_->pitchLimitUp = up;
    data_->pitchLimitDown = down;
}

// Without a sink the message is dropped. The flag is raised last, once the text is in place.
void ApBase::PostMessage(const char* format, ...) {
    if (!sink_) return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    FormatText(sink_->text, sizeof sink_->text, "%s", buffer);
    sink_->newMessage = 1;
}

LogFileClass& ApBase::Log() {
    static LogFileClass log;
    return log;
}

double ApBase::Gain(std::size_t offset, double setUp) const {
    return GetFiniteField<double>(block_, offset, setUp);
}

void ApBase::WriteGain(std::size_t offset, double value) const {
    if (block_) SetField<double>(block_, offset, value);
}

// The debug pages read these slots by index, with damping in 3 and the extra term in 4, so a new
// order here must be matched there.
void ApBase::WriteInnerDebug(double target, double measured, double errorTerm, double dampingTerm, double extra,
                             double command) const {
    double* debug = data_->pitchInnerDebug;
    debug[0] = target;
    debug[1] = measured;
    debug[2] = errorTerm;
    debug[3] = dampingTerm;
    debug[4] = extra;
    debug[5] = command;
}
