// The warning record's life cycle and texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CEcamWarningRecord.h"
#include "EcamLineRecord.h"
#include "WarningDescriptor.h"
#include "WarningInput.h"

namespace {

// The steps of a scripted life, each of which Play turns into one call on the record. kSortLog,
// kClr and kCancel call their own methods; the other four go through Update, and of those only
// kDown reports the condition as absent.
enum Event {
    kUp,       // update with the condition
    kDown,     // update without it
    kRcl,      // update with the condition and RCL pressed
    kHeld,     // update with the condition and RCL held over 3 s
    kSortLog,  // the sort places it
    kClr,      // CLR on the top record
    kCancel,   // EMER CANC on the top record
};

WarningDescriptor Descriptor(std::int32_t alertClass, const char* title = "HYD G SYS LO PR") {
    WarningDescriptor d{};
    d.Title = title;
    d.TitleAttributes.Flags = EcamLineRecord::kUnderline;
    d.TitleAttributes.Colour = EcamLineRecord::kAmber;
    d.ActionText[0] = "PTU...OFF";
    d.ActionAttributes[0] = {{}, EcamLineRecord::kIndent, EcamLineRecord::kCyan};
    d.ActionText[1] = "BLUE ELEC PUMP...ON";
    d.ActionAttributes[1] = {{}, EcamLineRecord::kIndent, EcamLineRecord::kCyan};
    d.SdPage = 7;
    d.AlertClass = alertClass;
    return d;
}

// Runs the events; the answer of the last update.
bool Play(CEcamWarningRecord& r, const std::vector<Event>& events) {
    // Only Update changes this answer. A script that ends in kClr still returns the result of the
    // update before it, which is why "CLR on a caution" expects DONE together with listed.
    bool listed = false;
    for (Event e : events) {
        WarningInput in{};
        in.Active = e != kDown;
        in.LineVisible[0] = true;
        in.RclKey = e == kRcl || e == kHeld;
        in.RclHeld = e == kHeld;
        switch (e) {
        case kSortLog: r.AdvanceToLog(); break;
        case kClr: r.Clear(true); break;
        case kCancel: r.Cancel(); break;
        default: listed = r.Update(in); break;
        }
    }
    return listed;
}

// The head is taken by value, so the shared kToDo stays unchanged and calls can be nested to build
// longer scripts.
std::vector<Event> Repeat(std::vector<Event> head, Event e, int n) {
    head.insert(head.end(), n, e);
    return head;
}

// Two updates list the record, the sort logs it, and the update after that moves it to state 4.
const std::vector<Event> kToDo = {kUp, kUp, kSortLog, kUp};

TEST(WarningRecord, RunsTheEcamLifeCycle) {
    struct Case {
        const char* name;
        std::int32_t alertClass;
        std::vector<Event> events;
        std::int32_t state;
        bool listed;
        // Differs from alertClass only in the rows that end held in state 8, where the record
        // answers class 1.
        std::int32_t answeredClass;
    };
    // The states are 1 SCAN, 2 INIT, 4 TO DO, 6 DONE, 7 INHIB while counting, 8 INHIB held and 9
    // recalled. The inhibit rows step around the count: after 10 updates the record is in 7 with
    // class 16, the 11th moves it to 8 and is still listed, the 12th is not.
    const Case cases[] = {
        {"first sight: INIT, not listed", 13, {kUp}, 2, false, 13},
        {"second update lists it", 13, {kUp, kUp}, 2, true, 13},
        {"placed and updated: TO DO", 13, kToDo, 4, true, 13},
        {"condition gone: SCAN", 13, Repeat(kToDo, kDown, 1), 1, false, 13},
        {"CLR on a caution: DONE", 13, Repeat(kToDo, kClr, 1), 6, true, 13},
        {"CLR on a memo stays TO DO", 2, Repeat(kToDo, kClr, 1), 4, true, 2},
        {"CLR on a landing memo stays TO DO", 8, Repeat(kToDo, kClr, 1), 4, true, 8},
        {"CLR on a take-off memo stays TO DO", 9, Repeat(kToDo, kClr, 1), 4, true, 9},
        {"DONE stays unlisted", 13, {kUp, kUp, kSortLog, kUp, kClr, kUp}, 6, false, 13},
        {"RCL recalls a DONE record", 13, {kUp, kUp, kSortLog, kUp, kClr, kRcl}, 9, true, 13},
        {"a recalled record starts at INIT", 13, {kUp, kUp, kSortLog, kUp, kClr, kRcl, kUp}, 2, true, 13},
        {"RCL after the condition went recalls nothing", 13, {kUp, kUp, kSortLog, kUp, kClr, kDown, kRcl}, 2, false, 13},
        {"EMER CANC: counting INHIB", 16, Repeat(Repeat(kToDo, kCancel, 1), kUp, 10), 7, true, 16},
        {"the 11th INHIB update holds it", 16, Repeat(Repeat(kToDo, kCancel, 1), kUp, 11), 8, true, 1},
        {"held: silent, class 1", 16, Repeat(Repeat(kToDo, kCancel, 1), kUp, 12), 8, false, 1},
        {"held through a gap in the condition", 16,
         Repeat(Repeat(Repeat(kToDo, kCancel, 1), kUp, 11), kDown, 3), 8, false, 1},
        {"RCL held over 3 s releases it", 16, Repeat(Repeat(Repeat(kToDo, kCancel, 1), kUp, 11), kHeld, 1), 1,
         false, 16},
        {"cancelled, gone within the count: presented anew", 13,
         {kUp, kUp, kSortLog, kUp, kCancel, kUp, kDown, kUp, kUp}, 2, true, 13},
        {"EMER CANC on a take-off memo does nothing", 9, Repeat(kToDo, kCancel, 1), 4, true, 9},
        {"EMER CANC on the NONE line does nothing", 18, Repeat(kToDo, kCancel, 1), 4, true, 18},
    };
    for (const Case& c : cases) {
        // Each row needs a new record, or the state and count left by the row before would carry
        // over.
        CEcamWarningRecord r;
        r.Register(Descriptor(c.alertClass));
        const bool listed = Play(r, c.events);
        EXPECT_EQ(r.GetState(), c.state) << c.name;
        EXPECT_EQ(listed, c.listed) << c.name;
        EXPECT_EQ(r.GetAlertClass(), c.answeredClass) << c.name;
    }
}

TEST(WarningRecord, AnUnregisteredRecordAnswersNothing) {
    CEcamWarningRecord r;
    EXPECT_FALSE(Play(r, kToDo));
    EXPECT_EQ(r.GetState(), 1);
    EXPECT_EQ(r.GetSdPage(), 127);
    EXPECT_FALSE(r.Cancel());
    EcamLineRecord line;
    EXPECT_FALSE(r.GetTitleLine(line));
    // Serials count the records of the process.
    CEcamWarningRecord next;
    // Compared with the serial of r and not with a fixed number, since records built earlier in
    // the process have used up serials. No other record may be built between these two.
    EXPECT_EQ(next.GetSerial(), r.GetSerial() + 1);
}

TEST(WarningRecord, PagesLinesAndCancelledLook) {
    CEcamWarningRecord caution, memo;
    caution.Register(Descriptor(13));
    WarningDescriptor memoDescriptor = Descriptor(2, "SEAT BELTS");
    memo.Register(memoDescriptor);
    // Stops one update short of kToDo: the record is placed, but its page is not answered until
    // the next update brings it to state 4.
    Play(caution, {kUp, kUp, kSortLog});
    EXPECT_EQ(caution.GetSdPage(), 127) << "not logged yet";
    Play(caution, {kUp});
    EXPECT_EQ(caution.GetSdPage(), 7);
    Play(memo, kToDo);
    EXPECT_EQ(memo.GetSdPage(), 127) << "a memo calls up no page";

    EcamLineRecord line;
    EXPECT_TRUE(caution.GetActionLine(0, line));
    EXPECT_STREQ(line.text, "PTU...OFF");
    EXPECT_FALSE(caution.GetActionLine(1, line)) << "not visible";
    // The text is copied out even though the answer is false, so a caller must go by the answer
    // and not by the buffer.
    EXPECT_STREQ(line.text, "BLUE ELEC PUMP...ON");
    EXPECT_FALSE(caution.GetActionLine(2, line)) << "empty";
    EXPECT_FALSE(caution.GetActionLine(18, line));
    EXPECT_EQ(caution.CountLines(), 1);

    ASSERT_TRUE(caution.Cancel());
    ASSERT_TRUE(caution.GetTitleLine(line));
    // Cancelling replaces the amber of the descriptor with white but keeps the underline.
    EXPECT_EQ(line.colour, EcamLineRecord::kWhite);
    EXPECT_EQ(line.flags, EcamLineRecord::kUnderline);
    EXPECT_FALSE(caution.GetActionLine(0, line)) << "a cancelled record shows no action lines";
}

TEST(WarningRecord, TextsAreFormattedAndCutTo23Characters) {
    CEcamWarningRecord r;
    r.Register(Descriptor(11, "A TITLE OF MORE THAN TWENTY-THREE"));
    EXPECT_EQ(std::string(r.GetTitle()), "A TITLE OF MORE THAN TW");
    r.FormatTitle("BRAKES SYS", "FAULT", "1+2");
    EXPECT_STREQ(r.GetTitle(), "BRAKES SYS 1+2 FAULT");
    // These two flags mark the failed units, so false, true names unit 2. In FormatActionLineUnits
    // below they mark the healthy ones, and the same pair names unit 1.
    r.FormatTitleUnits("ELEC GEN", "FAULT", false, true);
    EXPECT_STREQ(r.GetTitle(), "ELEC GEN 2 FAULT");
    r.FormatTitleUnits("ELEC GEN", "FAULT", false, false);
    EXPECT_STREQ(r.GetTitle(), "ELEC GEN 2 FAULT") << "neither unit keeps the last title";

    struct Case {
        bool ok1, ok2;
        const char* text;
    };
    // Both units healthy empty the line: an empty line is never handed out.
    for (const Case c : {Case{false, false, "THR LEVER 1+2...IDLE"}, Case{false, true, "THR LEVER 1...IDLE"},
                         Case{true, false, "THR LEVER 2...IDLE"}, Case{true, true, "untouched"}}) {
        r.FormatActionLineUnits(0, "THR LEVER", "IDLE", c.ok1, c.ok2);
        EcamLineRecord line{};
        // The marker shows whether GetActionLine wrote anything. In the last row it must survive,
        // although the row before left "THR LEVER 2...IDLE" in the record, so the line has really
        // been emptied.
        std::strcpy(line.text, "untouched");
        r.GetActionLine(0, line);
        EXPECT_STREQ(line.text, c.text);
    }
    r.SetActionLine(1, "A LINE THAT IS FAR TOO LONG TO FIT");
    EcamLineRecord line;
    r.GetActionLine(1, line);
    EXPECT_EQ(std::strlen(line.text), 23u);
}

TEST(WarningRecord, UnitChangesAndTitleVariantsPresentTheWarningAnew) {
    CEcamWarningRecord r;
    r.Register(Descriptor(13));
    Play(r, kToDo);
    // Going from no unit to one leaves the warning where it is; only the step from one to both
    // below sends it back to state 1.
    r.SetUnitState(true, false);
    EXPECT_EQ(r.GetState(), 4);
    r.SetUnitState(true, true);  // one unit, then both
    EXPECT_EQ(r.GetState(), 1);

    Play(r, kToDo);
    EXPECT_TRUE(r.SetTitleVariant("HYD B SYS LO PR", true, false));
    // A new title leads to state 3, not to 1 as the unit change did.
    EXPECT_EQ(r.GetState(), 3);
    EXPECT_STREQ(r.GetTitle(), "HYD B SYS LO PR");

    // One update is enough to make the record cancellable again, and the 11 after the cancel bring
    // it to the held state.
    Play(r, Repeat({kUp, kCancel}, kUp, 11));
    ASSERT_EQ(r.GetState(), 8);
    EXPECT_FALSE(r.SetTitleVariant("OTHER", true, false)) << "held cancelled: unchanged";
    EXPECT_STREQ(r.GetTitle(), "HYD B SYS LO PR");
    EXPECT_TRUE(r.SetTitleVariant(nullptr, true, true)) << "a reset reaches a held record";
}

}  // namespace
