// The caches' table against a plain list of keys, most recently used first:
// over a long run of finds and inserts of keys that share the slots of its
// front table, every entry found is the one inserted for the key, and every
// key the list has dropped is gone from the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <random>

#include "RunCache.h"

namespace {
// Every key its own hash: many keys on one slot of the front table.
struct SameHash {
    std::size_t operator()(std::uint64_t) const { return 7; }
};
struct OwnHash {
    std::size_t operator()(std::uint64_t key) const { return key; }
};

template <class Hash>
void RunAgainstAList(std::size_t capacity, std::uint64_t keys) {
    draw::LruTable<std::uint64_t, int, Hash> table;
    table.SetCapacity(capacity);
    std::list<std::uint64_t> order;
    std::map<std::uint64_t, int> values;
    std::mt19937 random(12345);
    for (int i = 0; i < 50000; ++i) {
        const std::uint64_t key = random() % keys;
        const auto at = std::find(order.begin(), order.end(), key);
        int* found = table.Find(key);
        ASSERT_EQ(found != nullptr, at != order.end()) << "step " << i << " key " << key;
        if (found) {
            ASSERT_EQ(*found, values[key]) << "step " << i;
            order.splice(order.begin(), order, at);
            continue;
        }
        table.Insert(key) = i;
        values[key] = i;
        order.push_front(key);
        if (order.size() > capacity) order.pop_back();
        ASSERT_EQ(table.Size(), order.size());
    }
}
}  // namespace

TEST(LruTable, FindsWhatAListOfTheMostRecentlyUsedKeeps) {
    RunAgainstAList<OwnHash>(50, 120);
    RunAgainstAList<SameHash>(50, 120);
    RunAgainstAList<OwnHash>(3000, 5000);
    RunAgainstAList<OwnHash>(1, 3);
}

// Found many times before it ever fills, then made smaller: the table keeps
// the keys last used, whatever order they were inserted in.
TEST(LruTable, KeepsTheLastUsedWhenItFirstDropsEntries) {
    draw::LruTable<std::uint64_t, int, OwnHash> table;
    table.SetCapacity(100);
    for (std::uint64_t key = 0; key < 100; ++key) table.Insert(key) = static_cast<int>(key);
    // Used last: the even keys from the top down, then key 1.
    for (std::uint64_t key = 98; key < 100; key -= 2) ASSERT_NE(table.Find(key), nullptr);
    ASSERT_NE(table.Find(1), nullptr);
    table.SetCapacity(51);
    EXPECT_EQ(table.Size(), 51u);
    EXPECT_EQ(table.Evictions(), 49u);
    for (std::uint64_t key = 0; key < 100; ++key) {
        const bool kept = key % 2 == 0 || key == 1;
        const int* found = table.Find(key);
        ASSERT_EQ(found != nullptr, kept) << "key " << key;
        if (found) {
            EXPECT_EQ(*found, static_cast<int>(key));
        }
    }
    // A new key now drops the least recently used of those: key 0 was found
    // first in the loop above, so it goes.
    table.Insert(500) = 500;
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_NE(table.Find(2), nullptr);
    EXPECT_NE(table.Find(500), nullptr);
}
