/*
 * Runs one navigation display unit: it picks the page for the current mode, draws it into a
 * picture of its own and copies that picture into the cockpit's. Draw goes through UpdatePage or
 * the blank screen and then CopyTo; the blank, self-test and no-data screens take the same last
 * step. Initialise must come first, as the drawing calls return without effect until it has
 * finished. The pages share one drawing base owned here, and the mode number selects both the page
 * to update and the map that the steadiness, skipping and message queries ask.
 */
#include "NavDisplay.h"

#include <cstring>
#include <utility>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "Canvas.h"
#include "GenericBlockMap.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FmsNdBlock.h"
#include "Picture.h"
#include "TerrainPatterns.h"

namespace {
// The flight management's FROM and TO waypoint ids, the side's centre id at + 2 x side.
constexpr std::size_t kFromToIds = FmsNdBlock::kOffset + offsetof(FmsNdBlock, fromId);
}  // namespace

// No page has the number -1, so the first page shown differs from the remembered mode.
NavDisplay::NavDisplay() { modeMemory_.SetInt(-1).Acknowledge(); }

NavDisplay::~NavDisplay() = default;

void NavDisplay::Initialise(const DisplayHeadPlacement& placement) {
    instance_ = placement.instance == 1 ? 1 : 0;
    block_ = placement.block;
    unitRect_ = draw::Rect{placement.left, placement.top, placement.right, placement.bottom};
    const int width = placement.right - placement.left, height = placement.bottom - placement.top;
    // At least one pixel each way, so an empty placement still gets a picture. The canvas draws
    // into it and the drawing base into the canvas, hence the order.
    picture_ = std::make_unique<draw::Picture>(width > 0 ? width : 1, height > 0 ? height : 1);
    canvas_ = std::make_unique<draw::Canvas>(picture_.get());
    ownDisplay_ = std::make_unique<BaseDisplay>();
    ownDisplay_->SetDC(canvas_.get());
    ownDisplay_->SetScaleAndBlock(placement.scale, placement.block);
    // The scale first: the drawing base takes it only before its fonts.
    std::int32_t sizes[BaseDisplay::kFontCount] = {90, 70, 100, 90, 120, 80, 60, 0};
    // The block's eight sizes replace all the defaults, which serve only when there is no block.
    if (block_) std::memcpy(sizes, static_cast<const unsigned char*>(block_) + GenericBlock::kFontSizes, sizeof sizes);
    ownDisplay_->CreateFonts(sizes);
    display_ = ownDisplay_.get();
    // The head draws in its own picture, from its top-left corner.
    SetDisplayRect(0, 0, width, height);
    SetUpSelfTestText();

    // The pages get the placement moved to the origin, because they draw in the unit's picture;
    // unitRect_ keeps the cockpit position for CopyTo.
    DisplayHeadPlacement page = placement;
    page.display = display_;
    page.left = page.top = 0;
    page.right = width;
    page.bottom = height;
    DisplayItemPlacement title{100.0, 10.0, 35.0, 40.0, placement.scale, 0, 0, display_};
    modeChangeTitle_.Initialise(title);
    modeChangeTitle_.SetColour(DisplayColour::Green);
    title.x = 20.0;
    title.y = 90.0;
    mapPartialTitle_.Initialise(title);
    mapPartialTitle_.SetColour(DisplayColour::Amber);
    ils_.Initialise(page);
    vor_.Initialise(page);
    nav_.Initialise(page);
    arc_.Initialise(page);
    plan_.Initialise(page);
    nav_.SetSide(instance_);
    arc_.SetSide(instance_);
    plan_.SetSide(instance_);
    ils_.SetSide(instance_);
    vor_.SetSide(instance_);
    for (MapPage* p : {static_cast<MapPage*>(&ils_), static_cast<MapPage*>(&vor_), static_cast<MapPage*>(&nav_),
                       static_cast<MapPage*>(&arc_), static_cast<MapPage*>(&plan_)})
        p->SetKeepDrawings(copyWrittenOnly_);
    draw::Point p;
    modeChangeTitle_.GetLeftCentre(p);
    // The chrono box is placed from the mode change title, which must therefore be initialised by
    // now.
    const int left = p.x - modeChangeTitle_.ScaleLength(250.0), top = p.y + modeChangeTitle_.ScaleLength(250.0);
    chrono_ = draw::Rect{left, top, left + modeChangeTitle_.ScaleLength(80.0), top + modeChangeTitle_.ScaleLength(20.0)};
    headingFlag_ = draw::Point{width / 2, displaymath::Trunc(placement.scale * 200.0)};
    initialised_ = true;
}

