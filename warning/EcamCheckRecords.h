#pragma once
// The N records of a check that warns per unit (engine, pump, bus), enrolled
// in their engine's roll in index order by their declaration:
//     EcamCheckRecords<2> engFireGroundRecord_{roll_, EcamRecordRoll::kRecalled};
#include "CEcamWarningRecord.h"
#include "EcamRecordRoll.h"

template <int N>
class EcamCheckRecords {
public:
    EcamCheckRecords(EcamRecordRoll& roll, EcamRecordRoll::Recall recall) {
        for (CEcamWarningRecord& record : records_) roll.Enrol(record, recall);
    }
    EcamCheckRecords(const EcamCheckRecords&) = delete;
    EcamCheckRecords& operator=(const EcamCheckRecords&) = delete;

    CEcamWarningRecord& operator[](int i) { return records_[i]; }
    const CEcamWarningRecord& operator[](int i) const { return records_[i]; }

private:
    CEcamWarningRecord records_[N];
};
