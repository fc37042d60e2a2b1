#pragma once
// Common base of the ND, E/WD and SD formatters of a display-management
// computer: the display status of a value against its limits or its bus
// sign/status byte, the DMC's number and channel, and the cockpit side a DMC
// serves.
#include <cstdint>

struct DisplaySystemData;

class BaseDmc {
public:
    explicit BaseDmc(DisplaySystemData* data) : data_(data) {}
    virtual ~BaseDmc() = default;
    BaseDmc(const BaseDmc&) = delete;
    BaseDmc& operator=(const BaseDmc&) = delete;

    virtual void SetNarrowBody() {}

    // 3 beyond the warning limit, 5 beyond the caution limit, else 1; equality
    // gives the lower class.
    static int HighLimitStatus(double warning, double caution, double value);
    static int LowLimitStatus(double warning, double caution, double value);
    // 0x11 normal (1), 0x00 red (3), 0x01 amber (5), 0x10 test (6), else 4.
    static int SsmToStatus(std::uint8_t ssm);
    // 1, 2, 3 and 5 pass; anything else becomes 4.
    static int CheckStatus(int status);

    void SetDmcNumber(int index);
    void SetDmcChannel(int index);
    int GetDmcNumber() const { return number_; }
    int GetDmcChannel() const { return channel_; }
    int GetDmcIndex() const { return index_; }
    // 0 captain, 1 first officer: DMC 3 serves the side whose PFD uses it.
    int GetSourceSide(int dmcIndex) const;

protected:
    std::int32_t channel_ = 4;
    std::int32_t number_ = 1;
    std::int32_t index_ = 0;
    DisplaySystemData* data_;
};
