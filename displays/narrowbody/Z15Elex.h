#pragma once
// The narrow-body ELEC page of the system display: the base layout and the
// second layout side by side, the second drawn while the options' layout
// byte is 2.
#include "BaseDisplayHead.h"
#include "Elex.h"
#include "OptionFields.h"
#include "SdElexModB.h"

class Z15Elex {
public:
    static constexpr std::size_t kLayoutByte = option_fields::kNarrowElecLayout;

    // Its own idents once, then those of both layouts.
    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement) {
        block_ = static_cast<const unsigned char*>(placement.block);
        base_.Initialise(placement);
        variant_.Initialise(placement);
    }
    void Update() { Shown().Update(); }
    Elex& Shown() { return block_ && block_[kLayoutByte] == 2 ? variant_ : base_; }
    Elex& GetBase() { return base_; }
    Elex& GetVariant() { return variant_; }

private:
    const unsigned char* block_ = nullptr;
    Elex base_;
    SdElexModB variant_;
};
