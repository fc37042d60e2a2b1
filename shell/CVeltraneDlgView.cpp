// The cockpit view: the paint of the cockpit picture into the window, its
// timing, and the scroll of the view over the picture.
#include <cairo.h>

#include <algorithm>

#include "CVeltraneDlg.h"
#include "Canvas.h"
#include "Clock.h"
#include "GenericBlockMap.h"
#include "MainDialogView.h"
#include "Picture.h"
#include "ShellFields.h"
#include "TextFunctions.h"

namespace {
constexpr int kScrollStep = 20;
}

// Returns true only if the picture reached the target. It returns false before any timing when the
// block or the memory context is absent or the simulation has ended, so such calls don't enter the
// average.
bool CVeltraneDlg::PaintCockpit(_cairo* target) {
    if (!block_ || ShellField::Byte(block_, GenericBlock::kSimulationEnded)) return false;
    if (!memoryDc_) return false;
    paintStart_ = paintClock_ ? paintClock_() : platform::MonotonicNanoseconds();
    // A draw still pending is done here, so that the copy below shows the current picture; its
    // time then falls inside this paint's own interval.
    if (drawPending_) {
        DrawCockpitPicture();
        InvalidateDamage();
    }
    const bool copied = BlitCockpit(target, 1.0, 1.0);
    paintEnd_ = paintClock_ ? paintClock_() : platform::MonotonicNanoseconds();
    UpdateGraphicsTime();
    return copied;
}

// Draws ahead of the paint. If the window needs repainting, the duration waits in drawTicks_ until
// PaintCockpit adds it to its own time, so draw and paint make one sample.
void CVeltraneDlg::DrawCockpit() {
    if (!drawPending_ || !block_ || ShellField::Byte(block_, GenericBlock::kSimulationEnded) || !memoryDc_) return;
    const std::int64_t start = paintClock_ ? paintClock_() : platform::MonotonicNanoseconds();
    DrawCockpitPicture();
    const bool repaint = InvalidateDamage();
    const std::int64_t end = paintClock_ ? paintClock_() : platform::MonotonicNanoseconds();
    // The draw counts with the paint it asks for; a draw that changed nothing
    // in view, or whose paint never came, counts alone.
    auto alone = [this](std::int64_t ticks) {
        drawTicks_ = 0;
        // A start of 0 and an end of ticks make the difference in UpdateGraphicsTime equal the
        // draw time itself.
        paintStart_ = 0;
        paintEnd_ = ticks;
        UpdateGraphicsTime();
    };
    // A value left here belongs to an earlier draw that no paint has picked up. It is counted
    // before the next line can overwrite it.
    if (drawTicks_ > 0) alone(drawTicks_);
    if (repaint) drawTicks_ = end - start;
    else alone(end - start);
}

void CVeltraneDlg::RequestCockpitDraw() {
    drawPending_ = true;
    if (view_) view_->ScheduleCockpitDraw();
}

void CVeltraneDlg::DrawCockpitPicture() {
    // Cleared before drawing, so a request raised while the controls draw is kept for the next
    // round. It is also cleared when the checks below end the draw.
    drawPending_ = false;
    if (!block_ || ShellField::Byte(block_, GenericBlock::kSimulationEnded) || !memoryDc_) return;
    baseDisplay_.SetDCAndBlock(memoryDc_.get(), block_);
    DrawPanels();
    CockpitCanvas::ViewRect view;
    cockpitCanvas_.GetViewRect(view);
    // During a scroll or a multi-step run the displays are not updated; the panels above are still
    // drawn.
    if (!scrolling_ && !multiStep_)
        displayManager_.Update(view.left, view.top, view.right, view.bottom, memoryDc_.get());
    baseDisplay_.EndFrame();
}

// Turns the damage collected in picture coordinates into window rectangles to repaint, and returns
// whether there were any. The list is empty afterwards whenever a memory context exists.
bool CVeltraneDlg::InvalidateDamage() {
    if (!memoryDc_) return false;
    draw::DamageList& damage = memoryDc_->Damage();
    if (!view_) {
        damage.Clear();
        return false;
    }
    int width = clientWidth_;
    int height = clientHeight_;
    if (width <= 0 || height <= 0) view_->GetClientSize(width, height);
    if (fullRepaint_ || viewX_ != shownViewX_ || viewY_ != shownViewY_) {
        // A new picture or a moved view: the whole view.
        fullRepaint_ = false;
        shownViewX_ = viewX_;
        shownViewY_ = viewY_;
        damage.Clear();
        // The remembered copy is taken anew for the visible part, so that later passes compare
        // against what this repaint shows.
        if (const draw::Picture* picture = memoryDc_->GetPicture())
            shownView_.Take(*picture, {viewX_, viewY_, viewX_ + width - pictureOriginX_, viewY_ + height - pictureOriginY_});
        view_->InvalidateRect(pictureOriginX_, pictureOriginY_, width, height);
        return true;
    }
    // The visible edge in picture coordinates: with viewX_ 100, width 800 and an origin of 10,
    // right is 890, which maps back to 890 - 100 + 10 = 800 in the window.
    const int right = viewX_ + width - pictureOriginX_, bottom = viewY_ + height - pictureOriginY_;
    const draw::Picture* picture = memoryDc_->GetPicture();
    bool any = false;
    for (int i = 0; i < damage.Count(); ++i) {
        const draw::Rect& d = damage[i];
        const int l = std::max(d.left, viewX_), t = std::max(d.top, viewY_);
        const int rr = std::min(d.right, right), b = std::min(d.bottom, bottom);
        // Right and bottom edges are exclusive, so damage that merely touches the view is skipped.
        if (l >= rr || t >= b) continue;
        // Counts damage that lies in view, even if the comparison below finds no changed pixel.
        ++damageCount_;
        // Only what differs from the window's picture: controls drawn over one
        // another rewrite pixels that end as they were.
        const draw::Rect r = picture ? shownView_.Update(*picture, {l, t, rr, b}) : draw::Rect{l, t, rr, b};
        if (r.left >= r.right || r.top >= r.bottom) continue;
        view_->InvalidateRect(r.left - viewX_ + pictureOriginX_, r.top - viewY_ + pictureOriginY_,
                              r.right - viewX_ + pictureOriginX_, r.bottom - viewY_ + pictureOriginY_);
        any = true;
    }
    if (picture) shownView_.EndPass(*picture);
    damage.Clear();
    return any;
}

