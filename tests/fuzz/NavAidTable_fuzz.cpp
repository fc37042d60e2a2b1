// The VOR and NDB tables (Kpxvor.dat, Kpxndb.dat), then lookups.
#include "CNavAidManager.h"
#include "FuzzSupport.h"
#include "NavAid.h"

// Writes the two halves of the input as table files, loads them and runs lookups by ident, index
// and latitude, dropping the results.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::Split(data, size, 2);
    fuzz::WriteFile("Kpxvor.dat", parts[0]);
    fuzz::WriteFile("Kpxndb.dat", parts[1]);
    // Called on the class before a manager exists, so that no table from an earlier input remains.
    CNavAidManager::ClearDataBase();
    CNavAidManager navaids;
    navaids.ReadDataBase(fuzz::Folder().c_str());
    navaids.GetAiracCycle();
    int indices[10];
    for (const char* ident : {"LON", "BNN", "", "A"}) {
        navaids.CountIdent(ident);
        navaids.FindAllByIdent(ident, indices, 10);
    }
    const int n = navaids.GetNumberOfNavAids();
    // The cap of 50 bounds the time spent on a large table.
    for (int i = 0; i < n && i < 50; ++i) {
        NavAid aid;
        navaids.GetNavAid(i, &aid);
    }
    for (double latitude : {-90.0, 0.0, 51.5, 90.0}) {
        navaids.GetBandStart(latitude);
        navaids.GetBandEnd(latitude);
    }
    CNavAidManager::ClearDataBase();
    return 0;
}
