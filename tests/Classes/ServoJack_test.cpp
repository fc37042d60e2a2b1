/*
 * Checks the servo cards and the jack through plain records that both share and the tests own. A
 * test sets a mode, a command or a pressure, runs a card call or the jack's Update, and reads the
 * record, the status or the return value. Update writes the input, the power flag and the mismatch
 * flag into the card records, so later card calls depend on the last Update.
 */
#include "ServoJack.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ServoCard.h"

namespace {

// A jack wired to two cards over their records, at a pressure the test sets.
struct Rig {
    // The jack keeps pointers to the records, the status and the pressure, and the records point
    // back to the jack. A Rig therefore has to stay where it was built; a copy would still refer
    // to the members of the first one.
    ServoRecord records[2]{};
    ServoCard cards[2];
    ServoJack jack;
    JackStatusRecord status{};
    double pressure = 3000.0;

    // With secondCard false the jack gets a null second record, while cards[1] stays attached to
    // records[1].
    explicit Rig(bool secondCard = true, std::int32_t type = 0) {
        status.name = "ElevatorLeft1";
        for (int i = 0; i < 2; ++i) {
            cards[i].AttachServo(&records[i]);
            cards[i].ConfigureServo(i, 1, 0, 'G');
        }
        jack.Initialise(JackDescriptor{1, 2, &records[0], secondCard ? &records[1] : nullptr, &pressure, 'G',
                                       &status, type});
    }
};

TEST(ServoCardTest, UnattachedCardIgnoresCommands) {
    ServoCard card;
    EXPECT_EQ(card.GetMode(), kServoNotConnected);
    card.SetMode(kServoActive);
    card.SetActive(true);
    card.Blend(0.1, 5.0);
    EXPECT_EQ(card.GetMode(), kServoNotConnected);
    EXPECT_FALSE(card.IsEngaged());
    EXPECT_EQ(card.GetJackType(), -1);
}

TEST(ServoCardTest, ConfigureResetsTheRecord) {
    ServoRecord r{};
    r.servoCommand = 9.0;
    r.cardActive = 1;
    ServoCard card;
    card.AttachServo(&r);
    card.ConfigureServo(7, 1, 2, 'B');
    EXPECT_DOUBLE_EQ(r.servoCommand, 0.0);
    EXPECT_DOUBLE_EQ(r.rate, 30.0);
    EXPECT_EQ(r.mode, kServoNotConnected);
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.sideFlag, 1);
    EXPECT_EQ(r.option, 2);
    EXPECT_EQ(r.spareFlag, 'B');
    EXPECT_EQ(r.cardActive, 0);
    EXPECT_EQ(card.GetJackType(), -1);
}

TEST(ServoCardTest, ModeTransitions) {
    ServoRecord r{};
    ServoCard card;
    card.AttachServo(&r);
    // The request acts on its change: turning on gives SYNC, turning off gives OFF, and a repeated
    // request leaves alone the mode reached in between.
    card.SetEngageRequest(true);
    EXPECT_EQ(r.mode, kServoSync);
    r.mode = kServoActive;
    card.SetEngageRequest(true);  // held: no new SYNC
    EXPECT_EQ(r.mode, kServoActive);
    card.SetEngageRequest(false);
    EXPECT_EQ(r.mode, kServoOff);

    // The powered flag decides what SetActive(true) gives: CENTER at 0, ACTIVE at 1. SelectMode
    // with true does not lift an unpowered card out of CENTER either.
    r.powered = 0;
    card.SetActive(true);
    EXPECT_EQ(r.mode, kServoCenter);
    card.SelectMode(0.02, true);
    EXPECT_EQ(r.mode, kServoCenter);
    r.powered = 1;
    card.SetActive(true);
    EXPECT_EQ(r.mode, kServoActive);
    card.SetActive(false);
    EXPECT_EQ(r.mode, kServoOff);
    card.SelectMode(0.02, false);
    EXPECT_EQ(r.mode, kServoDamping);
    EXPECT_TRUE(card.IsEngaged());
    r.trackingMismatch = 1;
    EXPECT_FALSE(card.IsEngagedAndReady());
    for (int m : {kServoCenter, kServoFailed, kServoNotConnected, kServoOff}) {
        r.mode = m;
        EXPECT_FALSE(card.IsEngaged()) << m;
    }
}

TEST(ServoCardTest, ModeTexts) {
    EXPECT_STREQ(ServoModeText(5), "ACTIVE");
    EXPECT_STREQ(ServoModeText(6), "DAMPING");
    EXPECT_STREQ(ServoModeText(7), "CENTER");
    EXPECT_STREQ(ServoModeText(8), "FAILED");
    EXPECT_STREQ(ServoModeText(9), "SYNC");
    EXPECT_STREQ(ServoModeText(10), "N/C");
    EXPECT_STREQ(ServoModeText(11), "OFF");
    EXPECT_STREQ(ServoModeText(0), "INVALID");
}

