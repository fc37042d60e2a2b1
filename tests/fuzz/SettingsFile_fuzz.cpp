// The settings-file reader: every line of the input through each read form.
#include <string>

#include "FuzzSupport.h"
#include "SettingsFileClass.h"

// Reads the input through four forms in turn, the default buffer, a five-byte one, a long-line one
// and a string, going back to the top between them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        fuzz::WriteFile("settings.txt", std::string_view(reinterpret_cast<const char*>(data), size));
    SettingsFileClass file(path, 0);
    char line[1024];
    char small[5];
    char longLine[SettingsFileClass::kLongLineSize];
    int lines = 0;
    // The count runs on through all four loops, so each cap is a total: 10 reads here leave the
    // next loop at most 199990.
    while (file.ReadFromSettingsFile(line) && ++lines < 100000) {
    }
    file.GoToTop();
    while (file.ReadFromSettingsFile(small, static_cast<int>(sizeof small)) && ++lines < 200000) {
    }
    file.GoToTop();
    while (file.ReadFromSettingsFile(longLine, static_cast<int>(sizeof longLine), SettingsFileClass::kLongLine) &&
           ++lines < 300000) {
    }
    file.GoToTop();
    std::string text;
    while (file.ReadFromSettingsFile(text) && ++lines < 400000) {
    }
    file.CloseFile();
    return 0;
}
