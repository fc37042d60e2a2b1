#include "NavDisplay.h"

#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "Canvas.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "TerrainPatterns.h"

NavDisplay::NavDisplay() = default;

NavDisplay::~NavDisplay() = default;

void NavDisplay::Initialise(const DisplayHeadPlacement& placement) {
    instance_ = placement.instance == 1 ? 1 : 0;
    block_ = placement.block;
    unitRect_ = draw::Rect{placement.left, placement.top, placement.right, placement.bottom};
    const int width = placement.right - placement.left, height = placement.bottom - placement.top;
    picture_ = std::make_unique<draw::Picture>(width > 0 ? width : 1, height > 0 ? height : 1);
    canvas_ = std::make_unique<draw::Canvas>(picture_.get());
    ownDisplay_ = std::make_unique<BaseDisplay>();
    ownDisplay_->SetDC(canvas_.get());
    std::int32_t sizes[BaseDisplay::kFontCount] = {90, 70, 100, 90, 120, 80, 60, 0};
    if (block_) std::memcpy(sizes, static_cast<const unsigned char*>(block_) + GenericBlock::kFontSizes, sizeof sizes);
    ownDisplay_->CreateFonts(sizes);
    display_ = ownDisplay_.get();
    // The head draws in its own picture, from its top-left corner.
    SetDisplayRect(0, 0, width, height);
    SetUpSelfTestText();
    initialised_ = true;
}

void NavDisplay::SetBitmapIds(const int (&ids)[kBitmapCount]) {
    std::memcpy(bitmapIds_, ids, sizeof bitmapIds_);
    // The terrain patterns are drawn once, at start-up.
    for (int id : bitmapIds_) TerrainPatterns::Get(id);
}

void NavDisplay::UpdateData(const NdDuRecord& record) { data_ = record; }

void NavDisplay::CopyTo(draw::Canvas* target) {
    if (!target || !picture_) return;
    target->BitBlt(unitRect_.left, unitRect_.top, picture_->Width(), picture_->Height(), *picture_, 0, 0);
}

void NavDisplay::Draw(bool, const NdDuRecord&, draw::Canvas* target) {
    if (!initialised_) return;
    BaseDisplayHead::DrawBlank();
    CopyTo(target);
}

void NavDisplay::DrawBlank(draw::Canvas* target) {
    if (!initialised_) return;
    BaseDisplayHead::DrawBlank();
    CopyTo(target);
}

void NavDisplay::DrawSelfTest(draw::Canvas* target) {
    if (!initialised_) return;
    BaseDisplayHead::DrawSelfTest();
    CopyTo(target);
}

void NavDisplay::DrawNoData(draw::Canvas* target) {
    if (!initialised_) return;
    BaseDisplayHead::DrawNoData();
    CopyTo(target);
}
