#pragma once
// Base of every part of an autopilot channel: the binding to the channel's
// data record, the generic block and the side; the source idents; a preset
// target for the next engagement of a mode; and the tests several modes
// share (pitch-mode names, speed envelope, minimums, pitch limits).
#include <cstddef>
#include <cstdint>

#include "ApChannelData.h"

class LogFileClass;

// The text sink that PostMessage writes to when one is attached.
struct ApMessageSink {
    char text[500];
    std::uint8_t newMessage;
};

class ApBase {
public:
    static constexpr int kIdentSize = 250;

    ApBase();
    ApBase(const char* ident, const char* headerIdent);
    ApBase(const ApBase&) = delete;
    ApBase& operator=(const ApBase&) = delete;

    virtual void RegisterRevisions();
    virtual bool Initialise(ApChannelData* data, void* block, int side);
    virtual bool Initialise(ApChannelData* data, int side);

    void SetSide(int side);
    int GetSide() const { return side_; }
    bool IsInitialised() const { return initialised_ != 0; }

    static void GetPitchModeName(int mode, char* text, int size);
    // A minimum (MDA or DH float, metres) as the tests use it: -1 (not
    // entered) for a value that is not a number or lies outside -1..15000 m.
    static double ReadMinimum(const void* block, std::size_t offset);
    bool IsSpeedOutsideEnvelope() const;
    // The minimums test: below the decision height or minimum descent altitude
    // (or 400 ft radio height without either); writes nearMinimums.
    bool CheckMinimums();

    void SetPresetTarget(double value) {
        presetTarget_ = value;
        presetPending_ = 1;
    }
    bool IsPresetPending() const { return presetPending_ != 0; }
    void ClearPreset() { presetPending_ = 0; }
    double GetPresetTarget() const { return presetTarget_; }
    void SetPitchLimits(double up, double down);

    static void SetMessageSink(ApMessageSink* sink) { sink_ = sink; }
    static void PostMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

protected:
    // The autopilot log, shared by every component.
    static LogFileClass& Log();
    // A gain of the autopilot gain area: the block value, or the value the
    // set-up wrote when the block holds no finite number.
    double Gain(std::size_t offset, double setUp) const;
    void WriteGain(std::size_t offset, double value) const;
    // The inner pitch-law terms for the debug page.
    void WriteInnerDebug(double target, double measured, double errorTerm, double dampingTerm, double extra,
                         double command) const;

    int side_ = 0;
    int otherSide_ = 1;
    std::uint8_t initialised_ = 0;
    ApChannelData* data_ = nullptr;
    void* block_ = nullptr;
    double presetTarget_ = 0.0;
    std::uint8_t presetPending_ = 0;
    char ident_[kIdentSize] = {};
    char headerIdent_[kIdentSize] = {};

private:
    static ApMessageSink* sink_;
};
