/*
 * Holds the cockpit panels in slots numbered by id and shares start-up, mouse input, drawing and
 * resets among them. Update runs one step: it stores the mouse event that the other entry points
 * depend on, replays at most one queued event, then gives the current event to one panel of the
 * visible list, in rotation. OnMouse either processes the panel it hits at once or queues the
 * event for a later step. The same id indexes kSlots, layout_, panels_ and drawn_ and selects the
 * case in InitialisePanel, so a slot's number has to agree in all of them.
 */
#include "CockpitManager.h"

#include "BaseDisplay.h"
#include "BannerLink.h"
#include "BlockField.h"
#include "CockpitCanvas.h"
#include "CockpitFieldCopy.h"
#include "ConfigControl.h"
#include "FcuPanelInputs.h"
#include "KnobClass.h"
#include "LogFileClass.h"
#include "McduKeyRecord.h"
#include "StartupPause.h"
#include "SwitchClass.h"
#include "TextFunctions.h"

namespace {
// The fixed data of one slot: its rectangle on the canvas, the group that SetGroupRemote switches
// together, its start-up text and whether the fit is preset.
struct PanelSlot {
    int x, y, width, height;
    CockpitManager::RemoteGroup group;
    const char* startupText;  // null: no panel in this slot
    bool fit9;                // the fit is set to 9 before the start-up
};
using G = CockpitManager::RemoteGroup;
// The index is the panel id. Slots 1 and 46 have a rectangle but no panel, and some rectangles
// overlap, which HitTest settles by the lower id.
constexpr PanelSlot kSlots[CockpitManager::kPanelCount] = {
    {898, 587, 669, 200, G::kOverhead, "Over Head Electrical Panel", false},
    {0, 0, 200, 300, G::kNoGroup, nullptr, false},
    {1484, 1889, 272, 520, G::kMainPanel, "Landing Gear Lever Panel", true},
    {1079, 2711, 450, 160, G::kPedestal, "ECAM Cntl Panel", false},
    {641, 1594, 330, 203, G::kMainPanel, "ND L Cntl Panel", true},
    {1536, 1594, 330, 203, G::kMainPanel, "ND R Cntl Panel", true},
    {898, 1077, 669, 170, G::kOverhead, "Lights Cntl Panel", true},
    {613, 0, 285, 250, G::kOverhead, "ADIRU Panel", false},
    {765, 2584, 314, 500, G::kPedestal, "MCDU L  Panel", true},
    {1528, 2586, 315, 500, G::kPedestal, "MCDU R  Panel", true},
    {1133, 3694, 313, 230, G::kPedestal, "Parking Brake Panel", true},
    {1079, 3377, 450, 320, G::kPedestal, "Engine Start Panel", true},
    {898, 370, 669, 215, G::kOverhead, "Overhead Fuel Panel", false},
    {898, 792, 669, 284, G::kOverhead, "Air Systems Panel", false},
    {898, 218, 669, 150, G::kOverhead, "Hydraulics Panel", false},
    {898, 0, 669, 211, G::kOverhead, "Engine Fire Panel", false},
    {613, 220, 285, 156, G::kOverhead, "APU Fire Panel", false},
    {613, 345, 285, 95, G::kOverhead, "Flt Cntls L Panel", false},
    {1079, 2587, 450, 130, G::kPedestal, "EFIS Cntl Panel", true},
    {1449, 3581, 340, 328, G::kPedestal, "Flap Handle Panel", true},
    {976, 1595, 560, 200, G::kMainPanel, "FCU  Panel", true},
    {0, 1610, 639, 200, G::kMainPanel, "Glare Shield L Panel", true},
    {1875, 1597, 850, 200, G::kMainPanel, "Glare Shield R Panel", true},
    {506, 2190, 290, 380, G::kNoGroup, "Data Screen  Panel", true},
    {809, 3577, 300, 328, G::kPedestal, "Speed Brake Panel", true},
    {813, 1794, 270, 420, G::kMainPanel, "Clock  Panel", true},
    {613, 435, 285, 110, G::kOverhead, "Fuel Jeterson Panel", false},
    {1200, 2920, 210, 460, G::kPedestal, "Thrust Lever Panel", true},
    {613, 615, 285, 120, G::kOverhead, "Emergency Electrical Power Panel", true},
    {1567, 830, 285, 120, G::kOverhead, "Cargo Ventalation Panel", true},
    {1567, 706, 285, 120, G::kOverhead, "Cargo Smoke Panel", false},
    {1080, 2860, 431, 513, G::kPedestal, "Stab Wheel Panel", true},
    {1567, 950, 285, 120, G::kOverhead, "Manual Eng Start Panel", true},
    {1567, 415, 285, 92, G::kOverhead, "Flt Cntls R Panel", false},
    {1567, 490, 285, 210, G::kOverhead, "Cargo AC Panel", false},
    {613, 830, 285, 110, G::kOverhead, "Oxygen Panel", true},
    {1133, 3840, 313, 80, G::kPedestal, "Rudder Trim Panel", true},
    {765, 3075, 310, 160, G::kPedestal, "RMP L Panel", false},
    {1533, 3075, 310, 160, G::kPedestal, "RMP R Panel", false},
    {1564, 85, 310, 160, G::kNoGroup, "RMP C Panel", false},
    {765, 3228, 310, 175, G::kPedestal, "ACP L Panel", false},
    {1533, 3228, 310, 175, G::kPedestal, "ACP R Panel", false},
    {1562, 238, 310, 175, G::kNoGroup, "ACP C Panel", false},
    {0, 2205, 120, 330, G::kNoGroup, "EFIS DMC L Cntl Panel", true},
    {2429, 2200, 120, 330, G::kNoGroup, "EFIS DMC R Cntl Panel", true},
    {613, 735, 285, 95, G::kNoGroup, "GPWS/EGPWS Panel", false},
    {613, 937, 285, 130, G::kNoGroup, nullptr, false},
    {1530, 3465, 310, 130, G::kNoGroup, "TCAS/ATC Panel", true},
    {1567, 0, 285, 90, G::kNoGroup, "CVR Panel", false},
    {613, 540, 285, 120, G::kOverhead, "EVAC Panel", false},
};
// Not plain id order: 3 comes before 2, 24 before 23, 30 before 29, and 45 straight after 36. The
// empty slots 1 and 46 are left out, as they have no text to show.
constexpr int kStartupOrder[] = {0,  3,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                 17, 18, 19, 20, 21, 22, 24, 23, 25, 26, 27, 28, 30, 29, 31, 32,
                                 33, 34, 35, 36, 45, 37, 38, 39, 40, 41, 42, 43, 44, 47, 48, 49};
// 50 slots less the two empty ones. It checks the length only; an id listed twice in place of
// another would still pass.
static_assert(sizeof kStartupOrder / sizeof kStartupOrder[0] == 48);
// Reset to their defaults, in this order.
constexpr int kResetOrder[] = {2, 7, 10, 33, 17, 4, 5, 12, 14, 34, 29, 24, 26, 15, 16, 47};
// FCU request bytes: speed, heading, altitude, flight-path angle, vertical speed.
constexpr std::size_t FcuRequest(std::size_t member) { return FcuPanelInputs::kOffset + member; }
// Offsets into the common block, not into the FCU record, so ProcessPanel can test the bytes
// directly.
constexpr std::size_t kFcuRequests[] = {
    FcuRequest(offsetof(FcuPanelInputs, speed.set)), FcuRequest(offsetof(FcuPanelInputs, heading.set)),
    FcuRequest(offsetof(FcuPanelInputs, altitude.set)), FcuRequest(offsetof(FcuPanelInputs, flightPathAngle.set)),
    FcuRequest(offsetof(FcuPanelInputs, verticalSpeed.set))};
constexpr int kStartupPauseMs = 250;

// The MCDUs: their keys publish a press for the step that reads it. The
// flight management reads the line and function keys every second step, so
// an MCDU event that changed them stands for two steps before the next
// queued event replays (the letters go to the scratchpad at once).
bool IsMcdu(int id) { return id == 8 || id == 9; }
constexpr int kMcduKeySteps = 2;
// The panels that take their mouse events in their turn only, one a step:
// a press and its release never fall into one step, however short the click.
bool TakesNoImmediateClick(int id) { return id == 4 || id == 5 || id == 20 || id == 23 || id == 25 || IsMcdu(id); }
}  // namespace

