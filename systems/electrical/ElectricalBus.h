#pragma once
// A bus bar of the electrical network: its id, its type (which sets the
// nominal voltage), whether it is powered and from which source, its load,
// and its voltage after a drop that follows the load of the previous call.
#include <cstdint>

class ElectricalBus {
public:
    static constexpr int kLoadSlots = 77;
    static constexpr int kNameSize = 50;

    // 0 115 V AC, 1 28 V DC, 2 5 V, 3 12 V, 4 the supply voltage set from outside.
    enum Type : std::int32_t { kAc115 = 0, kDc28 = 1, kDc5 = 2, kAc12 = 3, kSupplied = 4 };

    struct Descriptor {
        std::int32_t busId;
        std::int32_t busType;
        double capacity;
        char name[kNameSize];
    };

    ElectricalBus();
    explicit ElectricalBus(const Descriptor& descriptor);

    void Configure(const Descriptor& descriptor);
    // Takes the descriptor and starts unpowered with no load and no drop.
    void Init(const Descriptor& descriptor);

    // Feeds the bus from the source, or unpowers it with -1.
    void SetSource(std::int32_t source);
    void SetPowered(bool powered);
    void SetSourceIdOnly(std::int32_t source) { sourceId_ = source; }

    bool IsPowered() const { return powered_; }
    std::int32_t GetSource() const { return sourceId_; }
    double GetVoltage() const { return voltage_; }
    void SetLoad(double load) { load_ = load; }
    double GetLoad() const { return load_; }
    const char* GetName() const { return name_; }
    std::int32_t GetBusId() const { return busId_; }
    std::int32_t GetType() const { return busType_; }
    void SetSupplyVoltage(double volts) { supplyVoltage_ = volts; }

    // Consumer slots 0 to 76; an index outside them does nothing (false).
    void SetLoadPointer(int index, const double* load);
    void ConnectLoad(int index);
    bool IsLoadConnected(int index) const;
    // The load := the sum of the connected consumers that have a value; the
    // result is that load in percent of the capacity (0 without a capacity).
    double GetConnectedLoadPercent();

    static double NominalVoltage(std::int32_t type);

private:
    void UpdateVoltage();

    const double* loads_[kLoadSlots] = {};
    bool connected_[kLoadSlots] = {};
    double supplyVoltage_ = 0.0;
    std::int32_t busId_ = -1;
    double voltage_ = 0.0;
    std::int32_t busType_ = kAc115;
    double load_ = 0.0;
    double capacity_ = 0.0;
    bool powered_ = false;
    double voltageBeforeDrop_ = 0.0;
    double voltageDrop_ = 0.0;
    char name_[kNameSize] = {};
    std::int32_t sourceId_ = -1;
};
