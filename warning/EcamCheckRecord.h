#pragma once
// The record of one check, enrolled in its engine's roll by its declaration:
//     EcamCheckRecord doorRecord_{roll_, EcamRecordRoll::kRecalled};
// The roll must be declared (and so built) before the record.
#include "CEcamWarningRecord.h"
#include "EcamRecordRoll.h"

class EcamCheckRecord : public CEcamWarningRecord {
public:
    EcamCheckRecord(EcamRecordRoll& roll, EcamRecordRoll::Recall recall) { roll.Enrol(*this, recall); }
    EcamCheckRecord(const EcamCheckRecord&) = delete;
    EcamCheckRecord& operator=(const EcamCheckRecord&) = delete;
};
