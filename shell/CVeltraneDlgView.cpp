// The cockpit view: the paint of the cockpit picture into the window, its
// timing, and the scroll of the view over the picture.
#include <cairo.h>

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

void CVeltraneDlg::PaintCockpit(_cairo* target) {
    if (!block_ || ShellField::Byte(block_, GenericBlock::kSimulationEnded)) return;
    if (!memoryDc_) return;
    paintStart_ = paintClock_ ? paintClock_() : platform::MonotonicNanoseconds();
    baseDisplay_.SetDCAndBlock(memoryDc_.get(), block_);
    DrawPanels();
    CockpitCanvas::ViewRect view;
    cockpitCanvas_.GetViewRect(view);
    if (!scrolling_ && !multiStep_)
        displayManager_.Update(view.left, view.top, view.right, view.bottom, memoryDc_.get());
    BlitCockpit(target, 1.0, 1.0);
    baseDisplay_.EndFrame();
    paintEnd_ = paintClock_ ? paintClock_() : platform::MonotonicNanoseconds();
    UpdateGraphicsTime();
}

void CVeltraneDlg::DrawPanels() { cockpitManager_.Draw(memoryDc_.get()); }

bool CVeltraneDlg::BlitCockpit(_cairo* target, double scaleX, double scaleY) {
    if (!target || !mainPicture_ || !mainPicture_->IsValid()) return false;
    cairo_surface_flush(mainPicture_->Surface());
    cairo_save(target);
    cairo_rectangle(target, pictureOriginX_, pictureOriginY_, pictureWidth_ * scaleX, pictureHeight_ * scaleY);
    cairo_clip(target);
    cairo_translate(target, pictureOriginX_, pictureOriginY_);
    cairo_scale(target, scaleX, scaleY);
    cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(target, mainPicture_->Surface(), -viewX_, -viewY_);
    cairo_pattern_set_filter(cairo_get_source(target), CAIRO_FILTER_NEAREST);
    cairo_paint(target);
    cairo_restore(target);
    return cairo_status(target) == CAIRO_STATUS_SUCCESS;
}

void CVeltraneDlg::UpdateGraphicsTime() {
    if (!(secondsPerTick_ > 0.0)) return;
    paintTimeSum_ += static_cast<double>(paintEnd_ - paintStart_) * secondsPerTick_;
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
}

void CVeltraneDlg::ClampScroll() {
    const int limitX = pictureWidth_ - clientWidth_ + pictureOriginX_ + 2 * frameWidth_;
    const int limitY = pictureHeight_ - clientHeight_;
    if (viewY_ < 0) viewY_ = 0;
    if (viewY_ > limitY) viewY_ = limitY;
    if (viewX_ < 0) viewX_ = 0;
    if (viewX_ > limitX) viewX_ = limitX;
}

void CVeltraneDlg::ApplyScroll() { CockpitCanvas::SetScrollAndMouse(viewX_, viewY_, mouseEvent_.x, mouseEvent_.y); }
