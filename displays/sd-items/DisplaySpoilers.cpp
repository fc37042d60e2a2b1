/*
 * Lays out a row of spoiler panels as two halves and passes each panel its state. SetCount and
 * SetSymmetric have to come before Layout, which derives the steps from the count and the margins
 * and hands every panel its geometry; Draw then only walks the panels.
 */
#include "DisplaySpoilers.h"

#include "DisplayMath.h"

// The minimum of 2 keeps half_ at 1 or more, and ComputeGeometry divides by it.
void DisplaySpoilers::SetCount(int n) { count_ = n < 2 ? 2 : (n > kMaxPanels ? kMaxPanels : n); }

void DisplaySpoilers::SetSymmetric() {
    symmetric_ = true;
    leftMargin_ = 5;
    rightOffset_ = 22;
}

void DisplaySpoilers::Layout(const SpoilerRowGeometry& g) {
    row_ = g;
    ComputeGeometry();
    LayoutPanels();
}

void DisplaySpoilers::ComputeGeometry() {
    const int W = row_.right - row_.left, H = row_.bottom - row_.top;
    half_ = count_ / 2;
    xStep_ = (W / 2) / half_;
    panelHeight_ = (H / 10) * 4;
    yStep_ = (H - panelHeight_) / half_;
    pen_ = H / 10;
    if (pen_ < 1) pen_ = 1;
    if (pen_ > 3) pen_ = 3;
}

void DisplaySpoilers::LayoutPanels() {
    const int m = displaymath::Trunc(leftMargin_ * row_.scale), g = displaymath::Trunc(rightOffset_ * row_.scale);
    // Dividing before multiplying rounds down to whole tens: a step of 59 gives 35, not 41.
    const int width = (xStep_ / 10) * 7;
    SpoilerPanelGeometry p;
    p.display = row_.display;
    p.width = width;
    p.height = panelHeight_;
    p.pen = pen_;
    p.scale = row_.scale;
    for (int i = 0; i < half_; ++i) {
        // With the default 12 panels the numbers fall from 6 to 1 on the left and rise from 1 to 6
        // on the right.
        p.number = 6 - i;
        p.x = row_.left + i * xStep_ + m;
        p.y = row_.bottom - i * yStep_;
        panel_[i].Layout(p);
    }
    // The right half starts at the height of the last left panel and descends, mirroring the left.
    const int y0 = row_.bottom - (half_ - 1) * yStep_;
    for (int i = half_; i < count_; ++i) {
        p.number = i - 5;
        p.x = row_.left + i * xStep_ + g;
        p.y = y0 + (i - half_) * yStep_;
        panel_[i].Layout(p);
    }
}

int DisplaySpoilers::Draw(const int* states) {
    if (!states) return 0;
    for (int i = 0; i < count_; ++i) {
        if (symmetric_)
            panel_[i].DrawSymmetric(states[i], i < 5 ? 4 - i : i - 5);
        else
            panel_[i].Draw(states[i]);
    }
    return count_;
}
