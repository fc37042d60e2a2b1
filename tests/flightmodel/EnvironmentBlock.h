#pragma once
// A real "GenericSimSharedMemory" block of the test's own (a namespace unique
// to the test case), with typed access to its fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"

class EnvironmentBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("env") + "_").c_str(), 1);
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
    double D(std::size_t offset) const { return GetField<double>(block_, offset); }
    std::uint8_t Byte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset); }
    std::string Line(int line) const {
        char text[32];
        return GetTextField(block_, GenericBlock::DebugLineOffset(line), GenericBlock::kDebugLineSize, text);
    }

    // Offsets of the flight-model record that the environment reads.
    static constexpr std::size_t kRecordAltitude = 42608;
    static constexpr std::size_t kGroundSpeed = 43000;

    KT_P_0001_02_Shm* shm_ = nullptr;
    void* block_ = nullptr;
};
