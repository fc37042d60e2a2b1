// Binding of the system fault reporter to the fault area of a real generic block.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "KT_P_0001_02_Shm.h"
#include "SystemFaultArea.h"

namespace {

using FaultReporterTest = GenericBlockTest;

TEST_F(FaultReporterTest, FirstConstructionClearsTheLevelsAndWordsButNotTheLists) {
    // Counts the runs of this body, so that a repeated run in the same process is skipped. The
    // test must also run before any other that constructs a reporter, such as those of
    // FaultPostingTest.
    static int runs = 0;
    if (runs++ > 0) GTEST_SKIP() << "only the process's first run sees its first construction";
    SystemFaultArea* area = GenericBlock::AreaAt<SystemFaultArea>(block_);
    // Every value is set to something other than its cleared state, so that both a missing clear
    // and a clear that goes too far show up.
    area->statusLevels[1] = 9;
    area->faultRequestWord = 4;
    area->faultAuralWord = 1;
    area->faultLists[1].entries[0].id = 512;
    std::memcpy(area->maintenanceList[0].text, "HSMU", 5);
    const unsigned char before = Bytes()[146623];

    {
        // The inner scope destroys this reporter before the second one is built. The later check
        // therefore shows that the clearing happens once per process, not whenever no reporter is
        // alive.
        CSystemFaultReporter first(block_);
        EXPECT_EQ(area->statusLevels[1], 0);
        EXPECT_EQ(area->faultRequestWord, 0u);
        EXPECT_EQ(area->faultAuralWord, 0u);
        for (std::size_t i = 0; i < sizeof(TwoLineFaultList); ++i)
            EXPECT_EQ(reinterpret_cast<unsigned char*>(&area->twoLineFaultList)[i], 0xFF);
        // An id whose bytes are all 0xFF reads as -1, the mark of a free entry.
        EXPECT_EQ(area->twoLineFaultList.entries[1].id, -1);
        EXPECT_EQ(area->faultLists[1].entries[0].id, 512);
        EXPECT_STREQ(area->maintenanceList[0].text, "HSMU");
        EXPECT_EQ(Bytes()[146623], before);
    }
    // Later constructions clear nothing, and destruction leaves the block alone.
    area->faultRequestWord = 4;
    CSystemFaultReporter second(block_);
    EXPECT_EQ(area->faultRequestWord, 4u);
}

}  // namespace

namespace {

// Gives each test its own reporter and a direct view of the same fault area. Tests post through
// reporter_ and read the result through area_, or write to area_ what a post could not produce.
class FaultPostingTest : public GenericBlockTest {
protected:
    // The base set-up comes first because both lines after it use block_. TearDown goes the other
    // way and drops the reporter before the base lets go of the block.
    void SetUp() override {
        GenericBlockTest::SetUp();
        reporter_ = std::make_unique<CSystemFaultReporter>(block_);
        area_ = GenericBlock::AreaAt<SystemFaultArea>(block_);
    }
    void TearDown() override {
        // The excluded fault and the levels are process-wide: leave them as found.
        reporter_->ClearFault(kExcludedId);
        reporter_->ResetLevels();
        reporter_.reset();
        GenericBlockTest::TearDown();
    }
    // The active entries of one level list, as "id:name".
    std::vector<std::string> Active(int list) const {
        // Entries come out in the order they lie in the list. Freed ones hold -1 and are passed
        // over, so gaps do not show here.
        std::vector<std::string> out;
        for (const FaultEntry& e : area_->faultLists[list].entries)
            if (e.id > 0) out.push_back(std::to_string(e.id) + ":" + e.name);
        return out;
    }
    std::vector<std::string> Page(int page) {
        // Room for one full page: 17 lines of 24 bytes, 408 in all, with the id at offset 16 of
        // each line. The id is copied out because a byte buffer has no alignment for an int32.
        unsigned char lines[17 * 24];
        const int n = reporter_->GetFaultPage(page, lines, sizeof lines, block_);
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            std::int32_t id;
            std::memcpy(&id, lines + i * 24 + 16, sizeof id);
            out.push_back(std::to_string(id));
        }
        return out;
    }
    // Posts the consecutive ids firstId to firstId + count - 1, all with the same name.
    void PostMany(int count, int level, int firstId) {
        for (int i = 0; i < count; ++i) reporter_->PostFault("F", firstId + i, level);
    }

