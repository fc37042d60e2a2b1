#include "KT_Remember.h"

#include <gtest/gtest.h>

namespace {

TEST(KT_Remember, NewObject) {
    KT_Remember r;
    EXPECT_FALSE(r.GetBool());
    EXPECT_EQ(r.GetInt(), -1);
    EXPECT_FALSE(r.IsChanged());
    EXPECT_FALSE(r.Rose());
    EXPECT_FALSE(r.Fell());
    EXPECT_FALSE(r.IsSet());
    EXPECT_TRUE(r.IsClear());
    EXPECT_EQ(r.GetChange(), 0);
}

TEST(KT_Remember, SetBoolEdgesAndRememberedValueAreIndependent) {
    KT_Remember r;
    r.SetBool(true);
    EXPECT_TRUE(r.Rose());
    EXPECT_FALSE(r.Fell());
    EXPECT_TRUE(r.IsChanged());
    EXPECT_TRUE(r.IsChanged());  // remembers nothing
    r.SetBool(true);
    EXPECT_FALSE(r.Rose());      // per-set edge gone
    EXPECT_TRUE(r.Rising());     // the rise against the remembered value is still reported once
    EXPECT_FALSE(r.Rising());
    EXPECT_FALSE(r.IsChanged());

    r.SetBool(false);
    EXPECT_TRUE(r.Fell());
    EXPECT_FALSE(r.Rising());    // changed, but to false; remembers
    EXPECT_FALSE(r.IsChanged());
}

TEST(KT_Remember, RememberFlagOfTheEdgeQueries) {
    KT_Remember r;
    r.SetBool(true);
    EXPECT_TRUE(r.RisingEdge(false));
    EXPECT_TRUE(r.RisingEdge(false));
    EXPECT_FALSE(r.FallingEdge(false));
    EXPECT_TRUE(r.TurnedOn());
    EXPECT_FALSE(r.TurnedOn());
    r.SetBool(false);
    EXPECT_TRUE(r.FallingEdge(false));
    EXPECT_TRUE(r.TurnedOff());
    EXPECT_FALSE(r.TurnedOff());
    r.SetBool(true);
    r.Acknowledge();
    EXPECT_FALSE(r.IsChanged());
}

TEST(KT_Remember, IntegerMode) {
    KT_Remember r;
    r.SetInt(5);
    EXPECT_EQ(r.GetChange(), 6);
    EXPECT_TRUE(r.Changed());
    EXPECT_EQ(r.GetChange(), 0);
    EXPECT_FALSE(r.Changed());
    r.SetInt(0);
    EXPECT_TRUE(r.IsSet());
    EXPECT_FALSE(r.IsClear());
    EXPECT_TRUE(r.FallingEdge(true));
    EXPECT_FALSE(r.FallingEdge(true));
    EXPECT_EQ(r.Increment().Add(3).GetInt(), 4);
    EXPECT_TRUE(r.RisingEdge(true));

    KT_Remember fresh;
    fresh.SetInt(-1);
    EXPECT_FALSE(fresh.IsChanged());  // -1 is the initial integer
}

TEST(KT_Remember, GetEdges) {
    KT_Remember r;
    bool rose = false, fell = false;
    r.SetBool(true);
    r.GetEdges(rose, fell);
    EXPECT_TRUE(rose);
    EXPECT_FALSE(fell);
    r.GetEdges(rose, fell);
    EXPECT_FALSE(rose);
    r.SetBool(false);
    r.GetEdges(rose, fell);
    EXPECT_FALSE(rose);
    EXPECT_TRUE(fell);

    // Integer mode: both false and the remembered boolean stays.
    r.SetBool(true);
    r.SetInt(3);
    rose = fell = true;
    r.GetEdges(rose, fell);
    EXPECT_FALSE(rose);
    EXPECT_FALSE(fell);
    r.SetBool(true);
    EXPECT_TRUE(r.Rising());  // still false remembered: the rise is seen
}

TEST(KT_Remember, CopyBoolKeepsTheMode) {
    KT_Remember source;
    source.SetBool(true);
    KT_Remember r;
    r.SetInt(2);
    r.Acknowledge();
    EXPECT_TRUE(r.CopyBool(source));
    EXPECT_TRUE(r.GetBool());
    EXPECT_FALSE(r.IsChanged());  // still comparing integers
    r.SetBool(true);
    EXPECT_TRUE(r.IsChanged());   // now the boolean against its remembered false
    EXPECT_FALSE(r.Rose());       // CopyBool had already made the value true
}

}  // namespace
