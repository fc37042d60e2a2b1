/*
 * Works out the supplies of the probe and window heating and the engine and wing anti-ice valve
 * commands from the published electrical state, the panel and the pneumatic, engine and landing
 * gear data. Each Iterate call runs one of four phases, so a given channel is refreshed at every
 * fourth call. The results go to areas of the shared block, while relay memories, window heat
 * records and timers stay in the object and carry state from one phase to another. An input may
 * therefore need several calls to reach its output.
 */
#include "Z26_IceProt.h"

#include "BlockField.h"
#include "ConfigControl.h"
#include "ElecConsumerPower.h"
#include "ElecPageRecords.h"
#include "ElexBusTable.h"
#include "GenericBlockMap.h"
#include "OverheadPanelAreas.h"
#include "PedestalPanelAreas.h"
#include "PneumaticSystemOut.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_IceProtOut.h"

namespace {
// anti-ice panel: byte 11 WING, 12 ENG 1, 13 ENG 2, 14 PROBE/WINDOW HEAT
constexpr std::size_t kPanel = AirPanelOutputs::kOffset;
constexpr std::size_t kWingPushButton = 11;
constexpr std::size_t kEnginePushButton = 12;  // engine e at + e
constexpr std::size_t kWingGroundTestEnable = EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, norm);
constexpr std::size_t kRelayAWord = 57560;     // int32 that no part of the system writes
// Read from the DC page, so it follows the land recovery state as the electrical model last
// published it.
constexpr std::size_t kLandRecoveryCopy = ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, landRecovery);
// double: the flow figures of the pneumatic model's left and right supply nodes
constexpr std::size_t SupplyNodeFlow(int node) {
    // Base of the area, plus the start of the node array, plus the whole nodes before this one,
    // plus the field within the node.
    return PneumaticArea::kOffset + offsetof(PneumaticArea, node) + sizeof(PneumaticNode) * static_cast<std::size_t>(node) +
           offsetof(PneumaticNode, flow);
}
constexpr std::size_t kWingSupplyPressure[2] = {SupplyNodeFlow(PneumaticArea::kLeftSupply),
                                                SupplyNodeFlow(PneumaticArea::kRightSupply)};
// double, %, engine e at + 224 e
constexpr std::size_t kEngineN2 = EngineOutputArea::kOffset + offsetof(EngineOutputArea, n2);
// byte, landing gear
constexpr std::size_t kLgciu1Powered =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[0]);
constexpr std::size_t kMainGearsOnGround =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, bothMainsOnGround);
constexpr double kWingGroundTestTime = 30.0;   // s
// Stops the build if a change to the DC page record moves this byte.
static_assert(kLandRecoveryCopy == 57322);
}  // namespace

Z26_IceProt::Z26_IceProt(void* block) : BaseModel(block) {
    phase_ = 0;
    // Without a block panel_ is not set here; Iterate returns at once in that case, so the panel
    // reads are not reached.
    if (block_) panel_ = static_cast<const std::uint8_t*>(block_) + kPanel;
}

Z26_IceProt::~Z26_IceProt() = default;

bool Z26_IceProt::Initialise() {
    // Shared by all instances of the class, not kept per object.
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_IceProt",
                        {"%Z% KT-P-0001-02 KT-P-0001-ICE Z26_IceProt $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0001-ICE Z26_IceProt $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0001-ICE Z26_IceProtOut $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-ICE EngineAntiIce $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-ICE Whc $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-ICE WindowHeat $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-ICE WingAntiIce $Revision: 1.1 $ "});
    return block_ != nullptr;
}

// Reads the table that Z26_Elex::WriteBusTable fills; the id must be a valid bus id, as there is
// no range check.
bool Z26_IceProt::Bus(std::int32_t id) const {
    return GenericBlock::AreaAt<ElexBusTableArea>(block_)->bus[id].powered != 0;
}
bool Z26_IceProt::Consumer(int byte) const {
    return GenericBlock::AreaAt<ElecConsumerPower>(block_)->supplied[byte] != 0;
}