void NavDisplay::SetBitmapIds(const int (&ids)[kBitmapCount]) {
    std::memcpy(bitmapIds_, ids, sizeof bitmapIds_);
    // The terrain patterns are drawn once, at start-up.
    for (int id : bitmapIds_) TerrainPatterns::Get(id);
    nav_.SetBitmapIds(ids);
    arc_.SetBitmapIds(ids);
}

void NavDisplay::UpdateData(const NdDuRecord& record) {
    // Kept even before Initialise, though the pages receive nothing until then.
    data_ = record;
    if (!initialised_) return;
    // The route and the first leg are kept current whatever the mode shows.
    if (block_) nav_.GetMap().UpdateFromBlock(block_);
    nav_.UpdateData(record);
}

void NavDisplay::CopyTo(draw::Canvas* target) {
    if (!target || !picture_) return;
    // Only the rows that differ are written: an ND drawn as it was leaves the
    // cockpit picture untouched there, and the unit needs no repaint. Where
    // nothing else wrote over the unit in the cockpit picture since the last
    // copy, what the unit's picture was not written at since is there
    // already: only the rest is compared. A unit whose copies found nearly
    // every row changed (a turning map, the terrain picture's sweep) copies
    // without comparing for a few frames, then compares again to see.
    const draw::Picture* into = target->GetPicture();
    const int width = picture_->Width(), height = picture_->Height();
    const draw::Rect unit{unitRect_.left, unitRect_.top, unitRect_.left + width, unitRect_.top + height};
    const draw::Rect clip = target->GetClipRect();
    const LastCopy& last = lastCopy_;
    // The shortcut holds only for the same target, place and clip as last time, with no other
    // write over the unit since. Failing any of these, the whole unit is compared again and any
    // run of plain copies ends.
    if (copyWrittenOnly_ && into && last.into == into && last.unit == unit && last.clip == clip &&
        into->UnwrittenSince(last.stamp, unit)) {
        picture_->WrittenSince(last.stamp, draw::Rect{0, 0, width, height}, written_);
    } else {
        written_.assign(1, draw::Rect{0, 0, width, height});
        plainCopies_ = 0;
    }
    if (copyWrittenOnly_ && plainCopies_ > 0) {
        --plainCopies_;
        for (const draw::Rect& part : written_)
            target->BitBlt(unit.left + part.left, unit.top + part.top, part.Width(), part.Height(), *picture_,
                           part.left, part.top);
    } else {
        // Changed pixels are counted as whole rows of each part, in 64 bits so that the products
        // below cannot overflow an int.
        long long compared = 0, changed = 0;
        for (const draw::Rect& part : written_) {
            const draw::Rect rows = target->CopyChanged(unit.left + part.left, unit.top + part.top, part.Width(),
                                                        part.Height(), *picture_, part.left, part.top);
            compared += static_cast<long long>(part.Width()) * part.Height();
            changed += static_cast<long long>(part.Width()) * rows.Height();
        }
        const long long whole = static_cast<long long>(width) * height;
        // For a unit of 500 by 500, at least 125000 pixels must have been compared and seven
        // eighths of them lie in changed rows: 218750 when all 250000 were compared.
        if (copyWrittenOnly_ && compared * 2 >= whole && changed * 8 >= compared * 7) plainCopies_ = kPlainCopies;
    }
    // The stamp is taken after the copying, so this copy's own writes do not pass for someone
    // else's at the next frame. The one stamp is later checked against both pictures.
    lastCopy_ = LastCopy{into, unit, clip, draw::Picture::Stamp()};
}

bool NavDisplay::IsSteady() const {
    // The countdown moves only in UpdatePage, so frames must go on being drawn until the title has
    // been shown and cleared away.
    if (modeChangeCount_ > 0) return false;
    switch (mode_) {
        case 1: return vor_.GetMap().IsSteady();
        case 2: return ils_.GetMap().IsSteady();
        case 3: return arc_.GetMap().IsSteady();
        case 4: return nav_.GetMap().IsSteady();
        case 5: return plan_.GetMap().IsSteady();
        default: return true;
    }
}

// Null for a mode outside 1 to 5, so callers must test the result.
const DisplayMap* NavDisplay::PageMap() const {
    switch (mode_) {
        case 1: return &vor_.GetMap();
        case 2: return &ils_.GetMap();
        case 3: return &arc_.GetMap();
        case 4: return &nav_.GetMap();
        case 5: return &plan_.GetMap();
        default: return nullptr;
    }
}

