/*
 * Sorts values and bus status bytes into display status codes, and maps a DMC's index to its
 * number, channel and cockpit side.
 */
#include "BaseDmc.h"

#include "DisplaySystemData.h"

int BaseDmc::HighLimitStatus(double warning, double caution, double value) {
    // The warning limit comes first, since a value above it passes the caution test too: limits
    // 115 and 108 give 5 for 110 and 3 for 116.
    if (value > warning) return 3;
    if (value > caution) return 5;
    return 1;
}

int BaseDmc::LowLimitStatus(double warning, double caution, double value) {
    if (value < warning) return 3;
    if (value < caution) return 5;
    return 1;
}

int BaseDmc::SsmToStatus(std::uint8_t ssm) {
    switch (ssm) {
        case 0x11: return 1;
        case 0x00: return 3;
        case 0x01: return 5;
        case 0x10: return 6;
        default: return 4;
    }
}

int BaseDmc::CheckStatus(int status) {
    switch (status) {
        case 1:
        case 2:
        case 3:
        case 5: return status;
        default: return 4;
    }
}

void BaseDmc::SetDmcNumber(int index) {
    index_ = index;
    number_ = index == 1 ? 2 : (index == 2 ? 3 : 1);
}

void BaseDmc::SetDmcChannel(int index) {
    index_ = index;
    channel_ = index == 1 ? 5 : (index == 2 ? 6 : 4);
}

int BaseDmc::GetSourceSide(int dmcIndex) const {
    switch (dmcIndex) {
        case 0: return 0;
        case 1: return 1;
        case 2:
            if (!data_) return 0;
            // The left side wins when both PFDs use DMC 3, and it is also the answer when neither
            // does.
            if (data_->duDmc[dmc::kPfdL] == 2) return 0;
            return data_->duDmc[dmc::kPfdR] == 2 ? 1 : 0;
        default: return 0;
    }
}
