#pragma once
// A real "GenericSimSharedMemory" block of the test case's own (a namespace
// unique to the test case), attached for the test and removed afterwards,
// with raw and typed access to its fields. For test programs that link Classes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"

namespace testsupport {

class GenericSimBlockTest : public ::testing::Test {
protected:
    // stem: the start of the block namespace, to tell the tests' blocks apart.
    explicit GenericSimBlockTest(const char* stem = "rt") : stem_(stem) {}

    void SetUp() override {
        setenv("VELTRANE_SHM_NAMESPACE", (UniqueName(stem_) + "_").c_str(), 1);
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

    unsigned char* Bytes() { return static_cast<unsigned char*>(block_); }
    std::vector<unsigned char> Snapshot() { return {Bytes(), Bytes() + GenericBlock::kSize}; }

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

    KT_P_0001_02_Shm* shm_ = nullptr;
    void* block_ = nullptr;

private:
    const char* stem_;
};

}  // namespace testsupport