// Adding const selects the overload above instead of calling this one again; casting it away is
// sound because this object is not const.
DisplayMap* NavDisplay::PageMap() { return const_cast<DisplayMap*>(std::as_const(*this).PageMap()); }

void NavDisplay::SkipFrame() {
    if (DisplayMap* map = PageMap()) map->SkipFrame();
}

void NavDisplay::FmsMessagesAfter(const unsigned char* record, DisplayBaseHsi::FmsMessages& after) const {
    // The result is written in either case: without a map it is reset, so the caller never keeps
    // old messages.
    if (const DisplayMap* map = PageMap()) map->MessagesAfter(record, after);
    else after = DisplayBaseHsi::FmsMessages{};
}

// An unpowered unit is still copied, so that the blank screen replaces the last page in the
// cockpit picture.
void NavDisplay::Draw(bool powered, const NdDuRecord& record, draw::Canvas* target) {
    if (!initialised_) return;
    ++drawnFrames_;
    if (powered) UpdatePage(record);
    else BaseDisplayHead::DrawBlank();
    CopyTo(target);
}

// The page number and the HDG flag come from the record passed in, while the page draws from the
// side's record in the block whenever there is one.
void NavDisplay::UpdatePage(const NdDuRecord& passed) {
    mode_ = static_cast<std::uint32_t>(passed.header.page);
    // The count drops before the title is tested, so 20 shows the title on 19 frames, this one
    // included; the twentieth draws the page without it.
    if (modeMemory_.SetInt(static_cast<std::int32_t>(mode_)).Changed()) modeChangeCount_ = 20;
    if (DisplayMap* map = PageMap()) map->BeginFrame();
    const unsigned char* block = static_cast<const unsigned char*>(block_);
    NdDuRecord own = passed;
    if (block) std::memcpy(&own, block + DuRecord::NdOffset(instance_), sizeof own);
    // The side's 16-bit centre waypoint id, used by PLAN alone; 0 without a block.
    const int centreId = block ? GetField<std::int16_t>(block, kFromToIds + 2 * static_cast<std::size_t>(instance_)) : 0;
    bool partial = false;
    // The ARC and ROSE NAV maps clear the background themselves, leaving out
    // what their terrain picture paints over; every other page on a cleared one.
    draw::Rect background = GetFillRect();
    if (mode_ == 3 || mode_ == 4) {
        arc_.SetPendingBackground(&background);
        nav_.SetPendingBackground(&background);
    } else {
        if (display_) pageClear_.Clear(*display_, GetFillRect(), DisplayColour::Black);
        background = draw::Rect{};
    }
    switch (mode_) {
        case 1: vor_.Update(own); break;
        case 2: ils_.Update(own); break;
        case 3: arc_.Update(own); partial = arc_.IsMapPartiallyDisplayed(); break;
        case 4: nav_.Update(own); partial = nav_.IsMapPartiallyDisplayed(); break;
        case 5: plan_.Update(own, centreId); partial = plan_.IsMapPartiallyDisplayed(); break;
        default: break;
    }
    // The rectangle is local to this call, so the pages must not keep its address.
    arc_.SetPendingBackground(nullptr);
    nav_.SetPendingBackground(nullptr);
    if (modeChangeCount_ > 0) --modeChangeCount_;
    if (modeChangeCount_ > 0) modeChangeTitle_.DrawTitle("MODE CHANGE", false);
    // Only the ARC, ROSE NAV and PLAN cases can set partial.
    if (mode_ >= 1 && mode_ <= 5 && partial) mapPartialTitle_.DrawTitle("MAP PARTIALLY DISPLAYED", false);
    DrawChronoText();
    // PLAN, mode 5, never shows the heading flag.
    if (mode_ >= 1 && mode_ <= 4 && passed.irHeadingStatus != 1 && display_)
        display_->DrawCentredText(headingFlag_, "HDG", DisplayColour::Black, DisplayColour::Red, DisplayFont::Ecam);
}

void NavDisplay::DrawChronoText() {
    if (!block_ || !display_) return;
    // Five bytes are copied into six zeroed ones, so the text always ends in a null. A null first
    // byte means there is nothing to show.
    char text[6] = {};
    std::memcpy(text, static_cast<const unsigned char*>(block_) + DuRecord::NdAuxOffset(instance_) + 120, 5);
    if (!text[0]) return;
    display_->DrawTextXY(chrono_.left + 2, chrono_.top, text, DisplayColour::Grey, DisplayColour::Green, DisplayFont::Main);
}

// The base paints the unit's own picture; only CopyTo makes the result reach the target, here and
// in the two screens below.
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
