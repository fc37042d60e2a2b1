#pragma once
// A real "GenericSimSharedMemory" block of this test's own (a namespace
// unique to the test case), attached for the test and removed afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"

class GenericBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("rt") + "_").c_str(), 1);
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

    KT_P_0001_02_Shm* shm_ = nullptr;
    void* block_ = nullptr;
};
