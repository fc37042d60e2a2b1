// Procedure files (KPXSID.DAT, KPXSTAR.DAT, Mapp.dat) of any content: read as
// departures, arrivals and missed approaches, every procedure found put into
// a flight plan, and the whole file checked as each.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "SidStarReader.h"
#include "TextFunctions.h"

namespace {

// Writes each input to one temporary file, since the reader takes a path, and reads it once per
// procedure kind. The procedures of a read are inserted by index into a shared flight plan before
// the next read. Last, the file is checked as each kind, and a refused line number outside it
// aborts. The process id in the name keeps fuzzers running side by side off each other's file.
const char* TempPath() {
    static char path[64] = "";
    if (!path[0]) {
        std::snprintf(path, sizeof(path), "/tmp/sidstar_fuzz_%d.dat", static_cast<int>(getpid()));
    }
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(TempPath(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    // These live across inputs, and the route manager, built on the first call only, is handed the
    // addresses of the two data objects, so they must not be locals of one call.
    static FmcSharedData fmc;
    static RoutePerfData perf;
    static SidStarReader reader;
    static CRouteManager* route = [] {
        auto* r = new CRouteManager();
        r->InitialiseRouteManagement({&fmc, &perf});
        return r;
    }();

    const char* runways[] = {"27R", "09", "RW27L", ""};
    char names[SidStarReader::kMaxProcedures][kProcedureSlotSize];
    char* slots[SidStarReader::kMaxProcedures];
    for (int i = 0; i < SidStarReader::kMaxProcedures; ++i) slots[i] = names[i];
    for (int kind = 0; kind < 3; ++kind) {
        ProcedureRequest request{};
        CopyText(request.path, TempPath(), sizeof(request.path));
        request.airport = "EGLL";
        // The input's length picks the runway, the same for all three kinds: 9 bytes give index 1,
        // "09".
        request.runway = runways[size % 4];
        request.nameSlots = SidStarReader::kMaxProcedures;
        request.names = slots;
        int found = 0;
        if (kind == 0) found = reader.ReadSids(&request) ? request.procedureCount : 0;
        if (kind == 1) found = reader.ReadStars(&request) ? request.procedureCount : 0;
        // The return value is itself the count here, while the other two report success and leave
        // the count in the request.
        if (kind == 2) found = reader.ReadMapp(&request);
        ProcedureName list[SidStarReader::kMaxNames];
        reader.GetProcedureList(list, SidStarReader::kMaxNames);
        const int insertKind = kind == 0 ? SidStarReader::kSid : (kind == 1 ? SidStarReader::kStar : SidStarReader::kMissedApproach);
        for (int p = 0; p < found; ++p) {
            // Emptied each time, so that no procedure builds on the legs of the one before.
            route->ClearFlightPlan();
            reader.InsertProcedure(insertKind, 0, p, route);
            route->UpdateAllLegs();
        }
    }
    // The whole file as veltrane-check reads it: a refused line lies within the file.
    const std::size_t lines = static_cast<std::size_t>(std::count(data, data + size, '\n')) + 1;
    for (int kind : {SidStarReader::kSid, SidStarReader::kStar, SidStarReader::kMissedApproach}) {
        if (!reader.CheckFile(TempPath(), kind)) std::abort();
        const RefusedLines& refused = reader.GetRefusedLines();
        if (reader.GetCheckedProcedures() < 0 || refused.Count() < 0) std::abort();
        if (refused.Count() > 0 && (refused.First() < 1 || static_cast<std::size_t>(refused.First()) > lines))
            std::abort();
    }
    std::remove(TempPath());
    return 0;
}
