// Draws the cockpit main picture: the whole cockpit canvas with the overhead,
// glareshield, main instrument panel and pedestal areas, a framed slot for
// every panel and a dark screen for every display unit, with the faces of
// the standby altimeter (one turn per 1000 ft) and airspeed indicator (one
// turn per 460 kt) whose pointers the displays draw, and the printing of the
// panels (their titles and the names of their controls), as a 24-bit BMP.
//
// Usage: artwork_main_picture <output.bmp>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <vector>

#include "CockpitManager.h"
#include "DisplayManager.h"
#include "PanelLegends.h"
#include "Picture.h"

namespace {
struct Rgb {
    unsigned char r, g, b;
};

class Image {
public:
    Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 3) {}

    // Fills left..right-1, top..bottom-1, clipped to the picture.
    void Fill(int left, int top, int right, int bottom, Rgb c) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width_);
        bottom = std::min(bottom, height_);
        for (int y = top; y < bottom; ++y) {
            unsigned char* p = &pixels_[(static_cast<size_t>(y) * width_ + left) * 3];
            for (int x = left; x < right; ++x, p += 3) {
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
            }
        }
    }
    void Frame(int left, int top, int right, int bottom, int width, Rgb c) {
        Fill(left, top, right, top + width, c);
        Fill(left, bottom - width, right, bottom, c);
        Fill(left, top, left + width, bottom, c);
        Fill(right - width, top, right, bottom, c);
    }
    void Disc(int cx, int cy, int r, Rgb c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r) Fill(cx + x, cy + y, cx + x + 1, cy + y + 1, c);
    }
    // A radial tick from radius r1 to r2 at a bearing (degrees clockwise from up), width 1 or 2.
    void Tick(int cx, int cy, double r1, double r2, double bearing, int width, Rgb c) {
        const double a = bearing * 3.14159265358979323846 / 180.0;
        for (double r = r1; r <= r2; r += 0.25) {
            const int x = cx + static_cast<int>(std::lround(r * std::sin(a)));
            const int y = cy - static_cast<int>(std::lround(r * std::cos(a)));
            Fill(x, y, x + width, y + width, c);
        }
    }
    // Digits in a 3 x 5 pixel font, centred on (cx, cy).
    void Number(int cx, int cy, const char* digits, Rgb c) {
        static constexpr unsigned short kGlyph[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9,
                                                      0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
        const int n = static_cast<int>(std::strlen(digits));
        int x0 = cx - (4 * n - 1) / 2;
        for (int i = 0; i < n; ++i, x0 += 4) {
            const unsigned short g = kGlyph[digits[i] - '0'];
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (g & (1u << (14 - 3 * row - col))) Fill(x0 + col, cy - 2 + row, x0 + col + 1, cy - 1 + row, c);
        }
    }
    // The picture to print on.
    draw::Picture ToPicture() const {
        draw::Picture picture(width_, height_);
        picture.BeginAccess();
        for (int y = 0; y < height_; ++y) {
            std::uint32_t* row = picture.Row(y);
            const unsigned char* p = &pixels_[static_cast<size_t>(y) * width_ * 3];
            for (int x = 0; x < width_; ++x, p += 3) row[x] = draw::Picture::ToPixel(draw::Rgb(p[0], p[1], p[2]));
        }
        picture.EndAccess(0, 0, width_, height_);
        return picture;
    }

private:
    int width_;
    int height_;
    std::vector<unsigned char> pixels_;
};

