// The "RADIO COMMS" debug page: the channel frequencies and the back-up
// navigation data.
#include "BlockField.h"
#include "CComms.h"
#include "NavRadioArea.h"
#include "RadioPanelDataArea.h"

// Has to run after WriteOutputs, because page 0 shows the frequencies stored in the block and not
// those held by the channels. A negative page number means there is nothing to draw.
void CComms::WriteDebugPage() {
    const int page = debug_.BeginPage();
    if (page < 0) return;
    DebugPage& d = debug_;
    const auto* out = GenericBlock::AreaAt<RadioPanelDataArea>(block_);
    // Copies the bytes back into an int32, mirroring how WriteOutputs stored them.
    auto khz = [out](int c) {
        std::int32_t v;
        std::memcpy(&v, &out->channel[c].frequency, sizeof v);
        return static_cast<int>(v);
    };
    switch (page) {
        case 0:
            d.WriteInt(3, "VHF 1 FREQ... %d", khz(kVhf1));
            d.WriteInt(4, "VHF 2 FREQ... %d", khz(kVhf2));
            d.WriteInt(5, "VHF 3 FREQ... %d", khz(kVhf3));
            d.WriteInt(7, "HF 1 FREQ... %d", khz(kHf1));
            d.WriteInt(8, "HF 2 FREQ... %d", khz(kHf2));
            // AM is read from its channel, as the radio area is not given its frequency.
            d.WriteInt(10, "AM FREQ... %d", channels_[kAm].GetFrequencyKHz());
            break;
        case 1: {
            // Record 0 supplies VOR 1, ADF 1 and the ILS, record 1 supplies VOR 2 and ADF 2.
            // Within a record the entry of the same side is used, so VOR 2 is entry 1 of record 1.
            const NavTuningRecord* tuning = GenericBlock::AreaAt<NavRadioArea>(block_)->tuning;
            d.WriteChar(2, "NAV BACK UP 1... %c", DebugPage::BoolChar(rmp_[0]->GetNavKey() != 0));
            d.WriteChar(3, "NAV BACK UP 2... %c", DebugPage::BoolChar(rmp_[1]->GetNavKey() != 0));
            d.WriteDouble(5, "VOR 1...%6.2f", tuning[0].vorFrequency[0]);
            d.WriteInt(6, "VOR 1 CRS...%d", static_cast<int>(tuning[0].vorCourse[0]));
            d.WriteDouble(8, "VOR 2...%6.2f", tuning[1].vorFrequency[1]);
            d.WriteInt(9, "VOR 2 CRS...%d", static_cast<int>(tuning[1].vorCourse[1]));
            d.WriteDouble(11, "ILS...%6.2f", tuning[0].ilsFrequency);
            d.WriteInt(12, "ILS CRS...%d", static_cast<int>(tuning[0].ilsCourse));
            d.WriteDouble(14, "ADF 1...%6.2f", tuning[0].adfFrequency[0]);
            d.WriteDouble(15, "ADF 2...%6.2f", tuning[1].adfFrequency[1]);
            break;
        }
        default: break;
    }
}
