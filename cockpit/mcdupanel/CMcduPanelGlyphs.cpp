// The MCDU screen characters: the symbols the screen lines encode as
// characters, drawn by the drawing base; every other character as text.
#include "BaseDisplay.h"
#include "CMcduPanel.h"

// Draws nothing until a drawing base is set. The symbol codes cannot appear as themselves: '#'
// comes out as a down arrow. The font choice reaches only '0', 'I' and plain text, and '#', ';',
// '?', '~' and both brackets are drawn without the caller's colour.
void CMcduPanel::DrawCharacter(int x, int y, char c, draw::Colour colour, bool large) {
    if (!drawer_) return;
    BaseDisplay& d = *drawer_;
    const int font = large ? kLargeFont : kSmallFont;
    // Boxes and brackets start one pixel below y: with boxSize_ 10, a cell at (40, 100) spans 40,
    // 101 to 50, 111.
    const draw::Rect box{x, y + 1, x + boxSize_, y + 1 + boxSize_};
    switch (c) {
        case '#': d.DrawMcduDownArrow(x, y); break;
        case '&': d.DrawMcduCelsius(x, y, colour); break;
        case '0': d.DrawMcduSlashedZero(x, y, colour, font); break;
        case ';': d.DrawMcduOverfly(x, y); break;
        case '?': d.DrawMcduUpDownArrows(x, y); break;
        case '@': d.DrawMcduBox(box, colour); break;
        case 'I': d.DrawMcduLetterI(x, y, colour, font); break;
        case '[': d.DrawMcduLeftBracket(box); break;
        case ']': d.DrawMcduRightBracket(box); break;
        case '^': d.DrawMcduDegree(x, y, colour); break;
        case '{': d.DrawMcduLeftArrow(x, y, colour); break;
        case '}': d.DrawMcduRightArrow(x, y, colour); break;
        case '~': d.DrawMcduUpArrow(x, y); break;
        default: {
            const char text[2] = {c, '\0'};
            d.DrawMcduText(x, y, text, colour, font);
            break;
        }
    }
}
