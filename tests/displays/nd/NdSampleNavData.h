#pragma once
// The sample's navigation aids, airports and fixes, read once for the ND
// tests that draw a map over them.
#include <gtest/gtest.h>

#include "AirportManager.h"
#include "CFixManager.h"
#include "CNavAidManager.h"

inline void ReadNdSampleNavData() {
    ASSERT_TRUE(CNavAidManager().ReadDataBase(NAVDATA_SAMPLE_DIR));
    static AirportManager airports;
    ASSERT_TRUE(airports.ReadDataBase(NAVDATA_SAMPLE_DIR "/KPXAPT.dat"));
    static CFixManager fixes;
    ASSERT_TRUE(fixes.ReadFixDataBase(NAVDATA_SAMPLE_DIR "/FixesList.dat"));
}
