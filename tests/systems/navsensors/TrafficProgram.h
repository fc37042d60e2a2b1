#pragma once
// A second process that writes the traffic table of "VisualInterface" as
// the traffic program does: each frame the records zeroed, the aircraft's
// records with their counters one up, the count and the table's counter one
// up. The test process hands it each frame's aircraft through a pipe and
// waits for its answer.
#include <cstdint>
#include <cstring>
#include <vector>

#include "CVisShm.h"
#include "SecondProcess.h"
#include "TrafficTable.h"

namespace traffic_program {

class Program {
public:
    static constexpr int kMaxAircraft = 8;

    Program() : process_(Serve) {}

    bool IsRunning() const { return process_.IsRunning(); }
    // One frame of these aircraft (at most kMaxAircraft).
    bool Frame(const std::vector<TrafficRecord>& aircraft) {
        const std::int32_t n = static_cast<std::int32_t>(aircraft.size() < kMaxAircraft ? aircraft.size() : kMaxAircraft);
        return process_.Send(&n, sizeof n) && (n == 0 || process_.Send(aircraft.data(), n * sizeof(TrafficRecord))) &&
               process_.Done();
    }

private:
    static int Serve(int in, int out) {
        CVisShm shm;
        if (!SecondProcess::Answer(out, shm.IsValid() ? 'r' : 'x') || !shm.IsValid()) return 1;
        auto* table = reinterpret_cast<TrafficTableArea*>(static_cast<unsigned char*>(shm.GetView()) +
                                                          TrafficTableArea::kOffset);
        std::int32_t frame = 0;
        std::int32_t n = 0;
        while (SecondProcess::Read(in, &n, sizeof n)) {
            TrafficRecord aircraft[kMaxAircraft];
            if (n < 0 || n > kMaxAircraft || (n > 0 && !SecondProcess::Read(in, aircraft, n * sizeof(TrafficRecord))))
                return 2;
            ++frame;
            std::memset(table->records, 0, sizeof table->records);
            for (int k = 0; k < n; ++k) {
                table->records[k] = aircraft[k];
                table->records[k].updateCounter = frame;
            }
            table->count = n;
            table->updateCounter = frame;
            if (!SecondProcess::Answer(out)) return 3;
        }
        return 0;
    }

    SecondProcess process_;
};

}  // namespace traffic_program
