#pragma once
// The MCDU tests' rigs. McduPageTest: a real block and one flight-management
// record with a page of side 0 bound to it (the sample navigation database
// loaded, a help-text record in place), for the parsers, formats and
// services. McduTest: the flight-management object on a real block driving
// both MCDU managers as the scheduler does, the key records written by the
// test.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "AirportManager.h"
#include "CMcduPage.h"
#include "FmcSharedData.h"
#include "FmsFixture.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "RunwayManager.h"
#include "WayPointManager.h"

namespace mcdutest {

// The process-wide airport and runway tables, loaded once.
inline void LoadNavigationTables() {
    static bool loaded = false;
    if (loaded) return;
    static AirportManager airports;
    static RunwayManager runways;
    ASSERT_TRUE(airports.ReadDataBase(NAVDATA_SAMPLE_DIR "/KPXAPT.dat")) << airports.GetErrorText();
    ASSERT_TRUE(runways.ReadDataBase(NAVDATA_SAMPLE_DIR "/KtRnwy.Dat")) << runways.GetErrorText();
    loaded = true;
}

// The characters of cells 0 to 23 of a line.
inline std::string Cells(const McduCell* line) {
    std::string s;
    for (int i = 0; i < 24; ++i) s += line[i].character ? line[i].character : '.';
    return s;
}

class McduPageTest : public testsupport::GenericSimBlockTest {
protected:
    McduPageTest() : GenericSimBlockTest("mcdu") {}
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        LoadNavigationTables();
        static bool navaids = false;
        if (!navaids) {
            ASSERT_TRUE(wayPoints().ReadNavDataBase(NAVDATA_SAMPLE_DIR));
            ASSERT_TRUE(wayPoints().ReadFixDataBase(NAVDATA_SAMPLE_DIR "/FixesList.dat"));
            navaids = true;
        }
        data_ = std::make_unique<FmcSharedData>();
        std::memset(data_.get(), 0, sizeof *data_);
        data_->HelpText = help_;
        CMcduBasePage::SetFitWord(8);
        CMcduBasePage::SetDefaultLimitsWide();
        Set<std::uint8_t>(99053, 1);  // kilograms
        ASSERT_TRUE(page_.Initialise(block_, 0, data_.get(), &wayPoints(), &airports_, &runways_))
            << page_.GetErrorText();
    }
    static WayPointManager& wayPoints() {
        static WayPointManager w;
        return w;
    }
    McduScreenBlock& Screen(int side = 0) { return GenericBlock::AreaAt<McduScreenArea>(block_)->side[side]; }
    std::string Message() const { return data_->TypeOneMessage[0].Text; }
    std::string Help() const { return help_; }
    int State() const { return data_->ScratchPadState[0]; }
    void ClearVerdict() {
        data_->TypeOneMessage[0] = TypeOneMessageEntry{};
        data_->ScratchPadState[0] = 0;
        std::memset(help_, 0, sizeof help_);
    }

    char help_[CMcduBasePage::kHelpTextSize + 1] = {};
    std::unique_ptr<FmcSharedData> data_;
    AirportManager airports_;
    RunwayManager runways_;
    CMcduPage page_;
};

class McduTest : public fmsfixture::FmsTest {
protected:
    void SetUp() override {
        FmsTest::SetUp();
        LoadNavigationTables();
        UseSampleNavData();
        MakeFmc();
        ASSERT_TRUE(fmc_->GetInitialisedOk()) << fmc_->GetErrorText();
    }
    McduKeyRecord& Keys(int side) {
        return reinterpret_cast<McduKeyRecord*>(Bytes() + McduKeyRecord::kWideBodyOffset)[side];
    }
    McduScreenBlock& Screen(int side) { return Screens().side[side]; }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) fmc_->Update(fmsfixture::kDt);
    }
    // A line-select key pressed for one update and released for one.
    void Press(int side, int key) {
        Keys(side).keyCode = key;
        Step();
        Keys(side).keyCode = 0;
        Step();
    }
    void Function(int side, int key) {
        Keys(side).functionKey = key;
        Step();
        Keys(side).functionKey = 0;
        Step();
    }
    std::string Row(int side, int row) { return mcdutest::Cells(Screen(side).dataLines[row]); }
    std::int32_t Subsystem(int side) { return Data().McduSubsystem[side]; }
};

}  // namespace mcdutest
