// The line reader of the navigation-data converter over files of any content:
// plain text, or a gzip stream (the input is taken as one when it begins with
// the gzip signature; the first byte also chooses a name with or without
// ".gz", which a plain file must not have).
#include <string>

#include "FuzzSupport.h"
#include "SourceText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const bool gzName = (bytes.Byte() & 1) != 0;
    const std::string path = fuzz::WriteFile(gzName ? "source.dat.gz" : "source.dat", bytes.Rest());
    SourceText in;
    if (!in.Open(path)) return 0;
    std::string line;
    while (in.ReadLine(line)) {
    }
    return 0;
}
