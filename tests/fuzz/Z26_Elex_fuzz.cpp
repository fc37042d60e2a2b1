// The electrical and lights models fed with arbitrary values in every block
// field they read (panel switches, engine and APU speeds, gear, air data,
// hydraulic bytes, malfunction records, lamp and bank bytes, the debug page
// selection): no crash, and no number that is not finite in what they publish.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AnnunciatorSupplyArea.h"
#include "DebugPageArea.h"
#include "ElecPageRecords.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "ElexInputFields.h"
#include "FlightControlSurfaceArea.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "MalfunctionRecord.h"
#include "PhaseOfFlightOut.h"
#include "Z26_Elex.h"
#include "Z26_EnginesOut.h"
#include "Z26_Lights.h"

namespace {
using Field = fuzz::BlockField;

std::vector<Field> InputFields() {
    using namespace elex_fields;
    std::vector<Field> f = {
        {GenericBlock::kTotalFreeze, 1},
        {GenericBlock::kSystemsReset, 1},
        {GenericBlock::kGroundPowerConnected, 1},
        {GenericBlock::kLampTestFlag, 1},
        {kOutsideAirTemperature, 8},
        {kCalibratedAirspeed, 8},
        {engines_out::kEngine1N1, 8},
        {kEngine1N2, 8},
        {engines_out::kEngine1N1 + 224, 8},
        {kEngine1N2 + 224, 8},
        {kApuSpeed, 8},
        {kApuAvailable, 1},
        {kApuStarting, 1},
        {kApuMasterSwitch, 1},
        {flight_control_surfaces::kSlatLeftPosition, 8},
        {flight_control_surfaces::kSlatRightPosition, 8},
        {kGearLeftOnGround, 1},
        {kGearRightOnGround, 1},
        {kRatDeployed, 1},
        {kRatPressureOk, 1},
        {kGreenHeavyUsers, 1},
        {kGreenHeavyPressure, 8},
        {kGreenPressurised, 1},
        {phase_of_flight::kFmgsPhase, 4},
        {kAnnLightTest, 1},
        {kAnnLightDim, 1},
        {kPanelLampSwitch, 1},
        {GenericBlock::kDebugSelectedPage, 2},
        {GenericBlock::kDebugSelectedSubPage, 2},
    };
    for (std::size_t b = 0; b < sizeof(ElecPanelSwitches); ++b) f.push_back({ElecPanelSwitches::kOffset + b, 1});
    for (std::size_t b = 3; b < sizeof(EmerElecPanelSwitches); ++b) f.push_back({EmerElecPanelSwitches::kOffset + b, 1});
    for (int record : {14, 15, 16, 17, 18, 58, 59, 73, 82, 83, 90})
        f.push_back({MalfunctionRecords::ActiveOffset(record), 1});
    // Bytes of the bus table and the banks, which the models read back.
    f.push_back({ElexBusTableArea::kOffset, 80 * kBusCount});
    f.push_back({AnnunciatorSupplyArea::kOffset, sizeof(AnnunciatorSupplyArea)});
    return f;
}

bool Finite(double x) { return std::isfinite(x); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Field> fields = InputFields();
    static std::vector<unsigned char> block(GenericBlock::kSize);
    std::memset(block.data(), 0, block.size());
    Z26_Elex elex(block.data());
    Z26_Lights lights(block.data());
    elex.Initialise();
    lights.Initialise();

    // A field, its new value, then an update of both models.
    fuzz::FeedFields(fields, block.data(), data, size, [&](std::uint8_t updates) {
        for (int i = 0; i <= updates % 4; ++i) {
            elex.Iterate(4.0 / 60.0);
            lights.Iterate(4.0 / 60.0);
        }
    });

    // Running again, the models publish what they hold.
    block[GenericBlock::kTotalFreeze] = 0;
    elex.Iterate(4.0 / 60.0);
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(block.data());
    for (const ElexBusRecord& r : buses->bus)
        if (!Finite(r.voltage) || !Finite(r.load)) __builtin_trap();
    const auto* ac = GenericBlock::AreaAt<ElecAcPageRecord>(block.data());
    for (const ElecGeneratorCell& g : ac->generator)
        if (!Finite(g.voltage.value) || !Finite(g.load.value) || !Finite(g.temperature.value) ||
            !Finite(g.frequency.value))
            __builtin_trap();
    const auto* dc = GenericBlock::AreaAt<ElecDcPageRecord>(block.data());
    for (const ElecBatteryCell& c : dc->battery)
        if (!Finite(c.voltage) || !Finite(c.current)) __builtin_trap();
    return 0;
}
