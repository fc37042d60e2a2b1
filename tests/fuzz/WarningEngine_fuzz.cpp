// The warning computer's frames over a generic block that other programs
// wrote: the input is a list of patches {offset (4 bytes), length (1 byte),
// bytes} laid into a zeroed block (the first byte also picks the frames of
// CLR, RCL and EMER CANC), then the input reader, the collector and the
// warning engine run 80 frames. Every E/WD line must stay a terminated text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CEcamWarningRecord.h"
#include "EcamDataCollector.h"
#include "EcamInputReader.h"
#include "EcamInterfaceData.h"
#include "EwdLineArea.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"

namespace {
constexpr std::size_t kPanelKeys = 97784;  // +4 button word, +8 CLR, +9 RCL
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<unsigned char> block(GenericBlock::kSize);
    std::memset(block.data(), 0, block.size());
    const std::uint8_t keys = size > 0 ? data[0] : 0;
    fuzz::LayPatches(block.data(), block.size(), data, size, 1);

    auto d = std::make_unique<EcamInterfaceData>();
    std::memset(d.get(), 0, sizeof *d);
    CEcamWarningRecord blank;
    d->TopRecord = &blank;
    EcamInputReader reader;
    reader.Initialise(block.data(), d.get());
    EcamDataCollector collector;
    collector.Initialise(block.data(), d.get());
    collector.SetEnabled(true);
    auto engine = std::make_unique<CEcamWarningEngine>();
    engine->Initialise(block.data(), d.get());
    for (int frame = 0; frame < 80; ++frame) {
        const int bit = frame / 10;
        block[kPanelKeys + 8] = (keys >> bit & 1) && frame % 10 < 2;  // CLR presses
        if (keys & 0x80) block[kPanelKeys + 9] = frame > 40;          // RCL held
        if (keys & 0x40) SetField<std::int32_t>(block.data(), kPanelKeys + 4, frame % 16 < 4 ? 1 : -1);
        reader.Read(1.0 / 60.0, engine->IsApOffPresented());
        collector.Collect(1.0 / 60.0);
        EcamInputReader::SetPhaseFlags(*d);
        engine->HandleClr();
        engine->Run(1.0 / 60.0);
        for (const EcamLineRecord& line :
             reinterpret_cast<const EwdLineArea*>(block.data() + EwdLineArea::kWarningOffset)->lines)
            if (std::memchr(line.text, '\0', sizeof line.text) == nullptr) std::abort();
        if (engine->GetLineCount() < 0 || engine->GetLineCount() > EwdLineArea::kLines) std::abort();
    }
    return 0;
}
