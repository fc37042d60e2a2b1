/*
 * Builds a read-out of three controls side by side in a parent view and writes formatted values to
 * the middle one. Create takes the layout and makes the controls; the Show methods turn a value
 * into text and hand it to ShowValueText, which finds the box as id_ + 1. Without a parent, Create
 * only stores the layout, and showing or enabling has no effect.
 */
#include "ViewDataClass.h"

#include "ConfigControl.h"
#include "TextFunctions.h"

void ViewDataClass::RegisterIdents() {
    static bool registered = false;
    RegisterClassIdents(registered, "ViewDataClass",
                        {"%Z% ViewDataClass KT2120 ViewData.cpp $Revision: 1.3 $ ",
                         "%Z% ViewDataClass KT2120 Include.h $Revision: 1.1 $"});
}

ViewDataClass::ViewDataClass() { RegisterIdents(); }

ViewDataClass::ViewDataClass(const ReadoutLayout& layout) {
    RegisterIdents();
    Create(layout);
}

void ViewDataClass::Create(const ReadoutLayout& layout) {
    label_ = layout.label ? layout.label : "-";
    units_ = layout.units ? layout.units : "-";
    id_ = layout.id;
    parent_ = layout.parent;
    height_ = layout.height > 0 ? layout.height : 22;
    labelWidth_ = layout.labelWidth > 0 ? layout.labelWidth : 100;
    valueWidth_ = layout.valueWidth > 0 ? layout.valueWidth : 80;
    unitsWidth_ = layout.unitsWidth > 0 ? layout.unitsWidth : 30;
    left_ = layout.left;
    top_ = layout.top;
    // The 4 is two gaps of 2 pixels, one on each side of the value box.
    right_ = left_ + labelWidth_ + valueWidth_ + unitsWidth_ + 4;
    bottom_ = top_ + height_;
    if (!parent_) return;
    // With the default widths and left 0, the label spans 0 to 100, the box 102 to 182 and the
    // units 184 to 214, which is right_.
    const int valueLeft = left_ + labelWidth_ + 2;
    const int unitsLeft = left_ + labelWidth_ + valueWidth_ + 4;
    // Three ids in a row are taken, so the ids of two read-outs in one parent must lie at least
    // three apart.
    parent_->CreateControl(ControlKind::kStatic, id_, {left_, top_, left_ + labelWidth_, bottom_}, label_);
    parent_->CreateControl(ControlKind::kValueBox, id_ + 1, {valueLeft, top_, valueLeft + valueWidth_, bottom_}, "----");
    parent_->CreateControl(ControlKind::kStatic, id_ + 2, {unitsLeft, top_, unitsLeft + unitsWidth_, bottom_}, units_);
}

void ViewDataClass::ShowValueText(const char* text) {
    if (parent_) parent_->SetText(id_ + 1, text);
}

void ViewDataClass::ShowInt(std::int32_t value) {
    char text[32];
    FormatText(text, sizeof(text), "%d", value);
    ShowValueText(text);
}

void ViewDataClass::ShowUnsigned(std::uint32_t value) {
    char text[32];
    // The cast makes the argument match %lu where unsigned long is wider than 32 bits.
    FormatText(text, sizeof(text), "%lu", static_cast<unsigned long>(value));
    ShowValueText(text);
}

void ViewDataClass::ShowBool(std::uint8_t value) { ShowValueText(value ? "TRUE" : "FALSE"); }

void ViewDataClass::ShowText(const char* text) { ShowValueText(text ? text : ""); }

void ViewDataClass::ShowDouble(double value) {
    char text[400];
    // 1e9 shows as "+Range" and -1e9 as "-Range". NaN fails both comparisons and goes on to the %f
    // branch.
    if (value > 999999999.0 || value < -999999999.0) {
        FormatText(text, sizeof(text), "%cRange", value > 0.0 ? '+' : '-');
    } else {
        const int n = FormatText(text, sizeof(text), "%f", value);
        if (n < 0 || n >= kTextLimit) FormatText(text, sizeof(text), "%cRange", value > 0.0 ? '+' : '-');
    }
    ShowValueText(text);
}

// Widening a float to double is exact, so the same range check serves both.
void ViewDataClass::ShowFloat(float value) { ShowDouble(static_cast<double>(value)); }

// Only the value box is switched; the label and units keep their state.
void ViewDataClass::Enable(bool on) {
    if (parent_) parent_->Enable(id_ + 1, on);
}
