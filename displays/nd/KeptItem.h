#pragma once
// An item of a unit that draws the same pixels while what it draws falls on
// the same pixels (a compass card at a heading, the range rings at a range):
// from its third frame in a row with the same key on, it puts back the
// pixels kept of it instead of drawing (see KeptPixels); an item whose key
// changes at every frame (a turn) is drawn and costs no recording. A
// recording costs a few drawings: one put back on fewer than kPaidUses frames
// doubles the frames in a row the next waits for (up to kMostWaited), one
// put back on more brings the wait back to two. Off, it is drawn at every
// frame.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "DrawTypes.h"
#include "KeptPixels.h"

namespace draw {
class Canvas;
}

class KeptItem {
public:
    // Draws the item (paint) or puts back its kept pixels. The key holds what
    // the item's pixels follow from; where it is drawn (the picture and the
    // clip) is added here. The area holds all the item can paint.
    void Draw(draw::Canvas* canvas, const std::vector<std::int64_t>& key, const draw::Rect& area,
              const std::function<void()>& paint);
    void SetOn(bool on);
    bool IsOn() const { return on_; }
    bool IsKept() const { return kept_.IsKept(); }
    int GetWaited() const { return waited_; }

    static constexpr int kPaidUses = 30;
    static constexpr int kMostWaited = 128;

private:
    std::vector<std::int64_t> last_;
    std::array<std::int64_t, 7> lastPlace_{};
    KeptPixels kept_;
    int same_ = 0;          // frames in a row with the key of the last
    int waited_ = 2;        // of them before a recording
    int uses_ = 0;          // frames the recording was put back on
    bool recorded_ = false; // a recording was made for the key
    bool refused_ = false;  // the drawing of the key could not be kept
    bool on_ = false;
};