    static constexpr std::int32_t kExcludedId = 9001;
    std::unique_ptr<CSystemFaultReporter> reporter_;
    SystemFaultArea* area_ = nullptr;
};

using V = std::vector<std::string>;

TEST_F(FaultPostingTest, UnitFaultsNameTheFailedUnitsUnderTheirFamilyIds) {
    // The flags mean healthy, so false, true is a failure of unit 1 and goes to list 2 under the
    // base id.
    reporter_->PostDualUnitFault(false, true, "GEN", 512);
    EXPECT_EQ(Active(2), (V{"512:GEN 1"}));
    // With both units failed the fault moves up to list 1 as 512 + 2, and the single-unit entry
    // has to go from list 2 in the same call.
    reporter_->PostDualUnitFault(false, false, "GEN", 512);
    EXPECT_EQ(Active(2), V{});
    EXPECT_EQ(Active(1), (V{"514:GEN 1+2"}));
    reporter_->PostDualUnitFault(true, true, "GEN", 512);
    for (int list = 0; list < 4; ++list) EXPECT_EQ(Active(list), V{}) << list;

    // The three-unit family works alike: units 1 and 3 give 1024 + 2 in list 1, all three give
    // 1024 + 3 in list 0.
    reporter_->PostTriplexFault(false, true, false, "ADR", 1024);
    EXPECT_EQ(Active(1), (V{"1026:ADR 1+3"}));
    reporter_->PostTriplexFault(false, false, false, "ADR", 1024);
    EXPECT_EQ(Active(0), (V{"1027:ADR 1+2+3"}));
    EXPECT_EQ(Active(1), V{});
}

// Several ids cleared in one pass leave the lists as clearing them one at a
// time does: an id in two lists, ids absent, freed entries between others.
TEST_F(FaultPostingTest, ClearingSeveralIdsAtOnceLeavesTheListsAsClearingThemInTurn) {
    // Level 0 posts ids 100 to 119, level 1 110 to 129, level 2 120 to 139 and level 3 130 to 149,
    // so neighbouring levels share ten ids.
    for (int level = 0; level < 4; ++level) PostMany(20, level, 100 + 10 * level);  // 130..149 in two lists and more
    reporter_->ClearFault(105);
    reporter_->ClearFault(141);
    // Twice in one list, as a block written elsewhere may hold it.
    area_->faultLists[2].entries[41].id = 777;
    // Entries 41 and 42 lie beyond the 20 posted to this list, so no posted fault is overwritten.
    area_->faultLists[2].entries[42].id = 777;
    // The sets include an empty one, ids that were not posted (150, 160, 999), one already cleared
    // (105), and 777, which lies twice in its list.
    const std::vector<std::vector<std::int32_t>> kSets = {
        {130, 131, 132}, {105, 106}, {149, 100, 999}, {115, 999},          {125, 126},
        {},              {150, 160}, {777},           {126, 777, 128, 129}, {101, 102, 103, 104, 107}};
    auto* lists = reinterpret_cast<unsigned char*>(area_->faultLists);
    const std::vector<unsigned char> start(lists, lists + sizeof area_->faultLists);
    for (const std::vector<std::int32_t>& ids : kSets) {
        // Both ways of clearing start from the same image, or the second would find the work
        // already done.
        std::memcpy(lists, start.data(), start.size());
        reporter_->ClearFaults(ids.data(), static_cast<int>(ids.size()));
        const std::vector<unsigned char> together(lists, lists + start.size());
        std::memcpy(lists, start.data(), start.size());
        for (std::int32_t id : ids) reporter_->ClearFault(id);
        // The whole byte image is compared, so names, levels and slots have to agree as well as
        // ids.
        EXPECT_TRUE(together == std::vector<unsigned char>(lists, lists + start.size())) << ids.size() << " ids";
    }
    std::memcpy(lists, start.data(), start.size());
}

