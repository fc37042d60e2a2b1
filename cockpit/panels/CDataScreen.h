#pragma once
// The four page keys under the instructor's data screen (layout id 23):
// page up, page down, and the sub-page steps left and right, turned into
// one-shot bytes that the data-screen display reads.
#include <memory>

#include "BasePanel.h"
#include "CButtonClass.h"
#include "DataScreenPanelArea.h"
#include "KT_Remember.h"

class CDataScreen : public BasePanel {
public:
    enum Key : int { kUp = 0, kDown, kLeft, kRight, kKeyCount };

    CDataScreen();
    ~CDataScreen() override;

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    const CButtonClass* GetKey(int key) const { return key >= 0 && key < kKeyCount ? keys_[key].get() : nullptr; }

private:
    bool HasAllKeys() const { return keys_[kUp] && keys_[kDown] && keys_[kLeft] && keys_[kRight]; }

    std::unique_ptr<CButtonClass> keys_[kKeyCount];
    KT_Remember pressed_[kKeyCount];
    DataScreenPanelArea* area_ = nullptr;
};
