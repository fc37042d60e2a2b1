#pragma once
// An electrical contactor management unit. Unit 1 (side 0) closes external
// power B, the bus tie and AC ties, generator line contactor 1 and the APU
// generator line contactor; unit 2 (side 1) external power A and generator
// line contactor 2. Both derive the DC ties from the TR contactors.
#include <cstddef>
#include <cstdint>

#include "KT_Remember.h"

// What the electrical model tells both units each update.
struct EcmuInputRecord {
    std::uint8_t gen1OnLine;     // available and its line contactor closed
    std::uint8_t gen2OnLine;
    std::uint8_t apuGenOnLine;
    std::uint8_t extAOnLine;
    std::uint8_t extBOnLine;
    std::uint8_t emerGenOnLine;
    std::uint8_t staticInverterAvailable;
    std::uint8_t extAContactor;  // 7: closed
    std::uint8_t extBContactor;
    std::uint8_t apuGlcContactor;
    std::uint8_t busTieContactor;  // 10
    std::uint8_t ac1TieContactor;
    std::uint8_t ac2TieContactor;
    std::uint8_t gen1Switch;  // 13: GEN 1 push-button on
    std::uint8_t gen2Switch;  // 14: GEN 2 push-button on
    std::uint8_t tr1Contactor;  // 15
    std::uint8_t tr2Contactor;
    std::uint8_t trEssContactor;
    std::uint8_t spare18[3];
    std::uint8_t busTieSwitch;     // 21
    std::uint8_t galleySwitch;
    std::uint8_t commercialSwitch;
    std::uint8_t onGround;         // 24
    std::uint8_t gen1Ready;        // 25: available with its IDG connected
    std::uint8_t gen2Ready;
    std::uint8_t apuGenSwitch;     // 27
    std::uint8_t apuGenAvailable;  // 28
    std::uint8_t spare29[3];
    std::int32_t ac1Source;  // 32
    std::int32_t ac2Source;  // 36
    std::uint8_t extAAvailable;  // 40
    std::uint8_t extBAvailable;
    std::uint8_t apuMasterSwitch;  // 42
    std::uint8_t spare43;
};

struct EcmuOutputRecord {
    std::uint8_t extASelectLatch;  // unit 2
    std::uint8_t extBSelectLatch;  // unit 1
    std::uint8_t extAPowering;
    std::uint8_t extBPowering;
    std::uint8_t spare4[2];
    std::uint8_t apuGlc;  // 6, unit 1
    std::uint8_t busTie;
    std::uint8_t ac1Tie;
    std::uint8_t ac2Tie;
    std::uint8_t glc1;  // 10, unit 1
    std::uint8_t glc2;  // 11, unit 2
    std::uint8_t spare12[3];
    std::uint8_t dcTie1;  // 15, both units
    std::uint8_t dcTie2;
    std::uint8_t dcEssTie;
};

static_assert(sizeof(EcmuInputRecord) == 44 && offsetof(EcmuInputRecord, tr1Contactor) == 15);
static_assert(offsetof(EcmuInputRecord, busTieSwitch) == 21 && offsetof(EcmuInputRecord, apuGenAvailable) == 28);
static_assert(offsetof(EcmuInputRecord, ac1Source) == 32 && offsetof(EcmuInputRecord, apuMasterSwitch) == 42);
static_assert(sizeof(EcmuOutputRecord) == 18 && offsetof(EcmuOutputRecord, apuGlc) == 6 &&
              offsetof(EcmuOutputRecord, dcTie1) == 15);

class Z26_Ecmu {
public:
    // TR states behind the DC configuration: 0 all three on, then one code
    // per combination of failed units, 7 all three off.
    enum DcConfig : std::int32_t {
        kDcNormal = 0,
        kTr1Fail,
        kTr2Fail,
        kTrEssFail,
        kTr12Fail,
        kTr1EssFail,
        kTr2EssFail,
        kAllTrsFail,
    };

    void SetUp(void* block, int side);
    void SetInputs(const EcmuInputRecord& inputs) { in_ = inputs; }
    void Iterate(double dt);
    void WriteOutputs(EcmuOutputRecord& out) const;

    // Unit 2: external A selected; unit 1: external B.
    bool IsExtSelected() const { return side_ == 1 ? extASelected_ : extBSelected_; }
    bool IsValid() const { return true; }
    std::int32_t GetDcConfig() const { return dcConfig_; }
    const char* GetDcConfigText() const { return dcConfigText_; }
    // Whether a bus may change from the old source to the new one without a
    // break: only on the ground, from the APU or an external unit to a
    // generator, the APU or an external unit.
    bool IsTransferAllowed(std::int32_t oldSource, std::int32_t newSource) const;

private:
    void SelectExternalPower();
    void BusTies();
    void LineContactors();
    void DcConfiguration();

    void* block_ = nullptr;
    double dt_ = 0.0;
    int side_ = 0;
    KT_Remember extAButton_;
    KT_Remember extBButton_;
    bool extASelectLatch_ = false, extBSelectLatch_ = false;
    bool extAPowering_ = false, extBPowering_ = false;
    bool extASelected_ = false, extBSelected_ = false;
    bool apuGlc_ = false, busTie_ = false, ac1Tie_ = false, ac2Tie_ = false;
    bool glc1_ = false, glc2_ = false;
    bool dcTie1_ = false, dcTie2_ = false, dcEssTie_ = false;
    EcmuInputRecord in_ = {};
    std::int32_t dcConfig_ = kAllTrsFail;
    char dcConfigText_[20] = {};
};