// A clear finds its id wherever it lies: in every entry of every list, as
// the only id or in any place of a set, and the absent ids beside it change
// nothing.
TEST_F(FaultPostingTest, AClearFindsItsIdInEveryEntryOfEveryList) {
    auto* lists = reinterpret_cast<unsigned char*>(area_->faultLists);
    const std::vector<unsigned char> start(lists, lists + sizeof area_->faultLists);
    constexpr std::int32_t kId = 4321;
    for (int list = 0; list < SystemFault::kLevelLists; ++list)
        for (int entry = 0; entry < SystemFault::kEntriesPerList; ++entry)
            for (int place = -1; place < 4; ++place) {
                std::memcpy(lists, start.data(), start.size());
                FaultEntry& e = area_->faultLists[list].entries[entry];
                const FaultEntry before = e;
                // Written straight into the area, because PostFault takes no position and could
                // not be aimed at a given entry.
                e.id = kId;
                e.slot = static_cast<std::uint16_t>(entry);
                if (place < 0) {
                    reporter_->ClearFault(kId);
                } else {
                    std::vector<std::int32_t> ids = {5001, 5002, 5003, 5004};
                    ids[place] = kId;
                    reporter_->ClearFaults(ids.data(), place + 1);
                }
                ASSERT_EQ(e.id, -1) << list << " " << entry << " " << place;
                ASSERT_EQ(e.slot, 0xFFFF);
                // Once this one entry is put back, the area must equal the starting image, which
                // proves that the clear touched nothing else.
                e = before;
                ASSERT_TRUE(std::memcmp(lists, start.data(), start.size()) == 0) << list << " " << entry << " " << place;
            }
    std::memcpy(lists, start.data(), start.size());
}

TEST_F(FaultPostingTest, PostsKeepTheFirstEntryAndCutNamesTo13Characters) {
    reporter_->PostFault("MAIN GALLEY AND MORE", 700, 2);
    // The second post with the same id and level is ignored, so the name of the first one stays.
    reporter_->PostFault("OTHER", 700, 2);
    EXPECT_EQ(Active(2), (V{"700:MAIN GALLEY A"}));
    reporter_->PostFault("ODD", 701, 9);  // any other level files into list 3, stored as passed
    EXPECT_EQ(Active(3), (V{"701:ODD"}));
    EXPECT_EQ(area_->faultLists[3].entries[0].level, 9);
    // Clearing frees the entry in place: the id becomes -1 and the slot 0xFFFF.
    reporter_->ClearFault(700);
    EXPECT_EQ(area_->faultLists[2].entries[0].id, -1);
    EXPECT_EQ(area_->faultLists[2].entries[0].slot, 0xFFFF);
    reporter_->ClearFault(4242);  // absent: nothing changes
    EXPECT_EQ(Active(3), (V{"701:ODD"}));
}

TEST_F(FaultPostingTest, AFullListDropsFurtherPostsOfItsLevelOnly) {
    PostMany(68, 1, 1000);
    reporter_->PostFault("LOST", 2000, 1);
    // Level 0 still accepts a post, because each level has a list of its own.
    reporter_->PostFault("KEPT", 2001, 0);
    EXPECT_EQ(Active(1).size(), 68u);
    EXPECT_EQ(Active(0), (V{"2001:KEPT"}));
}

