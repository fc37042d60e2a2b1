#pragma once
// What the two overhead F/CTL panels share: three latching computer push
// buttons, FAULT over OFF, some of them under black guards. The flight-control
// model reads the push-button bytes and writes the lamps and the lamp test;
// the cockpit manager's reset sets the reset request, which holds every push
// button in.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GuardedButton.h"
#include "OverheadPanelAreas.h"

class CFltCtlPanel : public BasePanel {
public:
    static constexpr int kButtonCount = 3;
    struct Layout {
        const char* initialisingText;
        std::size_t outputOffset;
        std::size_t inputOffset;
        struct Key {
            const char* picture;
            int x, y;
            bool guarded;
        } keys[kButtonCount];
        // The left panel draws its keys first and its guards after them; the
        // right one each key with its guard.
        bool guardsAfterKeys;
    };

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    // External mode and after loading a situation: the keys from the output area.
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // The computers on: every push button in.
    void SetDefaultState() override;

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    GuardedButton& GetGuard(int i) { return guards_[i < 0 || i >= kButtonCount ? 0 : i]; }
    bool IsGuarded(int i) const { return i >= 0 && i < kButtonCount && layout_.keys[i].guarded; }

protected:
    CFltCtlPanel(const char* ident1, const char* ident2, const Layout& layout);

private:
    void GuardKey(int i, const CockpitMouseEvent& event);

    const Layout& layout_;
    CButtonClass buttons_[kButtonCount];
    GuardedButton guards_[kButtonCount];
    FltCtlPanelOutputs* out_ = nullptr;
    FltCtlPanelInputs* in_ = nullptr;
};