// Ids 1 and 46 get no pointer here, so loops over panels_ test for null. The objects are members,
// and the table only points at them.
CockpitManager::CockpitManager() {
    panels_[0] = &elec_;
    panels_[4] = &navPanels_[0];
    panels_[5] = &navPanels_[1];
    panels_[6] = &lights_;
    panels_[7] = &adiru_;
    panels_[12] = &fuel_;
    panels_[13] = &air_;
    panels_[14] = &hyd_;
    panels_[17] = &fltCtlL_;
    panels_[33] = &fltCtlR_;
    panels_[2] = &gear_;
    panels_[10] = &parkBrake_;
    panels_[11] = &engineStart_;
    panels_[15] = &engineFire_;
    panels_[16] = &apuFire_;
    panels_[19] = &flaps_;
    panels_[24] = &speedBrake_;
    panels_[27] = &thrustLevers_;
    panels_[32] = &manualStart_;
    panels_[3] = &ecam_;
    panels_[18] = &efisSw_;
    panels_[20] = &fcu_;
    panels_[21] = &glareShields_[0];
    panels_[22] = &glareShields_[1];
    panels_[23] = &dataScreen_;
    panels_[25] = &clock_;
    panels_[26] = &jettison_;
    panels_[28] = &emerPower_;
    panels_[29] = &ventilation_;
    panels_[30] = &cargoSmoke_;
    panels_[31] = &stab_;
    panels_[34] = &cargoAirCon_;
    panels_[35] = &oxygen_;
    panels_[36] = &rudderTrim_;
    panels_[37] = &rmp_[0];
    panels_[38] = &rmp_[1];
    panels_[39] = &rmp_[2];
    panels_[40] = &acp_[0];
    panels_[41] = &acp_[1];
    panels_[42] = &acp_[2];
    panels_[43] = &efisDmc_[0];
    panels_[44] = &efisDmc_[1];
    panels_[45] = &gpws_;
    panels_[47] = &tcas_;
    panels_[48] = &cvr_;
    panels_[49] = &evac_;
    panels_[8] = &mcdu_[0];
    panels_[9] = &mcdu_[1];
    ReportVersion();
    SetUpPanelLayout();
    // A placeholder order; the first Update that finds rotation_ at 0 replaces it with the panels
    // really in view.
    for (int i = 0; i < kPanelCount; ++i) visible_[i] = i;
}

