// The six engineering pages of the APU.
#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "UndercarriageOut.h"
#include "Z26_Apu.h"
#include "Z26_ApuOut.h"

namespace {
char B(bool b) { return DebugPage::BoolChar(b); }
}  // namespace

// The six pages are the cases 0 to 5 of WriteDebugPages; a new page needs the count raised here
// too.
void Z26_Apu::SetUpDebugPage() { debug_.SetDescriptor(kDebugPageId, 6, "  APU  ", block_); }

void Z26_Apu::WriteDebugState() {
    const char* text;
    switch (core_.GetState()) {
        case ApuCore::kStarting: text = "APU STARTING"; break;
        case ApuCore::kRunning: text = "APU RUNNING"; break;
        case ApuCore::kStopping: text = "APU STOPPING"; break;
        default: text = "APU --------"; break;
    }
    debug_.WriteString(17, "%s", text);
}

// Runs last in Iterate, so the pages show the values this step has just produced. A negative page
// number means there is nothing to draw.
void Z26_Apu::WriteDebugPages() {
    const int page = debug_.BeginPage();
    if (page < 0) return;
    using namespace apu_out;
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    // Reads the supply bytes straight from the block, not from the snapshot in in_.
    auto consumer = [bytes](ElecConsumerPower::Byte b) { return bytes[ElecConsumerPower::At(b)] != 0; };
    const bool pp309 = consumer(ElecConsumerPower::kApuBatteryBus);
    const bool pp709 = consumer(ElecConsumerPower::kApuBatteryUsable);
    const bool pp909 = consumer(ElecConsumerPower::kAc2TrApu);
    // The raw switch byte of the panel, which can differ from ecbOut_.masterSwitch, the state the
    // control box reports. Comparing pages 0 and 1 shows on which side a signal is lost.
    const bool masterPanel = bytes[kPanel + kPanelMasterSwitch] != 0;
    const bool startPanel = bytes[kPanel + kPanelStart] != 0;
    const bool onGround = bytes[undercarriage_fields::kOnGround] != 0;
    DebugPage& d = debug_;
    switch (page) {
        case 0:
            d.WriteChar(1, "ECB PWR...%c", B(ecbOut_.powered));
            d.WriteChar(2, "APU MSTR SW...%c", B(masterPanel));
            d.WriteChar(3, "APU ON/R...%c", B(startPanel));
            d.WriteChar(4, "PP309...%c", B(pp309));
            d.WriteChar(5, "PP709...%c", B(pp709));
            d.WriteChar(6, "PP909...%c", B(pp909));
            WriteDebugState();
            break;
        case 1:
            d.WriteChar(1, "ECB PWR...%c", B(ecbOut_.powered));
            // The control box's view of the switch, not the panel byte of page 0.
            d.WriteChar(2, "APU MSTR...%c", B(ecbOut_.masterSwitch));
            d.WriteChar(3, "ECB CMD OPEN...%c", B(ecbOut_.flapOpenCommand));
            d.WriteChar(4, "ECB CMD CLOSE...%c", B(ecbOut_.flapCloseCommand));
            d.WriteChar(5, "FLAP MOVING...%c", B(flapMoving_));
            d.WriteDouble(6, "FLAP POSITION...%5.2f", flapPosition_);
            d.WriteChar(7, "FLAP FULL OPEN...%c", B(flapFullyOpen_));
            d.WriteChar(8, "FLAP FULL CLOSED...%c", B(flapFullyClosed_));
            d.WriteChar(9, "APU BAT START BUS...%c", B(pp309));
            d.WriteChar(10, "ON GRND...%c", B(onGround));
            WriteDebugState();
            break;
        case 2:
            d.WriteChar(1, "STARTER ENGAGED...%c", B(ecbOut_.starterEngaged));
            d.WriteChar(2, "STOP CMD...%c", B(ecbOut_.stopCommand));
            d.WriteDouble(4, "MOTOR N1%%...%5.1f", coreOut_.n);
            // The core's own EGT, without the outside temperature and the fire heating that
            // WriteOutputs adds: a core at 350 with 15 degrees C outside shows 350.0 here, while
            // the indicated EGT is 365.
            d.WriteDouble(5, "MOTOR EGT...%7.1f", coreOut_.egt);
            d.WriteDouble(7, "FLAP POSITION...%5.2f", flapPosition_);
            // Read back from the block, where WriteOutputs has set it in this step: the starter is
            // engaged and N is below 85 %.
            d.WriteChar(8, "STARTING...%c", B(bytes[kStarting] != 0));
            d.WriteChar(9, "FUEL AVAIL...%c", B(fuelAvailable_));
            d.WriteDouble(11, "EGT LIM...%7.1f", GetField<double>(block_, kEgtLimit));
            d.WriteChar(12, "BLEED VLV OPEN...%c", B(bytes[kBleedValveOpen] != 0));
            d.WriteDouble(13, "COOL DOWN...%7.1f", ecb_->GetCoolDownTime());
            d.WriteDouble(14, "START TMR...%7.1f", ecb_->GetStartTime());
            d.WriteDouble(15, "BAT VOLT...%7.1f", in_.batteryVoltage);
            WriteDebugState();
            break;
        case 3: {
            std::uint8_t codes[ApuEcb::kFaultCount];
            ecb_->GetLatchedFaultCodes(codes);
            d.WriteText(1, "APU ECB FAULT CODE");
            const struct {
                int line;
                const char* format;
            } rows[ApuEcb::kFaultCount] = {
                {4, "OVER SPEED...%c"},     {5, "ECB FAULT...%c"},      {7, "UNDER SPEED...%c"},
                {8, "START ABORT...%c"},    {9, "LOW OIL...%c"},        {10, "HI OIL TEMP...%c"},
                {11, "OVER TEMP COMP...%c"}, {12, "OVER TEMP GEN...%c"}, {13, "BATTERY FAULT...%c"},
                {14, "EGT LIMIT...%c"},     {15, "ECB INTERNAL...%c"},  {16, "OVER TEMP APU...%c"},
            };
            // Only whether a code is set is shown, not its value.
            for (int f = 0; f < ApuEcb::kFaultCount; ++f) d.WriteChar(rows[f].line, rows[f].format, B(codes[f] != 0));
            break;
        }
        case 4:
            // This page follows the start chain from the switches through the box's power to the
            // starter and the fuel valve.
            d.WriteChar(1, "ECB CMD OPEN...%c", B(ecbOut_.flapOpenCommand));
            d.WriteChar(2, "ECB PWR...%c", B(ecbOut_.powered));
            d.WriteChar(3, "APU MSTR SW...%c", B(masterPanel));
            d.WriteChar(4, "APU ON/R...%c", B(startPanel));
            d.WriteChar(5, "ECB MAIN PWR...%c", B(ecb_->GetMainPower()));
            d.WriteChar(6, "ECB INTR PWR...%c", B(ecb_->GetHoldUpPower()));
            d.WriteChar(7, "STOP CMD...%c", B(ecbOut_.stopCommand));
            d.WriteChar(8, "START CMD...%c", B(ecbOut_.starterEngaged));
            d.WriteChar(9, "PP309...%c", B(pp309));
            d.WriteChar(10, "STARTER PWR...%c", B(discretes_.starterPowered));
            d.WriteChar(11, "STARTER ENGAGED...%c", B(ecbOut_.starterEngaged));
            d.WriteChar(12, "STARTER CONTCR...%c", B(ecbOut_.starterContactor));
            d.WriteChar(13, "FUEL SOV...%c", B(core_.IsFuelFlowing()));
            d.WriteDouble(15, "MOTOR N1%%...%5.1f", coreOut_.n);
            d.WriteDouble(16, "MOTOR EGT...%7.1f", coreOut_.egt);
            WriteDebugState();
            break;
        case 5: {
            std::uint8_t pins[3];
            // The three pin states come from the control box; the other rows of this page are read
            // from the block.
            ecb_->GetPowerPins(pins);
            d.WriteText(1, "APU ECB POWER...49-61-00");
            d.WriteChar(3, "PP909...%c", B(pp909));
            d.WriteChar(4, "PP709...%c", B(pp709));
            d.WriteChar(5, "PP401...%c", B(consumer(ElecConsumerPower::kDcEssPp401)));
            d.WriteChar(6, "PP309...%c", B(pp309));
            d.WriteChar(8, "MAIN RLY OUT...%c", B(masterPanel));
            d.WriteChar(9, "5KD GND...%c", B(onGround));
            d.WriteChar(10, "34KD GND...%c", B(pins[0] != 0));
            d.WriteChar(11, "4KD GND...%c", B(masterPanel));
            d.WriteChar(13, "PIN AC9 PWR...%c", B(pins[1] != 0));
            d.WriteChar(14, "PIN AC11 PWR...%c", B(pins[2] != 0));
            break;
        }
        // Other page numbers draw nothing.
        default: break;
    }
}
