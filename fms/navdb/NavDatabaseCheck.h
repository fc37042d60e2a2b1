#pragma once
// Whether the navigation tables that the generic block's path slots name can
// be used: each file exists as a regular file, holds data lines and ends with
// a whole line; the airport and runway tables (loaded at start-up), when
// asked the fix table, the VOR and NDB tables (the navaid reader) and the
// airway and intercept tables (into the indexes their searches use) are read
// by their own readers, which count their records and the lines they cannot
// read and name the first of those with its reason. A table whose file holds
// more than the table's limit is loaded as far as it goes and reported with
// the lines left out (unless read, the fix table by its data lines). When
// asked, the procedure tables are read procedure by procedure by the reader
// of the departure and arrival pages, otherwise looked at for data and a
// whole last line (the company routes: RouteFileCheck).
#include <cstddef>
#include <string>
#include <vector>

class NavDatabaseCheck {
public:
    // Files larger than this are not read.
    static constexpr std::size_t kReadLimit = 64u * 1024u * 1024u;

    struct Table {
        std::string name;       // the ini key: "Airports", "Runways", ...
        std::string path;       // as the slot names it
        int records = 0;        // records read (or data lines counted)
        int badLines = 0;       // lines the reader could not read
        int leftOut = 0;        // data lines beyond the table's limit, not loaded
        int line = 0;           // the first line the reader could not use (1 the first line), 0 none
        bool counted = false;   // records come from the table's reader
        std::string reason;     // the reader's reason for that line
        int damagedLines = 0;   // lines the reader takes as written although they look damaged
        int damagedLine = 0;    // the first of those
        std::string damage;     // why it looks damaged
        std::string problem;    // empty when the table can be used
        // One line for a report: name, path, count, problem.
        std::string Describe() const;
    };

    // Posts the building of the airway and intercept indexes of the tables
    // the path slots name (the indexes the searches share) to the process's
    // gated worker (platform::GatedWorker), which builds them while the
    // caller holds its gate open; the first reader on the caller's thread
    // (the check, which counts their records from them) waits for them. A
    // later call keeps an index whose file is unchanged.
    static void StartIndexes(const void* block);
    // Which tables a check reads: the airway and intercept tables are the
    // indexed ones.
    enum class Tables { kAll, kNotIndexed, kIndexed };
    // Checks every table (of those asked); readAll also reads the fix and
    // procedure tables (the airport and runway tables are read in any case,
    // once per process).
    static std::vector<Table> Check(const void* block, bool readAll, Tables which = Tables::kAll);
    // The tables with a problem that the program would use.
    static bool HasProblems(const std::vector<Table>& tables);
    // What the flight management's navaid folder (NavData) lacks: empty when
    // both of its files are there to be read.
    static std::string NavAidFolderProblem(const void* block);
};