CockpitManager::~CockpitManager() = default;

// Runs its body once per process however many managers are built. The registrations between
// BeginConfigComponent and EndConfigComponent belong to this component, while CommonCockpit
// reports after it is closed.
void CockpitManager::ReportVersion() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    BeginConfigComponent("03-2000-CockpitManager");
    RegisterRevision("%Z% KT-P-0001-02 KT-P-0001-03-2000 CockpitManager $Revision: 2.4 $ ");
    RegisterRevision("%Z% KT-P-0001-02 KT-P-0001-03-2000 CockpitManager.h $Revision: 1.8 $ ");
    // One object of each panel class (the CVR panel's never reported) and of each control class.
    CZ26_ElectricalPanel().ReportVersion();
    CZ26_AdiruPanel().ReportVersion();
    CLtSwPanel().ReportVersion();
    CNavPanel().ReportVersion();
    CZ26_FuelPanel().ReportVersion();
    CZ26_AirPanel().ReportVersion();
    CHydPanelPanel().ReportVersion();
    CFltCtlPanelL().ReportVersion();
    CFltCtlPanelR().ReportVersion();
    CLndGearPanel().ReportVersion();
    CParkBrakePanel().ReportVersion();
    CEngStartPanel().ReportVersion();
    CEngFirePanel().ReportVersion();
    CApuFirePanel().ReportVersion();
    CFlapPanelPanel().ReportVersion();
    CSpdBrkPanelPanel().ReportVersion();
    CThrustLever().ReportVersion();
    CManEngPanel().ReportVersion();
    CEcamCntlPanel().ReportVersion();
    CEfisSwPanel().ReportVersion();
    CFcuPanel().ReportVersion();
    CDataScreen().ReportVersion();
    CZ26_FuelJeterson().ReportVersion();
    CEmrPwrPanel().ReportVersion();
    CCargoSmokePanel().ReportVersion();
    CVentilationPanel().ReportVersion();
    CCargoAirConPanel().ReportVersion();
    COxygenPanel().ReportVersion();
    CStabPanel().ReportVersion();
    CZ26_RudderTrim().ReportVersion();
    CZ26_EfisDmc().ReportVersion();
    CGlareSheildLeft().ReportVersion();
    CZ26_Clock().ReportVersion();
    CZ26_Rmp().ReportVersion();
    CZ26_Acp().ReportVersion();
    CGpwsPanel().ReportVersion();
    CEvacPanel().ReportVersion();
    TcasPanel().ReportVersion();
    CMcduPanel().ReportVersion();
    SwitchClass().ReportVersion();
    CButtonClass().ReportVersion();
    LightClass().ReportVersion();
    KnobClass().ReportVersion();
    RotaryKnobClass().ReportVersion();
    CDisplaySegment().ReportVersion();
    CPanelDisplay::ReportVersion();
    EndConfigComponent();
    CommonCockpit::ReportVersion();
}

// Fills layout_ in id order, so layout_[id].id equals id and walks over the records go from low to
// high ids.
void CockpitManager::SetUpPanelLayout() {
    for (int id = 0; id < kPanelCount; ++id)
        layout_[id] = {id, kSlots[id].x, kSlots[id].y, kSlots[id].width, kSlots[id].height};
}

// An id out of range answers as a slot without a group does, so callers need no range check of
// their own.
CockpitManager::RemoteGroup CockpitManager::GetRemoteGroup(int id) {
    return id >= 0 && id < kPanelCount ? kSlots[id].group : kNoGroup;
}

// Null stands both for an id out of range and for a slot without a panel.
const char* CockpitManager::GetStartupText(int id) {
    return id >= 0 && id < kPanelCount ? kSlots[id].startupText : nullptr;
}