TEST_F(FaultPostingTest, PagesHold17LinesAndOneLessUnderAHeadFault) {
    struct Case {
        int entries;
        bool excluded;
        std::size_t page0;
        int pagesBelow;
    };
    for (const Case c : {Case{17, false, 17, 0}, Case{18, false, 17, 1}, Case{17, true, 16, 1}}) {
        // Empties the list of the row before; ids 100 to 139 cover the largest row, which posts
        // 100 to 117.
        for (int i = 0; i < 40; ++i) reporter_->ClearFault(100 + i);
        PostMany(c.entries, 2, 100);
        // The excluded fault takes one line of the page but is not among the lines returned, so 17
        // entries show as 16 and the last one needs another page.
        if (c.excluded) reporter_->SetExcludedFault("G+Y HYD", kExcludedId, 2);
        EXPECT_EQ(Page(0).size(), c.page0) << c.entries << c.excluded;
        // Has to follow the Page call, as it tells what lies below the page served last.
        EXPECT_EQ(reporter_->GetPagesBelow(), c.pagesBelow);
        reporter_->ClearFault(kExcludedId);
    }
    // 18 entries: page 1 shows the 18th; page 7 is served as page 3.
    reporter_->PostFault("F", 117, 2);
    EXPECT_EQ(Page(1), (V{"117"}));
    // A full merged list of 68 entries fills four pages of 17, numbered 0 to 3, so higher numbers
    // are held at 3.
    for (int page : {4, 7}) {
        EXPECT_TRUE(Page(page).empty());
        EXPECT_EQ(reporter_->GetShownPage(), 3);
    }
}

TEST_F(FaultPostingTest, AsapMemosHideTheLowerLevelsUntilTheyGo) {
    reporter_->PostFault("A", 1, 1);
    reporter_->PostFault("B", 2, 2);
    reporter_->PostFault("C", 3, 3);
    EXPECT_EQ(Page(0), (V{"1", "2", "3"}));
    // This byte hides level 3; with the byte at 52312 set as well, level 2 disappears too. The
    // entries stay in their lists and return without a new post when both bytes are 0 again.
    Bytes()[52314] = 1;
    EXPECT_EQ(Page(0), (V{"1", "2"}));
    Bytes()[52312] = 1;
    EXPECT_EQ(Page(0), (V{"1"}));
    Bytes()[52312] = 0;
    Bytes()[52314] = 0;
    EXPECT_EQ(Page(0), (V{"1", "2", "3"}));
    EXPECT_TRUE(reporter_->CountFaults());
    EXPECT_EQ(area_->activeFaultCount, 3);
}

TEST_F(FaultPostingTest, TheMergedListKeepsTheFirst68Entries) {
    PostMany(60, 0, 100);
    PostMany(20, 1, 300);
    // Called for its effect: fetching a page rebuilds the merged list that the next lines read.
    Page(0);
    EXPECT_EQ(reporter_->GetLineCount(), 68);
    // List 0 fills entries 0 to 59 and leaves eight places for list 1, so entry 67 holds 300 + 7.
    EXPECT_EQ(area_->mergedFaultList.entries[67].id, 307);
    EXPECT_EQ(reporter_->GetPagesBelow(), 3);
}

TEST_F(FaultPostingTest, ARaisedLevelHoldsFor35DecaysThenFallsBackToOne) {
    // The levels are shared by the whole process, so the test starts from a known state.
    reporter_->ResetLevels();
    reporter_->RaiseLevels(0, 9, 0);
    // A lower value does not pull the level down: 9 stays.
    reporter_->RaiseLevels(0, 7, 0);
    std::int32_t l0, l1, l2;
    for (int i = 0; i < 35; ++i) reporter_->DecayLevels();
    reporter_->GetLevels(l0, l1, l2);
    EXPECT_EQ(l1, 9);
    // The 36th decay ends the hold, and the level drops straight to 1 instead of counting down.
    reporter_->DecayLevels();
    reporter_->GetLevels(l0, l1, l2);
    EXPECT_EQ(l1, 1);
    reporter_->PostFaultWithLevels("AC 1+2", 520, 36, 38, 28);
    reporter_->GetLevels(l0, l1, l2);
    EXPECT_EQ(std::vector<int>({l0, l1, l2}), std::vector<int>({36, 38, 28}));
    EXPECT_EQ(Active(1), (V{"520:AC 1+2"}));
}