void Z26_IceProt::Iterate(double dt) {
    // A freeze also holds the phase counter, so the cycle goes on where it stopped and no phase is
    // lost.
    if (!block_ || GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    // A phase runs once in four calls, so its own time step is four times dt: 0.125 s per call
    // makes 0.5 s.
    phasePeriod_ = 4.0 * dt;
    // The counter is raised before use. Starting from 0, the first call runs phase 1 and phase 0
    // comes fourth, so relay B and the first window heat pass run before relay A has been worked
    // out.
    if (++phase_ > 3) phase_ = 0;
    switch (phase_) {
        case 0:
            UpdateSupplyRelayA();
            UpdatePhc(0);
            UpdateEngineAntiIce(0);
            break;
        case 1:
            ReadWhcInputs();
            UpdatePhc(1);
            UpdateWhc(0);
            break;
        case 2:
            UpdateSupplyRelayB();
            UpdatePhc(2);
            UpdateEngineAntiIce(1);
            break;
        default:
            UpdateInops();
            UpdateWingAntiIce();
            UpdateProbeWindowLamp();
            UpdateWhc(1);
            break;
    }
}

void Z26_IceProt::UpdateSupplyRelayA() {
    const bool ac1 = Bus(kBusAc1);
    // The relay pulls in only when AC 1 is lost while DC ESS can still drive it.
    const bool energised = !ac1 && GetField<std::int32_t>(block_, kRelayAWord) == 0 && Bus(kBusDcEss);
    if (!energised) {
        relayAAoa_ = Bus(kBusAcEss);
        relayAPitot_ = Bus(kBusAcStatInv);
        // Takes the AC 1 state of the previous pass, so it must be read before the next line
        // overwrites it. When AC 1 returns, relayAMemory2_ follows at once and relayAMemory1_ one
        // pass later, which is four calls.
        relayAMemory1_ = relayAStoredAc1_;
        relayAStoredAc1_ = ac1;
        relayAMemory2_ = ac1;
    } else {
        relayAAoa_ = relayAPitot_ = false;
        relayAStoredAc1_ = false;
        // The same one-pass delay, here for the static inverter bus; swapping these two lines
        // would remove it.
        relayAMemory1_ = relayARecordedStatInv_;
        relayARecordedStatInv_ = Bus(kBusAcStatInv);
        relayAMemory2_ = relayASecondInput_;
    }
}

void Z26_IceProt::UpdateSupplyRelayB() {
    // Needs AC ESS, hot battery bus 1 and land recovery off. Otherwise the heaters of the third
    // channel fall back on what relay A remembered, up to two calls earlier.
    const bool energised =
        Bus(kBusAcEss) && Bus(kBusHotBat1) && !GetField<std::uint8_t>(block_, kLandRecoveryCopy);
    if (energised) {
        relayBAoa_ = relayBPitot_ = Bus(kBusAcEss);
    } else {
        relayBPitot_ = relayAMemory1_;
        relayBAoa_ = relayAMemory2_;
    }
}

void Z26_IceProt::UpdatePhc(int k) {
    // Powered, TAT heater, second heater, AOA heater, pitot heater.
    const bool dcEss = Bus(kBusDcEss), dc1 = Bus(kBusDc1), dc2 = Bus(kBusDc2), ac2 = Bus(kBusAc2);
    // One row per channel, in the order named above. Rows 0 and 2 use relay results, so the
    // matching relay update must precede UpdatePhc in its phase. Row 2 has no TAT supply, so its
    // TAT fault is permanently set.
    const bool supplies[3][5] = {
        {dcEss, Bus(kBusAc1), dc1, relayAAoa_, relayAPitot_},
        {dc2, ac2, dc2, ac2, ac2},
        {dcEss, false, dc1, relayBAoa_, relayBPitot_},
    };
    const bool* supply = supplies[k];
    PhcRecord& r = GenericBlock::AreaAt<IceProtectionArea>(block_)->phc[k];
    r.powered = supply[0];
    r.tatHeater = supply[1];
    r.secondHeater = supply[2];
    r.aoaHeater = supply[3];
    r.pitotHeater = supply[4];
    // The faults are plain inverses of the supplies: a heater counts as failed exactly when it has
    // no power.
    r.tatFault = !supply[1];
    r.secondFault[0] = r.secondFault[1] = !supply[2];
    r.aoaFault = !supply[3];
    r.pitotFault = !supply[4];
}

void Z26_IceProt::ReadWhcInputs() {
    whc_[0].sideWindowSupply = Bus(kBusAc1);
    whc_[0].windshieldSupply = Bus(kBusAcEss);
    whc_[0].whcSupply = Bus(kBusDcLndRcvyShed);
    whc_[1].sideWindowSupply = Bus(kBusAc2);
    whc_[1].windshieldSupply = Bus(kBusAc2);
    whc_[1].whcSupply = Bus(kBusDc2);
}

void Z26_IceProt::UpdateWhc(int side) {
    WhcRecord& w = whc_[side];
    w.powered = Consumer(side == 0 ? ElecConsumerPower::kDcEssShedWhc1 : ElecConsumerPower::kDc2Supply);
    w.engineAntiIceFault = 0;
    if (!w.powered) return;  // the valve command keeps its last value
    w.engineAntiIceSupply = Consumer(side == 0 ? ElecConsumerPower::kDc1Supply : ElecConsumerPower::kDc2Supply);
    // Uses the push-button state stored by UpdateEngineAntiIce in the phase before. For engine 1
    // the button is read in phase 0, the command formed in phase 1 and the valve moved in the next
    // phase 0, four calls after the reading.
    w.engineValveCommand = w.enginePushButton && w.engineAntiIceSupply;
}

void Z26_IceProt::UpdateEngineAntiIce(int side) {
    WhcRecord& w = whc_[side];
    const bool pushButton = panel_[kEnginePushButton + static_cast<std::size_t>(side)] != 0;
    // These two members are shared by both engines and the wing, so they must be set anew right
    // before the lamp calls.
    indicationPower1_ = w.engineAntiIceFault != 0;
    indicationPower2_ = pushButton;
    const int bank = side == 0 ? 0 : 1;
    const int unit = side == 0 ? 0 : 4;
    AntiIceLampArea& lamps = *GenericBlock::AreaAt<AntiIceLampArea>(block_);
    lamps.engine[side][0] = IsMalfunctionActive(bank, unit);
    lamps.engine[side][1] = IsMalfunctionActive2(bank, unit);
    w.enginePushButton = pushButton;
    const double n2 = GetFiniteField<double>(block_, kEngineN2 + EngineOutputArea::kStride * side);
    // The speed condition is applied here and not in the command: a command held through a loss of
    // power still closes the valve once N2 falls to 20 % or less.
    GenericBlock::AreaAt<IceProtectionArea>(block_)->engineValveOpen[side] = w.engineValveCommand && n2 > 20.0;
}

void Z26_IceProt::UpdateWingAntiIce() {
    const bool pushButton = panel_[kWingPushButton] != 0;
    // One weak side is enough: readings of 30 and 0.5 count as low pressure.
    const bool lowPressure = GetFiniteField<double>(block_, kWingSupplyPressure[0]) < 1.0 ||
                             GetFiniteField<double>(block_, kWingSupplyPressure[1]) < 1.0;
    wingFault_ = pushButton && lowPressure;
    // The FAULT light flashes for one phase when the push-button is pressed.
    indicationPower1_ = wingFault_ || (pushButton && !wingPreviousPushButton_);
    indicationPower2_ = pushButton;
    AntiIceLampArea& lamps = *GenericBlock::AreaAt<AntiIceLampArea>(block_);
    lamps.wingFault = IsMalfunctionActive(4, 12);
    lamps.wingOn = IsMalfunctionActive2(4, 12);
    // Call it once per pass, because it advances the ground test timer.
    const bool open = WingValveCommand(pushButton);
    auto* area = GenericBlock::AreaAt<IceProtectionArea>(block_);
    area->wingValveOpen[0] = area->wingValveOpen[1] = open;
    // Stored last, since the comparison above needs the state of the previous pass to see the
    // button being pressed.
    wingPreviousPushButton_ = pushButton;
}

bool Z26_IceProt::WingValveCommand(bool pushButton) {
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    // A loss of supply closes the valves and clears the timer, so a ground test starts from zero
    // when power returns.
    if (!Consumer(ElecConsumerPower::kDcEssShedWing)) {
        wingTestTimer_ = 0.0;
        return false;
    }
    // Without LGCIU 1 power the ground signal is not believed and the aircraft is taken to be in
    // flight: the valves follow the push-button with no time limit.
    if (!(bytes[kMainGearsOnGround] && bytes[kLgciu1Powered])) {
        wingTestTimer_ = 0.0;
        return pushButton;
    }
    if (!bytes[kWingGroundTestEnable] || !pushButton) {
        wingTestTimer_ = 0.0;
        return false;
    }
    // On the ground: a test of 30 s, restarted by switching off and on again.
    wingTestTimer_ += phasePeriod_;
    // With passes of 0.5 s the valves stay open for 59 passes and close at the 60th, when the
    // timer reaches 30.0. It then keeps counting, so they stay closed until one of the resets
    // above.
    return wingTestTimer_ < kWingGroundTestTime;
}