// The id must be within 0 to kPanelCount - 1, since layout_ is read before the switch. The panels
// take y before x. Paired panels turn the id into an array index by subtracting the first id of
// their run, so 41 gives acp_[1]. An id without a case counts as success.
bool CockpitManager::InitialisePanel(int id, const char* folder) {
    const PanelLayoutRecord& r = layout_[id];
    switch (id) {
        case 0: return elec_.Initialise(folder, r.y, r.x);
        case 4:
        case 5: return navPanels_[id - 4].Initialise(folder, r.y, r.x, id - 4);
        case 6: return lights_.Initialise(folder, r.y, r.x, 9);
        case 7: return adiru_.Initialise(folder, r.y, r.x);
        case 12: return fuel_.Initialise(folder, r.y, r.x);
        case 13: return air_.Initialise(folder, r.y, r.x);
        case 14: return hyd_.Initialise(folder, r.y, r.x);
        case 17: return fltCtlL_.Initialise(folder, r.y, r.x);
        case 33: return fltCtlR_.Initialise(folder, r.y, r.x);
        case 2: return gear_.Initialise(folder, r.y, r.x);
        case 10: return parkBrake_.Initialise(folder, r.y, r.x);
        case 11: return engineStart_.Initialise(folder, r.y, r.x);
        case 15: return engineFire_.Initialise(folder, r.y, r.x);
        case 16: return apuFire_.Initialise(folder, r.y, r.x);
        case 19: return flaps_.Initialise(folder, r.y, r.x);
        case 24: return speedBrake_.Initialise(folder, r.y, r.x);
        case 27: return thrustLevers_.Initialise(folder, r.y, r.x);
        case 32: return manualStart_.Initialise(folder, r.y, r.x);
        case 3: return ecam_.Initialise(folder, r.y, r.x);
        case 18: return efisSw_.Initialise(folder, r.y, r.x);
        case 20: return fcu_.Initialise(folder, r.y, r.x);
        case 23: return dataScreen_.Initialise(folder, r.y, r.x);
        case 25: return clock_.Initialise(folder, r.y, r.x);
        case 26: return jettison_.Initialise(folder, r.y, r.x);
        case 28: return emerPower_.Initialise(folder, r.y, r.x);
        case 29: return ventilation_.Initialise(folder, r.y, r.x);
        case 30: return cargoSmoke_.Initialise(folder, r.y, r.x);
        case 34: return cargoAirCon_.Initialise(folder, r.y, r.x);
        case 35: return oxygen_.Initialise(folder, r.y, r.x);
        case 31: return stab_.Initialise(folder, r.y, r.x);
        case 36: return rudderTrim_.Initialise(folder, r.y, r.x);
        case 37:
        case 38:
        case 39:
            // The number is set before Initialise, which has no parameter for it; the ACP side
            // below is handled in the same way.
            rmp_[id - 37].SetRmpNumber(id - 37);
            return rmp_[id - 37].Initialise(folder, r.y, r.x);
        case 40:
        case 41:
        case 42:
            acp_[id - 40].SetSide(id - 40);
            return acp_[id - 40].Initialise(folder, r.y, r.x);
        case 21:
        case 22: return glareShields_[id - 21].Initialise(folder, r.y, r.x, id - 21);
        case 43:
        case 44: return efisDmc_[id - 43].Initialise(folder, r.y, r.x, id - 43);
        case 45: return gpws_.Initialise(folder, r.y, r.x);
        case 47: return tcas_.Initialise(folder, r.y, r.x);
        case 48: return cvr_.Initialise(folder, r.y, r.x);
        case 49: return evac_.Initialise(folder, r.y, r.x);
        case 8:
        case 9: return mcdu_[id - 8].Initialise(folder, r.y, r.x, id - 8);
        default: return true;
    }
}

// Sets the fit on the marked panels before any of them is initialised, then brings them up in
// kStartupOrder. The first failure ends the start-up: its error text becomes the manager's, and
// the panels later in the order stay uninitialised. A null folder is taken as an empty one.
bool CockpitManager::Initialise(const char* bitmapFolder, BannerLink* banner) {
    bitmapFolder_ = bitmapFolder ? bitmapFolder : "";
    SetUpPanelLayout();
    for (int id = 0; id < kPanelCount; ++id)
        if (kSlots[id].fit9 && panels_[id]) panels_[id]->SetAircraftFit(9);
    LogFileClass log;
    for (int id : kStartupOrder) {
        if (!panels_[id]) continue;
        char text[512];
        FormatText(text, sizeof text, "Cockpit Panel Init -> %s", kSlots[id].startupText);
        log.WriteLine(text);
        // With a banner the 48 panels ask for 48 * 250 ms = 12 s of pauses in all; without one
        // there is no pause and the text goes to the log only.
        if (banner) {
            banner->SetDetailText(text);
            StartupPause(kStartupPauseMs);
        }
        if (!InitialisePanel(id, bitmapFolder_.c_str())) {
            SetErrorText(panels_[id]->GetErrorText());
            return false;
        }
    }
    return true;
}

