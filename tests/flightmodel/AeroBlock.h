#pragma once
// A real "GenericSimSharedMemory" block of the test case's own, with typed
// field access and the air data of a steady flight condition written into it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AeroInputFields.h"
#include "BlockField.h"
#include "CAtmosphere.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"

class AeroBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("aero") + "_").c_str(), 1);
        shm_ = new KT_P_0001_02_Shm;
        ASSERT_TRUE(shm_->IsValid());
        block_ = shm_->GetView();
        ASSERT_NE(block_, nullptr);
    }
    void TearDown() override {
        delete shm_;
        SharedBlock::Remove(KT_P_0001_02_Shm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }

    template <class T>
    void Set(std::size_t offset, T value) {
        SetField<T>(block_, offset, value);
    }
    void SetD(std::size_t offset, double value) { SetField<double>(block_, offset, value); }
    double D(std::size_t offset) const { return GetField<double>(block_, offset); }
    std::uint8_t Byte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset); }
    std::string Line(int line) const {
        char text[32];
        return GetTextField(block_, GenericBlock::DebugLineOffset(line), GenericBlock::kDebugLineSize, text);
    }

    // The standard-atmosphere air data at altitude h and true airspeed v, as
    // the real-time atmosphere publishes them.
    void SetAirData(double h, double v) {
        CAtmosphere atmosphere(0);
        AirDataRecord record;
        atmosphere.GetAirData(h, v, record);
        std::memcpy(static_cast<unsigned char*>(block_) + GenericBlock::kAirDataRecord, &record, sizeof record);
    }

    KT_P_0001_02_Shm* shm_ = nullptr;
    void* block_ = nullptr;
};
