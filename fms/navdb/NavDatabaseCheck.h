#pragma once
// Whether the navigation tables that the generic block's path slots name can
// be used: each file exists as a regular file, holds data lines and ends with
// a whole line; the airport and runway tables (loaded at start-up) and, when
// asked, the fix table are read by their own readers, which count their
// records and the lines they cannot read. A table whose file holds more than
// the table's limit is loaded as far as it goes and reported with the lines
// left out (the navaid and, unless read, the fix table by their data lines).
// Tables that no reader of this build loads yet are only looked for.
#include <string>
#include <vector>

class NavDatabaseCheck {
public:
    struct Table {
        std::string name;       // the ini key: "Airports", "Runways", ...
        std::string path;       // as the slot names it
        int records = 0;        // records read (or data lines counted)
        int badLines = 0;       // lines the reader could not read
        int leftOut = 0;        // data lines beyond the table's limit, not loaded
        bool counted = false;   // records come from the table's reader
        bool used = true;       // a reader of this build loads the table
        std::string problem;    // empty when the table can be used
        // One line for a report: name, path, count, problem.
        std::string Describe() const;
    };

    // Checks every table; readAll also reads the fix table (the airport and
    // runway tables are read in any case, once per process).
    static std::vector<Table> Check(const void* block, bool readAll);
    // The tables with a problem that the program would use.
    static bool HasProblems(const std::vector<Table>& tables);
};