TEST_F(FaultPostingTest, TheExcludedFaultBlocksItsIdAndClearsWithIt) {
    reporter_->SetExcludedFault("G+B+Y HYD", kExcludedId, 1);
    reporter_->PostFault("X", kExcludedId, 1);
    EXPECT_EQ(Active(1), V{});
    // Clearing the id also removes the excluded fault itself, after which all 24 bytes read back
    // as zero.
    reporter_->ClearFault(kExcludedId);
    unsigned char excluded[24];
    reporter_->GetExcludedFault(excluded);
    for (unsigned char b : excluded) EXPECT_EQ(b, 0);
}

TEST_F(FaultPostingTest, RecordsListsAndWordsStayInsideTheirTables) {
    unsigned char record[44] = {7, 0, 0, 0, 1};
    unsigned char out[44] = {};
    // Indices 39 and -1 are refused and 38 is the last valid one, so only the third call stores
    // the record.
    reporter_->SetStatusRecord(39, record);
    reporter_->SetStatusRecord(-1, record);
    reporter_->SetStatusRecord(38, record);
    reporter_->GetStatusRecord(38, out);
    EXPECT_EQ(std::memcmp(record, out, sizeof out), 0);

    reporter_->AddMaintenanceText("HYD G RSVR LO AIR PRESSURE", "29123456789", 5);
    // Id 5 is already in the list, so this call adds no second entry and leaves the first text and
    // code as they are.
    reporter_->AddMaintenanceText("AGAIN", "X", 5);
    EXPECT_STREQ(area_->maintenanceList[0].text, "HYD G RSVR LO AIR PRESS");
    EXPECT_STREQ(area_->maintenanceList[0].code, "291234567");
    EXPECT_EQ(area_->maintenanceList[1].text[0], '\0');
    reporter_->RemoveMaintenanceText(5);
    EXPECT_EQ(area_->maintenanceList[0].id, -1);

    // The first reporter of the process emptied the list; this block is new.
    std::memset(&area_->twoLineFaultList, 0xFF, sizeof area_->twoLineFaultList);
    reporter_->AddTwoLineFault("ONE", 1);
    reporter_->AddTwoLineFault("TWO", 2);
    // The list has two entries, so a third fault is dropped and entry 1 keeps id 2.
    reporter_->AddTwoLineFault("THREE", 3);
    unsigned char two[44];
    reporter_->GetTwoEntryList(two);
    EXPECT_EQ(two[0], 1);
    EXPECT_EQ(area_->twoLineFaultList.entries[1].id, 2);
    reporter_->RemoveTwoLineFault(1);
    reporter_->RemoveTwoLineFault(2);
    reporter_->GetTwoEntryList(two);
    EXPECT_EQ(two[0], 0);

    // True sets the request here, unlike the unit flags, where false means failed. The call with
    // false takes back both the word and fault 30.
    reporter_->SetFaultAndRequest(true, 4, "DMC", 30, 2);
    EXPECT_EQ(reporter_->GetRequestWord(), 4u);
    reporter_->SetFaultAndRequest(false, 4, "DMC", 30, 2);
    EXPECT_EQ(reporter_->GetRequestWord(), 0u);
    EXPECT_EQ(Active(2), V{});
}

