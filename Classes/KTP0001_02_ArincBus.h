#pragma once
// Access object of one simulated ARINC 429 bus in the generic block. Every
// model that sources or reads a bus makes its own object over that bus's
// area; all objects of one bus see the same bytes. Up to three LRIs source a
// signal, each in its own slot; readers combine the valid slots of powered LRIs.
#include <cstdint>

#include "ArincBusArea.h"
#include "KT_ErrorReport.h"

class KTP0001_02_ArincBus : public KT_ErrorReport {
public:
    // The bus number is limited to 0 to 4. The first object of the process
    // builds the routing lists and the symbol table.
    KTP0001_02_ArincBus(int busNumber, void* busArea);

    bool SetSource(int signal, int slot, int lri);
    bool IsSourcedBy(int signal, int slot, int lri);
    bool IsSourced(int lri, int signal, int slot);
    bool IsSignalOnThisBus(int signal);
    void SetLriPowered(bool powered, int lri);
    bool IsLriPowered(int lri) const;

    // Stores the value in the slot when lri owns it: type 1 the double, 2 the
    // 32-bit word, 3 the first discrete byte. True only when it was stored.
    bool WriteValue(int signal, double value, int type, int lri, int slot);
    bool SetValid(int signal, int slot, int lri, bool valid);
    bool SetValidAndSsm(int signal, int slot, int lri, std::uint8_t ssm, bool valid);
    bool WriteSignal(int signal, double value, int type, int lri, int slot, bool valid);
    bool WriteSignalWithSsm(int signal, double value, int type, int lri, int slot, bool valid, std::uint8_t ssm);
    // The valid byte of that slot in every signal whose slot lri owns.
    void SetValidForLri(int slot, int lri, bool valid);

    // The combined value of the valid slots of powered LRIs: the mean for
    // doubles, the first in slot order for words and discretes. False (and 0)
    // when no slot qualifies or the signal is not on this bus. A type outside
    // 1 to 3 writes nothing and gives true.
    bool ReadSignal(int signal, double& value, int type);
    bool ReadSignal(int signal, std::uint32_t& value, int type);
    bool ReadSignal(int signal, std::uint8_t& value, int type);
    bool GetLastReadValid() const { return lastReadValid_; }

    // The slot record of a powered lri that owns it; otherwise the blank record.
    const ArincSourceRecord& GetSourceEntry(int lri, int signal, int slot);
    // 255 when the signal is not on this bus.
    std::uint8_t GetSsm(int signal, int slot);
    bool SetDiscreteBit(int signal, int position, std::uint8_t value, int lri, int slot);
    std::uint8_t GetDiscreteBit(int signal, int position, int lri, int slot);

    std::uint32_t GetSignalType(int signal) const;
    const char* GetSignalName(int signal) const;
    int GetBusNumber() const { return busNumber_; }

private:
    struct Combined {
        int state;  // -1 other type, 0 none valid, 1 valid
        double d;
        std::uint32_t w;
        std::uint8_t b;
    };
    // The combined value; for doubles the mean only.
    Combined Combine(int signal, int type);
    // With the mean of doubles also as a word and a byte.
    Combined CombineWithIntegers(int signal, int type);
    bool CheckSlot(const char* place, int slot);
    bool CheckSignal(const char* place, int signal);
    bool CheckDiscrete(const char* place, int signal, int position, int lri, int slot);
    // The report of a failed check, kept out of the checks themselves, which
    // every read and write passes.
    [[gnu::cold, gnu::noinline]] void ReportNumber(const char* operation, const char* message, int number);

    int busNumber_;
    ArincBusArea* area_;
    ArincSourceRecord blank_;
    bool lastReadValid_ = false;
};
