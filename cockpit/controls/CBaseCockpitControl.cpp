/*
 * Loads the images of a control, checks that its type has the ones it needs, and draws the one
 * that fits the current state. Initialise sets the position, fills the slots and then runs the
 * check of the type; Draw later picks slots by type, image number or guard phase and ends with the
 * highlight. Image drawing goes through DrawSlot, which skips the copy while the canvas picture
 * still shows the image. That test rests on write stamps, so a stamp has to be taken after the
 * writes it covers. The hit tests use the rectangle of the image loaded last.
 */
#include "CBaseCockpitControl.h"

#include <algorithm>
#include <iterator>

#include "BitmapFile.h"
#include "Canvas.h"
#include "ConfigControl.h"
#include "DrawnSequence.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
constexpr draw::Colour kHighlightColour = 0x000000FF;  // red
}

// A backslash is put after the folder but none between name and file, so one of those two must
// bring its own: "Panel", "Key" and "\OnIn.bmp" give "Panel\Key\OnIn.bmp". A null folder or name
// counts as empty.
void BuildControlPath(char* destination, int n, const char* folder, const char* name, const char* file) {
    if (file) FormatText(destination, n, "%s\\%s%s", folder ? folder : "", name ? name : "", file);
    else FormatText(destination, n, "%s\\%s", folder ? folder : "", name ? name : "");
}

CBaseCockpitControl::CBaseCockpitControl(const char* ident1, const char* ident2) {
    CopyText(ident1_, ident1 ? ident1 : "", kIdentSize);
    CopyText(ident2_, ident2 ? ident2 : "", kIdentSize);
}

void CBaseCockpitControl::ReportVersion() {
    static bool baseRegistered = false;
    RegisterClassIdents(baseRegistered, "CBaseCockpitControl",
                        {"%Z% KT-P-0001-02 KT-P-0001-03-2100 BaseCockpitControl $Revision: 1.5 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-03-2100 BaseCockpitControl.h $Revision: 1.2 $ "});
    RegisterRevision(ident1_);
    RegisterRevision(ident2_);
}

// The canvas must move with x_ and y_, because ToLocalPoint gets the mouse point from it. rect_ is
// not moved here; it takes the new position at the next LoadBitmap, which is why Initialise calls
// this before loading.
void CBaseCockpitControl::SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
    canvas_.SetPosition(x, y);
}

bool CBaseCockpitControl::LoadBitmap(int slot, const char* path) {
    if (slot < 0 || slot >= kSlotCount) return false;
    // Loading into a local picture keeps the slot's old image when the file is refused.
    draw::Picture picture;
    if (!LoadBitmapFile(path, picture)) {
        SetError("CBaseCockpitControl::Initialise\n This image was not loaded\n", path ? path : "");
        return false;
    }
    ImageSlot& s = slots_[slot];
    // The size is read before the move, while the local picture still holds the image.
    s.width = picture.Width();
    s.height = picture.Height();
    s.bitmap = std::move(picture);
    bitmapWidth_ = s.width;
    bitmapHeight_ = s.height;
    // An image of 32 by 24 at (100, 50) gives {100, 50, 132, 74}. Each successful load overwrites
    // the rectangle, so the highest loaded slot decides the hit area after Initialise.
    rect_ = {x_, y_, x_ + s.width, y_ + s.height};
    return true;
}

bool CBaseCockpitControl::Initialise(const CockpitControlDesc& desc) {
    SetPosition(desc.x, desc.y);
    anyImageLoaded_ = false;
    for (int i = 0; i < kSlotCount; ++i) {
        const char* path = desc.imageFiles[i];
        if (path[0] == '\0') {
            loaded_[i] = false;
            continue;
        }
        loaded_[i] = LoadBitmap(i, path);
        if (loaded_[i]) {
            anyImageLoaded_ = true;
        } else if (!failedFileSet_) {
            // Only the first failing name is kept; the checks by type quote it in their error
            // text.
            CopyText(failedFile_, path, sizeof failedFile_);
            failedFileSet_ = true;
        }
    }
    // With no image at all the type stays as it was, kNone for a new control, and Draw then shows
    // nothing but the highlight.
    if (!anyImageLoaded_) return false;
    type_ = desc.type;
    fourImages_ = desc.fourImages;
    switch (type_) {
        case kSwitch: return IsSwitchValid(desc.switchKind);
        case kButton: {
            const int needed = fourImages_ ? 4 : 8;
            for (int i = 0; i < needed; ++i)
                if (!loaded_[i]) {
                    SetError("CBaseCockpitControl::Initialise ... No image was loaded from file :", failedFile_);
                    return false;
                }
            return true;
        }
        case kKnob:
        case kLever:
            // A lever has at most seven positions, so its last slot stays empty;
            // like a knob it is valid when none of its named files failed.
            for (int i = 0; i < kSlotCount; ++i)
                if (desc.imageFiles[i][0] != '\0' && !loaded_[i]) {
                    SetError("CBaseCockpitControl::Initialise ... No image was loaded ", desc.imageFiles[i]);
                    return false;
                }
            return true;
        case kRotaryKnob:
        case kLight: return true;
        case kCover: return IsCoverValid();
        default: return false;
    }
}