// Storing the block here also switches on the FCU request handling in ProcessPanel, which stops
// short while commonBlock_ is null. The screen rectangles are fixed canvas coordinates, not
// offsets: the left one starts at 820, 2630 inside the panel at 765, 2584, so moving slot 8 or 9
// means changing kScreens as well.
void CockpitManager::SetUpMcduDisplays(void* block, BaseDisplay* display) {
    commonBlock_ = block;
    display_ = display;
    // The two MCDU screens on the canvas.
    static constexpr CockpitManager::ViewRect kScreens[2] = {{820, 2630, 1035, 2800}, {1580, 2630, 1795, 2800}};
    // Without a display, or with a scale of zero or less, the factor falls back to 1.
    const double scale = display && display->GetScale() > 0.0 ? display->GetScale() : 1.0;
    for (int side = 0; side < 2; ++side) {
        CMcduPanel::DisplayScaleParameters p;
        p.scale = scale;
        p.left = kScreens[side].left;
        p.top = kScreens[side].top;
        p.right = kScreens[side].right;
        p.bottom = kScreens[side].bottom;
        p.display = display;
        p.block = block;
        mcdu_[side].SetDefaultLayout();
        mcdu_[side].SetDisplayScale(p);
    }
}

// An existing link object is kept and opened again on the given block. If it does not connect, the
// object stays but HasCockpitLink answers false and Update passes it by.
bool CockpitManager::CreateCockpitLink(void* block) {
    if (!link_) link_ = std::make_unique<CockpitFieldCopy>();
    link_->Open(block);
    return link_->IsConnected();
}

void CockpitManager::CloseCockpitLink() { link_.reset(); }

bool CockpitManager::HasCockpitLink() const { return link_ && link_->IsConnected(); }

// Both edges belong to the rectangle, and the first match in id order wins. At x 700, y 350 both
// slot 16 (y 220 to 376) and slot 17 (y 345 to 440) match, and 16 is returned. A point outside
// every rectangle gives -1.
int CockpitManager::HitTest(int x, int y) const {
    for (const PanelLayoutRecord& r : layout_) {
        // The empty slot 1 covers the top left corner of the canvas and would otherwise report a
        // hit there. Slot 46 is not skipped, so callers can receive an id that has no panel.
        if (r.id == 1) continue;
        if (x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height) return r.id;
    }
    return -1;
}

// An id out of range yields 0, 0, which is also the real position of slot 1.
void CockpitManager::GetPanelPosition(int id, int& x, int& y) const {
    if (id < 0 || id >= kPanelCount) {
        x = y = 0;
        return;
    }
    x = layout_[id].x;
    y = layout_[id].y;
}

// One pass for a panel, with work that rides on every pass whichever panel it is for: the joystick
// engine switches first, then the FCU requests. This way a request reaches the FCU even while its
// panel is out of view.
void CockpitManager::ProcessPanel(int id, const CockpitMouseEvent& event) {
    // Stands before the mouse event test, so the switches are applied even while there is no
    // event.
    ApplyJoystickEngineSwitches(static_cast<const std::uint8_t*>(BasePanel::GetSharedMemory()));
    if (!mouseEvent_) return;
    if (BasePanel* panel = GetPanel(id)) panel->Process(event);
    if (!commonBlock_) return;
    const auto* block = static_cast<const std::uint8_t*>(commonBlock_);
    // One pass of the FCU serves all the requests, hence the break at the first byte set. When id
    // is 20 the FCU is processed a second time in the same call.
    for (std::size_t request : kFcuRequests)
        if (block[request]) {
            fcu_.Process(event);
            break;
        }
    fcu_.ApplyRequests();
}

// Goes through all the slots, in view or not. It does nothing until Update has stored an event.
void CockpitManager::ProcessAllPanels() {
    if (!mouseEvent_) return;
    for (int id = 0; id < kPanelCount; ++id) ProcessPanel(id, *mouseEvent_);
}

// Collects the ids whose rectangles overlap or just touch the view, in id order, and leaves -1 in
// the unused places. Slot 0 spans x 898 to 1567, so a view whose right edge is 898 still includes
// it and one ending at 897 does not.
void CockpitManager::RebuildVisibleList(const ViewRect& view) {
    for (int& v : visible_) v = -1;
    visibleCount_ = 0;
    for (const PanelLayoutRecord& r : layout_)
        if (r.x <= view.right && r.x + r.width >= view.left && r.y + r.height >= view.top && r.y <= view.bottom)
            visible_[visibleCount_++] = r.id;
}

// The queue is a ring: the new entry goes queueCount_ places after the head and wraps round. With
// the head on the last place and one entry waiting, the next goes to place 0. When it is full the
// new event is dropped and the waiting ones keep their order.
void CockpitManager::Enqueue(int id, const CockpitMouseEvent& event) {
    if (queueCount_ == kQueueSize) return;  // a burst beyond any hand's speed
    queue_[(queueHead_ + queueCount_) % kQueueSize] = {id, event};
    ++queueCount_;
}