void CVeltraneDlg::DrawPanels() { cockpitManager_.Draw(memoryDc_.get()); }

bool CVeltraneDlg::BlitCockpit(_cairo* target, double scaleX, double scaleY) {
    if (!target || !mainPicture_ || !mainPicture_->IsValid()) return false;
    // Completes drawing still pending on the picture's surface before it is read as a source.
    cairo_surface_flush(mainPicture_->Surface());
    cairo_save(target);
    // The clip keeps the paint inside the picture's area; without it the source operator would
    // also overwrite the target outside the picture.
    cairo_rectangle(target, pictureOriginX_, pictureOriginY_, pictureWidth_ * scaleX, pictureHeight_ * scaleY);
    cairo_clip(target);
    // Translating before scaling keeps the origin in unscaled window units.
    cairo_translate(target, pictureOriginX_, pictureOriginY_);
    cairo_scale(target, scaleX, scaleY);
    cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
    // The negative offset puts picture pixel (viewX_, viewY_) at the origin.
    cairo_set_source_surface(target, mainPicture_->Surface(), -viewX_, -viewY_);
    // The filter belongs to the pattern made by the line above, so it must be set after it.
    cairo_pattern_set_filter(cairo_get_source(target), CAIRO_FILTER_NEAREST);
    cairo_paint(target);
    cairo_restore(target);
    return cairo_status(target) == CAIRO_STATUS_SUCCESS;
}

void CVeltraneDlg::UpdateGraphicsTime() {
    // Written as a negation so that a NaN is turned away along with zero and negative values.
    if (!(secondsPerTick_ > 0.0)) return;
    paintTimeSum_ += static_cast<double>(paintEnd_ - paintStart_ + drawTicks_) * secondsPerTick_;
    drawTicks_ = 0;
    // The eighth sample closes a round. Eight samples of 5,000,000 ticks at 1e-9 seconds each sum
    // to 0.04, and 0.04 / 8 * 1000 gives 5.000 milliseconds.
    if (++paintCounter_ > 7) {
        paintCounter_ = 0;
        graphicsTime_ = paintTimeSum_ / 8.0 * 1000.0;
        char text[32];
        FormatText(text, sizeof(text), "% 6.3f", graphicsTime_);
        SetBoundText(kStaticGraphics, text);
        paintTimeSum_ = 0.0;
        UpdateControls();
    }
}

// Directions 0 to 3 move the view one step and leave scrolling_ set, which holds back the display
// update; 4 clears it without moving. Unlike ScrollViewBy, this requests no draw itself.
void CVeltraneDlg::ScrollView(int direction) {
    scrolling_ = 1;
    switch (direction) {
        case 0: viewX_ -= kScrollStep; break;
        case 1: viewX_ += kScrollStep; break;
        case 2: viewY_ -= kScrollStep; break;
        case 3: viewY_ += kScrollStep; break;
        case 4: scrolling_ = 0; break;
        default: break;
    }
    ClampScroll();
    ApplyScroll();
}

void CVeltraneDlg::ScrollViewBy(int dx, int dy) {
    viewX_ += dx;
    viewY_ += dy;
    ClampScroll();
    ApplyScroll();
    RequestCockpitDraw();
}

void CVeltraneDlg::ClampScroll() {
    // With a picture 1600 wide, a client width of 1000, an origin of 10 and a frame of 3, the
    // largest viewX_ is 1600 - 1000 + 10 + 6 = 616.
    const int limitX = pictureWidth_ - clientWidth_ + pictureOriginX_ + 2 * frameWidth_;
    const int limitY = pictureHeight_ - clientHeight_;
    if (viewY_ < 0) viewY_ = 0;
    if (viewY_ > limitY) viewY_ = limitY;
    if (viewX_ < 0) viewX_ = 0;
    if (viewX_ > limitX) viewX_ = limitX;
}

// Hands over the last mouse position along with the scroll, so both callers must clamp first.
void CVeltraneDlg::ApplyScroll() { CockpitCanvas::SetScrollAndMouse(viewX_, viewY_, mouseEvent_.x, mouseEvent_.y); }
