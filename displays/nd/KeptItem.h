#pragma once
// An item of a unit that draws the same pixels while what it draws falls on
// the same pixels (a compass card at a heading, the range rings at a range):
// from its third frame in a row with the same key on, it puts back the
// pixels kept of it instead of drawing (see KeptPixels); an item whose key
// changes at every frame (a turn) is drawn and costs no recording. A
// recording costs a few drawings: one put back on fewer than kPaidUses frames
// doubles the frames in a row the next waits for (up to kMostWaited), one
// put back on more brings the wait back to its first (two, from the third
// frame on, unless given). Off, it is drawn at every frame. A first wait of
// three keeps an item's recordings off the paints of another's whose key
// changes with it: each recording costs a paint some hundreds of
// microseconds.
//
// An item told of its key before the clear that precedes its drawing
// (Prepare) is left where it lies while the key stays: it writes back only
// the pixels that are not its own any more (what the clear or another item
// took), so the tiles only it paints are neither cleared nor written again.
// When the key is to change, Prepare notes its pixels as written, and the
// clear takes them.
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
    explicit KeptItem(int firstWait = 2) : waited_(firstWait), firstWait_(firstWait) {}

    // Draws the item (paint) or puts back its kept pixels. The key holds what
    // the item's pixels follow from; where it is drawn (the picture and the
    // clip) is added here. The area holds all the item can paint.
    void Draw(draw::Canvas* canvas, const std::vector<std::int64_t>& key, const draw::Rect& area,
              const std::function<void()>& paint);
    // Before the clear that precedes the Draw of this frame, with the key and
    // the canvas (its picture and clip) that Draw will be given.
    void Prepare(draw::Canvas* canvas, const std::vector<std::int64_t>& key);
    void SetOn(bool on);
    bool IsOn() const { return on_; }
    bool IsKept() const { return kept_.IsKept(); }
    // The last put back left the pixels where they lay (see Prepare).
    bool IsLeftInPlace() const { return inPlace_; }
    int GetWaited() const { return waited_; }

    static constexpr int kPaidUses = 30;
    static constexpr int kMostWaited = 128;

private:
    using Place = std::array<std::int64_t, 7>;
    static Place PlaceOf(const draw::Canvas& canvas);

    std::vector<std::int64_t> last_;
    std::array<std::int64_t, 7> lastPlace_{};
    KeptPixels kept_;
    int same_ = 0;          // frames in a row with the key of the last
    int waited_;            // of them before a recording
    int firstWait_;         // the wait of a key after a recording paid for, or of the first
    int uses_ = 0;          // frames the recording was put back on
    bool recorded_ = false; // a recording was made for the key
    bool refused_ = false;  // the drawing of the key could not be kept
    bool on_ = false;
    bool prepared_ = false;  // Prepare found this frame's key and place those of the recording
    bool inPlace_ = false;   // the recording's pixels lie in tiles it did not stamp again
    bool dropped_ = false;   // switched off while in place: the runs wait for Prepare to note them
    Place preparedPlace_{};
    std::int64_t droppedPicture_ = 0;
};