// Takes the oldest event off the queue and runs its panel with it. Returns that panel's id, or -1
// if nothing was replayed, which lets Update avoid processing the same panel twice in a step.
int CockpitManager::ReplayPending() {
    // The hold counts down before it is tested. A key changed in step 10 sets it to 2; step 11
    // brings it to 1 and replays nothing, and step 12 brings it to 0 and may replay the next
    // event.
    if (mcduHold_ > 0) --mcduHold_;
    if (queueCount_ == 0 || !mouseEvent_ || mcduHold_ > 0) return -1;
    const PendingEvent pending = queue_[queueHead_];
    queueHead_ = (queueHead_ + 1) % kQueueSize;
    --queueCount_;
    // The controls read the mouse point from the canvas: it is the event's while its panel works.
    const int scrollX = CockpitCanvas::GetScrollX();
    const int scrollY = CockpitCanvas::GetScrollY();
    const int mouseX = CockpitCanvas::GetMouseX();
    const int mouseY = CockpitCanvas::GetMouseY();
    // GetMousePoint adds the scroll again, so it is taken off here: an event at x 900 with scroll
    // 700 is stored as 200 and read back as 900. The scroll in force now is used, so scrolling
    // since the click does not shift the point.
    CockpitCanvas::SetScrollAndMouse(scrollX, scrollY, pending.event.x - scrollX, pending.event.y - scrollY);
    // Only the type comes from the queue; the other members are those of the current step's event.
    CockpitMouseEvent event = *mouseEvent_;
    event.type = pending.event.type;
    const McduKeyRecord* keys = IsMcdu(pending.id) ? mcdu_[pending.id - 8].GetKeyRecord() : nullptr;
    // The values are copied before the pass because keys points at the live record, which the pass
    // may change.
    const std::int32_t line = keys ? keys->keyCode : 0;
    const std::int32_t function = keys ? keys->functionKey : 0;
    ProcessPanel(pending.id, event);
    // Any change counts, a key taken off as well as a key set, so a release that clears the record
    // is also held before the next event.
    if (keys && (keys->keyCode != line || keys->functionKey != function)) {
        mcduHold_ = kMcduKeySteps;
        mcduHeld_ = pending.id;
    }
    // Puts the real mouse point back for the panels processed later in this step.
    CockpitCanvas::SetScrollAndMouse(scrollX, scrollY, mouseX, mouseY);
    return pending.id;
}

void CockpitManager::Update(ViewRect view, CockpitMouseEvent* event) {
    // The pointer is kept after the return and used by OnMouse, ProcessAllPanels and
    // PublishFcuSettings, so the event must stay alive until the next Update replaces it. Null
    // stops panel processing.
    mouseEvent_ = event;
    for (CMcduPanel& mcdu : mcdu_) mcdu.ReadScreen();
    if (event) {
        // A wheel notch (or a page key) reaches the panel under the mouse once.
        const int type = event->type;
        // Compared with the type of the step before, so a type 3 that stands for five steps is
        // queued once. A change straight from 3 to 4 is queued as a new notch.
        if ((type == 3 || type == 4) && type != lastStepType_) {
            int x = 0;
            int y = 0;
            CockpitCanvas::GetMousePoint(x, y);
            const int id = HitTest(x, y);
            if (id >= 0) Enqueue(id, {type, x, y});
        }
        lastStepType_ = type;
    }
    const int replayed = ReplayPending();
    // The list is rebuilt only at the start of a round, which keeps rotation_ below visibleCount_
    // while the view scrolls. With 12 panels in view each has its turn every 12 steps, and a panel
    // scrolled into view waits for the next round.
    if (rotation_ == 0) RebuildVisibleList(view);
    if (visibleCount_ > 0) {
        const int id = visible_[rotation_];
        // A panel that has just had its own event is not handed the current
        // one as well, nor an MCDU whose replayed key still stands: the
        // mouse let go after the shortest click would take the key off its
        // record before the flight management's step has read it.
        const bool keyStands = mcduHold_ > 0 && id == mcduHeld_;
        if (id != replayed && !keyStands && mouseEvent_) ProcessPanel(id, *mouseEvent_);
        // The turn passes on even when the panel was skipped above. With an empty list rotation_
        // stays 0, so the next step rebuilds it.
        if (++rotation_ >= visibleCount_) rotation_ = 0;
    }
    // The first step that has an event runs all the panels once, so those out of view do not wait
    // until they are scrolled in.
    if (!firstUpdateDone_ && mouseEvent_) {
        ProcessAllPanels();
        firstUpdateDone_ = true;
    }
    // The ground cart's EXT A press after a warm reset, wherever the view is.
    elec_.PressExtAWhenAvailable();
    // ResetPanels sets the count. A count of 3 switches the lamp test off in the third Update
    // after it, and at 0 nothing more is written.
    if (lampTestCount_ > 0 && --lampTestCount_ == 0) SetLampTest(false);
    if (link_ && link_->IsConnected()) {
        link_->MapJoystickPanel();
        link_->Update();
    }
}

