#pragma once
// What the drawing caches share: entries by key in a least-recently-used
// table of bounded size, the hit and miss counts, the switch that turns a
// cache off (everything is then drawn through Cairo, for comparisons), the
// lock its users hold while they draw from its entries, and a scratch alpha
// picture to make entries in.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace draw {

// Entries by key, the most recently used first; at most `capacity` of them.
// In front of the index, a small table of the entry last found or made for
// each slot of the keys' hashes: the same few glyphs and shapes are asked
// for again and again, and the slot finds them without the index's search.
// Until the table first has to drop an entry, a find only notes when the
// entry was used; the order is then sorted once by those uses, and from then
// on each find moves its entry to the front. A cache that never fills never
// reorders its list.
template <class Key, class Value, class Hash>
class LruTable {
    struct Node {
        Key first;
        Value second;
        std::uint64_t used = 0;
    };
    using Order = std::list<Node>;

public:
    // The entry, made the most recently used; null when there is none.
    Value* Find(const Key& key) {
        Front& front = FrontOf(key);
        if (front.used && front.entry->first == key) {
            Touch(front.entry);
            return &front.entry->second;
        }
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        Touch(found->second);
        front = Front{true, found->second};
        return &found->second->second;
    }
    // A new entry (the key must not be there); older ones may go.
    Value& Insert(const Key& key) {
        order_.push_front(Node{key, Value{}, ++uses_});
        index_.emplace(key, order_.begin());
        FrontOf(key) = Front{true, order_.begin()};
        Trim();
        return order_.front().second;
    }
    void SetCapacity(std::size_t capacity) {
        capacity_ = capacity < 1 ? 1 : capacity;
        Trim();
    }
    std::size_t Capacity() const { return capacity_; }
    std::size_t Size() const { return order_.size(); }
    std::uint64_t Evictions() const { return evictions_; }
    void Clear() {
        index_.clear();
        order_.clear();
        std::fill(std::begin(front_), std::end(front_), Front{});
        evictions_ = 0;
        uses_ = 0;
        ordered_ = false;
    }

private:
    struct Front {
        bool used = false;
        typename Order::iterator entry;
    };
    static constexpr int kFrontBits = 10;
    Front& FrontOf(const Key& key) {
        // The hash's bits mixed (the hash of a number is the number itself).
        const std::uint64_t h = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ULL;
        return front_[h >> (64 - kFrontBits)];
    }
    void Touch(typename Order::iterator entry) {
        entry->used = ++uses_;
        if (ordered_) order_.splice(order_.begin(), order_, entry);
    }
    void Trim() {
        if (order_.size() <= capacity_) return;
        if (!ordered_) {
            // The latest use first; the uses are all different.
            order_.sort([](const Node& a, const Node& b) { return a.used > b.used; });
            ordered_ = true;
        }
        while (order_.size() > capacity_) {
            Front& front = FrontOf(order_.back().first);
            if (front.used && front.entry == std::prev(order_.end())) front = Front{};
            index_.erase(order_.back().first);
            order_.pop_back();
            ++evictions_;
        }
    }

    Order order_;
    std::unordered_map<Key, typename Order::iterator, Hash> index_;
    Front front_[1 << kFrontBits];
    std::size_t capacity_ = 1;
    std::uint64_t evictions_ = 0;
    // The count of finds and inserts; whether the list is in the order of use.
    std::uint64_t uses_ = 0;
    bool ordered_ = false;
};

struct CacheStatistics {
    std::uint64_t hits = 0;
    std::uint64_t misses = 0;
    std::uint64_t evictions = 0;
    std::size_t entries = 0;
};

template <class Key, class Value, class Hash>
class RunCache {
public:
    void SetEnabled(bool on) { enabled_.store(on, std::memory_order_relaxed); }
    bool IsEnabled() const { return enabled_.load(std::memory_order_relaxed); }
    // At least one entry; the least recently used go at once when it shrinks.
    void SetCapacity(std::size_t entries) {
        std::lock_guard<std::mutex> lock(mutex_);
        table_.SetCapacity(entries);
    }
    std::size_t Capacity() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return table_.Capacity();
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        table_.Clear();
        hits_ = misses_ = 0;
    }
    CacheStatistics GetStatistics() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return CacheStatistics{hits_, misses_, table_.Evictions(), table_.Size()};
    }
    // Held while drawing from the entries.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex_); }
    // A zeroed alpha picture of at least the size. Under Lock().
    std::uint8_t* Scratch(std::size_t bytes) {
        if (scratch_.size() < bytes) scratch_.resize(bytes);
        std::fill(scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(bytes), 0);
        return scratch_.data();
    }

protected:
    explicit RunCache(std::size_t capacity) { table_.SetCapacity(capacity); }
    // Under Lock(): the key's entry, made the most recently used; a new one
    // (`found` false) when there was none. Valid until the next call.
    Value& Entry(const Key& key, bool& found) {
        if (Value* value = table_.Find(key)) {
            ++hits_;
            found = true;
            return *value;
        }
        ++misses_;
        found = false;
        return table_.Insert(key);
    }

private:
    mutable std::mutex mutex_;
    std::atomic<bool> enabled_{true};
    LruTable<Key, Value, Hash> table_;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace draw