TEST(ServoCardTest, BlendFadesFromJackInputToCommandOverOneSecond) {
    ServoRecord r{};
    ServoCard card;
    card.AttachServo(&r);
    // The DAMPING call stores 2.0 as the start of the fade. Then 49 active steps of 0.02 s make
    // 0.98 s and must stay below 10; the fiftieth fills the second and has to land on the command
    // itself.
    r.inputCommand = 2.0;
    r.mode = kServoDamping;
    card.Blend(0.02, 10.0);  // remembers the jack input
    r.mode = kServoActive;
    for (int n = 1; n < 50; ++n) {
        card.Blend(0.02, 10.0);
        EXPECT_LT(r.servoCommand, 10.0) << n;
    }
    card.Blend(0.02, 10.0);
    EXPECT_DOUBLE_EQ(r.servoCommand, 10.0);
    EXPECT_DOUBLE_EQ(card.GetFade(), 1.0);
}

TEST(ServoCardTest, DriveTakesTheCommandOfItsSide) {
    ServoRecord r{};
    r.mode = kServoActive;
    ServoCard card;
    card.AttachServo(&r);
    r.sideFlag = 1;
    for (int n = 0; n < 60; ++n) card.Drive(0.02, 4.0, -4.0);
    EXPECT_DOUBLE_EQ(r.servoCommand, 4.0);
    r.sideFlag = 0;
    // One step of a whole second completes the fade, so the check sees only which command was
    // picked: side 0 takes the second.
    card.Drive(1.0, 4.0, -4.0);
    EXPECT_DOUBLE_EQ(r.servoCommand, -4.0);
}

TEST(ServoCardTest, SweepTurnsAtTheLimits) {
    ServoRecord r{};
    ServoCard card;
    card.AttachServo(&r);
    // The value starts at 0 and moves by 8. The next 5 would reach 13, so it turns and lands at
    // 9.5, inside the limit; 20 downwards from there gives -10.5, and it turns again at -9.5.
    card.Sweep(10, -10, 1.0, 8.0);
    EXPECT_DOUBLE_EQ(card.GetTestValue(), 8.0);
    card.Sweep(10, -10, 1.0, 5.0);  // 13 is above 10
    EXPECT_DOUBLE_EQ(card.GetTestValue(), 9.5);
    EXPECT_DOUBLE_EQ(card.GetSweepDirection(), -1.0);
    card.Sweep(10, -10, 1.0, 20.0);  // -10.5 is below -10
    EXPECT_DOUBLE_EQ(card.GetTestValue(), -9.5);
    EXPECT_DOUBLE_EQ(card.GetSweepDirection(), 1.0);
}

TEST(ServoJackTest, UninitialisedJackIsInertAndRemembersTheUse) {
    ServoJack jack;
    EXPECT_DOUBLE_EQ(jack.Update(5.0), 0.0);
    EXPECT_TRUE(jack.WasUsedUninitialised());
    EXPECT_EQ(jack.GetId(), -1);
    EXPECT_FALSE(jack.CanDrive());
    EXPECT_FALSE(jack.HasWorkingCard());
}

TEST(ServoJackTest, InitialiseWiresCardsAndStatus) {
    Rig rig(true, 1);
    EXPECT_EQ(rig.records[0].jack, &rig.jack);
    EXPECT_EQ(rig.records[1].jack, &rig.jack);
    EXPECT_EQ(rig.status.id, 'G');
    EXPECT_STREQ(rig.status.nameText, "ElevatorL");  // cut to its ten places
    EXPECT_EQ(rig.jack.GetCard(0), 1);
    EXPECT_EQ(rig.jack.GetCard(1), 2);
    EXPECT_EQ(rig.jack.GetCard(2), -1);
    EXPECT_EQ(rig.jack.GetCardMode(-1), kServoNotConnected);
    EXPECT_TRUE(rig.cards[0].IsJackTypeOne());
    EXPECT_EQ(rig.cards[1].GetJackMode(), 1);
}

TEST(ServoJackTest, OutputWeighsServoAgainstInputByPressure) {
    // The ratio is pressure over 75, held at 1 above that, and the output is ratio times servo
    // plus the rest times input. At 37.5 the ratio is 0.5, so 0.5 * 4 + 0.5 * 1 = 2.5; at 0 only
    // the input 1 remains.
    struct Case {
        double pressure, expected;
    } cases[] = {{75.0, 4.0}, {3000.0, 4.0}, {0.0, 1.0}, {37.5, 2.5}};
    for (const Case& c : cases) {
        Rig rig;
        rig.pressure = c.pressure;
        rig.records[0].mode = kServoActive;
        rig.records[0].servoCommand = 4.0;
        EXPECT_DOUBLE_EQ(rig.jack.Update(1.0), c.expected) << c.pressure;
        JackStatusBlock block;
        rig.jack.GetStatus(block);
        EXPECT_EQ(block.drove0, 1);
        EXPECT_EQ(block.drove1, 0);
        EXPECT_DOUBLE_EQ(block.pressure, c.pressure);
        EXPECT_DOUBLE_EQ(rig.status.position, c.expected);
        EXPECT_DOUBLE_EQ(rig.records[0].inputCommand, 1.0);
    }
}

