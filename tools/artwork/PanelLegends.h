#pragma once
// The printing on the cockpit panels: each panel's title and the name of each
// of its controls, drawn at build time into the main picture around the
// control pictures. A legend stands in the band above its control, as wide as
// the control (a little wider for a narrow one), in the largest of the legend
// fonts that fits; too long for one line it wraps at a space, and what still
// does not fit is cut at the band's edges: nothing is printed outside it.
#include <string>
#include <vector>

#include "DrawTypes.h"

namespace draw {
class Picture;
}

namespace cockpit_artwork {

// One control's name: the panel's slot, the control's picture origin on the
// panel and its width, the text ('|' forces a line break); where the name
// stands under the control (a control at the panel's top edge, or under a
// cover) the height it clears; the width the name may take where the
// neighbours leave more room than the control's own.
struct ControlLegend {
    int panel;
    int x, y, width;
    const char* text;
    int below = 0;
    int room = 0;
};
extern const ControlLegend kLegends[];
extern const int kLegendCount;

// The title of a panel from its log name ("Over Head Electrical Panel"
// gives "OVER HEAD ELECTRICAL"): upper case, the word "Panel" and doubled
// blanks left out.
std::string PanelTitle(const char* logName);

// Where a panel's title is printed on the canvas, given the slots of all
// panels in layout order (empty for a slot without a panel): along the top
// of its slot, or below the later slots drawn over that top (the layout lets
// a few slots overlap); for a panel whose controls fill that strip, in a
// strip of its own that no control covers; empty when no room is left.
draw::Rect TitleBand(const std::vector<draw::Rect>& slots, int id);

// The band a control's legend takes, in panel pixels (add the panel origin).
draw::Rect LegendBand(const ControlLegend& legend);

// Prints the text centred in the box, in the largest legend font that fits,
// wrapped onto two lines when one is too wide; nothing outside the box.
void PrintLegend(draw::Picture& picture, const draw::Rect& box, const std::string& text, draw::Colour colour);

}  // namespace cockpit_artwork
