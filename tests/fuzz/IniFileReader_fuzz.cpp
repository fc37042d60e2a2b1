// The ini reader: every value form, looked up under sections and keys of the
// sample installation and under ones taken from the input itself.
#include <string>

#include "FuzzSupport.h"
#include "Ini_File_Reader.h"

// Two texts taken from the front of the input become the section and key, and the bytes left over
// become the file, so one input steers both sides of a lookup. Nothing a lookup returns is
// checked: a fault shows only as a crash or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    const std::string section = in.Text(40);
    const std::string key = in.Text(40);
    const std::string path = fuzz::WriteFile("settings.ini", in.Rest());
    Ini_File_Reader reader;
    if (!reader.OpenFile(path)) return 0;
    // The first pair points into section and key, so both strings must stay unchanged while the
    // table is in use.
    const std::pair<const char*, const char*> lookups[] = {
        {section.c_str(), key.c_str()}, {"DIRECTORY_PATHS", "NavData"}, {"FILES", "FixData"},
        {"OPTIONS", "Aircraft"},        {"", ""},                       {"FILES", ""}};
    for (const auto& [s, k] : lookups) {
        char text[Ini_File_Reader::kTextSize];
        // Eight bytes, passed with their size, let a longer value meet the length limit.
        char small[8];
        std::string value;
        std::int32_t i32;
        std::int16_t i16;
        long l;
        std::uint8_t u8;
        float f;
        double d;
        bool b;
        reader.LookForValue(s, k, text);
        reader.LookForValue(s, k, text, Ini_File_Reader::kKeepBlanks);
        reader.LookForValue(s, k, small, static_cast<int>(sizeof small));
        reader.LookForValue(s, k, value, Ini_File_Reader::kKeepBlanks);
        reader.LookForValue(s, k, i32);
        reader.LookForValue(s, k, i16);
        reader.LookForValue(s, k, l);
        reader.LookForValue(s, k, u8);
        reader.LookForValue(s, k, f);
        reader.LookForValue(s, k, d);
        reader.LookForValue(s, k, b);
        reader.FindLine(s, k);
    }
    return 0;
}
