#pragma once
// One source slot of a bus signal as a formatter takes it: valid only when
// the slot's LRI is powered, owns it, marks it valid and its value is a
// number. A value that is not a number counts as invalid, so no filter or
// display ever takes it in.
#include <cmath>
#include <cstdint>

#include "KTP0001_02_ArincBus.h"

struct DmcSignal {
    bool valid = false;
    double value = 0.0;
    std::uint8_t ssm = 0;
    bool sourced = false;    // the LRI is powered and owns the slot, whatever the valid byte says
    bool nonFinite = false;  // marked valid but not a number: filters fed with it are reset

    static DmcSignal Read(KTP0001_02_ArincBus& bus, int lri, int signal, int slot) {
        const ArincSourceRecord& r = bus.GetSourceEntry(lri, signal, slot);
        DmcSignal s;
        s.sourced = r.owner == static_cast<std::uint32_t>(lri) && bus.IsLriPowered(lri);
        s.ssm = r.ssm;
        const double v = r.GetDouble();
        s.valid = r.valid != 0 && std::isfinite(v);
        s.nonFinite = r.valid != 0 && !std::isfinite(v);
        s.value = s.valid ? v : 0.0;
        return s;
    }
    // The mean of the valid, powered sources; invalid when none is or the mean is not a number.
    static DmcSignal ReadMean(KTP0001_02_ArincBus& bus, int signal) {
        DmcSignal s;
        double v = 0.0;
        s.valid = bus.ReadSignal(signal, v, 1) && std::isfinite(v);
        s.value = s.valid ? v : 0.0;
        s.sourced = s.valid;
        return s;
    }
};
