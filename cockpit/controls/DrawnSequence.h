#pragma once
// What one drawing of a panel put into the canvas, in order: each image a
// control copied (the image, its stamp, where and under which clip) and each
// group of images drawn as one (its state). A drawing made again with the
// same images at the same places into an area of the picture nothing has
// written since would copy nothing: it is left out after a dry pass that only
// compares (Draw). Writes other than the images (fills, text, lines) are
// made by the dry pass too and then call for the drawing itself, so a panel
// that draws them every time is drawn every time.
#include <cstdint>
#include <vector>

#include "DrawTypes.h"
#include "Picture.h"

namespace draw {
class Canvas;
}  // namespace draw

class DrawnSequence {
public:
    // The drawing through `draw` unless a dry pass finds it would copy what
    // the picture already shows; true when it was drawn.
    template <class Drawing>
    bool Draw(draw::Canvas* dc, Drawing&& draw) {
        if (IsUnchanged(dc, draw)) return false;
        Begin(dc, false);
        draw();
        End(dc);
        return true;
    }

    // Called by a drawer before an image or a group: true when it is to
    // be left out (the dry pass); otherwise it draws, and the drawing is
    // noted when it is not inside a group.
    static bool Note(const void* what, std::uint64_t stamp, const draw::Rect& area, const draw::Canvas* dc) {
        DrawnSequence* s = active_;
        if (!s) return false;
        if (depth_ > 0) return dry_;
        const Op op{what, stamp, area, ClipOf(dc)};
        if (!dry_) {
            s->ops_.push_back(op);
            return false;
        }
        if (next_ >= s->ops_.size() || !(s->ops_[next_] == op)) differs_ = true;
        ++next_;
        return true;
    }
    // For a drawer that draws only what changed since it last drew, before
    // it takes the change as drawn: true in a dry pass, which the change
    // then fails, so that the drawing itself draws it.
    static bool DeferChange() {
        if (!active_ || !dry_) return false;
        differs_ = true;
        return true;
    }
    // A group's images inside it, noted as the group.
    class Inside {
    public:
        Inside() { ++depth_; }
        ~Inside() { --depth_; }
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;
    };

    // Forgets the drawing: the next one is made whole.
    void Forget() { target_ = nullptr; }
    std::size_t Count() const { return ops_.size(); }

private:
    struct Op {
        const void* what;
        std::uint64_t stamp;
        draw::Rect area;
        draw::Rect clip;
        bool operator==(const Op& o) const {
            return what == o.what && stamp == o.stamp && area == o.area && clip == o.clip;
        }
    };

    template <class Drawing>
    bool IsUnchanged(draw::Canvas* dc, Drawing& draw) {
        if (!CanSkip(dc)) return false;
        Begin(dc, true);
        const std::uint64_t before = LastWrite(dc);
        draw();
        active_ = nullptr;
        if (differs_ || next_ != ops_.size() || LastWrite(dc) != before) return false;
        // Its areas hold what it drew: no later write than now is older.
        stamp_ = draw::Picture::Stamp();
        return true;
    }
    bool CanSkip(const draw::Canvas* dc) const;
    void Begin(const draw::Canvas* dc, bool dry);
    void End(const draw::Canvas* dc);
    static std::uint64_t LastWrite(const draw::Canvas* dc);
    static draw::Rect ClipOf(const draw::Canvas* dc);

    std::vector<Op> ops_;
    const draw::Picture* target_ = nullptr;
    draw::Rect clip_;
    std::uint64_t stamp_ = 0;

    static inline DrawnSequence* active_ = nullptr;
    static inline bool dry_ = false;
    static inline bool differs_ = false;
    static inline std::size_t next_ = 0;
    static inline int depth_ = 0;
};
