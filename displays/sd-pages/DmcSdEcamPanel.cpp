// The formatter's side of the ECAM control panel: the panel key taken and
// acknowledged after its delay, and the key lights of the page shown, of the
// warning's page and of CLR.
#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "SdInputs.h"

using namespace sdinputs;

namespace {
// Input, wide page light, narrow light of a warning's wide page word, narrow
// light of a narrow SD code.
struct LightRow {
    std::int32_t input, widePage, narrowCallUp, narrowCode;
};
constexpr LightRow kLights[] = {
    {2, 2, 2, 99},    {3, 3, 3, 99},   {4, 4, 4, 99},   {5, 5, 5, 99},    {6, 6, 5, 99},    {7, 7, 6, 99},
    {8, 8, 99, 4},    {9, 9, 8, 99},   {10, 10, 9, 99}, {11, 11, 10, 99}, {12, 12, 11, 99}, {13, 13, 12, 8},
    {14, 14, 7, 99},  {17, 17, 15, 99}, {19, 99, 99, 15}, {21, 99, 99, 5}, {22, 99, 99, 7},  {23, 99, 99, 6},
    {24, 99, 99, 9},  {25, 99, 99, 10}, {26, 99, 99, 11}, {27, 99, 99, 12}, {29, 99, 99, 3}, {30, 99, 99, 2},
};
const LightRow* RowOf(int input) {
    for (const LightRow& row : kLights)
        if (row.input == input) return &row;
    return nullptr;
}
}  // namespace

int DmcSd::WidePageToLight(int page) {
    const LightRow* row = RowOf(page);
    return row ? row->widePage : kNoLight;
}

int DmcSd::CallUpToNarrowLight(int word) {
    const LightRow* row = RowOf(word);
    return row ? row->narrowCallUp : kNoLight;
}

int DmcSd::NarrowSdCodeToLight(int code) {
    const LightRow* row = RowOf(code);
    return row ? row->narrowCode : kNoLight;
}

void DmcSd::ReadEcpKey() { panelKey_.SetInt(data_->ecamPanel.keyWord); }

void DmcSd::DelayEcpKey() {
    const std::int32_t key = data_->ecamPanel.keyWord;
    if (key != lastKey_) keyDelay_ = key != -1 ? kKeyDelay : -1;
    // The count rests at -1: an acknowledged key stays acknowledged.
    if (keyDelay_ >= 0) --keyDelay_;
    if (keyDelay_ < 0) lights_.shownPage = static_cast<std::int16_t>(key & 0xFFFF);
    lastKey_ = key;
}

void DmcSd::UpdateWarningLights(int warningKey) {
    lights_.clrLamp = GetField<std::uint8_t>(block_, kClrLight) &&
                              (GetField<std::uint8_t>(block_, kWarningShown1) || GetField<std::uint8_t>(block_, kWarningShown2))
                          ? 1
                          : 0;
    lights_.flashKey = static_cast<std::int16_t>(warningKey);
}

void DmcSd::UpdateLitKey(int page, int light, int callUpLight) {
    if (callUpActive_) {
        lights_.litKey = static_cast<std::int16_t>(callUpLight);
        lastLitPage_ = page;
    } else if (page != lastLitPage_ || lights_.litKey == callUpLight) {
        // Once a call-up ends its key goes out at once, whether or not the page changed.
        lights_.litKey = static_cast<std::int16_t>(light);
        lastLitPage_ = page;
    }
}

void DmcSd::UpdateEcpLightsWide(int page) {
    UpdateWarningLights(WidePageToLight(GetField<std::int32_t>(block_, kWarningPage)));
    UpdateLitKey(page, WidePageToLight(page), kWideCallUpLight);
}

void DmcSd::UpdateEcpLightsNarrow(int code) {
    UpdateWarningLights(CallUpToNarrowLight(GetField<std::int32_t>(block_, kWarningPage)));
    UpdateLitKey(code, NarrowSdCodeToLight(code), kNarrowCallUpLight);
}
