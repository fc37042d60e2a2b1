/*
 * Draws a fixed set of small pictures from a table of words, sizes and colours, one for each
 * resource number. Load fills the picture array once and Delete empties it, so that the next Load
 * draws again. Get and Describe both turn a resource number into an index, which picks the picture
 * in one case and the table row in the other.
 */
#include "StateBitmaps.h"

#include <cstring>

#include "Canvas.h"
#include "Font.h"
#include "Picture.h"

namespace {
// The rows stand in the order of kResources: IndexOf searches that array, and its result indexes
// both this table and pictures_. Resource 171 is at index 1 in both, so a row moved in one place
// only would give another resource's picture. The first colour is the word's, the second the
// field's.
constexpr StateBitmaps::Description kDescriptions[StateBitmaps::kCount] = {
    {144, "INITIALISE", 63, 17, {0, 0, 0}, {255, 255, 0}},
    {171, "RUNNING", 63, 17, {0, 0, 0}, {0, 255, 0}},
    {147, "FAILED APP", 63, 17, {0, 0, 0}, {255, 0, 0}},
    {174, "CRASHED", 63, 17, {0, 0, 0}, {255, 0, 0}},
    {146, "PUASED", 63, 17, {0, 0, 0}, {0, 0, 255}},
    {172, "POS FRZ", 63, 17, {0, 0, 0}, {0, 255, 255}},
    {173, "RESETING", 63, 17, {0, 0, 0}, {255, 0, 255}},
    {195, "STALL", 63, 17, {0, 0, 255}, {255, 0, 0}},
    {160, "", 17, 15, {0, 0, 0}, {255, 0, 0}},
    {161, "", 17, 15, {0, 0, 0}, {0, 255, 0}},
    {170, "", 17, 15, {0, 0, 0}, {128, 128, 128}},
    {179, "", 17, 15, {0, 0, 0}, {0, 0, 128}},
    {180, "", 17, 14, {0, 0, 0}, {255, 128, 0}},
    {189, "L BTN D", 63, 17, {128, 128, 128}, {0, 255, 0}},
    {190, "L BTN R", 63, 17, {128, 128, 128}, {0, 255, 0}},
    {191, "L DBL", 63, 17, {128, 128, 128}, {0, 255, 0}},
    {192, "R DBL", 63, 17, {128, 128, 128}, {0, 255, 0}},
    {193, "M. PULL", 63, 17, {128, 128, 128}, {0, 255, 0}},
    {194, "M. PUSH", 63, 17, {128, 128, 128}, {0, 255, 0}},
};

int IndexOf(int resource) {
    for (int i = 0; i < StateBitmaps::kCount; ++i)
        if (StateBitmaps::kResources[i] == resource) return i;
    return -1;
}

std::unique_ptr<draw::Picture> Draw(const StateBitmaps::Description& d, const draw::Font& font) {
    auto picture = std::make_unique<draw::Picture>(d.width, d.height);
    if (!picture->IsValid()) return nullptr;
    picture->Fill(draw::Rgb(d.field[0], d.field[1], d.field[2]));
    if (!d.word[0]) return picture;
    draw::Canvas canvas(picture.get());
    canvas.SelectFont(&font);
    canvas.SetBackgroundMode(draw::BackgroundMode::Transparent);
    canvas.SetTextColour(draw::Rgb(d.text[0], d.text[1], d.text[2]));
    const draw::Size extent = canvas.GetTextExtent(d.word);
    // Centred by the measured extent: a word 41 pixels wide on a 63-pixel field starts at x = 11.
    canvas.TextOut((d.width - extent.cx) / 2, (d.height - extent.cy) / 2, d.word);
    return picture;
}
}  // namespace

StateBitmaps::StateBitmaps() = default;
// Defined here, where Picture is a complete type, as unique_ptr needs to destroy it.
StateBitmaps::~StateBitmaps() = default;

const StateBitmaps::Description* StateBitmaps::Describe(int resource) {
    const int i = IndexOf(resource);
    return i < 0 ? nullptr : &kDescriptions[i];
}

void StateBitmaps::Load() {
    if (loaded_) return;
    draw::FontDesc desc;
    desc.face = "Arial";
    desc.height = -10;
    desc.weight = 700;
    const draw::Font font(desc);
    for (int i = 0; i < kCount; ++i) pictures_[i] = Draw(kDescriptions[i], font);
    loaded_ = true;
}

void StateBitmaps::Delete() {
    for (auto& picture : pictures_) picture.reset();
    loaded_ = false;
}

const draw::Picture* StateBitmaps::Get(int resource) const {
    const int i = IndexOf(resource);
    return i < 0 ? nullptr : pictures_[i].get();
}
