#pragma once
// The shared generic block fixture, with the offsets of the flight-model
// record that the environment reads.
#include "GenericSimBlockFixture.h"

class EnvironmentBlockTest : public testsupport::GenericSimBlockTest {
protected:
    EnvironmentBlockTest() : GenericSimBlockTest("env") {}

    static constexpr std::size_t kRecordAltitude = 42608;
    static constexpr std::size_t kGroundSpeed = 43000;
};
