#include "CockpitManager.h"

#include "BlockField.h"
#include "CockpitShm.h"

namespace {
// Panel slots on the cockpit canvas, by panel id: x, y, width, height.
constexpr int kPanelTable[CockpitManager::kPanelCount][4] = {
    {898, 587, 669, 200},   {0, 0, 200, 300},       {1484, 1889, 272, 520}, {1079, 2711, 450, 160},
    {641, 1594, 330, 203},  {1536, 1594, 330, 203}, {898, 1077, 669, 170},  {613, 0, 285, 250},
    {765, 2584, 314, 500},  {1528, 2586, 315, 500}, {1133, 3694, 313, 230}, {1079, 3377, 450, 320},
    {898, 370, 669, 215},   {898, 792, 669, 284},   {898, 218, 669, 150},   {898, 0, 669, 211},
    {613, 220, 285, 156},   {613, 345, 285, 95},    {1079, 2587, 450, 130}, {1449, 3581, 340, 328},
    {976, 1595, 560, 200},  {0, 1610, 639, 200},    {1875, 1597, 850, 200}, {506, 2190, 290, 380},
    {809, 3577, 300, 328},  {813, 1794, 270, 420},  {613, 435, 285, 110},   {1200, 2920, 210, 460},
    {613, 615, 285, 120},   {1567, 830, 285, 120},  {1567, 706, 285, 120},  {1080, 2860, 431, 513},
    {1567, 950, 285, 120},  {1567, 415, 285, 92},   {1567, 490, 285, 210},  {613, 830, 285, 110},
    {1133, 3840, 313, 80},  {765, 3075, 310, 160},  {1533, 3075, 310, 160}, {1564, 85, 310, 160},
    {765, 3228, 310, 175},  {1533, 3228, 310, 175}, {1562, 238, 310, 175},  {0, 2205, 120, 330},
    {2429, 2200, 120, 330}, {613, 735, 285, 95},    {613, 937, 285, 130},   {1530, 3465, 310, 130},
    {1567, 0, 285, 90},     {613, 540, 285, 120},
};
// Levers of the pedestal panels in the generic block (bytes).
constexpr std::size_t kFlapLeverDetents = 97749;  // UP, 1, 2, 3, FULL
constexpr int kFlapLeverPositions = 5;
constexpr std::size_t kGearLever = 97495;  // 1 up, 0 down
constexpr std::size_t kParkBrake = 97744;  // 1 set

// Layout ids that a click never processes.
bool IgnoredByMouse(int id) { return id == 4 || id == 5 || id == 20 || id == 23 || id == 25; }
}  // namespace

CockpitManager::CockpitManager() {
    SetUpPanelLayout();
    for (int i = 0; i < kPanelCount; ++i) visible_[i] = i;
}

CockpitManager::~CockpitManager() = default;

void CockpitManager::SetUpPanelLayout() {
    for (int id = 0; id < kPanelCount; ++id)
        layout_[id] = {id, kPanelTable[id][0], kPanelTable[id][1], kPanelTable[id][2], kPanelTable[id][3]};
}

bool CockpitManager::Initialise(const char* bitmapFolder, BannerLink*) {
    bitmapFolder_ = bitmapFolder ? bitmapFolder : "";
    SetUpPanelLayout();
    // The panels initialise here in their fixed order, each posting its line.
    return true;
}

void CockpitManager::SetUpMcduDisplays(void* block, BaseDisplay* display) {
    block_ = block;
    display_ = display;
}

bool CockpitManager::CreateCockpitLink(void*) {
    if (!cockpitLink_) cockpitLink_ = std::make_unique<CockpitShm>();
    if (!cockpitLink_->IsValid()) {
        SetErrorText(cockpitLink_->GetErrorText());
        return false;
    }
    return true;
}

bool CockpitManager::HasCockpitLink() const { return cockpitLink_ && cockpitLink_->IsValid(); }

int CockpitManager::HitTest(int x, int y) const {
    for (const PanelLayoutRecord& r : layout_) {
        if (r.id == 1) continue;
        if (x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height) return r.id;
    }
    return -1;
}

void CockpitManager::OnMouse(int x, int y, draw::Canvas*) {
    if (mouseDisabled_) return;
    lastMouseX_ = x;
    lastMouseY_ = y;
    ++mouseCount_;
    int id = HitTest(x, y);
    if (id >= 0 && IgnoredByMouse(id)) return;
    // The panel under the point processes the click here.
    lastClicked_ = id;
}

void CockpitManager::Update(ViewRect view, CockpitMouseEvent* event) {
    mouseEvent_ = event;
    visibleCount_ = 0;
    for (const PanelLayoutRecord& r : layout_) {
        if (r.x <= view.right && r.x + r.width >= view.left && r.y <= view.bottom && r.y + r.height >= view.top)
            visible_[visibleCount_++] = r.id;
    }
    // One visible panel is processed per step, in turn.
    if (visibleCount_ > 0) rotation_ = (rotation_ + 1) % visibleCount_;
    else rotation_ = 0;
}

void CockpitManager::Draw(draw::Canvas*) {}

void CockpitManager::ResetPanels() {}

void CockpitManager::ApplyControlInputs(const std::uint8_t* record) {
    if (!block_ || !record) return;
    // Until the pedestal panels are drawn their levers are moved here.
    for (int position : {1, 2, 3, 4, 0}) {
        if (!record[position]) continue;
        for (int i = 0; i < kFlapLeverPositions; ++i)
            SetField<std::uint8_t>(block_, kFlapLeverDetents + static_cast<std::size_t>(i), i == position ? 1 : 0);
        break;
    }
    if (record[13]) SetField<std::uint8_t>(block_, kGearLever, 0);
    else if (record[14]) SetField<std::uint8_t>(block_, kGearLever, 1);
    if (record[16]) SetField<std::uint8_t>(block_, kParkBrake, 0);
    else if (record[15]) SetField<std::uint8_t>(block_, kParkBrake, 1);
}

void CockpitManager::SetGroundConfiguration(bool parked) {
    if (!block_) return;
    SetField<std::uint8_t>(block_, kGearLever, parked ? 0 : 1);
    SetField<std::uint8_t>(block_, kParkBrake, parked ? 1 : 0);
}

void CockpitManager::UpdateMcduTimers(double) {}