// Handles a mouse message between steps. The panels named by TakesNoImmediateClick get it through
// the queue, the others at once.
void CockpitManager::OnMouse(const CockpitMouseEvent& event, draw::Canvas*) {
    if (mouseDisabled_) return;
    lastMouseX_ = event.x;
    lastMouseY_ = event.y;
    ++mouseCount_;
    // Kept for every message, wherever the mouse is, so the test below sees a change of type and
    // not a change of panel.
    const int previousType = lastEventType_;
    lastEventType_ = event.type;
    const int id = HitTest(event.x, event.y);
    if (id >= 0 && TakesNoImmediateClick(id)) {
        // A press, a release or a change of button reaches the panel at the next step.
        if (mouseEvent_ && event.type != previousType) Enqueue(id, event);
        return;
    }
    // The argument supplies only the hit point; the panel is processed with the event stored by
    // Update. Messages that were queued return earlier and leave lastClicked_ as it was, while one
    // that hits no slot sets it to -1.
    if (id >= 0 && mouseEvent_) ProcessPanel(id, *mouseEvent_);
    lastClicked_ = id;
}

void CockpitManager::OnDoubleClick(const CockpitMouseEvent& event) {
    if (mouseDisabled_) return;
    const int previousType = lastEventType_;
    lastEventType_ = event.type;
    // The second press of a quick double press on an MCDU key is a press of
    // its own: the crew typed the letter twice.
    const int id = HitTest(event.x, event.y);
    // If the type before was already 1, OnMouse has seen this press, and queuing it again would
    // double the letter. The press is queued as type 1 whatever type the double click carries.
    if (IsMcdu(id) && mouseEvent_ && previousType != 1) Enqueue(id, {1, event.x, event.y});
}

// Draws the last clicked panel first, then the visible list as the latest Update left it. A
// clicked panel that is also in view comes up twice.
void CockpitManager::Draw(draw::Canvas* dc) {
    if (!dc) return;
    // A panel drawn with the same images at the same places over pixels
    // nothing has touched since would change nothing: its drawing is left out.
    auto draw = [&](int id) {
        BasePanel* panel = GetPanel(id);
        if (!panel) return;
        // A panel whose drawing moves its own state is drawn every time, since leaving a drawing
        // out would also leave out that change.
        if (panel->DrawMovesState()) panel->Draw(dc);
        else drawn_[id].Draw(dc, [&] { panel->Draw(dc); });
    };
    draw(lastClicked_);
    for (int i = 0; i < visibleCount_; ++i) draw(visible_[i]);
}

// Writes the same value to all the lamp test bytes of the shared block, and does nothing while
// there is no block.
void CockpitManager::SetLampTest(bool on) {
    auto* block = static_cast<std::uint8_t*>(BasePanel::GetSharedMemory());
    if (!block) return;
    const std::uint8_t value = on ? 1 : 0;
    for (std::size_t offset : kLampTestBytes) block[offset] = value;
    // In a cold and dark cockpit the masters request is left untouched, in keeping with
    // ResetPanels, which puts the engine start panel in its cold state.
    if (!coldAndDark_) block[kMastersOnRequest] = value;
}

// Presets the panels for a cold or a warm cockpit, as coldAndDark_ says. The flag has to be set
// before the call, because SetLampTest reads it too.
void CockpitManager::ResetPanels() {
    // Each reset switches the lamp test on; the reset requests of the panels ride on it.
    SetLampTest(true);
    lampTestCount_ = kLampTestFrames;
    // Slots 0, 6, 11 and 13 are not in this list, because their preset depends on coldAndDark_ and
    // is chosen in the branches below.
    for (int id : kResetOrder)
        if (BasePanel* panel = GetPanel(id)) panel->SetDefaultState();
    // Cold and dark: the engine masters off, COMMERCIAL out, the lights of a
    // cockpit at the gate, APU BLEED in; warm: the ground cart brought on line
    // with EXT A, APU BLEED as it was.
    if (coldAndDark_) {
        // Default and alternate do not mean cold and warm alike: cold takes the alternate state of
        // elec_ but the default of air_, and warm the reverse.
        elec_.SetAlternateState();
        engineStart_.SetColdState();
        lights_.ApplyResetPreset();
        air_.SetDefaultState();
    } else {
        elec_.SetDefaultState();
        elec_.ArmExtAPress();
        engineStart_.SetDefaultState();
        lights_.SetDefaultState();
        air_.SetAlternateState();
    }
    // The parking brake and the clock presets.
    for (int id : {10, 25})
        if (BasePanel* panel = GetPanel(id)) panel->SetDefaultState();
    if (coldAndDark_) SetFcuSettings(138, 82, 4000, 0);
    else SetFcuSettings(155, 137, 3000, 0);
    // Runs all the panels on the new positions at once instead of waiting for their turns in the
    // rotation.
    ProcessAllPanels();
}

