#pragma once
// The warning engine's roll of its checks' records, for the recall scan. A
// record joins the roll by being declared as an EcamCheckRecord or an
// EcamCheckRecords over it (their constructors enrol them), in declaration
// order; there is no list to keep beside the declarations.
class CEcamWarningRecord;

class EcamRecordRoll {
public:
    static constexpr int kCapacity = 256;
    // The cycle steps that share the scan: step s looks at the records
    // s - 1, s - 1 + kScanSteps, ...
    static constexpr int kScanSteps = 14;

    // Whether RCL brings back the record's warnings.
    enum Recall : bool { kNotRecalled = false, kRecalled = true };

    EcamRecordRoll() = default;
    EcamRecordRoll(const EcamRecordRoll&) = delete;
    EcamRecordRoll& operator=(const EcamRecordRoll&) = delete;

    // False, and the record not taken, once the roll is full.
    bool Enrol(CEcamWarningRecord& record, Recall recall);
    int Count() const { return count_; }
    const CEcamWarningRecord& At(int i) const { return *records_[i]; }
    bool IsRecalled(int i) const { return recalled_[i]; }

    // Whether a recalled record of step's share (1 to kScanSteps) but a memo
    // is presented; false for any other step.
    bool AnyPresentedInStep(int step) const;

private:
    int count_ = 0;
    CEcamWarningRecord* records_[kCapacity] = {};
    bool recalled_[kCapacity] = {};
};
