#pragma once
// One ECAM warning, caution or memo of the warning engine: its title and 18
// action lines with their attributes, the SD page it calls up, the systems it
// affects, its alert class and its place in the ECAM life cycle (detected,
// logged, shown, cleared by CLR, recalled by RCL, cancelled by EMER CANC).
//
// A check registers the record once with a descriptor and then, once per
// evaluation, hands it the engine's input through Update, which answers
// whether the record is listed for display in this cycle. Every operation
// but those said to work on any record does nothing (and answers false, 0 or
// 127) until the record is registered. Texts are cut to 23 characters.
#include <cstdint>

#include "LineAttributes.h"

struct EcamLineRecord;
struct WarningDescriptor;
struct WarningInput;

class CEcamWarningRecord {
public:
    static constexpr int kActionLines = 18;
    static constexpr int kAffectedSystems = 7;

    // Not registered, state SCAN, the next serial of the process.
    CEcamWarningRecord();

    // Works on any record; the state is kept.
    void Register(const WarningDescriptor& descriptor);
    bool IsRegistered() const { return registered_; }
    std::int32_t GetSerial() const { return serial_; }

    // The state machine; true: list the record in this engine cycle.
    bool Update(const WarningInput& input);
    // CLR on the record: in TO DO it leaves the top, and but for a memo or a
    // configuration memo (classes 2, 8, 9) it is done.
    void Clear(bool key);
    // EMER CANC: classes 10..17 go to the counting INHIB state. Answers
    // whether the record is now in it.
    bool Cancel();
    void AdvanceToLog();  // INIT becomes LOG
    void ResetState();
    void SetInit();
    void SetState(std::int32_t state);
    std::int32_t GetState() const { return state_; }
    // A title change while shown: reset sets SCAN first; then, unless the
    // record is held cancelled, LOG when active (logged again at once) or
    // SCAN, the title replaced when one is given. Answers whether in LOG.
    bool SetTitleVariant(const char* text, bool active, bool reset);
    // A warning naming one unit and then both (or the reverse) starts anew.
    void SetUnitState(bool unit1, bool unit2);

    std::int32_t GetAlertClass() const;  // 1 while held cancelled
    bool IsWarningClass() const;
    bool IsPresented() const;  // states LOG to DONE
    std::int32_t GetSdPage() const;
    bool FindAffectedSystem(int i, std::int32_t& id) const;
    const char* GetTitle() const { return title_.Text; }
    bool GetTitleLine(EcamLineRecord& line) const;
    // The line i, whether or not visible; the answer is its visible flag
    // (false for an empty line or a cancelled record).
    bool GetActionLine(int i, EcamLineRecord& line) const;
    int CountLines() const;
    int NextVisibleLine(int i) const;

    void SetTitle(const char* text);
    void FormatTitle(const char* prefix, const char* suffix, const char* units);
    void FormatTitleUnits(const char* prefix, const char* suffix, bool unit1, bool unit2);
    void FormatTitleText(const char* text);
    void SetTitleColour(std::int32_t colour);  // works on any record
    void SetActionLine(int i, const char* text);
    // ok = unit healthy; both healthy empty the line, else "left 1+2...right".
    void FormatActionLineUnits(int i, const char* left, const char* right, bool ok1, bool ok2);

    // Work on any record.
    void SetOnTop() { onTop_ = true; }
    void ClearOnTop() { onTop_ = false; }
    bool IsOnTop() const { return onTop_; }

    static void RegisterRevisions();

private:
    std::int32_t serial_;
    char unitText_[4];
    char formatBuffer_[LineAttributes::kTextSize];
    std::int32_t unitState_;
    std::int32_t previousUnitState_;
    bool registered_;
    bool onTop_;
    bool active_;
    std::int32_t state_;
    LineAttributes title_;
    LineAttributes action_[kActionLines];
    std::int32_t sdPage_;
    std::int32_t affectedSystems_[kAffectedSystems];
    std::int32_t alertClass_;
    std::int32_t inhibitCount_;
    std::int32_t currentSdPage_;
    bool lineVisible_[kActionLines];
};
