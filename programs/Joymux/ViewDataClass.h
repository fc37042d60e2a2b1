#pragma once
// A labelled value box made of three controls created at run time in the
// parent dialog: the label, a bordered sunken value box and a units text.
#include <cstdint>

#include "DialogView.h"

// The description of one read-out (pixels of the parent's client area).
struct ReadoutLayout {
    int height = 0;       // 0 or less: 22
    int labelWidth = 0;   // 0 or less: 100
    int valueWidth = 0;   // 0 or less: 80
    int unitsWidth = 0;   // 0 or less: 30
    int left = 0;
    int top = 0;
    int right = 0;        // recomputed by Create
    int bottom = 0;
    const char* label = "-";
    const char* units = "-";
    DialogView* parent = nullptr;
    int id = 3000;        // the label; the value box is id + 1, the units id + 2
    void* parentHandle = nullptr;  // not used
    void* variable = nullptr;      // ViewVariableClass: what to show
    std::int32_t kind = 0;         // ViewVariableClass: how (see there)
};

class ViewDataClass {
public:
    // The value box's text limit: a longer number shows as "+Range" or "-Range".
    static constexpr int kTextLimit = 30000;

    ViewDataClass();
    explicit ViewDataClass(const ReadoutLayout& layout);
    virtual ~ViewDataClass() = default;

    void Create(const ReadoutLayout& layout);
    void ShowInt(std::int32_t value);
    void ShowUnsigned(std::uint32_t value);
    void ShowBool(std::uint8_t value);
    void ShowText(const char* text);
    void ShowDouble(double value);
    void ShowFloat(float value);
    void Enable(bool on);

    int GetId() const { return id_; }
    bool IsCreated() const { return parent_ != nullptr; }

protected:
    void ShowValueText(const char* text);

private:
    static void RegisterIdents();

    const char* label_ = "-";
    const char* units_ = "-";
    int height_ = 22, labelWidth_ = 100, valueWidth_ = 80, unitsWidth_ = 30;
    int left_ = 0, top_ = 0, right_ = 10, bottom_ = 10;
    DialogView* parent_ = nullptr;
    int id_ = 3000;
};
