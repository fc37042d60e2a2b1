#pragma once
// What the window last showed of the cockpit picture's view: a copy of the
// view's pixels, kept up to date with each repaint asked for. The panels'
// controls draw over one another (a guard over its key, a plate over its
// button), so a frame can rewrite pixels and mark them as damage although
// they end as they were shown; against this copy such damage asks for no
// repaint, and what did change asks for its own rows only.
//
// Only the tiles of the picture written since the last pass (its write
// stamps, Picture::WrittenSince) can differ from the copy, besides the parts
// written outside the damage of a pass that did differ, which are kept as
// stale until damage covers them: a damaged rectangle is compared there only.
// A damaged rectangle's pass looks at the write tiles it lies in whole, so
// that what was written beside it in them is kept as stale at once and the
// end of the pass looks only past them.
#include <cstdint>
#include <vector>

#include "DamageList.h"
#include "DrawTypes.h"

namespace draw {
class Picture;
}

class ShownView {
public:
    // The whole view shown afresh: the picture's pixels of the rectangle
    // (picture coordinates) are kept.
    void Take(const draw::Picture& picture, const draw::Rect& view);
    // The part of a damaged rectangle (picture coordinates, within the view)
    // whose pixels differ from those shown, now kept as shown; empty when
    // the window already shows it all. Outside the kept view the rectangle
    // counts as changed.
    draw::Rect Update(const draw::Picture& picture, const draw::Rect& rect);
    // The end of a pass of Updates over a frame's damage: what was written
    // in the view since the last pass outside the rectangles updated is
    // compared too, and where it differs kept as stale (not shown yet, to be
    // reported when damage covers it).
    void EndPass(const draw::Picture& picture);

private:
    // The differing part of one part of the view inside `inner`, now kept,
    // joined to `changed`; what differs of the part outside `inner` is kept
    // as stale.
    void Compare(const draw::Picture& picture, const draw::Rect& part, const draw::Rect& inner, draw::Rect& changed);
    bool Differs(const draw::Picture& picture, const draw::Rect& piece) const;
    bool Tracks(const draw::Picture& picture) const;

    draw::Rect view_{};
    std::vector<std::uint32_t> pixels_;
    // The picture the copy was taken of, its size, and the stamp that the
    // copy is equal to the picture at, outside `stale_`.
    const draw::Picture* picture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t stamp_ = 0;
    draw::DamageList stale_;
    // This pass's rectangles updated, the whole write tiles they lie in,
    // and scratch lists of parts.
    std::vector<draw::Rect> updated_;
    std::vector<draw::Rect> looked_;
    std::vector<draw::Rect> parts_;
    std::vector<draw::Rect> pieces_;
};