// Reaches only the panels of the given group; kNoGroup addresses those that belong to none.
void CockpitManager::SetGroupRemote(RemoteGroup group, bool on) {
    for (int id = 0; id < kPanelCount; ++id)
        if (kSlots[id].group == group && panels_[id]) panels_[id]->SetRemote(on);
}

// The altitude goes into both altitude members of the record unscaled. Members not set here keep
// the record's own defaults.
void CockpitManager::SetFcuSettings(int speed, int heading, int altitude, int verticalSpeed) {
    FcuSettingRecord record;
    record.speed = speed;
    record.heading = heading;
    record.altitude = altitude;
    record.altitude100 = altitude;
    record.verticalSpeed = verticalSpeed;
    PublishFcuSettings(record);
}

void CockpitManager::PublishFcuSettings(const FcuSettingRecord& record) {
    fcu_.SetSettings(record);
    // The windows go out to the FCU logic at once, as the panel's own pass
    // gives them when it comes round in view. The knobs alone reach the
    // logic only once the panel is processed, in view or on an FCU request:
    // off view the logic kept the windows of before, a reset's as a LOAD's
    // (In Air at 15000 ft from the ground flew on with the 3,000 ft and
    // heading 137 of the start's presets in its windows).
    if (mouseEvent_) fcu_.Process(*mouseEvent_);
}

// Turns request bytes into lever positions without moving anything. The array must hold at least
// 17 bytes, as the highest index read is 16. A null pointer, or bytes that are all zero, leaves
// the result at its defaults.
CockpitManager::ControlRequests CockpitManager::DecodeControlInputs(const std::uint8_t* b) {
    ControlRequests r;
    if (!b) return r;
    // The order is the priority: the first byte set wins, and detent 0 is tried last. With bytes 0
    // and 3 both set the result is detent 3.
    static constexpr struct {
        int byte, detent;
    } kFlap[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}};
    for (const auto& f : kFlap)
        if (b[f.byte]) {
            r.flapDetent = f.detent;
            break;
        }
    // Byte 13, lever up, wins over byte 14 when both are set.
    if (b[13]) r.gearLever = 1;
    else if (b[14]) r.gearLever = 0;
    // Here position 0 comes first and wins over the others. Byte 9 gives position 5; position 4
    // cannot be requested.
    static constexpr struct {
        int byte, position;
    } kSpeedBrake[] = {{5, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 5}};
    for (const auto& s : kSpeedBrake)
        if (b[s.byte]) {
            r.speedBrake = s.position;
            break;
        }
    // The release in byte 16 wins over the request to set the brake in byte 15.
    if (b[16]) r.parkBrake = 0;
    else if (b[15]) r.parkBrake = 1;
    return r;
}

// Moves only the controls that were asked for: a negative value means no request, and 0 is a real
// position.
void CockpitManager::ApplyControlInputs(const std::uint8_t* inputs) {
    const ControlRequests r = DecodeControlInputs(inputs);
    if (r.flapDetent >= 0) flaps_.Select(r.flapDetent);
    if (r.gearLever == 1) gear_.SetGearLeverUp();
    else if (r.gearLever == 0) gear_.SetGearLeverDown();
    if (r.speedBrake >= 0) speedBrake_.SetLeverPosition(r.speedBrake);
    if (r.parkBrake == 1) parkBrake_.SetParkBrakeOn();
    else if (r.parkBrake == 0) parkBrake_.SetParkBrakeOff();
}

void CockpitManager::SetGroundConfiguration(bool onGround) {
    if (onGround) {
        parkBrake_.SetParkBrakeOn();
        gear_.SetGearLeverDown();
    } else {
        gear_.SetGearLeverUp();
        parkBrake_.SetParkBrakeOff();
    }
}

std::uint8_t CockpitManager::GetThrustLeverDetent(int lever) const { return thrustLevers_.GetJoystickLeverFlag(lever); }

// True releases the brake and false sets it, the opposite of what the method's name suggests.
void CockpitManager::SetParkBrake(bool release) {
    if (release) parkBrake_.SetParkBrakeOff();
    else parkBrake_.SetParkBrakeOn();
}

void CockpitManager::SetParkBrakeOff() { parkBrake_.SetParkBrakeOff(); }

void CockpitManager::MoveStabWheel(double rate) { stab_.MoveStabWheel(rate); }
void CockpitManager::StopStabWheel() { stab_.StopStabWheel(); }
// Side 0 is slot 4 and side 1 is slot 5; any other value is ignored.
void CockpitManager::ToggleNavPanelButton(int side) {
    if (side == 0 || side == 1) navPanels_[side].ToggleNavPanelButton();
}
void CockpitManager::SetLightSwitchesOn() { lights_.SetLightSwitchesOn(); }
// Advances the timers of the MCDUs whether or not they are in view, apart from the rotation in
// Update.
void CockpitManager::UpdateMcduTimers(double dt) {
    for (CMcduPanel& mcdu : mcdu_) mcdu.InitialisePanelTimer(dt);
}
