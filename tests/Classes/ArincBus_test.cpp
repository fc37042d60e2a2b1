// The simulated ARINC 429 buses over the bus areas of a real generic block.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ArincBusArea.h"
#include "GenericBlockFixture.h"
#include "KTP0001_02_ArincBus.h"

namespace {

using namespace ArincBus;

// Keeps the areas of bus 1 and bus 3 at hand. Both pointers lead into the block of the base
// fixture, so nothing is freed here.
class ArincBusTest : public GenericBlockTest {
protected:
    void SetUp() override {
        // The base has to run first, because the two lookups below use its block_.
        GenericBlockTest::SetUp();
        area1_ = ArincBusArea::InBlock(block_, 1);
        area3_ = ArincBusArea::InBlock(block_, 3);
    }
    ArincBusArea* area1_ = nullptr;
    ArincBusArea* area3_ = nullptr;
};

TEST_F(ArincBusTest, BusAreasLieWhereTheMapPutsThem) {
    // The areas follow each other at a distance of 6176 bytes, so bus 4 starts at 63592 + 3 x 6176
    // = 82120.
    for (int bus = 1; bus <= 4; ++bus)
        EXPECT_EQ(reinterpret_cast<unsigned char*>(ArincBusArea::InBlock(block_, bus)) - Bytes(),
                  63592 + 6176 * (bus - 1));
    // Bus numbers just outside 1 to 4 have no area and give null.
    EXPECT_EQ(ArincBusArea::InBlock(block_, 0), nullptr);
    EXPECT_EQ(ArincBusArea::InBlock(block_, 5), nullptr);

    KTP0001_02_ArincBus bus(1, area1_);
    // Ownership comes before the data: a write is accepted only from the LRI that SetSource
    // entered for the slot, here LRI 7.
    ASSERT_TRUE(bus.SetSource(21, 2, 7));
    bus.SetLriPowered(true, 7);
    ASSERT_TRUE(bus.WriteSignalWithSsm(21, 2.5, kDouble, 7, 2, true, 3));
    // Signal 21, slot 2: 80 + 48 x 21 + 16 x 2 into the area of bus 1.
    const std::size_t slot = 63592 + 80 + 48 * 21 + 32;
    // The record starts at byte 64712 of the block: the valid flag is its byte 0, the SSM byte 1,
    // the owner bytes 4 to 7 and the value bytes 8 to 15, so the double lies at 64720.
    EXPECT_EQ(Bytes()[slot], 1);
    EXPECT_EQ(Bytes()[slot + 1], 3);
    std::uint32_t owner;
    double value;
    std::memcpy(&owner, Bytes() + slot + 4, 4);
    std::memcpy(&value, Bytes() + slot + 8, 8);
    EXPECT_EQ(owner, 7u);
    EXPECT_EQ(value, 2.5);
    // The power flags stand at the start of the area, one byte for each LRI, so LRI 7 has the byte
    // at 63599.
    EXPECT_EQ(Bytes()[63592 + 7], 1);
}

TEST_F(ArincBusTest, DoublesReadAsTheMeanOfValidPoweredSources) {
    // Two writers and, further down, a separate reader share nothing but the area, so what one
    // writes the others must find in the block and not in the object.
    KTP0001_02_ArincBus a(1, area1_);
    KTP0001_02_ArincBus b(1, area1_);  // another model's object over the same bus
    ASSERT_TRUE(a.SetSource(44, 0, 3));
    ASSERT_TRUE(b.SetSource(44, 1, 4));
    a.SetLriPowered(true, 3);
    b.SetLriPowered(true, 4);
    ASSERT_TRUE(a.WriteSignal(44, 10.0, kDouble, 3, 0, true));
    ASSERT_TRUE(b.WriteSignal(44, 20.0, kDouble, 4, 1, true));

    KTP0001_02_ArincBus reader(1, area1_);
    double v = -1.0;
    EXPECT_TRUE(reader.ReadSignal(44, v, kDouble));
    EXPECT_DOUBLE_EQ(v, 15.0);
    // The mean read as a word and as a byte: its whole part, cut to the width.
    ASSERT_TRUE(a.WriteSignal(44, 290.0, kDouble, 3, 0, true));
    // The mean is now (290 + 311) / 2 = 300.5. The word takes 300, and the byte takes its low 8
    // bits, 300 - 256 = 44.
    ASSERT_TRUE(b.WriteSignal(44, 311.0, kDouble, 4, 1, true));
    std::uint32_t word = 0;
    std::uint8_t byte = 0;
    EXPECT_TRUE(reader.ReadSignal(44, word, kDouble));
    EXPECT_TRUE(reader.ReadSignal(44, byte, kDouble));
    EXPECT_EQ(word, 300u);
    EXPECT_EQ(byte, 44u);

    b.SetLriPowered(false, 4);  // an unpowered LRI's source is ignored
    EXPECT_TRUE(reader.ReadSignal(44, v, kDouble));
    // The mean is taken over the sources that remain, so it is 290 and not half the former sum.
    EXPECT_DOUBLE_EQ(v, 290.0);

    a.SetValid(44, 0, 3, false);
    // With one source invalid and the other unpowered nothing is left. The read then fails and
    // also sets the output to 0, so the caller loses the 290 that v held before.
    EXPECT_FALSE(reader.ReadSignal(44, v, kDouble));
    EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_FALSE(reader.GetLastReadValid());
}

TEST_F(ArincBusTest, WordsAndDiscretesReadTheFirstValidPoweredSlot) {
    KTP0001_02_ArincBus bus(3, area3_);
    // Each slot gets its own LRI and its own values, 100, 101 and 102 for the word and 1, 2 and 3
    // for the discrete, so the value read tells which slot answered.
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(bus.SetSource(55, slot, 10 + slot));  // FLAP_SETTING_SIGNAL, a word
        ASSERT_TRUE(bus.SetSource(56, slot, 10 + slot));  // LG_DESCRETE_272
        bus.SetLriPowered(true, 10 + slot);
        ASSERT_TRUE(bus.WriteSignal(55, 100.0 + slot, kWord, 10 + slot, slot, true));
        ASSERT_TRUE(bus.WriteSignal(56, slot + 1, kDiscrete, 10 + slot, slot, true));
    }
    std::uint32_t word = 0;
    std::uint8_t discrete = 0;
    // A word is not averaged: three sources with a mean of 101 still read as the 100 of slot 0.
    EXPECT_TRUE(bus.ReadSignal(55, word, kWord));
    EXPECT_EQ(word, 100u);
    EXPECT_TRUE(bus.ReadSignal(56, discrete, kDiscrete));
    EXPECT_EQ(discrete, 1);

