/*
 * Runs one radio panel: it shows the selected channel's active frequency, hands it the standby
 * frequency on a transfer, and relays navigation data. SetChannels and Bind come before Update,
 * which works out power and selection; UpdateSelLamp and GetSelectedChannelId then read that
 * result. The channel and panel pointers are kept, so what they point to must outlive their use
 * here.
 */
#include "RmpUnit.h"

#include <cstring>

#include "CommsChanel.h"
#include "RmpPanelArea.h"
#include "TextFunctions.h"

RmpUnit::RmpUnit(void* block) : block_(block) {
    transferKey_.SetBool(false);
    transferKey_.Acknowledge();
}

void RmpUnit::SetChannels(CommsChanel* const channels[kChannelCount]) {
    for (int i = 0; i < kChannelCount; ++i) channels_[i] = channels[i];
}

void RmpUnit::Bind(int index, int ownRadio, RmpPanelInput* input, RmpPanelOutput* output) {
    selected_ = own_ = ownRadio;
    index_ = index;
    input_ = input;
    output_ = output;
}

void RmpUnit::Update(bool powered, bool lampTest) {
    // Each of the three panels counts every channel down once.
    for (CommsChanel* c : channels_)
        if (c) c->CountDown();
    // Checked after the countdown, so an unbound panel still does its share of it.
    if (!input_ || !output_) return;
    on_ = input_->onSwitch != 0 && powered;
    unpowered_ = !powered;
    if (on_) {
        PoweredLogic();
        output_->lampTest = lampTest;
    } else {
        output_->on = 0;
        // A panel that is off falls back to its own radio, which GetSelectedChannelId then
        // reports.
        selected_ = own_;
        output_->lampTest = 0;
    }
}

void RmpUnit::PoweredLogic() {
    output_->on = 1;
    selected_ = input_->selectedRadio;
    transferKey_.SetBool(input_->transferKey != 0);
    // Only the press transfers; holding the key does not repeat it.
    const bool transfer = transferKey_.Rising();
    bool done = false;
    // The selection comes straight from the panel, so it is checked before it indexes the arrays.
    if (selected_ >= 0 && selected_ < kChannelCount && channels_[selected_]) {
        CommsChanel& c = *channels_[selected_];
        // Read before the transfer: a new frequency shows from the next step.
        output_->activeFrequency[selected_] = static_cast<float>(c.GetFrequency());
        if (transfer) done = c.SetFrequencyFromPanel(input_->standbyFrequency);
    }
    // Once set, the flag lasts until the key is released, even though later steps transfer
    // nothing.
    if (done)
        output_->transferDone = 1;
    else if (!input_->transferKey)
        output_->transferDone = 0;
}

void RmpUnit::UpdateSelLamp(bool force) {
    if (!output_) return;
    output_->selLamp = on_ && (selected_ != own_ || force);
}

int RmpUnit::GetSelectedChannelId() const {
    if (selected_ >= 0 && selected_ <= 4) return selected_;
    return selected_ == 5 ? 7 : -1;
}

void RmpUnit::RelayNavData(const void* navRecord) {
    if (!input_ || !output_) return;
    std::memcpy(navBackUp_, input_->navBackUp, sizeof navBackUp_);
    std::memcpy(output_->navData, navRecord, sizeof output_->navData);
}

// The destination must have room for the whole block. The key returned is the one of the last
// RelayNavData, while GetNavKey reads the panel directly.
std::uint8_t RmpUnit::GetNavBackUp(std::uint8_t* destination) const {
    std::memcpy(destination, navBackUp_, sizeof navBackUp_);
    return navBackUp_[0];
}

std::uint8_t RmpUnit::GetNavKey() const { return input_ ? input_->navBackUp[0] : 0; }

// Takes hundredths: 12345 gives "123.45". The text lasts until the same buffer is formatted again;
// 1 picks the second buffer, other values the first.
const char* RmpUnit::FormatVhf(int value, int buffer) {
    char* text = text_[buffer == 1 ? 1 : 0];
    FormatText(text, sizeof text_[0], "%03d.%02d", value / 100, value % 100);
    return text;
}

const char* RmpUnit::FormatHf(int value, int buffer) {
    char* text = text_[buffer == 1 ? 1 : 0];
    FormatText(text, sizeof text_[0], "%05d", value);
    return text;
}

const char* RmpUnit::FormatAm(int value, int buffer) { return FormatHf(value, buffer); }
