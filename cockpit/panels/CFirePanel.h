#pragma once
// What the engine and APU fire panels share: a row of push buttons (agent
// discharge keys, guarded FIRE keys and a TEST key) over an output and an
// input area that do not depend on the aircraft fit. The fire protection
// writes the lamps and reads the keys. A FIRE key that is in keeps its guard
// open and is never disabled, so it can always be pulled out again.
#include <cstddef>

#include "BasePanel.h"
#include "CButtonClass.h"
#include "GuardedButton.h"

class CFirePanel : public BasePanel {
public:
    static constexpr int kMaxKeys = 7;
    static constexpr int kMaxGuards = 2;

    struct Key {
        const char* picture;
        int x, y;
        bool test;   // the momentary one-lamp TEST key
        int guard;   // the guard over it, -1 none
    };
    struct Layout {
        const Key* keys;
        int keyCount;
        int guardCount;
        std::size_t outputArea;
        std::size_t inputArea;
        int lampTestByte;
        int resetByte;
    };

    // The FIRE guards frame their key from 20 pixels above it.
    static GuardLayout FireGuardLayout();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    // External mode: the keys from the output bytes, lamps refreshed.
    void RefreshFromBlock() override;
    // Nothing: a reset leaves the keys and guards as they are.
    void SetDefaultState() override {}
    void Draw(draw::Canvas* dc) override;
    const CButtonClass& GetKey(int i) const { return keys_[i < 0 || i >= kMaxKeys ? 0 : i]; }
    GuardedButton& GetGuard(int i) { return guards_[i < 0 || i >= kMaxGuards ? 0 : i]; }
    int GetKeyCount() const { return layout_.keyCount; }

protected:
    CFirePanel(const char* ident1, const char* ident2, const Layout& layout);

private:
    bool Lamp(int key, int lamp) const { return in_[2 * key + lamp] != 0; }

    CButtonClass keys_[kMaxKeys];
    GuardedButton guards_[kMaxGuards];
    std::uint8_t* out_ = nullptr;  // byte 0 external, 3 + i key i
    std::uint8_t* in_ = nullptr;   // 2i, 2i + 1 the lamps of key i
    Layout layout_;
};