// Kinds 1, 3, 5 and 6 need slots 0 to 2, kinds 2 and 4 only slots 0 and 1. A kind 2 switch is
// therefore valid even if the file for slot 2 failed. An unknown kind is refused whatever was
// loaded.
bool CBaseCockpitControl::IsSwitchValid(int kind) {
    bool ok = false;
    switch (kind) {
        case 1:
        case 3:
        case 5:
        case 6: ok = loaded_[0] && loaded_[1] && loaded_[2]; break;
        case 2:
        case 4: ok = loaded_[0] && loaded_[1]; break;
        default: break;
    }
    if (ok) return true;
    if (failedFileSet_) SetError("CBaseCockpitControl::IsSwitchValid \n", failedFile_);
    else SetErrorText("CBaseCockpitControl::IsSwitchValid ... Invalid switch");
    return false;
}

bool CBaseCockpitControl::IsCoverValid() {
    if (loaded_[0] && loaded_[1]) return true;
    SetError("CBaseCockpitControl::IsCoverValid ... No image was loaded ", failedFile_);
    return false;
}

// The pointer leads into the control's own slot, so it must not outlive the control, and a later
// load into the slot changes the picture behind it.
const draw::Picture* CBaseCockpitControl::GetSlotPicture(int slot) const {
    if (slot < 0 || slot >= kSlotCount || !slots_[slot].bitmap.IsValid()) return nullptr;
    return &slots_[slot].bitmap;
}

long CBaseCockpitControl::copies_ = 0;
bool CBaseCockpitControl::reuseShown_ = true;

void CBaseCockpitControl::DrawSlot(draw::Canvas* dc, int slot, int x, int y) const {
    if (!dc || slot < 0 || slot >= kSlotCount) return;
    const ImageSlot& s = slots_[slot];
    if (!s.bitmap.IsValid()) return;
    const draw::Picture* target = dc->GetPicture();
    if (!target) return;
    // The picture persists: an image drawn at the same place, under the same
    // clip, into tiles nothing has written since still shows there whole.
    SlotDrawn& d = drawn_[slot];
    const draw::Rect area{x, y, x + s.width, y + s.height};
    // When Note returns true the call ends here, before the copy count or the record in drawn_
    // changes.
    if (DrawnSequence::Note(&s.bitmap, s.bitmap.LastWrite(), area, dc)) return;
    const draw::Rect clip = dc->GetClipRect();
    // Each condition guards the reuse: without the clip, for example, an image first drawn through
    // a narrow clip would stay cut off when the clip widens. The target is compared by address.
    if (reuseShown_ && d.target == target && d.x == x && d.y == y && d.clip == clip && d.image == s.bitmap.LastWrite() &&
        target->UnwrittenSince(d.stamp, area)) {
        // Still shown now: the next look needs only the writes after this one.
        d.stamp = draw::Picture::Stamp();
        return;
    }
    // Otherwise only rows the image changes are written and marked.
    ++copies_;
    dc->AddDamage(dc->CopyChanged(x, y, s.width, s.height, s.bitmap, 0, 0));
    // The stamp is taken after the copy; an earlier one would count the copy's own writes as later
    // ones and defeat the next reuse.
    d = SlotDrawn{target, x, y, clip, s.bitmap.LastWrite(), draw::Picture::Stamp()};
}

