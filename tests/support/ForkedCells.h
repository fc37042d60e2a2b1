#pragma once
// The cells of a table test, each run in a forked copy of the test process
// from the state the test has reached (a flight flown to a point, say), so
// that every cell starts from the same state without flying to it again.
// The copy first turns the process's shared blocks (the /dev/shm mappings)
// into private copies at the same addresses: the cells neither share them
// with each other nor disturb the test's own, and whatever the cell's models
// write stays in the cell. A cell reports its test failures and the lines it
// notes back through a record shared with the test, which prints them and
// fails with them in the cells' order once all have ended. A cell may run
// cells of its own: each copy has its blocks to itself.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class ForkedCells {
public:
    // At most `running` cells at once (each holds a copy of the process's
    // memory as it writes it), and `capacity` cells in all.
    ForkedCells(int running, int capacity);
    ~ForkedCells();
    ForkedCells(const ForkedCells&) = delete;
    ForkedCells& operator=(const ForkedCells&) = delete;

    // The body run in a forked copy, once a place is free; `limit` bounds its
    // run (stretched by the machine's load), after which it is stopped and
    // fails. False when no copy could be made (reported as a failure).
    bool Run(const std::string& name, std::chrono::milliseconds limit, const std::function<void()>& body);
    // Waits for every cell, then prints each cell's notes and reports its
    // failures (named by the cell) as failures of the test, in their order.
    void Finish();

    // In a cell: a line of its report, printed by the test in the cell's turn.
    static void Note(const std::string& line);
    // In a cell: true (outside every cell false).
    static bool InCell();

    // The process's shared-memory mappings made private at their addresses;
    // false with the reason when one could not be.
    static bool MakeSharedMappingsPrivate(std::string& problem);

    // The record a cell reports through (shared with the test).
    struct Slot;

private:
    struct Cell {
        std::string name;
        pid_t pid = -1;
        std::chrono::steady_clock::time_point end;
        bool done = false;
        std::string ending;  // how it ended, when not by itself
    };
    void Reap(bool block);
    int Running() const;

    int running_;
    int capacity_;
    Slot* slots_ = nullptr;
    std::size_t mapped_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace testsupport
