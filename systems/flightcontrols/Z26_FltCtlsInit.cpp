// Building and deleting the flight-control parts, the source idents and the
// panel areas.
#include "ConfigControl.h"
#include "FltCtlSurface.h"
#include "GlareShieldPanelArea.h"
#include "OverheadPanelAreas.h"
#include "PedestalPanelAreas.h"
#include "Pftu.h"
#include "ServoJack.h"
#include "StabTrimActuator.h"
#include "Z26_Bcm.h"
#include "Z26_Fcdc.h"
#include "Z26_FltCtls.h"
#include "Z26_Prim.h"
#include "Z26_Sec.h"

namespace {
// Byte offsets from the start of the shared block, which BindPanels turns into pointers. Switches
// come from the panel's output area and lights from its input area, so the direction is named from
// the panel's side.
constexpr std::size_t kFltCtlSwitches = FltCtlPanelOutputs::kLeftOffset;
constexpr std::size_t kFltCtlLights = FltCtlPanelInputs::kLeftOffset;
constexpr std::size_t kFltCtl2Switches = FltCtlPanelOutputs::kRightOffset;
constexpr std::size_t kFltCtl2Lights = FltCtlPanelInputs::kRightOffset;
// The text is a member inside the rudder trim area, so its own offset is added to that of the
// area.
constexpr std::size_t kRudderTrimText = RudderTrimInputs::kOffset + offsetof(RudderTrimInputs, text);
}  // namespace

bool Z26_FltCtls::Initialise() {
    // Being static, this flag is shared by all instances and keeps its value between calls.
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_FltCtls",
                        {"%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtls $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtls $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtlsOut $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT_P_0032_Z26_FLTCTLS Z26_FltCtlsDebug $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT_P_0032_Z26_FLTCTLS Z26_FltCtlsInit $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT_P_0032_Z26_FLTCTLS Z26_FltCtlsWiring $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT_P_0032_Z26_FLTCTLS Z26_FltCtlsSurfaceData $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtlsConfigure $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtlsGyroAccel $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtlsCtlSurfaces $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtlsCockpitControls $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtlsOpMode $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-FLTCTLS Z26_FltCtlsInops $Revision: 1.1 $ "});
    ServoJack::RegisterRevisions();
    ServoCard::RegisterRevisions();
    return true;
}

// Creates the parts, then links them, then resets the running state. The parts receive raw
// pointers to out_ and the block, so both must outlive them. The order matters: the computers must
// exist before they are given idents or handed to the FCDCs.
void Z26_FltCtls::Build() {
    Z26_FltCtlsOut* r = &out_;
    fcdcs_[0].reset(new Z26_Fcdc(0, block_, r));
    fcdcs_[1].reset(new Z26_Fcdc(1, block_, r));
    for (int i = 0; i < kPrimCount; ++i) prims_[i].reset(new Z26_Prim(i, block_, r));
    for (int i = 0; i < kSecCount; ++i) secs_[i].reset(new Z26_Sec(i, block_, r));
    bcm_.reset(new Z26_Bcm(block_, r));
    pftu_.reset(new Pftu(block_, r));
    // The order must match the index that Computer takes: the PRIMs at 0 to 2, then the SECs at 3
    // and 4.
    constexpr int kIds[kComputerCount] = {kIdPrim1, kIdPrim2, kIdPrim3, kIdSec1, kIdSec2};
    for (int k = 0; k < kComputerCount; ++k) Computer(k).SetComputerId(kIds[k]);

    // Surfaces and jacks are built without the block or the output record, unlike the other parts.
    for (auto& s : surfaces_) s.reset(new FltCtlSurface);
    for (auto& j : jacks_) j.reset(new ServoJack);
    ths_.reset(new StabTrimActuator(block_, r));

    SetDeflectionLimits(out_.limits);
    Configure();

    // Each FCDC gets plain pointers to every PRIM and SEC. Ownership stays with prims_ and secs_,
    // so replacing a computer later means setting these inputs again.
    for (const auto& f : fcdcs_) {
        for (int i = 0; i < kPrimCount; ++i) f->SetPrimInput(i, prims_[i].get());
        for (int i = 0; i < kSecCount; ++i) f->SetSecInput(i, secs_[i].get());
    }
    for (int k = 0; k < kComputerCount; ++k) Computer(k).CreateBuses();
    SetStickDeadBands();
    BindPanels();
    SetStickGains();
    stepCounter_ = conditionCounter_ = 0;
    resetFadeTime_ = stickOutTimer_ = timeSinceLiftOff_ = 0.0;
    takeOffThrustLatch_ = false;
    // The value -1 lies outside the zero-based indexes used for computers here.
    out_.reportedMaster = -1;
}

// Stores pointers into the block without copying or owning anything, so they hold only while the
// block stays in place. With a null block it returns early and leaves the pointers as they were.
void Z26_FltCtls::BindPanels() {
    if (!block_) return;
    auto* bytes = static_cast<std::uint8_t*>(block_);
    panelSwitches_ = bytes + kFltCtlSwitches;
    panelLights_ = bytes + kFltCtlLights;
    panel2Switches_ = bytes + kFltCtl2Switches;
    panel2Lights_ = bytes + kFltCtl2Lights;
    // The side-stick priority keys' lamps, upper then lower, of each side.
    captainPriorityLights_ =
        bytes + glareshield::LampOffset(0, glareshield::kSideStickPriority, glareshield::kUpperLamp);
    firstOfficerPriorityLights_ =
        bytes + glareshield::LampOffset(1, glareshield::kSideStickPriority, glareshield::kUpperLamp);
    rudderTrimText_ = reinterpret_cast<char*>(bytes + kRudderTrimText);
}

// Build calls this after Configure, so these fixed values replace any gains set earlier in the
// build.
void Z26_FltCtls::SetStickGains() {
    pitchStickGain_ = 0.16;
    rollStickGain_ = 0.2;
}

namespace {
// The parts go in a fixed order: the computers before what they drive.
template <class T, std::size_t N>
void DeleteAll(std::unique_ptr<T> (&parts)[N]) {
    // The array is taken by reference, so its length is deduced and the owner's pointers
    // themselves become null, starting from index 0.
    for (std::unique_ptr<T>& p : parts) p.reset();
}
}  // namespace

// Resets the parts explicitly because members would otherwise be destroyed in reverse order of
// declaration. out_ is still alive while this body runs, so the record the parts point to exists
// until they are gone.
Z26_FltCtls::~Z26_FltCtls() {
    DeleteAll(secs_);
    DeleteAll(fcdcs_);
    DeleteAll(prims_);
    bcm_.reset();
    pftu_.reset();
    DeleteAll(surfaces_);
    DeleteAll(jacks_);
    ths_.reset();
}