// The caller draws its images when this returns false and then calls NoteGroupDrawn, after its
// last write, with the same state and area. The state must differ whenever the group would look
// different, as nothing else here notices such a change. The canvas must not be null.
bool CBaseCockpitControl::IsGroupShown(const draw::Canvas* dc, GroupDrawn& g, std::uint64_t state,
                                       const draw::Rect& area) {
    const draw::Picture* target = dc->GetPicture();
    if (!reuseShown_ || !target || g.target != target || g.state != state || g.area != area ||
        g.clip != dc->GetClipRect() || !target->UnwrittenSince(g.stamp, area))
        return false;
    g.stamp = draw::Picture::Stamp();
    return true;
}

void CBaseCockpitControl::NoteGroupDrawn(const draw::Canvas* dc, GroupDrawn& g, std::uint64_t state,
                                         const draw::Rect& area) {
    g = GroupDrawn{dc->GetPicture(), dc->GetClipRect(), area, state, draw::Picture::Stamp()};
}

// Goes by valid bitmaps, as DrawSlot does, and not by loaded_. With a count of 0 only the
// highlight rectangle, or an empty one, comes back.
draw::Rect CBaseCockpitControl::DrawnArea(const draw::Point* points, int count) const {
    draw::Rect area = highlight_ ? highlightRect_ : draw::Rect{};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!slots_[slot].bitmap.IsValid()) continue;
        for (int i = 0; i < count; ++i)
            area = area.Joined({points[i].x, points[i].y, points[i].x + slots_[slot].width,
                                points[i].y + slots_[slot].height});
    }
    return area;
}

// Anything new that changes the look of a control has to be added here, or two different looks
// compare equal. The guard points are stored as pairs: point 3 fills entries 6 and 7.
CBaseCockpitControl::DrawnState CBaseCockpitControl::DrawState() const {
    DrawnState d;
    const std::int64_t values[10] = {currentImage_,        x_,  y_, guardPhase_, guardDrawn_, highlight_, highlightRect_.left,
                                     highlightRect_.top, highlightRect_.right, highlightRect_.bottom};
    std::copy(std::begin(values), std::end(values), d.values);
    for (int i = 0; i < kSlotCount; ++i) {
        d.images[i] = slots_[i].bitmap.LastWrite();
        d.points[2 * i] = guardPoints_[i].x;
        d.points[2 * i + 1] = guardPoints_[i].y;
    }
    return d;
}

bool CBaseCockpitControl::DrawnState::operator==(const DrawnState& o) const {
    return std::equal(std::begin(values), std::end(values), o.values) &&
           std::equal(std::begin(images), std::end(images), o.images) &&
           std::equal(std::begin(points), std::end(points), o.points);
}

void CBaseCockpitControl::DrawSwitch(draw::Canvas* dc) {
    // An image number out of range or without a loaded file draws nothing, so the canvas keeps
    // what it showed before.
    if (currentImage_ >= 0 && currentImage_ <= 2 && loaded_[currentImage_]) DrawSlot(dc, currentImage_, x_, y_);
}

void CBaseCockpitControl::DrawKnob(draw::Canvas* dc) {
    if (currentImage_ >= 0 && currentImage_ < kSlotCount && loaded_[currentImage_])
        DrawSlot(dc, currentImage_, x_, y_);
}

void CBaseCockpitControl::DrawButton(draw::Canvas* dc) {
    const int last = fourImages_ ? 3 : 7;
    if (currentImage_ >= 0 && currentImage_ <= last && loaded_[currentImage_]) DrawSlot(dc, currentImage_, x_, y_);
}

