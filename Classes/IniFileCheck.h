#pragma once
// What in the main ini file, the option file or the joystick file cannot be
// used as it stands (of the joystick file, the lines and the axis numbers:
// its reader says what else it refuses):
// a file that cannot be read, lines that are neither a section, an item, a
// comment nor blank, and values that are not of their kind or lie outside
// their range. Each finding is one sentence naming the file, the line or the
// item and what is used instead; where the reader would store an unusable
// number, the finding carries the default that the start-up writes in its
// place.
#include <cstddef>
#include <string>
#include <vector>

#include "IterationRate.h"

class IniFileCheck {
public:
    enum class File { kMainIni, kOptions, kJoystick };

    struct Finding {
        std::string text;
        // The generic-block field that takes the default; 0 for none.
        std::size_t offset = 0;
        enum class Field { kNone, kInt32, kDouble } field = Field::kNone;
        double value = 0.0;
    };

    // Lines of garbage reported one by one; the rest are counted.
    static constexpr int kMaxLinesShown = 10;
    // Files larger than this are not read.
    static constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;
    // The frame rates the frame function knows, and the one it runs otherwise.
    static constexpr int kDefaultRate = iteration_rate::kDefault;
    static bool IsKnownRate(int rate) { return iteration_rate::IsKnown(rate); }
    // The joystick axes an axis number of the joystick file may name: 0 to
    // this less one, -1 or NA for none (the joystick reader's own count).
    static constexpr int kJoystickAxes = 24;

    // The findings for the file at path, shown under its own name. readable
    // is set false when the file cannot be read at all.
    static std::vector<Finding> Check(const std::string& path, File kind, bool* readable = nullptr);
    // The same for the file's text (tests and the fuzzer).
    static std::vector<Finding> CheckText(const std::string& text, const std::string& shownName, File kind);

    // Writes the defaults of the findings that carry one into the block.
    static void ApplyDefaults(const std::vector<Finding>& findings, void* block);
};