    bus.SetLriPowered(false, 10);  // slot 0 unpowered: slot 1 answers
    EXPECT_TRUE(bus.ReadSignal(55, word, kWord));
    EXPECT_EQ(word, 101u);
    bus.SetValidForLri(1, 11, false);  // LRI 11 invalidates all its slot-1 outputs
    EXPECT_TRUE(bus.ReadSignal(55, word, kWord));
    EXPECT_EQ(word, 102u);
    // The same call took the discrete of slot 1 out as well, so slot 2 answers here with 3.
    EXPECT_TRUE(bus.ReadSignal(56, discrete, kDiscrete));
    EXPECT_EQ(discrete, 3);

    // LRI 12 held the last usable slot. The 7 put into word shows that a failed read overwrites it
    // with 0.
    bus.SetLriPowered(false, 12);
    word = 7;
    EXPECT_FALSE(bus.ReadSignal(55, word, kWord));
    EXPECT_EQ(word, 0u);

    double untouched = 42.0;  // a type outside 1 to 3 writes nothing
    // The result is true although no value arrives, so the return value alone does not prove that
    // the output was written.
    EXPECT_TRUE(bus.ReadSignal(55, untouched, kUndefined));
    EXPECT_EQ(untouched, 42.0);
}

// The error text is that of the latest refusal, so each text is compared straight after the call
// that caused it.
TEST_F(ArincBusTest, RefusalsLeaveTheirTexts) {
    KTP0001_02_ArincBus bus2(2, ArincBusArea::InBlock(block_, 2));
    double v;
    // Signal 77 has a type and a name in the symbol table but stands on no bus list, so the read
    // is refused. GetSsm has no error result of its own and answers 255.
    EXPECT_FALSE(bus2.ReadSignal(77, v, kDouble));
    EXPECT_STREQ(bus2.GetErrorText(), "KTP0001_02_ArincBus::IsSignalOnThisBus\nSignal not on this bus\n>77<");
    EXPECT_EQ(bus2.GetSsm(77, 0), 255);

    KTP0001_02_ArincBus bus(1, area1_);
    struct Case {
        int signal, slot, lri;
        const char* text;
    };
    // Each case breaks one argument and keeps the other two in range, so the text shows which
    // check refused it. LRI 78 and slot 3 are the first values beyond 0 to 77 and 0 to 2.
    const Case cases[] = {
        {127, 0, 5, "KTP0001_02_ArincBus::SetSource\nSignal > MAX_BUS_SYMBOLS\n>127<"},
        {-1, 0, 5, "KTP0001_02_ArincBus::SetSource\nSignal < 0\n>-1<"},
        {5, 0, 78, "KTP0001_02_ArincBus::SetSource\nLri > MAX_LRI_ON_BUS\n>78<"},
        {5, 0, -2, "KTP0001_02_ArincBus::SetSource\nLri < 0\n>-2<"},
        {5, 3, 5, "KTP0001_02_ArincBus::SetSource\nSlot > MAX_SOURCE_SLOTS\n>3<"},
        {5, -1, 5, "KTP0001_02_ArincBus::SetSource\nSlot < 0\n>-1<"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(bus.SetSource(c.signal, c.slot, c.lri));
        EXPECT_STREQ(bus.GetErrorText(), c.text);
    }

    ASSERT_TRUE(bus.SetSource(0, 0, 2));
    EXPECT_FALSE(bus.SetDiscreteBit(21, 0, 1, 0, 0));  // a double; every slot starts owned by LRI 0
    EXPECT_STREQ(bus.GetErrorText(), "KTP0001_02_ArincBus::SetDescreteSignal\nSignal not of type ARINC_BOOL");
    // Signal 0 is a discrete and its slot 0 now belongs to LRI 2, so the position is the one thing
    // wrong here. Positions run from 0 to 7.
    EXPECT_FALSE(bus.SetDiscreteBit(0, 8, 1, 2, 0));
    EXPECT_STREQ(bus.GetErrorText(), "KTP0001_02_ArincBus::SetDescreteSignal\nLogical Position > 7\n>8<");
    EXPECT_EQ(bus.GetDiscreteBit(0, -1, 2, 0), 0);
    EXPECT_STREQ(bus.GetErrorText(), "KTP0001_02_ArincBus::GetDescreteSignal\nLogical Position < 0\n>-1<");
    // A wrong owner gives false and leaves a text too, so this query also replaces the error text
    // of an earlier call.
    EXPECT_FALSE(bus.IsSourcedBy(0, 0, 3));
    EXPECT_STREQ(bus.GetErrorText(), "KTP0001_02_ArincBus::IsSourcedBy\nSignal not sourced by this Lri\n>0<");
}

TEST_F(ArincBusTest, DiscreteBitsAndSourceEntries) {
    KTP0001_02_ArincBus bus(1, area1_);
    ASSERT_TRUE(bus.SetSource(30, 1, 9));  // IRU_DESCRETE_271
    ASSERT_TRUE(bus.SetDiscreteBit(30, 5, 1, 9, 1));
    // Read back whatever the valid and powered state.
    EXPECT_EQ(bus.GetDiscreteBit(30, 5, 9, 1), 1);
    EXPECT_EQ(bus.GetDiscreteBit(30, 4, 9, 1), 0);

    ASSERT_TRUE(bus.WriteSignalWithSsm(30, 1.0, kDiscrete, 9, 1, true, 6));
    // The method returns a reference and so cannot answer with null. A lookup without a result
    // leads to one shared blank record, recognised here by its address; callers have to test
    // valid.
    EXPECT_EQ(&bus.GetSourceEntry(9, 30, 1), &bus.GetSourceEntry(0, 0, 0));  // unpowered: the blank record
    EXPECT_EQ(bus.GetSourceEntry(9, 30, 1).valid, 0);
    bus.SetLriPowered(true, 9);
    const ArincSourceRecord& r = bus.GetSourceEntry(9, 30, 1);
    EXPECT_EQ(r.valid, 1);
    EXPECT_EQ(r.ssm, 6);
    // A bit position is a byte of the value field, so position 5 is value[5]. The write of 1.0 in
    // between has left it set.
    EXPECT_EQ(r.value[5], 1);
    EXPECT_EQ(bus.GetSsm(30, 1), 6);
    EXPECT_EQ(bus.GetSourceEntry(8, 30, 1).valid, 0);   // not the owner
    EXPECT_EQ(bus.GetSourceEntry(9, 30, 3).valid, 0);   // no such slot
    EXPECT_EQ(bus.GetSourceEntry(9, 130, 1).valid, 0);  // no such signal
}

// Slots outside 0 to 2 and unowned slots: refused, and the bus area stays as it was.
TEST_F(ArincBusTest, BadSlotsAndUnownedSlotsChangeNothing) {
    KTP0001_02_ArincBus bus(1, area1_);
    ASSERT_TRUE(bus.SetSource(21, 0, 4));
    // Slot 3 of signal 21 would lie at 80 + 48 x 21 + 48 = 1136 in the area, which is slot 0 of
    // signal 22. LRI 4 owns that one too, so without a range check the owner check would pass and
    // the neighbour would be changed.
    ASSERT_TRUE(bus.SetSource(22, 0, 4));  // the signal behind 21's slots
    bus.SetLriPowered(true, 4);
    // Taken after the set-up calls, so a difference found later can only come from a call that
    // should have been refused.
    const std::vector<unsigned char> before = Snapshot();

    struct Case {
        const char* name;
        // The calls are stored and run inside the loop, so that each one is compared with the
        // snapshot by itself and a failure carries its name.
        std::function<bool()> call;
    };
    const Case cases[] = {
        {"SetSource slot 3", [&] { return bus.SetSource(21, 3, 4); }},
        {"SetSource slot -1", [&] { return bus.SetSource(21, -1, 4); }},
        {"WriteValue slot 3", [&] { return bus.WriteValue(21, 1.0, kDouble, 4, 3); }},
        {"WriteValue slot 5", [&] { return bus.WriteValue(21, 1.0, kDouble, 4, 5); }},
        {"SetValid slot 3", [&] { return bus.SetValid(21, 3, 4, true); }},
        {"SetValidAndSsm slot 4", [&] { return bus.SetValidAndSsm(21, 4, 4, 1, true); }},
        {"IsSourcedBy slot 3", [&] { return bus.IsSourcedBy(21, 3, 4); }},
        {"IsSourcedBy signal 200", [&] { return bus.IsSourcedBy(200, 0, 4); }},
        {"IsSourced slot -1", [&] { return bus.IsSourced(4, 21, -1); }},
        {"WriteSignal slot 3", [&] { return bus.WriteSignal(21, 1.0, kDouble, 4, 3, true); }},
        {"WriteValue not the owner", [&] { return bus.WriteValue(21, 1.0, kDouble, 5, 0); }},
        {"WriteValue unknown type", [&] { return bus.WriteValue(21, 1.0, 9, 4, 0); }},
        {"WriteSignal unknown type", [&] { return bus.WriteSignal(21, 1.0, 9, 4, 0, true); }},
        {"WriteValue not on the bus", [&] { return bus.WriteValue(77, 1.0, kDouble, 4, 0); }},
        {"SetDiscreteBit slot 3", [&] { return bus.SetDiscreteBit(30, 0, 1, 4, 3); }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.call()) << c.name;
        EXPECT_TRUE(Snapshot() == before) << c.name;
    }
    // Here the unchanged block is the whole proof, as no result is looked at.
    bus.SetValidForLri(3, 4, true);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(bus.GetSsm(21, 3), 255);
}

TEST_F(ArincBusTest, SymbolTableAndRouting) {
    KTP0001_02_ArincBus bus1(1, area1_);
    KTP0001_02_ArincBus bus3(3, area3_);
    KTP0001_02_ArincBus bus0(0, nullptr);
    // The bus number is held within 0 to 4, so 9 becomes 4 and -3 becomes 0.
    KTP0001_02_ArincBus clamped(9, nullptr);
    EXPECT_EQ(clamped.GetBusNumber(), 4);
    EXPECT_EQ(KTP0001_02_ArincBus(-3, nullptr).GetBusNumber(), 0);

    struct Case {
        int signal;
        std::uint32_t type;
        const char* name;
    };
    // Names are compared exactly as the table spells them. A number without an entry, such as 1 or
    // 126, and one outside the table, such as 127 or -1, both give kUndefined and an empty name.
    const Case cases[] = {
        {0, kDiscrete, "ADC_270_VALID"}, {44, kDouble, "VCAS_SIGNAL"},  {51, kDouble, "Flap L"},
        {52, kDouble, "Flap R"},         {55, kWord, "FLAP_SETTING_SIGNAL"}, {101, kDiscrete, "FMU 270"},
        {119, kDouble, "Wieght"},        {77, kDouble, "FMS_TGT_SPD"},  {1, kUndefined, ""},
        {126, kUndefined, ""},           {127, kUndefined, ""},         {-1, kUndefined, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bus1.GetSignalType(c.signal), c.type) << c.signal;
        EXPECT_STREQ(bus1.GetSignalName(c.signal), c.name) << c.signal;
    }
    // Routing belongs to the bus and not to the signal: 91 is carried by bus 3 and refused by bus
    // 1, though both objects share one symbol table.
    EXPECT_TRUE(bus1.IsSignalOnThisBus(116));
    EXPECT_FALSE(bus1.IsSignalOnThisBus(91));
    EXPECT_TRUE(bus3.IsSignalOnThisBus(91));
    for (int b = 0; b <= 4; ++b) {
        KTP0001_02_ArincBus bus(b, nullptr);
        EXPECT_TRUE(bus.IsSignalOnThisBus(0)) << b;    // unused list entries hold 0
        EXPECT_FALSE(bus.IsSignalOnThisBus(77)) << b;  // defined, but on no list
    }
    EXPECT_FALSE(bus0.IsSignalOnThisBus(21));
}

TEST_F(ArincBusTest, LriPowerOutsideTheRangeIsIgnored) {
    KTP0001_02_ArincBus bus(1, area1_);
    const std::vector<unsigned char> before = Snapshot();
    // 78 and -1 lie directly outside the range. The snapshot covers the whole block, so it would
    // also show a flag written beside the power bytes.
    bus.SetLriPowered(true, 78);
    bus.SetLriPowered(true, -1);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_FALSE(bus.IsLriPowered(78));
    // 77 is the last LRI; its flag is byte 77 of the area, below the first slot record at byte 80.
    bus.SetLriPowered(true, 77);
    EXPECT_TRUE(bus.IsLriPowered(77));
}

}  // namespace