void CBaseCockpitControl::Draw(draw::Canvas* dc) {
    if (!dc) return;
    switch (type_) {
        // The qualified names bypass the overrides. An override may itself call Draw, as
        // CButtonClass::DrawButton does, and a virtual call here would then recurse without end.
        case kSwitch: CBaseCockpitControl::DrawSwitch(dc); break;
        case kButton: CBaseCockpitControl::DrawButton(dc); break;
        case kKnob:
        case kLever: CBaseCockpitControl::DrawKnob(dc); break;
        // The defaults are opposite: a light shows slot 1 for every number but 0, a cover shows
        // slot 0 for every number but 1.
        case kLight: DrawSlot(dc, currentImage_ == 0 ? 0 : 1, x_, y_); break;
        case kCover: DrawSlot(dc, currentImage_ == 1 ? 1 : 0, x_, y_); break;
        case kGuard:
            if (guardPhase_ == kGuardClosed) {
                // Slot and guard point: left, right, top, bottom, vertical, horizontal.
                static constexpr int kClosed[6][2] = {{2, 0}, {3, 1}, {0, 2}, {1, 3}, {4, 4}, {5, 5}};
                // The pair {2, 0} draws slot 2 at guard point 0. Where pieces overlap, the later
                // pair lies on top.
                for (const auto& c : kClosed) DrawSlot(dc, c[0], guardPoints_[c[1]].x, guardPoints_[c[1]].y);
                guardDrawn_ = true;
            } else if (guardPhase_ != kNoGuard) {
                // The first drawing after a closed guard shows slot 7 once and clears the flag;
                // the drawings after it show slot 6 until the guard has been drawn closed again.
                if (guardDrawn_) {
                    DrawSlot(dc, 7, guardPoints_[7].x, guardPoints_[7].y);
                    guardDrawn_ = false;
                } else {
                    DrawSlot(dc, 6, guardPoints_[6].x, guardPoints_[6].y);
                }
            }
            break;
        default: break;
    }
    // Drawn last so that the frame lies over the image.
    DrawHighlight(dc);
}

// Right and bottom are exclusive: for {10, 10, 20, 20} the frame covers rows 10 and 19 and columns
// 10 and 19.
void CBaseCockpitControl::FrameRect(draw::Canvas* dc, const draw::Rect& r, draw::Colour colour) {
    if (!dc) return;
    dc->AddDamage(r);
    dc->FillSolidRect({r.left, r.top, r.right, r.top + 1}, colour);
    dc->FillSolidRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    dc->FillSolidRect({r.left, r.top, r.left + 1, r.bottom}, colour);
    dc->FillSolidRect({r.right - 1, r.top, r.right, r.bottom}, colour);
}

void CBaseCockpitControl::DrawHighlight(draw::Canvas* dc) const {
    if (highlight_) FrameRect(dc, highlightRect_, kHighlightColour);
}

void CBaseCockpitControl::SetHighlight(int left, int top, int right, int bottom) {
    highlightRect_ = {left, top, right, bottom};
    highlight_ = true;
}

void CBaseCockpitControl::ToLocalPoint(draw::Point& out, const CockpitMouseEvent*) const {
    canvas_.GetMouseLocalPoint(out.x, out.y);
}

bool CBaseCockpitControl::IsPointInRect(int x, int y) const {
    // With {100, 50, 132, 74} an x of 101 to 131 is inside, while 100 and 132 are not.
    return rect_.left < x && x < rect_.right && rect_.top < y && y < rect_.bottom;
}

bool CBaseCockpitControl::IsLocalPointInside(int lx, int ly, int) const {
    return 0 < lx && lx < rect_.right - rect_.left && 0 < ly && ly < rect_.bottom - rect_.top;
}

void CBaseCockpitControl::GetLocalRect(draw::Rect& out) const {
    out = {0, 0, rect_.right - rect_.left, rect_.bottom - rect_.top};
}

void CBaseCockpitControl::GetRect(draw::Rect& out) const { out = rect_; }

void CBaseCockpitControl::GetTopCentre(draw::Point& out) const {
    // The halving drops the fraction: a width of 33 puts the centre 16 pixels from the left.
    out = {rect_.left + (rect_.right - rect_.left) / 2, rect_.top};
}

// A scale of 7.0 is held at 5.0 and one of 0 at 0.1, so no scaled value collapses through a zero
// factor.
void CBaseCockpitControl::SetScale(double scale) { scale_ = Limit(0.1, scale, 5.0); }

int CBaseCockpitControl::ScaleValue(int value) const {
    // The scale is at most 5, so only panel offsets beyond 400 million could overflow.
    return static_cast<int>(Limit(-2147483648.0, value * scale_, 2147483647.0));
}

// Works on the pixels already in the canvas and leaves the slot images alone, so copying the image
// again brings the old colour back. Only exact matches change, and the whole rectangle is marked
// once.
void CBaseCockpitControl::Recolour(draw::Canvas* dc, draw::Colour from, draw::Colour to) const {
    if (!dc) return;
    bool changed = false;
    for (int x = rect_.left; x < rect_.right; ++x)
        for (int y = rect_.top; y < rect_.bottom; ++y)
            if (dc->GetPixel(x, y) == from) {
                dc->SetPixel(x, y, to);
                changed = true;
            }
    if (changed && from != to) dc->AddDamage(rect_);
}