constexpr Rgb kBackground{38, 42, 48};
constexpr Rgb kOverhead{78, 86, 96};
constexpr Rgb kGlareshield{46, 50, 56};
constexpr Rgb kMainPanel{70, 78, 88};
constexpr Rgb kPedestal{74, 82, 92};
constexpr Rgb kPanel{96, 106, 118};
constexpr Rgb kPanelEdge{28, 30, 34};
constexpr Rgb kPanelLight{130, 140, 152};
constexpr Rgb kScreen{6, 8, 10};
constexpr Rgb kBezel{20, 22, 26};
constexpr Rgb kScrew{160, 166, 174};
constexpr Rgb kBrakeDial{0, 0, 0};
constexpr Rgb kScale{230, 230, 230};
constexpr Rgb kScaleFull{40, 232, 96};
constexpr Rgb kDial{12, 12, 14};
constexpr Rgb kMarking{235, 235, 235};
constexpr draw::Colour kPrinting = draw::Rgb(236, 236, 228);

// A standby dial on its layout record: ticks every minor step of a full turn
// of `turn` units, longer ones with labels at the major steps.
void DrawDial(Image& image, const DisplayManager::DisplayLayoutRecord& r, double turn, double minor, double major,
              double labelEvery, double labelScale) {
    const int cx = r.left + r.width / 2, cy = r.top + r.height / 2, radius = r.width / 2 - 1;
    image.Disc(cx, cy, radius, kDial);
    for (double v = 0.0; v < turn - 1e-9; v += minor) {
        const bool isMajor = std::fmod(v + 1e-9, major) < 1e-6;
        image.Tick(cx, cy, radius - (isMajor ? 6 : 3), radius - 1, v / turn * 360.0, isMajor ? 2 : 1, kMarking);
        if (labelEvery > 0.0 && std::fmod(v + 1e-9, labelEvery) < 1e-6 && v > 0.0) {
            const double a = v / turn * 2.0 * 3.14159265358979323846;
            char text[8];
            std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(v * labelScale)));
            image.Number(cx + static_cast<int>(std::lround((radius - 11) * std::sin(a))),
                         cy - static_cast<int>(std::lround((radius - 11) * std::cos(a))), text, kMarking);
        }
    }
}
// The slots of the panels in layout order, empty where no panel is.
std::vector<draw::Rect> PanelSlots(const CockpitManager& cockpit) {
    std::vector<draw::Rect> slots;
    for (int id = 0; id < CockpitManager::kPanelCount; ++id) {
        const CockpitManager::PanelLayoutRecord& r = cockpit.GetLayout(id);
        slots.push_back(CockpitManager::GetStartupText(id) ? draw::Rect{r.x, r.y, r.x + r.width + 1, r.y + r.height + 1}
                                                           : draw::Rect{});
    }
    return slots;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.bmp>\n", argv[0]);
        return 2;
    }
    CockpitManager cockpit;
    DisplayManager displays;

    // The canvas holds every panel slot, both ends of each slot included.
    int width = 0;
    int height = 0;
    for (int id = 0; id < CockpitManager::kPanelCount; ++id) {
        const CockpitManager::PanelLayoutRecord& r = cockpit.GetLayout(id);
        width = std::max(width, r.x + r.width + 1);
        height = std::max(height, r.y + r.height + 1);
    }
    for (int id = 0; id < DisplayManager::kLayoutCount; ++id) {
        const DisplayManager::DisplayLayoutRecord& r = displays.GetLayout(id);
        width = std::max(width, r.right + 1);
        height = std::max(height, r.bottom + 1);
    }

    Image image(width, height);
    image.Fill(0, 0, width, height, kBackground);
    // Areas: overhead above the glareshield, main panel, pedestal below it.
    image.Fill(590, 0, 1880, 1260, kOverhead);
    image.Fill(0, 1580, width, 1810, kGlareshield);
    image.Fill(0, 1800, width, 2580, kMainPanel);
    image.Fill(740, 2570, 1870, height, kPedestal);

    for (int id = 0; id < CockpitManager::kPanelCount; ++id) {
        if (id == 1) continue;  // a slot without a panel
        const CockpitManager::PanelLayoutRecord& r = cockpit.GetLayout(id);
        const int left = r.x, top = r.y, right = r.x + r.width + 1, bottom = r.y + r.height + 1;
        image.Fill(left, top, right, bottom, kPanel);
        image.Frame(left, top, right, bottom, 2, kPanelEdge);
        image.Frame(left + 2, top + 2, right - 2, bottom - 2, 1, kPanelLight);
        for (int sx : {left + 8, right - 12})
            for (int sy : {top + 8, bottom - 12}) image.Fill(sx, sy, sx + 4, sy + 4, kScrew);
    }
    // The brake-pressure dial of the landing-gear panel: black under its three
    // needles, with a scale mark at no pressure, half and full scale of each.
    const CockpitManager::PanelLayoutRecord& gear = cockpit.GetLayout(2);
    const draw::Point corner = CLndGearPanel::Pivot(0, gear.x, gear.y, false);
    const int x0 = corner.x - 41, y0 = corner.y - 21;
    image.Fill(x0, y0, x0 + 88, y0 + 76, kBezel);
    image.Fill(x0 + 3, y0 + 3, x0 + 85, y0 + 73, kBrakeDial);
    for (int i = 0; i < CLndGearPanel::kNeedleCount; ++i) {
        const draw::Point pivot = CLndGearPanel::Pivot(i, gear.x, gear.y, false);
        for (double v : {0.0, 0.45, 0.9})
            for (double r = 16.0; r <= 19.0; r += 0.5) {
                const draw::Point p = CLndGearPanel::NeedlePoint(i, pivot, v, r);
                image.Fill(p.x, p.y, p.x + 2, p.y + 2, v == 0.9 ? kScaleFull : kScale);
            }
        image.Fill(pivot.x - 2, pivot.y - 2, pivot.x + 3, pivot.y + 3, kScale);
    }
    for (int id = 0; id < DisplayManager::kLayoutCount; ++id) {
        const DisplayManager::DisplayLayoutRecord& r = displays.GetLayout(id);
        if (r.width <= 0 || r.height <= 0) continue;
        image.Fill(r.left - 8, r.top - 8, r.right + 8, r.bottom + 8, kBezel);
        image.Fill(r.left, r.top, r.right, r.bottom, kScreen);
    }
    // The standby faces: the altimeter in feet (labels 0 to 9 hundreds), the
    // airspeed indicator in knots (labels every 100 kt).
    DrawDial(image, displays.GetLayout(11), 1000.0, 20.0, 100.0, 100.0, 0.01);
    image.Number(displays.GetLayout(11).left + displays.GetLayout(11).width / 2,
                 displays.GetLayout(11).top + displays.GetLayout(11).height / 2 - 28, "0", kMarking);
    DrawDial(image, displays.GetLayout(10), 460.0, 10.0, 50.0, 100.0, 1.0);
    // The printing: each panel's title along the top of its slot, each
    // control's name above it, in the panels' white.
    draw::Picture printed = image.ToPicture();
    const std::vector<draw::Rect> slots = PanelSlots(cockpit);
    for (int id = 0; id < CockpitManager::kPanelCount; ++id) {
        const draw::Rect band = cockpit_artwork::TitleBand(slots, id);
        if (band.Width() > 0)
            cockpit_artwork::PrintLegend(printed, band, cockpit_artwork::PanelTitle(CockpitManager::GetStartupText(id)),
                                         kPrinting);
    }
    for (int i = 0; i < cockpit_artwork::kLegendCount; ++i) {
        const cockpit_artwork::ControlLegend& legend = cockpit_artwork::kLegends[i];
        const CockpitManager::PanelLayoutRecord& r = cockpit.GetLayout(legend.panel);
        const draw::Rect band = cockpit_artwork::LegendBand(legend);
        cockpit_artwork::PrintLegend(printed, {r.x + band.left, r.y + band.top, r.x + band.right, r.y + band.bottom},
                                     legend.text, kPrinting);
    }
    if (!printed.SaveBmp(argv[1])) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
