#pragma once
// A second process that writes the traffic table of "VisualInterface" as
// the traffic program does: each frame the records zeroed, the aircraft's
// records with their counters one up, the count and the table's counter one
// up. The test process hands it each frame's aircraft through a pipe and
// waits for its answer.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "CVisShm.h"
#include "TrafficTable.h"

namespace traffic_program {

class Program {
public:
    static constexpr int kMaxAircraft = 8;

    Program() {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(toChild[1]);
            close(fromChild[0]);
            _exit(Serve(toChild[0], fromChild[1]));
        }
        close(toChild[0]);
        close(fromChild[1]);
        out_ = toChild[1];
        in_ = fromChild[0];
        char ready = 0;
        ok_ = read(in_, &ready, 1) == 1 && ready == 'r';
    }
    ~Program() {
        if (pid_ <= 0) return;
        const std::int32_t quit = -1;
        (void)!write(out_, &quit, sizeof quit);
        close(out_);
        close(in_);
        waitpid(pid_, nullptr, 0);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsRunning() const { return ok_; }
    // One frame of these aircraft (at most kMaxAircraft).
    bool Frame(const std::vector<TrafficRecord>& aircraft) {
        const std::int32_t n = static_cast<std::int32_t>(aircraft.size() < kMaxAircraft ? aircraft.size() : kMaxAircraft);
        if (write(out_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return false;
        const ssize_t bytes = static_cast<ssize_t>(n * sizeof(TrafficRecord));
        if (n > 0 && write(out_, aircraft.data(), static_cast<std::size_t>(bytes)) != bytes) return false;
        char done = 0;
        return read(in_, &done, 1) == 1 && done == 'k';
    }

private:
    static int Serve(int in, int out) {
        CVisShm shm;
        const char ready = shm.IsValid() ? 'r' : 'x';
        if (write(out, &ready, 1) != 1 || !shm.IsValid()) return 1;
        auto* table = reinterpret_cast<TrafficTableArea*>(static_cast<unsigned char*>(shm.GetView()) +
                                                          TrafficTableArea::kOffset);
        std::int32_t frame = 0;
        for (;;) {
            std::int32_t n = 0;
            if (read(in, &n, sizeof n) != static_cast<ssize_t>(sizeof n) || n < 0) return 0;
            TrafficRecord aircraft[kMaxAircraft];
            const ssize_t bytes = static_cast<ssize_t>(n * sizeof(TrafficRecord));
            if (n > kMaxAircraft || (n > 0 && read(in, aircraft, static_cast<std::size_t>(bytes)) != bytes)) return 2;
            ++frame;
            std::memset(table->records, 0, sizeof table->records);
            for (int k = 0; k < n; ++k) {
                table->records[k] = aircraft[k];
                table->records[k].updateCounter = frame;
            }
            table->count = n;
            table->updateCounter = frame;
            const char done = 'k';
            if (write(out, &done, 1) != 1) return 3;
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int in_ = -1;
    bool ok_ = false;
};

}  // namespace traffic_program
