#include "CockpitShmLink.h"

#include "BlockField.h"
#include "CockpitShm.h"
#include "GenericBlockMap.h"

static_assert(CockpitShmLink::kFlapAxis + 4 <= GenericBlock::kNarrowBodyAreaEnd);

CockpitShmLink::CockpitShmLink() = default;

CockpitShmLink::~CockpitShmLink() { Close(); }

void CockpitShmLink::Open(void* block) {
    block_ = static_cast<std::uint8_t*>(block);
    shm_ = std::make_unique<CockpitShm>();
    base_ = shm_->IsValid() ? static_cast<std::uint8_t*>(shm_->GetView()) : nullptr;
    Bind();
}

void CockpitShmLink::Close() {
    shm_.reset();
    base_ = nullptr;
}

void CockpitShmLink::MapJoystickPanel() {
    if (!IsConnected()) return;
    std::uint8_t* r2 = base_ + kRequestArea2;
    std::uint8_t* r3 = base_ + kRequestArea3;
    const std::uint8_t enabled = block_[kPanelOption];
    // Without the throttle panel the link writes nothing, so that an outside
    // cockpit interface (or the mouse) works these panels; when the panel is
    // switched off the four groups are let go once.
    if (!enabled) {
        if (panelTaken_) r2[8] = r3[8] = r3[13] = r3[68] = 0;
        panelTaken_ = false;
        return;
    }
    panelTaken_ = true;

    r2[8] = enabled;
    r2[11] = block_[kGearButton] == 0 ? 1 : 0;

    // Autobrake LOW, 2, HI, 3, BTV: the first pressed is the selection, kept when none is.
    const std::size_t kAutobrakeButtons[5] = {kLowButton, kAutobrake2Button, kHighButton, kAutobrake3Button, kBtvButton};
    for (int i = 0; i < 5; ++i)
        if (block_[kAutobrakeButtons[i]]) {
            autobrake_ = i + 1;
            break;
        }
    if (autobrake_ != 0) {
        // One of the three push buttons: the selected one set, the other two cleared.
        for (int i = 0; i < 3; ++i) r2[15 + i] = autobrake_ == i + 1 ? 1 : 0;
    }

    r3[8] = enabled;
    r3[11] = block_[kParkBrakeButton];

    r3[68] = enabled;
    for (int i = 0; i < 5; ++i)
        if (block_[kSpoilerButtons + 2 * i]) {
            SetField<std::int32_t>(r3, 72, i + 1);
            break;
        }

    r3[13] = enabled;
    for (int i = 16; i <= 20; ++i) r3[i] = 0;
    const std::int32_t v = GetField<std::int32_t>(block_, kFlapAxis);
    r3[v < -8000 ? 16 : v < -1000 ? 17 : v < 1000 ? 18 : v < 5000 ? 19 : 20] = 1;
}
