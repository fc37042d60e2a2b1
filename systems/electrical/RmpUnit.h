#pragma once
// The logic of one radio management panel: it reads the panel's bytes, tunes
// the selected channel on the transfer key, reports the active frequencies
// and its lamps back to the panel and carries the panel's back-up navigation
// block. Switched off or unpowered it falls back to its own radio.
#include <cstdint>

#include "KT_Remember.h"

class CommsChanel;
struct RmpPanelInput;
struct RmpPanelOutput;

class RmpUnit {
public:
    static constexpr int kChannelCount = 6;

    explicit RmpUnit(void* block);

    void SetChannels(CommsChanel* const channels[kChannelCount]);
    void Bind(int index, int ownRadio, RmpPanelInput* input, RmpPanelOutput* output);
    void Update(bool powered, bool lampTest);
    // SEL is lit while the panel is on another radio than its own, or when forced.
    void UpdateSelLamp(bool force);
    // The id of the selected channel (0 to 4, 7 for AM); -1 when the panel
    // selects none of the six.
    int GetSelectedChannelId() const;
    // Copies the back-up navigation block of the panel and the receivers' record.
    void RelayNavData(const void* navRecord);
    // The back-up navigation block (44 bytes); gives its first byte, the NAV key.
    std::uint8_t GetNavBackUp(std::uint8_t* destination) const;
    std::uint8_t GetNavKey() const;
    bool IsPowered() const { return !unpowered_; }
    bool IsOn() const { return on_; }
    int GetSelected() const { return selected_; }

    // "%03d.%02d" of a value in 10 kHz (12150: "121.50"); "%05d" of HF and AM values.
    const char* FormatVhf(int value, int buffer);
    const char* FormatHf(int value, int buffer);
    const char* FormatAm(int value, int buffer);

private:
    void PoweredLogic();

    RmpPanelInput* input_ = nullptr;
    RmpPanelOutput* output_ = nullptr;
    std::uint8_t navBackUp_[44] = {};
    KT_Remember transferKey_;
    [[maybe_unused]] void* block_ = nullptr;
    CommsChanel* channels_[kChannelCount] = {};
    int selected_ = 0, own_ = 0, index_ = 0;
    bool on_ = false;
    char text_[2][8] = {};
    bool unpowered_ = true;
};
