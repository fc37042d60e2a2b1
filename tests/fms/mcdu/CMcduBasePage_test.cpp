// The base page: the page protocol (key edges, links, entry types) and the
// text output into the side's screen block.
#include <gtest/gtest.h>

#include "McduFixture.h"

namespace {
using mcdutest::Cells;
using mcdutest::McduPageTest;

// A standard page: LSK 1L a text field, 2L a link, 3L a forced link, 1R an
// integer field.
class LinkPage : public CMcduBasePage {
public:
    // Keeps a reference, and SetUpKeys stores addresses of fields inside it, so the data must
    // outlive the page.
    explicit LinkPage(FmcSharedData& d) : data_(d) {}
    void SetUpKeys() override {
        // The tables are indexed differently. entryTypes_ interleaves the sides: left key k sits
        // at 2(k-1) and right key k at 2(k-7)+1, so key 3 reads slot 4 and key 7 reads slot 1.
        // entryRecords_ and nextPages_ take the key number itself.
        entryTypes_[0] = 1;
        entryTypes_[2] = 7;
        entryTypes_[4] = 8;
        entryTypes_[1] = 4;
        entryRecords_[1] = FmcEntryRecord(&data_.FlightNumber);
        entryRecords_[7] = FmcEntryRecord(&data_.CostIndex);
        nextPages_[2] = 26;
        nextPages_[3] = 53;
        isSetUp_ = 1;
    }
    // Runs one page cycle and returns the page id to show next. The id passed in comes back unless
    // a dispatched key leads elsewhere.
    int Process(int key, const char* scratch, int id) {
        if (!isSetUp_) SetUpKeys();
        SetScratchPad(scratch);
        int next = id;
        if (keyEdge_) next = DispatchKey(key, entryRecords_, nextPages_, id);
        // Set after the dispatch, so a key run blocks the following run and a key-free run arms
        // it. A held key therefore reaches DispatchKey only once.
        keyEdge_ = key == 0 ? 1 : 0;
        return next;
    }
    // Can be called before the first Process, because SetUpKeys leaves keyEnabled_ alone.
    void DisableLink(int key) { keyEnabled_[key] = 0; }

private:
    FmcSharedData& data_;
};

class BasePageTest : public McduPageTest {
protected:
    void SetUp() override {
        McduPageTest::SetUp();
        // The fixture's own SetUp has to come first, since the page is built on data_ and then
        // bound to block_.
        link_ = std::make_unique<LinkPage>(*data_);
        ASSERT_TRUE(link_->Initialise(block_, 0, data_.get()));
    }
    // Two runs are needed after a press: the first only arms keyEdge_, the second carries key 0
    // into DispatchKey.
    void Release() {
        link_->Process(0, "", 40);
        link_->Process(0, "", 40);
    }
    std::unique_ptr<LinkPage> link_;
};

TEST_F(BasePageTest, AHeldKeyActsOnceAndTheNextPressAfterARelease) {
    for (int run = 0; run < 5; ++run) EXPECT_EQ(link_->Process(1, "BA123", 40), 40);
    EXPECT_STREQ(data_->FlightNumber.Text, "BA123");
    // Cleared so that the check at the end shows the second accepted entry setting it again.
    data_->FlightNumber.Changed = 0;
    link_->Process(1, "XY999", 40);
    EXPECT_STREQ(data_->FlightNumber.Text, "BA123") << "still held";
    // The release reaches the dispatch on the second key-free run.
    link_->Process(0, "XY999", 40);
    // keyEdge_ is armed here, so this press does reach DispatchKey, which still ignores it because
    // it has not yet been given a key 0.
    link_->Process(1, "XY999", 40);
    EXPECT_STREQ(data_->FlightNumber.Text, "BA123") << "one key-free run";
    for (int key : {0, 0, 0, 1}) link_->Process(key, "XY999", 40);
    EXPECT_STREQ(data_->FlightNumber.Text, "XY999");
    EXPECT_EQ(data_->FlightNumber.Changed, 1);
}

TEST_F(BasePageTest, LinksChangeThePageByTypeAndEnable) {
    struct Case {
        int key;
        bool disabled;
        int next;
    } cases[] = {{2, false, 26}, {2, true, 40}, {3, false, 53}, {3, true, 53}, {4, false, 40}, {13, false, 40}};
    // Each case gets a fresh page, because a press uses up the edge and would block the next case.
    // Disabling stops key 2 (type 7) but not key 3 (type 8); keys 4 and 13 have no link and stay
    // on page 40.
    for (const Case& c : cases) {
        LinkPage page(*data_);
        ASSERT_TRUE(page.Initialise(block_, 0, data_.get()));
        if (c.disabled) page.DisableLink(c.key);
        EXPECT_EQ(page.Process(c.key, "", 40), c.next) << c.key << " " << c.disabled;
    }
}

TEST_F(BasePageTest, EntryTypesTakeOrRefuseTheScratchPad) {
    link_->Process(7, "77", 40);
    EXPECT_EQ(data_->CostIndex.Value, 77);
    Release();
    // A refused integer leaves the record.
    link_->Process(7, "7A", 40);
    EXPECT_EQ(data_->CostIndex.Value, 77);
    EXPECT_EQ(Message(), "FORMAT ERROR");
    EXPECT_EQ(State(), 1);
    Release();
    // An empty scratch pad on a text field copies the field down.
    ClearVerdict();
    CopyText(data_->FlightNumber.Text, "EGLL", 25);
    data_->FlightNumber.Valid = 1;
    link_->Process(1, "", 40);
    EXPECT_EQ(Message(), "EGLL");
    EXPECT_STREQ(data_->FlightNumber.Text, "EGLL");
    // Types 2 and 3 refuse an entry; type 15 fails without a change.
    ClearVerdict();
    data_->ApproachTemp = 5;
    IntEntry temperature{1, 0, 5};
    // Direct ProcessEntry calls bypass the key edge, so no Release is needed between them.
    link_->SetScratchPad("-A");
    link_->ProcessEntry(15, FmcEntryRecord(&temperature));
    EXPECT_EQ(temperature.Value, 5);
    link_->SetScratchPad("+12");
    link_->ProcessEntry(15, FmcEntryRecord(&temperature));
    EXPECT_EQ(temperature.Value, 12);
    ClearVerdict();
    link_->ProcessEntry(2, FmcEntryRecord(&temperature));
    EXPECT_EQ(Message(), "NOT ALLOWED");
    // A decimal entry type never writes an integer field.
    link_->SetScratchPad("12.5");
    link_->ProcessEntry(6, FmcEntryRecord(&temperature));
    EXPECT_EQ(temperature.Value, 12);
}

TEST_F(BasePageTest, TextOutputStaysWithinTheLine) {
    struct Case {
        int row, column;
        const char* text;
        bool ok;
        const char* error;
    } cases[] = {
        {0, 0, "ABCDEFGHIJKLMNOPQRSTUVWX", true, ""},
        {1, 1, "ABCDEFGHIJKLMNOPQRSTUVW", true, ""},
        {1, 1, "ABCDEFGHIJKLMNOPQRSTUVWX", false, "String too Far over to right"},
        {5, 23, "Z", true, ""},
        {6, 0, "A", false, "Invalid Row"},
        {-1, 0, "A", false, "Negative Row"},
        {2, -1, "A", false, "String starts past left side"},
        {3, 4, "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.row) + "/" + std::to_string(c.column));
        const std::vector<unsigned char> before = Snapshot();
        // Dirties the terminator cell of row 3, so the empty-text case passes only if writing no
        // characters still terminates the line.
        Screen().dataLines[3][24].character = 'x';
        McduTextRecord r{};
        CopyText(r.Text, c.text, sizeof r.Text);
        r.Row = c.row;
        r.Column = c.column;
        r.Colour = 20;
        r.LargeFont = 1;
        EXPECT_EQ(page_.SendText(r), c.ok);
        if (!c.ok) {
            EXPECT_NE(std::string(page_.GetErrorText()).find(c.error), std::string::npos) << page_.GetErrorText();
            // Must skip the cell checks, since a refused row such as -1 or 6 would index outside
            // dataLines.
            continue;
        }
        const McduCell* line = Screen().dataLines[c.row];
        for (int i = 0; c.text[i]; ++i) {
            EXPECT_EQ(line[c.column + i].character, c.text[i]);
            EXPECT_EQ(line[c.column + i].attribute, 22);
        }
        EXPECT_EQ(line[24].character, 0);
        EXPECT_EQ(Screen().labelLines[c.row][24].character, 0);
        (void)before;
    }
    // Nothing of the block behind the side-1 block is ever written.
    CMcduPage right;
    ASSERT_TRUE(right.Initialise(block_, 1, data_.get()));
    // Taken after Initialise, so only the bytes changed by Write are compared. Row 5 filled to
    // column 23 is the furthest text the limits allow.
    const std::vector<unsigned char> before = Snapshot();
    right.Write(5, 0, "ABCDEFGHIJKLMNOPQRSTUVWX", 16, true, true);
    const std::vector<unsigned char> after = Snapshot();
    // The blocks of sides 0 and 1 lie back to back from kOffset, so the scan starts at the first
    // byte past side 1.
    for (std::size_t i = McduScreenBlock::kOffset + 2 * sizeof(McduScreenBlock); i < after.size(); ++i)
        ASSERT_EQ(before[i], after[i]) << i;
}

TEST_F(BasePageTest, TitlesAreCentredAndTerminated) {
    McduTextRecord r{};
    r.Colour = 16;
    CopyText(r.Text, "MCDU MENU", sizeof r.Text);
    ASSERT_TRUE(page_.SendTitle(r));
    // With an odd number of spare columns the extra one goes on the left: 24 - 9 leaves 15, split
    // 8 and 7. A single character leaves 23, split 12 and 11, and so lands in column 12.
    EXPECT_EQ(Cells(Screen().titleLine), "        MCDU MENU       ");
    EXPECT_EQ(Screen().titleLine[0].attribute, 17);
    CopyText(r.Text, "X", sizeof r.Text);
    page_.SendTitle(r);
    EXPECT_EQ(Screen().titleLine[12].character, 'X');
    // A scroll arrow of kind 2 writes no cell and marks more lines.
    EXPECT_FALSE(page_.SendScrollArrow(2, 16));
    // A false return does not mean nothing happened: the flag is set although no arrow was drawn.
    EXPECT_EQ(Screen().moreLinesFlag, 1);
    EXPECT_TRUE(page_.SendScrollArrow(1, 20));
    EXPECT_EQ(Screen().titleLine[23].character, '}');
    EXPECT_EQ(Screen().titleLine[23].attribute, 21);
    // An unbound page writes nothing.
    CMcduPage unbound;
    EXPECT_FALSE(unbound.SendTitle(r));
    EXPECT_NE(std::string(unbound.GetErrorText()).find("Shared Memory Not Yet Set"), std::string::npos);
}

TEST_F(BasePageTest, FieldsShowTheirEntryOrBoxes) {
    McduTextRecord r{};
    r.Row = 2;
    r.Column = 0;
    r.Colour = 20;
    TextEntry text{1, 0, ""};
    // Showing an empty text is not read-only: it returns false, clears Valid and raises Changed in
    // the caller's entry.
    EXPECT_FALSE(page_.ShowBoxField(FmcEntryRecord(&text), r, 4));
    EXPECT_EQ(Cells(Screen().dataLines[2]).substr(0, 4), "@@@@");
    EXPECT_EQ(text.Valid, 0);
    EXPECT_EQ(text.Changed, 1);
    r.DashesForEmpty = 1;
    EXPECT_TRUE(page_.ShowBoxField(FmcEntryRecord(&text), r, 3));
    // Only the requested width is written, so the fourth box from the previous call remains after
    // three dashes.
    EXPECT_EQ(Cells(Screen().dataLines[2]).substr(0, 4), "---@");
    DoubleEntry decimal{1, 0, 3.14159};
    struct Case {
        int width, decimals;
        const char* text;
    } cases[] = {{5, 4, "3.1416"}, {5, 6, "3.1416"}, {5, 5, "3.14159"}, {3, 1, "3.1"}, {2, 7, "3.14"}, {1, 1, "3.1"},
                 {6, 2, "-"}};
    for (const Case& c : cases) {
        // Cleared for each case because only a prefix is compared; leftover "3.14159" would
        // otherwise satisfy the later "3.1" and "3.14".
        std::memset(Screen().dataLines[2], 0, sizeof Screen().dataLines[2]);
        EXPECT_TRUE(page_.ShowDecimalField(FmcEntryRecord(&decimal), r, c.width, c.decimals));
        EXPECT_EQ(Cells(Screen().dataLines[2]).substr(0, std::strlen(c.text)), c.text) << c.width << "/" << c.decimals;
    }
    IntEntry integer{1, 0, 42};
    EXPECT_TRUE(page_.ShowIntegerField(FmcEntryRecord(&integer), r, 4));
    // Integers are right-aligned in their width, so 42 in four columns gets two leading blanks.
    EXPECT_EQ(Cells(Screen().dataLines[2]).substr(0, 4), "  42");
}

}  // namespace
