/*
 * Paints a fixed, repeatable scene whose only input is the heading. Construction wires a zeroed
 * block, a picture, its canvas and a display together; Draw then clears and paints lines, arcs and
 * texts in that order, so later steps lie over earlier ones. The heading reaches Texts alone and
 * moves just the twelve labels there.
 */
#pragma once
// One display-unit picture (370 x 370) through the drawing base, as the
// drawing-base benchmark and the cache tests draw it: a rose of 72 ticks with
// arcs, a circle and 12 turned labels, 17 wide lines, a dashed line, needles
// and shapes, 16 text items and 12 ECAM values, on a cleared picture. The
// rose turns with the heading.
#include <cstdio>
#include <vector>

#include "BaseDisplay.h"
#include "BaseDisplayRecords.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "GenericBlockMap.h"
#include "Picture.h"

struct RosePicture {
    // Starts as kSize zero bytes; braces around kSize would ask for a list holding that one value
    // instead.
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    // Stays declared before canvas, which takes its address: members are built in this order.
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    char labels[12][4];

    RosePicture() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        // Label i stands at bearing i * 30 and reads in tens of degrees, 330 as "33"; two digits
        // and the terminator fit the 4 bytes.
        for (int i = 0; i < 12; ++i) std::snprintf(labels[i], sizeof labels[i], "%d", i * 3);
    }

    void Lines() {
        using namespace DisplayColour;
        const draw::Point c{185, 185};
        for (int b = 0; b < 360; b += 5) {
            draw::Point outer, inner;
            BaseDisplay::PolarToXY(outer, 150, BaseDisplay::BearingToAngle(b));
            // Ticks at multiples of 10 are 14 long, those between 7, and both kinds end on the
            // arcs' radius of 150.
            BaseDisplay::PolarToXY(inner, b % 10 ? 143 : 136, BaseDisplay::BearingToAngle(b));
            display.DrawLine(c.x + inner.x, c.y + inner.y, c.x + outer.x, c.y + outer.y, 1, White);
        }
        for (int y = 20; y < 360; y += 20) display.DrawLine(draw::Rect{5, y, 30, y}, 3, Green);
        display.DrawDashedLine(draw::Rect{40, 340, 330, 340}, 1, Amber);
        display.DrawNeedleWithArrow(c, 110, 40.0, 1, Magenta);
        display.DrawNeedleWithArrow(c, 90, 200.0, 3, Cyan);
        display.DrawTriangleUp(300, 30, 1, 12, 8, Green);
        display.DrawChevronRight(300, 60, 1, 8, 6, Cyan);
        display.DrawFilledTriangle(draw::Rect{290, 320, 310, 340}, 4, Magenta);
    }
    void Arcs() {
        using namespace DisplayColour;
        // The four arcs join end to end into a whole circle, this one running through 0.
        display.DrawArcByBearingsArgs(185, 185, 300, 60, 150, 1, White);
        display.DrawArcByBearingsArgs(185, 185, 60, 120, 150, 3, Green);
        display.DrawArcByBearingsArgs(185, 185, 120, 160, 150, 5, Amber);
        display.DrawArcByBearingsArgs(185, 185, 160, 300, 150, 1, Cyan);
        display.DrawCircle(185, 185, 60, 1, White);
    }
    void Texts(double heading) {
        using namespace DisplayColour;
        for (int i = 0; i < 12; ++i) {
            draw::Point p;
            const double bearing = i * 30 - heading;
            BaseDisplay::PolarToXY(p, 125, BaseDisplay::BearingToAngle(bearing));
            // The text's angle is kept from going negative: at heading 40, label 0 has bearing -40
            // and is turned by 320. One added turn is enough for headings up to 360.
            display.DrawRotatedText(185 + p.x, 185 + p.y, labels[i], i % 3 ? 160 : 213, White,
                                    bearing < 0 ? bearing + 360 : bearing);
        }
        static const char* names[] = {"N1", "EGT", "N2", "FF", "OIL", "VIB", "PSI", "QT"};
        for (int i = 0; i < 16; ++i) {
            DisplayTextItem item{20 + (i % 4) * 90, 60 + (i / 4) * 60, names[i % 8], Black, i % 2 ? Cyan : White,
                                 static_cast<std::uint16_t>(i % 3 ? 0x0020 : 0x0004), White};
            display.DrawTextItem(item);
        }
        for (int i = 0; i < 12; ++i) {
            EcamValueItem v{30 + (i % 4) * 90, 80 + (i / 4) * 60, 87.6f - i * 7.3f, i % 5 ? 1 : 3, Black, 0x0644,
                            White};
            display.DrawEcamValue(v);
        }
    }
    void Clear() { canvas.FillSolidRect(draw::Rect{0, 0, 370, 370}, DisplayColour::Black); }
    void Draw(double heading) {
        Clear();
        Lines();
        Arcs();
        Texts(heading);
    }
};
