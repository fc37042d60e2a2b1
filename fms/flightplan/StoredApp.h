#pragma once
// The stored approach: copies of the ILS intercept and arrival runway
// waypoints taken in the approach phase and put back at a go-around.
#include <cstdint>

#include "CWayPoint.h"

class StoredApp {
public:
    StoredApp();

    void Clear();
    // Types 10 (arrival runway) and 15 (ILS intercept) only; null: nothing.
    void Store(const CWayPoint* waypoint, int type);
    void Restore(CWayPoint* target, int type);
    bool IsStored() const { return stored_ != 0; }
    bool IsRestored() const { return restored_ != 0; }
    int GetCount() const { return count_; }
    void SetIds(int a, int b, int c);
    void GetIds(int* out) const;

private:
    CWayPoint intercept_;
    CWayPoint runway_;
    std::uint8_t stored_;
    std::uint8_t restored_;
    std::int32_t count_;
    std::int32_t ids_[3];
};
