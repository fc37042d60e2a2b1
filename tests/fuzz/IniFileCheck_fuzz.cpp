// The checks of the main ini file and the option file over any text: the
// first byte picks the file, the rest is its text; the defaults of the
// findings go into a block of the right size.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GenericBlockMap.h"
#include "IniFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const IniFileCheck::File kinds[] = {IniFileCheck::File::kMainIni, IniFileCheck::File::kOptions,
                                        IniFileCheck::File::kJoystick};
    const IniFileCheck::File kind = kinds[data[0] % 3];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<IniFileCheck::Finding> findings = IniFileCheck::CheckText(text, "fuzz.ini", kind);
    static std::vector<unsigned char> block(GenericBlock::kSize);
    IniFileCheck::ApplyDefaults(findings, block.data());
    return 0;
}
