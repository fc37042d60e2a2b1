#pragma once
// One Type II scratch-pad message: a record of the process-wide message list,
// or an entry of the process-wide queue of five (of which only the text, the
// colour, the id and the source record count; an empty entry has id -1).
#include <cstdint>

struct TypeIIMessageRecord {
    std::uint8_t ClrSuppressed;  // set from ClrInhibit when CLR takes the message away
    std::uint8_t ClrInhibit;     // once cleared, the counting trigger never raises it again
    std::int16_t RepeatCount;    // countdown loaded after queueing and after a removal
    std::int16_t Countdown;      // counting-trigger countdown
    std::int32_t RearmTime;      // UTC seconds before which the step machine does not raise it
    char Text[25];
    std::int32_t Colour;  // 0 white, 1 amber
    std::int32_t Id;      // -1: empty queue entry
    TypeIIMessageRecord* Source;  // the list record a queue entry came from
    std::int32_t State;           // step machine: 9 armed, 6 seen, 10 queued, 8 shown, 4 re-arm
};

struct TypeIIMessageQueue {
    static constexpr int kEntries = 5;
    TypeIIMessageRecord Entries[kEntries];
    std::int32_t Count;
};
