#pragma once
// The AFCS on a real generic block at 1/60 s with the sensors of AfcsSensors:
// steps, FMA cells by text and attribute, FCU push-buttons pressed for a step.
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>

#include "../Classes/GenericBlockFixture.h"
#include "AfcsFields.h"
#include "AfcsSensors.h"
#include "ApMain.h"
#include "CAfcs.h"

namespace aftest {
using namespace afcs_fields;
constexpr double kDt = 1.0 / 60.0;
constexpr double kFoot = 0.3048;

struct FmaCellText {
    std::string text;
    std::uint16_t attribute;
};

class AfcsTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        sensors_ = std::make_unique<AfcsSensors>(block_);
        afcs_ = std::make_unique<CAfcs>(block_);
        afcs_->SetAircraftFit(8);
        sensors_->Fcu(250.0, 20000.0, 90.0);
    }
    void TearDown() override {
        afcs_.reset();
        sensors_.reset();
        GenericBlockTest::TearDown();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            sensors_->Publish(state_);
            afcs_->Iterate(kDt);
        }
    }
    void Run(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
    // A push-button or knob of the FCU panel held for two steps, then released.
    void Press(int k, std::uint8_t value = 1) {
        sensors_->Panel(k, value);
        Step(2);
        sensors_->Panel(k, 0);
        Step(2);
    }
    void PushAp(int side) { Press(5 + side); }
    // A byte of the FCU record copy (49944 + k) pressed for two steps.
    void PressCopy(int k) {
        Set<std::uint8_t>(kFcuPanelCopy + k, 1);
        Step(2);
        Set<std::uint8_t>(kFcuPanelCopy + k, 0);
        Step(2);
    }
    FmaCellText Cell(int side, std::size_t offset) const {
        char text[kFmaCellText + 1];
        const std::size_t at = kFmaArea + kFmaSideStride * side + offset;
        GetTextField(block_, at, kFmaCellText, text);
        return {text, GetField<std::uint16_t>(block_, at + kFmaCellText)};
    }
    int Reason() const { return GetField<std::int32_t>(block_, kDisconnectReason); }
    std::int32_t Word(std::size_t offset) const { return GetField<std::int32_t>(block_, offset); }
    ApMain& Channel(int i) { return afcs_->Channel(i); }
    // In flight at 10,000 ft (the FCU at 20,000 ft), both FDs on, AP 1
    // engaged in V/S and HDG once airborne for more than 5 s.
    void EngageInFlight() {
        sensors_->FlightDirectors(true, true);
        Run(6.0);
        PushAp(0);
        ASSERT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
    }

    std::unique_ptr<AfcsSensors> sensors_;
    std::unique_ptr<CAfcs> afcs_;
    AfcsFlightState state_;
};
}  // namespace aftest
