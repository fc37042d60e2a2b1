#pragma once
// What the window last showed of the cockpit picture's view: a copy of the
// view's pixels, kept up to date with each repaint asked for. The panels'
// controls draw over one another (a guard over its key, a plate over its
// button), so a frame can rewrite pixels and mark them as damage although
// they end as they were shown; against this copy such damage asks for no
// repaint, and what did change asks for its own rows only.
#include <cstdint>
#include <vector>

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

private:
    draw::Rect view_{};
    std::vector<std::uint32_t> pixels_;
};