TEST(ServoJackTest, PoweredOnlyAboveNinetyNinePercent) {
    Rig rig;
    rig.pressure = 74.25;  // ratio 0.99
    rig.jack.Update(0.0);
    EXPECT_EQ(rig.records[0].powered, 0);
    // SetActive goes by the flag the last Update left in the record, so a new pressure reaches it
    // only after another Update.
    rig.cards[0].SetActive(true);
    EXPECT_EQ(rig.records[0].mode, kServoCenter);
    rig.pressure = 74.5;
    rig.jack.Update(0.0);
    EXPECT_EQ(rig.records[0].powered, 1);
    JackStatusBlock block;
    rig.jack.GetStatus(block);
    EXPECT_EQ(block.powered, 1);
}

TEST(ServoJackTest, SecondCardDrivesWhenFirstIsNotActive) {
    Rig rig;
    rig.records[0].mode = kServoDamping;
    rig.records[1].mode = kServoActive;
    rig.records[1].servoCommand = -3.0;
    EXPECT_DOUBLE_EQ(rig.jack.Update(0.0), -3.0);
    JackStatusBlock block;
    rig.jack.GetStatus(block);
    EXPECT_EQ(block.drove1, 1);
    EXPECT_EQ(block.mode0, kServoDamping);
    EXPECT_EQ(rig.jack.GetCardMode(1), kServoActive);
    rig.records[1].mode = kServoOff;
    EXPECT_DOUBLE_EQ(rig.jack.Update(2.0), 2.0);  // no driver: the input
}

TEST(ServoJackTest, ReversedAndRateLimited) {
    Rig rig;
    rig.jack.SetReversed();
    EXPECT_DOUBLE_EQ(rig.jack.Update(2.0), -2.0);
    rig.records[0].mode = kServoActive;
    rig.records[0].servoCommand = 10.0;
    // 2.0 times 0.5 allows a rise of 1 for each Update, hence 1.0 and then 2.0 on the way to 10.
    // The rise is positive, so the reversal turns the input and not the card's command.
    rig.jack.SetRateLimit(RateRecord{2.0, -2.0, 0.5});
    EXPECT_DOUBLE_EQ(rig.jack.Update(0.0), 1.0);
    EXPECT_DOUBLE_EQ(rig.jack.Update(0.0), 2.0);
}

TEST(ServoJackTest, TrackingMismatchAfterThreeSeconds) {
    Rig rig;
    rig.pressure = 37.5;  // output halfway between servo and input
    rig.records[0].mode = kServoActive;
    rig.records[0].servoCommand = 1.0;
    // Servo 1 and input 0 give an output of 0.5, which stays off the servo command. Each Update
    // counts as 0.02 s, so 149 calls make 2.98 s and the next one completes the three seconds.
    for (int n = 1; n < 150; ++n) {
        rig.jack.Update(0.0);
        ASSERT_EQ(rig.status.trackingMismatch, 0) << n;
    }
    rig.jack.Update(0.0);
    EXPECT_EQ(rig.status.trackingMismatch, 1);
    EXPECT_EQ(rig.records[0].trackingMismatch, 1);
    EXPECT_EQ(rig.records[1].trackingMismatch, 1);
    EXPECT_FALSE(rig.cards[0].IsEngagedAndReady());
    rig.pressure = 3000.0;  // tracking again
    rig.jack.Update(0.0);
    EXPECT_EQ(rig.status.trackingMismatch, 0);
}

TEST(ServoJackTest, HealthQueries) {
    Rig rig(false);
    rig.records[0].mode = kServoActive;
    rig.jack.Update(0.0);
    EXPECT_TRUE(rig.jack.CanDrive());
    EXPECT_TRUE(rig.jack.HasFullPressure());
    EXPECT_EQ(rig.status.noCardEngaged, 0);
    EXPECT_EQ(rig.status.card0Active, 1);
    EXPECT_EQ(rig.status.card1Active, 0);  // absent card

    // These queries follow the pressure without an Update. Their limits lie above the 75 at which
    // the output already follows the servo fully, so 89 is still too little to drive.
    rig.pressure = 89.0;
    EXPECT_FALSE(rig.jack.CanDrive());
    EXPECT_FALSE(rig.jack.IsActiveWithPressure());
    rig.pressure = 95.0;
    EXPECT_TRUE(rig.jack.IsActiveWithPressure());
    EXPECT_FALSE(rig.jack.HasFullPressure());

    rig.records[0].mode = kServoFailed;
    // The status flags change only with an Update. The absent second card does not keep the jack
    // from counting as wholly failed.
    rig.jack.Update(0.0);
    EXPECT_TRUE(rig.jack.AllCardsFailed());
    EXPECT_FALSE(rig.jack.HasWorkingCard());
    EXPECT_EQ(rig.status.cardWorking, 0);
    EXPECT_EQ(rig.status.noCardEngaged, 1);

    rig.records[0].mode = kServoActive;
    // The pressure variable still holds 95, so the 0 comes from the failed state of the jack.
    rig.jack.SetFailed();
    EXPECT_DOUBLE_EQ(rig.jack.GetPressure(), 0.0);
    EXPECT_FALSE(rig.jack.CanDrive());
}

}  // namespace
