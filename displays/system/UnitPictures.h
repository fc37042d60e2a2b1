#pragma once
// The last pictures a head left on a display unit, each with what it was
// drawn from, for a head whose inputs come back to those of one of them (an
// FMA cell that flashes, an annunciation shown and taken off again): the unit
// is given that picture again, by copying back its rows that differ, and the
// frame is not drawn.
//
// A picture is kept only of a frame whose drawing depends on nothing but its
// key (the caller's inputs and the head's carried state, as bytes): any frame
// drawn from that key would write the same pixels. A tag (the flashers the
// frame read) goes with each picture; the key a picture is looked up by is
// made for its tag.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Canvas.h"
#include "Picture.h"

template <std::size_t N>
class UnitPictures {
public:
    using Key = unsigned char[N];

    // Keeps the unit's pixels on the canvas's picture as the frame drawn from
    // the key left them, unless a picture of that key is kept already; the
    // one used longest ago gives way. A key the unit leaves for the first
    // time in a while is only noted: most never come back (an altitude
    // creeping), and a copy of the unit costs a good part of a frame drawn.
    void Keep(const draw::Canvas& canvas, const draw::Rect& unit, const void* head, std::uint8_t tag, const Key& key) {
        const draw::Picture* picture = canvas.GetPicture();
        const draw::Rect area = Area(picture, unit);
        if (!picture || area.Width() <= 0 || area.Height() <= 0) return;
        Entry* slot = &entries_[0];
        for (Entry& e : entries_) {
            if (Matches(e, canvas, area, head) && e.tag == tag && std::memcmp(e.key, key, N) == 0) {
                e.used = ++uses_;
                return;
            }
            if (e.used < slot->used) slot = &e;
        }
        if (!LeftBefore(tag, key)) return;
        if (slot->pixels.Width() != area.Width() || slot->pixels.Height() != area.Height()) {
            slot->picture = nullptr;
            if (!slot->pixels.Create(area.Width(), area.Height())) return;
        }
        picture->BeginAccess();
        slot->pixels.BeginAccess();
        const std::size_t bytes = static_cast<std::size_t>(area.Width()) * 4;
        for (int y = 0; y < area.Height(); ++y)
            std::memcpy(slot->pixels.Row(y), picture->Row(area.top + y) + area.left, bytes);
        slot->pixels.EndAccess(0, 0, area.Width(), area.Height());
        slot->picture = picture;
        slot->width = picture->Width();
        slot->height = picture->Height();
        slot->area = area;
        slot->clip = canvas.GetClipRect();
        slot->head = head;
        slot->tag = tag;
        std::memcpy(slot->key, key, N);
        slot->used = ++uses_;
    }

    // Gives the unit the picture kept for the key that keyOf (tag, key)
    // makes for the picture's tag, by copying the rows that differ onto the
    // canvas; that picture's tag and key in tag and key. False when none is
    // kept for it.
    template <class KeyOf>
    bool Restore(draw::Canvas& canvas, const draw::Rect& unit, const void* head, KeyOf keyOf, std::uint8_t& tag,
                 Key& key) {
        const draw::Rect area = Area(canvas.GetPicture(), unit);
        for (Entry& e : entries_) {
            if (!Matches(e, canvas, area, head)) continue;
            keyOf(e.tag, key);
            if (std::memcmp(e.key, key, N) != 0) continue;
            canvas.CopyChanged(area.left, area.top, area.Width(), area.Height(), e.pixels, 0, 0);
            e.used = ++uses_;
            tag = e.tag;
            return true;
        }
        return false;
    }

    // Forgets every picture: the head may draw another way from the same key.
    void Clear() {
        for (Entry& e : entries_) e.picture = nullptr;
    }

private:
    // Whether the key (its hash) is among the last ones left; it is noted
    // as the last one.
    bool LeftBefore(std::uint8_t tag, const Key& key) {
        std::uint64_t hash = 14695981039346656037ull ^ tag;  // FNV-1a
        for (unsigned char byte : key) hash = (hash ^ byte) * 1099511628211ull;
        bool seen = false;
        for (std::uint64_t h : left_) seen = seen || h == hash;
        left_[next_] = hash;
        next_ = (next_ + 1) % kLeft;
        return seen;
    }

    struct Entry {
        const draw::Picture* picture = nullptr;  // null: none kept
        int width = 0, height = 0;               // the picture's, when kept
        draw::Rect area, clip;
        const void* head = nullptr;
        std::uint8_t tag = 0;
        Key key = {};
        std::uint64_t used = 0;
        draw::Picture pixels;
    };

    static draw::Rect Area(const draw::Picture* picture, const draw::Rect& unit) {
        return picture ? unit.Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()}) : draw::Rect{};
    }
    static bool Matches(const Entry& e, const draw::Canvas& canvas, const draw::Rect& area, const void* head) {
        const draw::Picture* picture = canvas.GetPicture();
        return e.picture && e.picture == picture && e.width == picture->Width() && e.height == picture->Height() &&
               e.area == area && e.clip == canvas.GetClipRect() && e.head == head;
    }

    static constexpr int kPictures = 2;
    Entry entries_[kPictures];
    std::uint64_t uses_ = 0;
    static constexpr int kLeft = 8;
    std::uint64_t left_[kLeft] = {};
    int next_ = 0;
};
