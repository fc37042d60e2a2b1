#pragma once
// The system-state part of the warning computer's shared record, filled each
// step by the data collector: copies of block areas of the hydraulic, fuel,
// electrical and other system models (kept in their block layout) and flags
// derived from them and from the buses. The checks read it byte by byte; the
// accessors take the block offset of the byte and answer 0 outside the copy.
#include <cstddef>
#include <cstdint>
#include "ElecPageRecords.h"
#include "ElexBusTable.h"
#include "FuelSystemOut.h"
#include "HydWarningRecord.h"

// The hydraulic model's 40-byte status of one system (green, blue, yellow).
struct HydSystemStatus {
    static constexpr std::size_t kSize = 40;
    std::uint8_t bytes[kSize];

    bool ElecPumpOn() const { return bytes[1] != 0; }
    bool RsvrAirPrOk() const { return bytes[6] != 0; }
    bool RsvrOvht() const { return bytes[7] != 0; }
    bool Pump1On() const { return bytes[9] != 0; }
    bool Pump2On() const { return bytes[10] != 0; }
    bool Pump1LoPr() const { return bytes[12] != 0; }
    bool Pump2LoPr() const { return bytes[13] != 0; }
    bool RsvrLoLvl() const { return bytes[14] != 0; }
    bool ElecPumpFault() const { return bytes[17] != 0; }
};

struct EcamSystemData {
    // Block offsets of the copied areas.
    // 16 bytes; nothing writes them, the copy holds zeros
    static constexpr std::size_t kEngPumpArea = 48136;
    // 3 x 40 bytes
    static constexpr std::size_t kHydStatus = HydWarningArea::kOffset + offsetof(HydWarningArea, system);
    // 7 bytes
    static constexpr std::size_t kFmuMonitor = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, fmuFault[0]);
    // 55 bytes
    static constexpr std::size_t kFuelPumpArea = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, tankLow);
    // 616 bytes: from the end of the bus table to the end of the ELEC DC page record
    static constexpr std::size_t kSystemsArea = ElexBusTableArea::kOffset + sizeof(ElexBusTableArea);

    std::uint8_t EngPumpArea[16];
    bool HydElecPumpOn[3];
    HydSystemStatus HydStatus[3];
    bool FwcBus1Lri58Powered;
    bool FwcBus1Lri59Powered;
    bool FuelQtyBelow2000;
    bool FuelQtyBelow1000;
    bool RefuelInProgress;
    bool CrossFeedOpen;
    bool JettisonActive;
    bool TrimXfrValvesNotClosed;
    bool TrimTankBelow100;
    bool OuterXfrValvesNotClosed;
    bool OuterTanksBelow100;
    bool TcasByte52744;
    bool TrimXfrValve1State2;
    std::int32_t OuterXfrValve2State;
    bool XfrValveDisagree;
    std::uint8_t FmuMonitor[7];
    std::uint8_t FuelPumpArea[55];
    std::uint8_t SystemsArea[616];

    std::uint8_t EngPumpByte(std::size_t blockOffset) const {
        return Pick(EngPumpArea, sizeof EngPumpArea, kEngPumpArea, blockOffset);
    }
    std::uint8_t FmuMonitorByte(std::size_t blockOffset) const {
        return Pick(FmuMonitor, sizeof FmuMonitor, kFmuMonitor, blockOffset);
    }
    std::uint8_t FuelPumpByte(std::size_t blockOffset) const {
        return Pick(FuelPumpArea, sizeof FuelPumpArea, kFuelPumpArea, blockOffset);
    }
    std::uint8_t SystemsByte(std::size_t blockOffset) const {
        return Pick(SystemsArea, sizeof SystemsArea, kSystemsArea, blockOffset);
    }

private:
    static std::uint8_t Pick(const std::uint8_t* copy, std::size_t size, std::size_t from, std::size_t at) {
        return at >= from && at - from < size ? copy[at - from] : 0;
    }
};

static_assert(EcamSystemData::kSystemsArea + sizeof(EcamSystemData::SystemsArea) ==
              ElecDcPageRecord::kOffset + sizeof(ElecDcPageRecord));
