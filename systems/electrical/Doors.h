#pragma once
// The twelve doors: after the aircraft has stood parked for 30 s with the
// engines stopped the passenger and cargo doors open in a fixed sequence; the
// Ground Services "Close All Doors" closes and locks them in a fixed
// sequence; a reposition, an engine quick start or a ground speed above
// 40 m/s closes and locks them all at once; two malfunctions hold a door
// open. It runs every fourth step.
#include <cstdint>
#include <memory>

#include "CSystemFaultReporter.h"

struct DoorsArea;

class Doors {
public:
    static constexpr std::int32_t kDoorFaultId = 592353;

    explicit Doors(void* block);
    ~Doors();
    Doors(const Doors&) = delete;
    Doors& operator=(const Doors&) = delete;

    void Iterate(double dt);
    // Starts the closing sequence ("Close All Doors").
    void RequestCloseAll() { state_ = kClosing; }
    // Every door closed and locked at once; the normal state again.
    void CloseAll();

    bool IsClosing() const { return state_ == kClosing; }
    std::int32_t GetCloseCount() const { return closeCount_; }

private:
    enum State : std::int32_t { kClosing = 2, kNormal = 3 };

    bool ParkedTimerExpired(double dt);
    void OpeningSequence();
    void ClosingSequence();
    DoorsArea& Area();

    std::unique_ptr<CSystemFaultReporter> faultReporter_;
    void* block_ = nullptr;
    std::int32_t state_ = kNormal;
    double parkedTimer_ = 0.0;      // s, from 30 while parked
    std::int32_t closeCount_ = 0;   // steps of the closing sequence, held at its end
    double openTime_ = 0.0;         // s since the parked timer ran out
    std::int32_t closeDoor_ = 0;    // the door the closing sequence is closing
};
