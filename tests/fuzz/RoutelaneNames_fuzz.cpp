// Routelane's name split and rows over random file names: the input is cut
// into names at newlines, each is split and checked, and the names that make
// plain file names are written into a folder that the list then scans. Links
// routelane.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RouteList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::string folder = [] {
        char pattern[] = "/tmp/routelane_fuzz_XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string names[8];
    int count = 0;
    std::size_t start = 0;
    while (start <= text.size() && count < 8) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        names[count++] = text.substr(start, end - start);
        start = end + 1;
    }
    for (int i = 0; i < count; ++i) {
        RouteList::NameFields fields;
        if (RouteList::SplitName(names[i].c_str(), &fields) &&
            fields.origin.size() + fields.destination.size() + fields.route.size() > names[i].size())
            std::abort();
        RouteList::IsRouteFileName(names[i].c_str());
    }
    std::string written[8];
    int made = 0;
    for (int i = 0; i < count; ++i) {
        const std::string& n = names[i];
        if (n.empty() || n.size() > 200 || n.find('/') != std::string::npos || n.find('\0') != std::string::npos ||
            n == "." || n == "..")
            continue;
        const std::string path = folder + "/" + n;
        if (FILE* f = std::fopen(path.c_str(), "w")) {
            std::fclose(f);
            written[made++] = path;
        }
    }
    RouteList list(nullptr);
    list.CollectCodes(folder);
    list.ListAll(folder);
    list.ListFiltered(folder, true, names[0]);
    for (int i = 0; i < list.GetRouteCount() + 1; ++i) list.RouteFilePath(i);
    if (static_cast<int>(list.GetOrigins().size()) > RouteList::kMaxCodes) std::abort();
    for (int i = 0; i < made; ++i) unlink(written[i].c_str());
    return 0;
}