// Bad arguments get the plain answers, never a write outside the caller's
// buffer or the tables.
TEST_F(FaultPostingTest, NullNamesShortBuffersAndBadIndicesAreHarmless) {
    reporter_->PostFault(nullptr, 40, 1);
    reporter_->PostFault("ZERO", 0, 1);
    reporter_->PostFault("NEGATIVE", -5, 1);
    EXPECT_EQ(Active(1), (V{"40:"}));
    // A null name counts as empty, and the unit number is still added after a space, which gives "
    // 1".
    reporter_->PostUnitFaults(false, true, true, nullptr, 60, 2);
    EXPECT_EQ(Active(2), (V{"60: 1"}));

    PostMany(3, 2, 100);
    // The size passed is 51 bytes: two whole lines and a rest of 3 that must not receive part of a
    // third. The byte at index 51 is the first one beyond that size.
    unsigned char lines[2 * 24 + 5];
    std::memset(lines, 0xAB, sizeof lines);
    EXPECT_EQ(reporter_->GetFaultPage(0, lines, 2 * 24 + 3, block_), 2);
    EXPECT_EQ(lines[2 * 24 + 3], 0xAB) << "a write beyond the size given";
    EXPECT_EQ(reporter_->GetFaultPage(0, nullptr, 408, block_), 0);
    // Page -1 is also served as page 3, which is empty with so few entries.
    EXPECT_EQ(reporter_->GetFaultPage(-1, lines, 2 * 24, block_), 0);
    EXPECT_EQ(reporter_->GetShownPage(), 3);

    unsigned char record[44];
    std::memset(record, 0xCD, sizeof record);
    reporter_->GetStatusRecord(39, record);
    reporter_->GetSecondaryRecord(29, record);
    reporter_->GetSecondaryRecord(-1, record);
    // The filler byte is still there, so a bad index leaves the caller's record untouched instead
    // of zeroing it.
    EXPECT_EQ(record[0], 0xCD);
    // No checks follow these calls; the test passes if they return without a crash.
    reporter_->SetExcludedFault(nullptr, kExcludedId, 1);
    reporter_->AddTwoLineFault(nullptr, 7);
    reporter_->AddMaintenanceText(nullptr, nullptr, 8);
}

// Another program attached to the block sees the entries at their offsets.
TEST_F(FaultPostingTest, ASecondProcessReadsTheEntriesAndTheCountFromTheBlock) {
    reporter_->PostFault("HSMU", 1280, 0);
    reporter_->PostFault("G ENG1 PUMP", 1285, 2);
    // A page request without a buffer returns no lines but still builds the merged list, which the
    // child reads from the block.
    reporter_->GetFaultPage(0, nullptr, 0, block_);
    ASSERT_TRUE(reporter_->CountFaults());

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int failures = 0;
        {
            // The child attaches on its own and does not use the inherited block_, so the values
            // come from the shared block as another program would see them.
            KT_P_0001_02_Shm other;
            const void* view = other.IsValid() ? other.GetView() : nullptr;
            // Status 100 stands apart from the number of failed checks, which is at most 8.
            if (!view) _exit(100);
            char name[15];
            // Failures are counted by hand, because a gtest failure recorded in the child would
            // not reach the parent.
            auto expect = [&](bool ok) { failures += ok ? 0 : 1; };
            expect(std::string(GetTextField(view, 148312, 14, name)) == "HSMU");
            // Each entry is 24 bytes: the name at 0, the slot at 14, the id at 16 and the level at
            // 20. The level lists are 1652 bytes apart.
            expect(GetField<std::int32_t>(view, 148312 + 16) == 1280);
            expect(GetField<std::int32_t>(view, 148312 + 20) == 0);
            const std::size_t level2 = 148312 + 2 * 1652;
            expect(std::string(GetTextField(view, level2, 14, name)) == "G ENG1 PUMP");
            expect(GetField<std::uint16_t>(view, level2 + 14) == 0);
            expect(GetField<std::int32_t>(view, level2 + 16) == 1285);
            // The merged list follows the four level lists directly: 148312 + 4 * 1652 = 154920.
            // Adding 24 skips the first entry, the level 0 fault, and 16 leads to the id.
            expect(GetField<std::int32_t>(view, 154920 + 24 + 16) == 1285);  // merged, second
            expect(GetField<std::int32_t>(view, 146640) == 2);
        }
        // _exit ends the child without running the test framework's exit work or flushing output
        // buffers copied from the parent.
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status has a meaning only after a normal exit, so a child killed by a signal fails
    // here first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "fields the other process did not find";
}

}  // namespace
