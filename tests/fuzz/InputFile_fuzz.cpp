// Input files: the plain line reader and the navigation-database line reader
// with its long-line handling and comment block.
#include <string>

#include "FuzzSupport.h"
#include "InputFileClass.h"
#include "NavDataFile.h"

// Both readers go over the same file in turn, and their results are dropped, so only a crash, a
// hang or a sanitizer report counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteFile("input.dat", std::string_view(reinterpret_cast<const char*>(data), size));
    {
        // The inner block destroys this reader before NavDataFile opens the same path.
        InputFileClass input(path);
        char line[InputFileClass::kLineSize];
        std::string text;
        int lines = 0;
        while (input.ReadFromInputFile(line) && ++lines < 100000) {
        }
        input.GoToTop();
        // The count runs on from the first pass: if that stopped at 100000, this one still gets up
        // to 100000 reads.
        while (input.ReadFromInputFile(text) && ++lines < 200000) {
        }
        input.GetNumberOfLines();
        input.ForceClose();
    }
    NavDataFile nav;
    if (!nav.Open(path.c_str())) return 0;
    char comments[10 * 40];
    nav.ReadCommentLines(comments, 10, 40);
    char line[100];
    int lines = 0;
    while (nav.ReadLine(line, sizeof line, 80) && ++lines < 100000) {
        double value = 0.0;
        NavDataFile::Number(line);
        NavDataFile::Integer(line);
        NavDataFile::Coordinate(line, 90.0, &value);
    }
    nav.GetNumberOfLongLines();
    return 0;
}
