// The main ini file, the option file and the joystick ini read into a generic
// block, as at start-up. The input holds the three files, cut at NUL bytes.
#include <memory>

#include "CIniRead.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "StartupPause.h"
#include "ViewInitialise.h"

namespace {
void NoPause(int) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        SetStartupPause(NoPause);
        CIniRead::SetProgramFile((fuzz::Folder() + "/Veltrane").c_str());
        return true;
    }();
    if (!ready || size < 2) return 0;
    const std::uint32_t mask = static_cast<std::uint32_t>(data[0]) << 8 | data[1];
    const auto parts = fuzz::Split(data + 2, size - 2, 3);
    const std::string main = fuzz::WriteFile("Z26.ini", parts[0]);
    const std::string options = fuzz::WriteFile("Options.ini", parts[1]);
    fuzz::WriteFile("Joystick.ini", parts[2]);

    auto block = std::make_unique<double[]>(GenericBlock::kSize / sizeof(double));
    {
        CIniRead reader(block.get(), main.c_str());
        reader.ReadIniFile(mask);
        char path[CIniRead::kPathSize];
        reader.ReadLogFilePath(path, sizeof path);
        char notice[CIniRead::kErrorSize];
        reader.GetLastNotice(notice, sizeof notice);
    }
    {
        CIniRead reader(block.get(), options.c_str());
        reader.ReadOptionFile();
    }
    ViewInitialise::SetArea(nullptr);
    return 0;
}
