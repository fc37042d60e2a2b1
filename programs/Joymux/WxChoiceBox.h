#pragma once
// A choice box: an edit field showing any text, and a list of entries that a
// click offers. Picking an entry selects it and shows it; setting the text
// leaves the selection as it was.
#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

class WxChoiceBox : public wxWindow {
public:
    WxChoiceBox(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, std::function<void(int)> onPick);
    void Clear();
    void Append(const char* entry);
    // True when it changed.
    bool SetFieldText(const char* text);
    const std::string& GetFieldText() const { return text_; }
    int GetSelection() const { return selection_; }
    void Select(int index);
    int GetCount() const { return static_cast<int>(entries_.size()); }
    // What a user's pick does: select the entry and tell the dialog.
    void Pick(int index);
    bool Enable(bool enable = true) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnClick(wxMouseEvent& event);

    std::vector<std::string> entries_;
    std::string text_;
    int selection_ = -1;
    int lineHeight_ = 0;
    std::function<void(int)> onPick_;
};
