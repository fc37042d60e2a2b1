/*
 * Paints the cockpit's display units from the shared block onto one canvas. Update settles the
 * format of each unit, lists the units in view and hands one of them per call to DrawDisplay,
 * which also draws the units that cannot wait for their turn. The Draw...Du and Draw...Ecam
 * methods choose between blank, self-test, no-data and a format's head. The Draw...Head methods
 * then compare the unit's inputs with those of its last drawn frame and skip the drawing when
 * nothing changed and nobody wrote over the unit. Initialise must succeed before Update does
 * anything.
 */
#include "DisplayManager.h"

#include <algorithm>
#include <cstring>

#include "BaseDisplay.h"
#include "BaseDisplayItem.h"
#include "BlockField.h"
#include "CDataScreenDisplay.h"
#include "ClockPanelArea.h"
#include "DataScreenPanelArea.h"
#include "Ddrmi.h"
#include "DisplayBaseHsi.h"
#include "DisplayWind.h"
#include "DuRecord.h"
#include "EcamPanelOutputs.h"
#include "EfisDmcOutputs.h"
#include "Ewd.h"
#include "EwdLineArea.h"
#include "FlasherReads.h"
#include "MainIniFields.h"
#include "NavDisplay.h"
#include "OptionFields.h"
#include "Pfd.h"
#include "Picture.h"
#include "StandbyRecord.h"
#include "StndbyAlt.h"
#include "StndbyAsi.h"
#include "StndbyAtt.h"
#include "SystemDisplay.h"
#include "Z15AreaFeed.h"

namespace {
// Whether a head drew its last frame on this unit's picture from these inputs.
template <class Shown, class Head, std::size_t N>
bool SameAsLast(const Shown& shown, const draw::Picture* picture, const Head& head, const unsigned char (&inputs)[N]) {
    // The picture is tested first, so a null one never matches. Setting shown.picture to null is
    // therefore enough elsewhere to force the next frame to be drawn.
    return picture && shown.picture == picture && shown.head == &head && std::memcmp(shown.inputs, inputs, N) == 0;
}
// The two flasher bytes of a head's inputs (the half-second one, then the
// one-second one) as a frame that read these flashers sees them: a flasher
// it did not read counts as off, whatever it shows.
void KeepReadFlashers(unsigned char* flashers, std::uint8_t read) {
    // If a frame read only the half-second flasher, the bytes 1, 1 are kept as 1, 0. The
    // one-second flasher can then turn without making the inputs look different.
    if (!(read & FlasherReads::kHalfSecond)) flashers[0] = 0;
    if (!(read & FlasherReads::kOneSecond)) flashers[1] = 0;
}
// A head's inputs, their flashers at `at`, made comparable with those of the
// frame drawn last, which read the flashers `read`; the flashers as they are
// are kept in `shown` for the frame about to be drawn.
template <std::size_t N>
void CompareFlashersAsRead(unsigned char (&inputs)[N], std::size_t at, std::uint8_t read, unsigned char (&shown)[2]) {
    static_assert(N >= 2);
    // The real flasher values must be saved before the masking below overwrites them: the new
    // frame may read a flasher that the last one did not.
    shown[0] = inputs[at];
    shown[1] = inputs[at + 1];
    KeepReadFlashers(inputs + at, read);
    // What a frame drawn from here reads is counted from here on.
    FlasherReads::Take();
}
// What a drawn frame leaves for the next one's comparison: its inputs with
// the flashers it read. Its frame and the last one drew from the same when
// their inputs were the same and they read the same flashers.
template <class Shown, class Head, std::size_t N>
void NoteDrawn(Shown& shown, bool same, const draw::Picture* picture, const Head& head, unsigned char (&inputs)[N],
               std::size_t at, const unsigned char (&flashers)[2]) {
    // This has to follow the drawing directly, because it collects which flashers were read since
    // CompareFlashersAsRead emptied the count.
    const std::uint8_t read = FlasherReads::Take();
    inputs[at] = flashers[0];
    inputs[at + 1] = flashers[1];
    KeepReadFlashers(inputs + at, read);
    // Computed before shown.flashers is replaced, since it needs the last frame's value. After a
    // change the first frame has same false and leaves settled false, the second from equal inputs
    // sets it, and the third is the first that may be skipped. The stamp at the end is taken after
    // the drawing, so that the frame's own writes don't count as someone else's.
    shown.settled = same && read == shown.flashers;
    shown.flashers = read;
    shown.picture = picture;
    shown.head = &head;
    std::memcpy(shown.inputs, inputs, N);
    shown.stamp = draw::Picture::Stamp();
}
// One unit's place on the canvas; the body type moves a unit sideways only, so there is a second x
// but no second y or size.
struct LayoutRow {
    int x, narrowX, y, width, height;
};
// Display units on the cockpit canvas, by layout id.
constexpr LayoutRow kLayoutTable[DisplayManager::kLayoutCount] = {
    {17, 17, 1807, 370, 370},      // 0 PFD L
    {2160, 2160, 1807, 370, 370},  // 1 PFD R
    {420, 420, 1807, 370, 370},    // 2 ND L
    {1760, 1760, 1807, 370, 370},  // 3 ND R
    {1107, 1107, 2197, 370, 370},  // 4 lower ECAM
    {1107, 1107, 1807, 370, 370},  // 5 upper ECAM
    {0, 0, 0, 0, 0},               // 6 none
    {0, 0, 0, 0, 0},               // 7 none
    {500, 500, 2240, 210, 250},    // 8 data screen
    {940, 941, 1865, 200, 200},    // 9 standby attitude
    {830, 832, 1890, 79, 79},      // 10 standby airspeed
    {826, 828, 2010, 78, 78},      // 11 standby altimeter
    {941, 942, 2025, 78, 78},      // 12 DDRMI
};
// Unit indices, which are not layout ids: the upper ECAM is unit 4 but layout 5, and the lower
// ECAM is unit 5 but layout 4. kDuLayout translates. The format numbers follow the layout order
// instead, with 0 and 1 for a PFD, 2 and 3 for an ND, 4 for the system display and 5 for the
// engine and warning display.
enum Du : int { kPfdL = 0, kPfdR, kNdL, kNdR, kUpper, kLower };
// Unit n owns bit n of the state bytes in its own header, so the lower ECAM is tested with 32.
constexpr std::uint8_t kBit[DisplayManager::kDuCount] = {1, 2, 4, 8, 16, 32};
constexpr int kSelfTestThreshold[DisplayManager::kDuCount] = {210, 205, 135, 145, 100, 60};
constexpr std::size_t kWarningLines = EwdLineArea::kWarningOffset;
constexpr std::size_t kMemoLines = EwdLineArea::kMemoOffset;
// The captain's ND auxiliary record from 16 bytes before its intruder index.
constexpr std::size_t kIntruderTransfer = DuRecord::NdAuxOffset(0) + offsetof(NdAuxDuRecord, intruderIndex) - 16;
// Panel areas, wide and narrow body.
constexpr std::size_t kClockPanel = ClockPanelOutputs::kOffset;
constexpr std::size_t kNarrowClockPanel = ClockPanelOutputs::kNarrowBodyOffset;
constexpr std::size_t kEfisDmc[2] = {EfisDmcOutputs::kOffset, EfisDmcOutputs::kOffset + sizeof(EfisDmcOutputs)},
                      kNarrowEfisDmc[2] = {EfisDmcOutputs::kNarrowBodyOffset,
                                           EfisDmcOutputs::kNarrowBodyOffset + sizeof(EfisDmcOutputs)};
constexpr std::size_t kNarrowEcamPanel = EcamPanelOutputs::kNarrowBodyOffset;
// The narrow body keeps the ECAM transfer selector as a 32-bit field of its own, the wide body as
// one byte inside the clock panel area. Each must be read with its own width, as NdFormat does.
constexpr std::size_t kNarrowEcamNdTransfer = Z15AreaFeed::kNarrowEcamNdTransfer;  // i32
constexpr std::size_t kEcamNdTransfer = offsetof(ClockPanelOutputs, ecam);  // byte of the clock panel area
constexpr std::size_t kPfdNdTransfer = offsetof(EfisDmcOutputs, toggle);     // byte of an EFIS DMC area
constexpr std::uint16_t kLongHold = 10;
constexpr std::size_t kAircraftFitWord = OptionFieldArea::kOffset + offsetof(OptionFieldArea, aircraft);
constexpr std::size_t kPilotInCommand = OptionFieldArea::kOffset + offsetof(OptionFieldArea, pilotInCommand);
constexpr std::size_t kFullUpdate = OptionFieldArea::kOffset + offsetof(OptionFieldArea, fullUpdate);
constexpr std::size_t kStandbySmooth = OptionFieldArea::kOffset + offsetof(OptionFieldArea, stndbySmooth);
}  // namespace

// One head for each format a unit can show, so that a head keeps its own state while another has
// the unit. The left ND unit, for example, is shared by nd[0], ndSd[0], ndEwd[0] and ndPfd[0], and
// the left PFD unit by pfd[0] and pfdNd[0].
struct DisplayManager::Heads {
    SystemDisplay lowerSd;
    NavDisplay nd[2];
    Ewd upperEwd;
    Pfd pfd[2];
    CDataScreenDisplay dataScreen;
    StndbyAtt standbyAttitude;
    StndbyAsi standbyAirspeed;
    StndbyAlt standbyAltimeter;
    Ddrmi ddrmi;
    SystemDisplay ndSd[2];
    Ewd ndEwd[2];
    Pfd ndPfd[2];
    NavDisplay pfdNd[2];
    Ewd lowerEwd;
    SystemDisplay upperSd;
    DisplayBaseHsi hsi;
    BaseDisplayItem item;
};

// The layout is built here already, so GetLayout returns filled records before Initialise.
DisplayManager::DisplayManager() : heads_(std::make_unique<Heads>()) { BuildLayout(); }

// Defaulted in this file because Heads is a complete type only here, which destroying it requires.
DisplayManager::~DisplayManager() = default;

// Any side other than 1 selects the captain's head. The references belong to the manager and end
// with it.
Pfd& DisplayManager::GetPfd(int side) { return heads_->pfd[side == 1 ? 1 : 0]; }
NavDisplay& DisplayManager::GetNavDisplay(int side) { return heads_->nd[side == 1 ? 1 : 0]; }
Ewd& DisplayManager::GetUpperEwd() { return heads_->upperEwd; }
SystemDisplay& DisplayManager::GetLowerSd() { return heads_->lowerSd; }
CDataScreenDisplay& DisplayManager::GetDataScreen() { return heads_->dataScreen; }
StndbyAtt& DisplayManager::GetStandbyAttitude() { return heads_->standbyAttitude; }
StndbyAsi& DisplayManager::GetStandbyAirspeed() { return heads_->standbyAirspeed; }
StndbyAlt& DisplayManager::GetStandbyAltimeter() { return heads_->standbyAltimeter; }
Ddrmi& DisplayManager::GetDdrmi() { return heads_->ddrmi; }

void DisplayManager::BuildLayout() {
    for (int id = 0; id < kLayoutCount; ++id) {
        const LayoutRow& row = kLayoutTable[id];
        DisplayLayoutRecord& r = layout_[id];
        r.id = id;
        r.x = narrowBody_ ? row.narrowX : row.x;
        r.y = row.y;
        r.width = row.width;
        r.height = row.height;
        r.left = r.x;
        r.top = r.y;
        // For the left PFD this gives 17 + 370 = 387, and 1807 + 370 = 2177 for the bottom.
        r.right = r.x + r.width;
        r.bottom = r.y + r.height;
    }
}

const DisplayManager::DisplayLayoutRecord& DisplayManager::GetLayout(int id) const {
    // Ids out of range are clamped rather than refused: -1 gives record 0 and 20 gives record 12.
    return layout_[id < 0 ? 0 : (id >= kLayoutCount ? kLayoutCount - 1 : id)];
}

bool DisplayManager::Initialise(void* owner, void* block, BaseDisplay* display) {
    // Tested before any member is assigned, so a refused call leaves an earlier set-up as it was.
    // The owner is not tested.
    if (!block || !display) {
        SetError("DisplayManager::Initialise", "SharedMemory ptr not set");
        return false;
    }
    owner_ = owner;
    block_ = block;
    display_ = display;
    // The panel areas go back to their wide-body places here, and SetAircraftFit moves them for a
    // narrow body, so it has to be called after this for them to hold. The layout and the standby
    // record below instead take narrowBody_ as it stands at this moment.
    clockPanel_ = kClockPanel;
    efisDmc_[0] = kEfisDmc[0];
    efisDmc_[1] = kEfisDmc[1];
    ecamPanel_ = EcamPanelOutputs::kOffset;
    BuildLayout();
    standbyRecord_ = narrowBody_ ? StandbyRecord::kNarrowBodyOffset : StandbyRecord::kOffset;
    // The scale is the left PFD's width over 800, here 370 / 800 = 0.4625, and it is passed to
    // every head. It needs the layout built just above.
    scale_ = static_cast<double>(layout_[0].right - layout_[0].left) / 800.0;
    std::int32_t sizes[BaseDisplay::kFontCount];
    // The font sizes are copied out of the block once, so they must already be there when
    // Initialise runs.
    std::memcpy(sizes, static_cast<const unsigned char*>(block) + FontSizeArea::kOffset, sizeof(sizes));
    display_->CreateFonts(sizes);
    // Comes after the layout and the scale, since each head's placement is made from both.
    InitialiseHeads();
    BaseDisplayItem::SetSharedBlock(block_);
    visibleCount_ = 0;
    roundRobin_ = 0;
    return true;
}

void DisplayManager::InitialiseHeads() {
    // Pictures kept so far belong to the heads' earlier placement.
    ForgetPfdPictures();
    Heads& h = *heads_;
    // The record is a layout id and the instance is the side. The ids must be paired with the
    // right unit index in the SetDuIndex calls that follow, where layout 4 goes with kLower and
    // layout 5 with kUpper.
    auto placement = [this](int record, int instance, BaseDisplay* display) {
        DisplayHeadPlacement p;
        p.instance = instance;
        p.scale = scale_;
        p.left = layout_[record].left;
        p.top = layout_[record].top;
        p.right = layout_[record].right;
        p.bottom = layout_[record].bottom;
        p.display = display;
        p.block = block_;
        p.window = owner_;
        return p;
    };
    h.lowerSd.Initialise(placement(4, 0, display_));
    h.lowerSd.SetDuIndex(kLower);
    h.upperSd.Initialise(placement(5, 0, display_));
    h.upperSd.SetDuIndex(kUpper);
    for (int s = 0; s < 2; ++s) {
        // The ND heads get no display; their drawing calls are handed the target canvas instead.
        h.nd[s].Initialise(placement(2 + s, s, nullptr));
        h.nd[s].SetDuIndex(kNdL + s);
    }
    h.upperEwd.Initialise(placement(5, 0, display_));
    h.upperEwd.SetDuIndex(kUpper);
    h.lowerEwd.Initialise(placement(4, 0, display_));
    h.lowerEwd.SetDuIndex(kLower);
    for (int s = 0; s < 2; ++s) {
        h.pfd[s].Initialise(placement(s, s, display_));
        h.pfd[s].SetDuIndex(kPfdL + s);
    }
    // A data screen that fails to initialise leaves its error text in the manager, but the
    // remaining heads are still set up and Initialise still returns true.
    if (!h.dataScreen.Initialise(placement(8, 0, display_), 9)) SetErrorText(h.dataScreen.GetErrorText());
    h.standbyAttitude.Initialise(placement(9, 0, display_));
    h.standbyAirspeed.Initialise(placement(10, 0, display_));
    h.standbyAltimeter.Initialise(placement(11, 0, display_));
    h.ddrmi.Initialise(placement(12, 0, display_));
    for (int s = 0; s < 2; ++s) {
        h.ndSd[s].Initialise(placement(2 + s, s, display_));
        h.ndSd[s].SetDuIndex(kNdL + s);
        h.ndEwd[s].Initialise(placement(2 + s, s, display_));
        h.ndEwd[s].SetDuIndex(kNdL + s);
        h.ndPfd[s].Initialise(placement(2 + s, s, display_));
        h.ndPfd[s].SetDuIndex(kNdL + s);
    }
    for (int s = 0; s < 2; ++s) {
        // These heads take the PFD's place on the canvas and its unit index, but they show ND
        // content.
        h.pfdNd[s].Initialise(placement(s, s, nullptr));
        h.pfdNd[s].SetDuIndex(kPfdL + s);
    }
}

void DisplayManager::SetAircraftFit(int fit) {
    // The kept PFD pictures were drawn under the previous fit and must not be restored under the
    // new one.
    ForgetPfdPictures();
    fit_ = fit;
    Heads& h = *heads_;
    h.dataScreen.SetAircraftFit(fit);
    for (Ewd* e : {&h.upperEwd, &h.lowerEwd, &h.ndEwd[0], &h.ndEwd[1]}) e->SetAircraftFit(fit);
    for (SystemDisplay* s : {&h.lowerSd, &h.upperSd, &h.ndSd[0], &h.ndSd[1]}) s->SetAircraftFit(fit);
    // Fits 10 to 13 are the narrow body; 9 and 14 are not.
    narrowBody_ = fit >= 10 && fit <= 13 ? 1 : 0;
    if (narrowBody_) {
        // The ND heads are told 10 for each narrow-body fit, so they do not distinguish 11, 12 or
        // 13.
        for (NavDisplay* n : {&h.nd[0], &h.nd[1], &h.pfdNd[0], &h.pfdNd[1]}) n->SetAircraftFit(10);
        for (Pfd* p : {&h.pfd[0], &h.pfd[1], &h.ndPfd[0], &h.ndPfd[1]}) p->SetNarrowBody();
        clockPanel_ = kNarrowClockPanel;
        efisDmc_[0] = kNarrowEfisDmc[0];
        efisDmc_[1] = kNarrowEfisDmc[1];
        ecamPanel_ = kNarrowEcamPanel;
    } else {
        clockPanel_ = kClockPanel;
        efisDmc_[0] = kEfisDmc[0];
        efisDmc_[1] = kEfisDmc[1];
        ecamPanel_ = EcamPanelOutputs::kOffset;
    }
}

void DisplayManager::SetDataScreenSource(void* source) {
    dataScreenSource_ = source;
    // The cast is unchecked: the source has to be a CDualFmc pointer that was passed as void.
    heads_->dataScreen.SetSource(static_cast<CDualFmc*>(source));
}

void DisplayManager::SetNavDisplayBitmapIds(const int (&ids)[kNavBitmapCount]) {
    std::memcpy(navBitmapIds_, ids, sizeof(navBitmapIds_));
    Heads& h = *heads_;
    for (NavDisplay* n : {&h.nd[0], &h.nd[1], &h.pfdNd[0], &h.pfdNd[1]}) n->SetBitmapIds(ids);
}

void DisplayManager::SetNavDisplayTargets(int first, int second) {
    navTargets_[0] = first;
    navTargets_[1] = second;
    Heads& h = *heads_;
    // The ND head on the PFD's unit gets the same target as the ND head of its side, so a
    // transferred ND keeps it.
    h.nd[0].SetTarget(first);
    h.pfdNd[0].SetTarget(first);
    h.nd[1].SetTarget(second);
    h.pfdNd[1].SetTarget(second);
}

void DisplayManager::SetPfdOption(int first, int second) {
    pfdOption_[0] = first;
    pfdOption_[1] = second;
    // The kept pictures contain the previous altitude tape bitmaps.
    ForgetPfdPictures();
    Heads& h = *heads_;
    for (Pfd* p : {&h.pfd[0], &h.pfd[1], &h.ndPfd[0], &h.ndPfd[1]}) p->SetAltitudeTapeBitmapIds(first, second);
}

// ---- Formats ----

std::uint8_t DisplayManager::HeaderByte(int du, int byte) const {
    // In a unit's header, byte 12 holds the format, 13 the power bits, 14 the valid bits and 15
    // the on bits. The block must be set, as no test is made here.
    return static_cast<const std::uint8_t*>(block_)[DuRecord::HeaderOffset(du) + static_cast<std::size_t>(byte)];
}
bool DisplayManager::DuPowered(int du) const { return DuRecord::HasBit(HeaderByte(du, 13), kBit[du]); }
bool DisplayManager::DuValid(int du) const { return DuRecord::HasBit(HeaderByte(du, 14), kBit[du]); }
bool DisplayManager::DuOn(int du) const { return DuRecord::HasBit(HeaderByte(du, 15), kBit[du]); }

bool DisplayManager::KeyHeld() const {
    // The counter has to pass the limit: 10 is not yet held, 11 is.
    return GetField<std::uint16_t>(block_, ecamPanel_ + offsetof(EcamPanelOutputs, holdCounter)) > kLongHold;
}

int DisplayManager::PfdFormat(int side) const {
    // The side's PFD/ND transfer byte exchanges the two formats, so side 1 shows 3 instead of 1.
    return GetField<std::uint8_t>(block_, efisDmc_[side] + kPfdNdTransfer) ? 2 + side : side;
}

// Chooses the ND unit's format by priority: a lost PFD first, then an ECAM transfer, then the
// PFD/ND exchange, and the ND itself when none applies.
int DisplayManager::NdFormat(int side) {
    const std::int32_t selector = narrowBody_ ? GetField<std::int32_t>(block_, kNarrowEcamNdTransfer)
                                              : GetField<std::uint8_t>(block_, clockPanel_ + kEcamNdTransfer);
    // Both flags are set on each call, whichever side is asked for, and have to be set before the
    // choice below reads them. Selector 7 sends the ECAM to the captain's ND and 1 to the first
    // officer's.
    ecamOnCaptainNd_ = selector == 7 ? 1 : 0;
    ecamOnFirstOfficerNd_ = selector == 1 ? 1 : 0;
    const bool transfer = GetField<std::uint8_t>(block_, efisDmc_[side] + kPfdNdTransfer) != 0;
    const bool pfdLost = !DuPowered(side == 0 ? kPfdL : kPfdR);
    const bool upperOff = !DuPowered(kUpper);
    const bool lowerOff = !DuPowered(kLower);
    const bool held = KeyHeld();
    // A PFD without power moves to the ND unit by itself, even over a selected ECAM transfer. With
    // the left PFD dark and no exchange selected, the left ND unit gets format 0.
    if (pfdLost && !transfer) return side;
    // The transferred unit shows the system display, unless both ECAM units are without power. It
    // then shows the engine and warning display, and holding the key brings back the system
    // display: 5 becomes 4.
    if (side == 0 ? ecamOnCaptainNd_ : ecamOnFirstOfficerNd_) return upperOff && lowerOff && !held ? 5 : 4;
    // With the PFD unit dark, the exchange byte keeps the ND here, because it cancels the
    // automatic move above.
    if (transfer && !pfdLost) return side;
    return 2 + side;
}

void DisplayManager::ComputeFormats() {
    auto* bytes = static_cast<std::uint8_t*>(block_);
    // For any fit word but 8 the formats are worked out here and written to byte 12 of the
    // headers. For 8 the direction is reversed, and the formats are taken from the block as they
    // are, so they may hold values that the rules here never give.
    if (GetField<std::int32_t>(block_, kAircraftFitWord) != 8) {
        formats_[kNdL] = static_cast<std::uint8_t>(NdFormat(0));
        formats_[kNdR] = static_cast<std::uint8_t>(NdFormat(1));
        formats_[kPfdL] = static_cast<std::uint8_t>(PfdFormat(0));
        formats_[kPfdR] = static_cast<std::uint8_t>(PfdFormat(1));
        const bool held = KeyHeld();
        // An ECAM unit counts as lost when it has no power or is switched off; NdFormat looks at
        // the power alone.
        const bool upperLost = !DuPowered(kUpper) || !DuOn(kUpper);
        const bool lowerLost = !DuPowered(kLower) || !DuOn(kLower);
        // The engine and warning display has precedence on the unit that remains. With the upper
        // unit lost the lower one shows 5, and 4 while the key is held. With the lower unit lost
        // the upper one stays at 5 and changes to 4 while the key is held.
        formats_[kLower] = upperLost && !held ? 5 : 4;
        formats_[kUpper] = lowerLost && held ? 4 : 5;
        for (int du = 0; du < kDuCount; ++du) bytes[DuRecord::HeaderOffset(du) + 12] = formats_[du];
    } else {
        for (int du = 0; du < kDuCount; ++du) formats_[du] = bytes[DuRecord::HeaderOffset(du) + 12];
    }
}

// ---- Paint ----

void DisplayManager::Update(int left, int top, int right, int bottom, draw::Canvas* target) {
    if (!block_) return;
    ComputeFormats();
    // The list is rebuilt only at the start of a round, so its indices stay valid until the round
    // ends. A view that moves in mid-round changes the list from the next round on.
    if (roundRobin_ == 0) {
        visibleCount_ = 0;
        for (const DisplayLayoutRecord& r : layout_) {
            // The edges are inclusive, so a unit that merely touches the view is listed. The empty
            // records 6 and 7 are points at the origin and can be listed as well; DrawDisplay has
            // no unit to draw for their turn.
            if (r.left <= right && r.right >= left && r.bottom >= top && r.top <= bottom)
                visible_[visibleCount_++] = r.id;
        }
        visibleLeft_ = left;
        visibleTop_ = top;
    }
    // Taken before the drawing, so that the writes of this paint can be told from earlier ones
    // below.
    const std::uint64_t before = draw::Picture::Stamp();
    // With nothing in view the id is -1, which matches no unit, but DrawDisplay still does the
    // work it does on each call.
    DrawDisplay(target, visibleCount_ > 0 ? visible_[roundRobin_] : -1);
    // The heads draw straight onto the target: the part of each unit in view
    // that this paint wrote is marked as changed there (Canvas::AddDamage),
    // for the window to repaint it; a unit left as it was needs no repaint.
    const draw::Picture* picture = target ? target->GetPicture() : nullptr;
    if (target)
        for (const DisplayLayoutRecord& r : layout_) {
            // Each unit in view is looked at, not just the one whose turn it was, because
            // DrawDisplay may have drawn several.
            const draw::Rect unit{r.left, r.top, r.right, r.bottom};
            if (r.left > right || r.right < left || r.bottom < top || r.top > bottom) continue;
            // Without a picture there is no record of what was written, so the whole unit is
            // marked.
            if (!picture) {
                target->AddDamage(unit);
                continue;
            }
            const draw::Rect written = picture->WrittenBoundsSince(before, unit);
            if (!written.IsEmpty()) target->AddDamage(written);
        }
    // With an empty list this returns to 0 at once, so the next call looks for units again.
    if (++roundRobin_ >= visibleCount_) roundRobin_ = 0;
}

void DisplayManager::RefreshDataScreen() {
    // Only fits 7 to 13 have their data screen refreshed here. The remembered page byte is cleared
    // for the others, so a page other than 0 counts as changed once such a fit is set.
    if (fit_ < 7 || fit_ > 13) {
        lastPageByte_ = 0;
        return;
    }
    // Fits 7 to 9 have their keys in the wide-body area, 10 to 13 in the narrow-body one.
    const std::size_t keys = fit_ <= 9 ? DataScreenPanelArea::kOffset : DataScreenPanelArea::kNarrowBodyOffset;
    const DataScreenPanelArea area = GetField<DataScreenPanelArea>(block_, keys);
    // The screen is redrawn at once on a key or a page change instead of waiting for its turn. A
    // key that stays down redraws it on each call.
    if (area.pageUp || area.pageDown || area.subPage != lastPageByte_) {
        heads_->dataScreen.Update();
        ++drawCount_[8];
    }
    lastPageByte_ = area.subPage;
}

void DisplayManager::DrawDisplay(draw::Canvas* target, int id) {
    Heads& h = *heads_;
    const NdDuRecord ndL = DuRecord::ReadRecord<NdDuRecord>(block_, DuRecord::NdOffset(0));
    const NdDuRecord ndR = DuRecord::ReadRecord<NdDuRecord>(block_, DuRecord::NdOffset(1));
    // Both ND heads of a side are fed on each call, whichever of them is showing, so the hidden
    // one is current when the format changes.
    h.nd[0].UpdateData(ndL);
    h.pfdNd[0].UpdateData(ndL);
    h.nd[1].UpdateData(ndR);
    h.pfdNd[1].UpdateData(ndR);

    // The self-tests are advanced before any drawing, since the draw methods below ask these same
    // heads whether the test is running. They do so whatever format the unit is showing.
    h.pfd[0].UpdateSelfTest(DuPowered(kPfdL), kSelfTestThreshold[kPfdL]);
    h.pfd[1].UpdateSelfTest(DuPowered(kPfdR), kSelfTestThreshold[kPfdR]);
    h.nd[0].UpdateSelfTest(DuPowered(kNdL), kSelfTestThreshold[kNdL]);
    h.nd[1].UpdateSelfTest(DuPowered(kNdR), kSelfTestThreshold[kNdR]);
    h.upperEwd.UpdateSelfTest(DuPowered(kUpper), kSelfTestThreshold[kUpper]);
    h.lowerSd.UpdateSelfTest(DuPowered(kLower), kSelfTestThreshold[kLower]);

    RefreshDataScreen();

    bool drawn[2] = {false, false};
    bool standbyDrawn = false;
    // With the full update set, both pilots' units and the standby instruments are drawn on each
    // call. Otherwise only the side of the pilot in command is, and the other side waits for its
    // turn. The drawn flags keep a unit from being drawn twice in one call.
    if (GetField<std::uint8_t>(block_, kFullUpdate)) {
        DrawStandby(target);
        DrawPfdDu(0, target);
        DrawNdDu(0, target);
        DrawPfdDu(1, target);
        DrawNdDu(1, target);
        DrawDdrmi(target);
        drawn[0] = drawn[1] = true;
        standbyDrawn = true;
    } else {
        // Any value but 1 counts as the captain's side.
        const int side = GetField<std::int32_t>(block_, kPilotInCommand) == 1 ? 1 : 0;
        DrawPfdDu(side, target);
        DrawNdDu(side, target);
        drawn[side] = true;
    }
    // The second condition holds just when the full update did not run, which has drawn the
    // standby instruments already.
    if (GetField<std::uint8_t>(block_, kStandbySmooth) && !(drawn[0] && drawn[1])) {
        DrawStandby(target);
        DrawDdrmi(target);
        standbyDrawn = true;
    }
    // The id is a layout id here, so 4 is the lower ECAM and 5 the upper one.
    switch (id) {
        case 0:
        case 1:
            if (!drawn[id]) DrawPfdDu(id, target);
            break;
        case 2:
        case 3:
            if (!drawn[id - 2]) DrawNdDu(id - 2, target);
            break;
        case 4: DrawLowerEcam(target); break;
        case 5: DrawUpperEcam(target); break;
        case 8:
            h.dataScreen.Update();
            ++drawCount_[8];
            break;
        case 9:
        case 10:
        case 11:
        case 12:
            if (standbyDrawn) break;
            if (id == 12) {
                DrawDdrmi(target);
                break;
            }
            DrawStandbyInstrument(id, GetField<StandbyRecord>(block_, standbyRecord_), target);
            // DrawStandbyInstrument does not count its own draws, while DrawDdrmi does, so the
            // count is kept here for the first three only.
            ++drawCount_[id];
            break;
        default: break;
    }
    // The intruder transfer is passed on after the drawing, so what arrives with this call can
    // reach an ND in a later one.
    h.hsi.SetTrafficSlot(static_cast<const std::uint8_t*>(block_) + kIntruderTransfer);
}

// The layout slot of each unit: PFD L, PFD R, ND L, ND R, upper, lower ECAM.
constexpr int kDuLayout[DisplayManager::kDuCount] = {0, 1, 2, 3, 5, 4};

bool DisplayManager::IsBlankShown(int du, const draw::Canvas* target) const {
    const draw::Picture* picture = target ? target->GetPicture() : nullptr;
    // DrawPfdDu and its siblings set blankTarget_ to null once the unit is on again, so the next
    // blanking is drawn anew.
    if (!skipUnchanged_ || !picture || blankTarget_[du] != picture) return false;
    const DisplayLayoutRecord& r = layout_[kDuLayout[du]];
    return picture->UnwrittenSince(blankStamp_[du], draw::Rect{r.left, r.top, r.right, r.bottom});
}

void DisplayManager::NoteBlank(int du, const draw::Canvas* target) {
    // Without a picture the target is kept as null, and the unit is blanked again next time.
    blankTarget_[du] = target ? target->GetPicture() : nullptr;
    blankStamp_[du] = draw::Picture::Stamp();
}

void DisplayManager::DrawStandby(draw::Canvas* target) {
    // The record is copied once, so the three instruments are drawn from the same values.
    const StandbyRecord record = GetField<StandbyRecord>(block_, standbyRecord_);
    for (int id : {9, 10, 11}) {
        DrawStandbyInstrument(id, record, target);
        ++drawCount_[id];
    }
}

void DisplayManager::DrawStandbyInstrument(int id, const StandbyRecord& record, draw::Canvas* target) {
    // Each draws from its fields of the record alone, unless it is
    // suspended: the horizon from its pitch, roll and valid byte, the
    // airspeed indicator from the airspeed, the altimeter from its altitude,
    // pressure and valid byte. (The horizon drifts while it is not erected,
    // frozen or not; that moves neither of the others.)
    Heads& h = *heads_;
    const bool suspended = id == 9    ? h.standbyAttitude.IsSuspended()
                           : id == 10 ? h.standbyAirspeed.IsSuspended()
                                      : h.standbyAltimeter.IsSuspended();
    StandbyRecord drawnFrom;
    // The whole record is cleared first, because it is compared byte for byte: fields the
    // instrument doesn't use, and any padding, must be equal each time. A change of altitude thus
    // redraws the altimeter but leaves the horizon and the airspeed indicator alone.
    std::memset(&drawnFrom, 0, sizeof drawnFrom);
    if (id == 9) {
        drawnFrom.pitch = record.pitch;
        drawnFrom.roll = record.roll;
        drawnFrom.horizonValid = record.horizonValid;
    } else if (id == 10) {
        drawnFrom.airspeed = record.airspeed;
    } else {
        drawnFrom.altitude = record.altitude;
        drawnFrom.pressure = record.pressure;
        drawnFrom.altimeterValid = record.altimeterValid;
    }
    if (IsShown(id, &drawnFrom, sizeof drawnFrom, suspended, target)) return;
    if (id == 9) h.standbyAttitude.Draw(record);
    if (id == 10) h.standbyAirspeed.Draw(record);
    if (id == 11) h.standbyAltimeter.Draw(record);
    NoteShown(id, &drawnFrom, sizeof drawnFrom, suspended, target);
}

void DisplayManager::DrawDdrmi(draw::Canvas* target) {
    // Counts the calls, including those that find the instrument already shown.
    ++drawCount_[12];
    // The DDRMI draws from its flags, bearings and heading.
    constexpr std::size_t kFirst = Ddrmi::kDme1Flag, kEnd = Ddrmi::kHeading + sizeof(float);
    // The inputs are compared as one run of bytes from the first flag to the end of the heading. A
    // field placed before the first flag would be left out of the comparison, and a longer run
    // would not fit into the stored bytes.
    static_assert(Ddrmi::kDme2Flag > kFirst && Ddrmi::kHeadingFlag > kFirst && Ddrmi::kBearing1 > kFirst &&
                  Ddrmi::kBearing2 > kFirst && kEnd - kFirst <= sizeof(ShownInputs::bytes));
    const unsigned char* inputs = static_cast<const unsigned char*>(block_) + kFirst;
    const bool suspended = heads_->ddrmi.IsSuspended();
    if (IsShown(12, inputs, kEnd - kFirst, suspended, target)) return;
    heads_->ddrmi.Draw(nullptr);
    NoteShown(12, inputs, kEnd - kFirst, suspended, target);
}

bool DisplayManager::IsShown(int id, const void* inputs, std::size_t size, bool suspended,
                             const draw::Canvas* target) const {
    // The stored entries begin at layout id 9, so only ids 9 to 12 may be passed.
    const ShownInputs& s = shownStandby_[id - 9];
    const draw::Picture* picture = target ? target->GetPicture() : nullptr;
    // The size is tested before the comparison, which would otherwise read past the stored bytes.
    // The suspended state is compared separately, as it is not part of the inputs.
    if (!skipUnchanged_ || !picture || s.picture != picture || s.suspended != suspended || size > sizeof s.bytes ||
        std::memcmp(s.bytes, inputs, size) != 0)
        return false;
    const DisplayLayoutRecord& r = layout_[id];
    return picture->UnwrittenSince(s.stamp, draw::Rect{r.left, r.top, r.right, r.bottom});
}

void DisplayManager::NoteShown(int id, const void* inputs, std::size_t size, bool suspended,
                               const draw::Canvas* target) {
    ShownInputs& s = shownStandby_[id - 9];
    s.suspended = suspended;
    // Inputs that are too long to store leave the picture null, so the instrument is simply drawn
    // each time.
    s.picture = target && size <= sizeof s.bytes ? target->GetPicture() : nullptr;
    if (s.picture) std::memcpy(s.bytes, inputs, size);
    s.stamp = draw::Picture::Stamp();
}

// Lays out what a PFD frame depends on: the unit's record, the bus record, the two flashers and
// the head's key of drawn values. The caller's buffer is not cleared and is compared whole, so
// these parts must fill it exactly.
void DisplayManager::PfdInputs(int side, const Pfd& head, unsigned char (&inputs)[kPfdInputBytes]) const {
    static_assert(sizeof(Pfd::DrawnValuesKey) == kPfdKeyBytes);
    const auto* bytes = static_cast<const unsigned char*>(block_);
    std::memcpy(inputs, bytes + DuRecord::PfdOffset(side), sizeof(PfdDuRecord));
    std::memcpy(inputs + sizeof(PfdDuRecord), bytes + DuRecord::PfdBusOffset(side), sizeof(PfdBusRecord));
    unsigned char* at = inputs + sizeof(PfdDuRecord) + sizeof(PfdBusRecord);
    *at++ = bytes[GenericBlock::kHalfSecondFlasher];
    *at++ = bytes[GenericBlock::kOneSecondFlasher];
    const Pfd::DrawnValuesKey key =
        head.GetDrawnValuesKey(DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(side)));
    std::memcpy(at, &key, sizeof key);
    // The raw radio altitude, airspeed, speed trend and altitude are cleared, since the key above
    // stands for them as they are drawn. A movement too small to show would otherwise force a
    // redraw. The other members of these four fields remain in the comparison.
    for (const std::size_t field : {offsetof(PfdDuRecord, radioAltitude), offsetof(PfdDuRecord, airspeed),
                                    offsetof(PfdDuRecord, speedTrend), offsetof(PfdDuRecord, altitude)})
        std::memset(inputs + field + offsetof(DuValue, value), 0, sizeof(float));
}

void DisplayManager::DrawPfdHead(int du, int side, Pfd& head, bool powered, const draw::Canvas* target) {
    const PfdDuRecord record = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(side));
    // Kept by unit rather than by side's head, so that the PFD on its own unit and the one moved
    // to the ND unit are compared separately.
    ShownPfd& shown = shownPfd_[du];
    unsigned char inputs[kPfdInputBytes];
    PfdInputs(side, head, inputs);
    unsigned char flashers[2];
    CompareFlashersAsRead(inputs, kPfdFlashers, shown.flashers, flashers);
    const draw::Picture* picture = target ? target->GetPicture() : nullptr;
    const DisplayLayoutRecord& r = layout_[kDuLayout[du]];
    const draw::Rect unit{r.left, r.top, r.right, r.bottom};
    const bool same = SameAsLast(shown, picture, head, inputs) && shown.powered == powered;
    // A frame is skipped when its inputs and power are those of the last, the last was settled,
    // the head has nothing moving by itself and the unit's pixels are untouched. The picture can
    // be used without a test because same is false for a null one.
    if (skipUnchanged_ && same && shown.settled && head.IsSteady(powered, record) &&
        picture->UnwrittenSince(shown.stamp, unit)) {
        // The head still has to be told of the skipped frame, so that what it carries from frame
        // to frame goes on as if it had drawn.
        head.SkipFrame(powered, record);
        shown.skipped = true;
        return;
    }
    // Taken before the drawing, which may change it. It is needed both as part of the key for a
    // kept picture and to see afterwards whether the frame altered it.
    const Pfd::CarriedState carried = head.GetCarriedState();
    static_assert(sizeof carried == kPfdCarriedBytes);
    unsigned char carriedBytes[kPfdCarriedBytes];
    std::memcpy(carriedBytes, &carried, sizeof carried);
    // Tried after the cheap skip has failed and before the full drawing. A unit with a flashing
    // flag can then alternate between two kept pictures as long as its carried state stays the
    // same.
    if (RestorePfdPicture(du, head, powered, record, inputs, flashers, carriedBytes, target)) return;
    head.SetClearWrittenOnly(skipUnchanged_);
    head.Draw(powered, record, DuRecord::ReadRecord<PfdBusRecord>(block_, DuRecord::PfdBusOffset(side)));
    // A frame that left what it draws with as it found it, on the unit its
    // last frame drew, is itself the second frame from its inputs.
    const Pfd::CarriedState left = head.GetCarriedState();
    const bool leftAsFound = picture && shown.picture == picture && shown.head == &head && shown.powered == powered &&
                             std::memcmp(&carried, &left, sizeof left) == 0;
    NoteDrawn(shown, same || leftAsFound, picture, head, inputs, kPfdFlashers, flashers);
    shown.powered = powered;
    shown.skipped = false;
    // This is the state the frame started from, not the one it left, because a picture is looked
    // up by the state before drawing.
    std::memcpy(shown.drawnWith, &carried, sizeof carried);
}

bool DisplayManager::RestorePfdPicture(int du, Pfd& head, bool powered, const PfdDuRecord& record,
                                       const unsigned char (&inputs)[kPfdInputBytes], const unsigned char (&flashers)[2],
                                       const unsigned char (&carried)[kPfdCarriedBytes],
                                       const draw::Canvas* target) {
    draw::Canvas* dc = display_ ? display_->GetDC() : nullptr;
    const draw::Picture* picture = target ? target->GetPicture() : nullptr;
    // The pixels are copied through the display's own canvas while the stamps come from the
    // target's picture, so the two must be the same canvas.
    if (!skipUnchanged_ || !picture || dc != target) return false;
    ShownPfd& shown = shownPfd_[du];
    PfdPictures& pictures = pfdPictures_[du];
    const DisplayLayoutRecord& r = layout_[kDuLayout[du]];
    const draw::Rect unit{r.left, r.top, r.right, r.bottom};
    // What a picture is kept by: the inputs, the carried state, the power.
    auto makeKey = [&carried](const unsigned char* from, bool on, PfdPictures::Key& key) {
        // The key is filled to its last byte, with the power flag at the end, so two keys can be
        // compared whole.
        std::memcpy(key, from, kPfdInputBytes);
        std::memcpy(key + kPfdInputBytes, carried, kPfdCarriedBytes);
        key[kPfdInputBytes + kPfdCarriedBytes] = on ? 1 : 0;
    };
    // What moves by the frame and shows (the speed tape's flight timer, the
    // alert counter, the yaw bar) has moved: the pictures kept may show it
    // as it was.
    if (!head.IsSteady(powered, record)) {
        pictures.Clear();
        return false;
    }
    PfdPictures::Key key;
    // The picture the unit is leaving, as its last frame drew it: a frame
    // left as it was since (it was steady then), that drew from the carried
    // state it left.
    if (shown.skipped && shown.picture == picture && shown.head == &head &&
        std::memcmp(shown.drawnWith, carried, sizeof carried) == 0 && picture->UnwrittenSince(shown.stamp, unit)) {
        // The key is made from the inputs of the frame being left, not from the new ones.
        makeKey(shown.inputs, shown.powered, key);
        pictures.Keep(*dc, unit, &head, shown.flashers, key);
    }
    // The inputs with the flashers as each kept picture's frame read them.
    auto keyOf = [&](std::uint8_t read, PfdPictures::Key& out) {
        unsigned char asRead[kPfdInputBytes];
        // The masking must start from the real flasher values for each kept picture, as one may
        // have read a flasher that another did not.
        std::memcpy(asRead, inputs, sizeof asRead);
        asRead[kPfdFlashers] = flashers[0];
        asRead[kPfdFlashers + 1] = flashers[1];
        KeepReadFlashers(asRead + kPfdFlashers, read);
        makeKey(asRead, powered, out);
    };
    std::uint8_t read = 0;
    // On success this also returns the flashers the kept frame had read and the key it was found
    // by, which are noted below. On failure the caller draws.
    if (!pictures.Restore(*dc, unit, &head, keyOf, read, key)) return false;
    // As a frame drawn from these inputs would leave it.
    head.SkipFrame(powered, record);
    FlasherReads::Take();
    // Marked as settled and skipped, so the next call can skip the unit at once, and the restored
    // picture can itself be kept again when the inputs change.
    shown.settled = true;
    shown.skipped = true;
    shown.flashers = read;
    shown.picture = picture;
    shown.head = &head;
    // The key begins with the masked inputs, which are the form the next comparison expects.
    std::memcpy(shown.inputs, key, kPfdInputBytes);
    shown.powered = powered;
    std::memcpy(shown.drawnWith, carried, sizeof carried);
    // Taken after the pixels were put back, so that the restoring doesn't count as a later write.
    shown.stamp = draw::Picture::Stamp();
    return true;
}

void DisplayManager::ForgetPfdPictures() {
    for (PfdPictures& p : pfdPictures_) p.Clear();
}

// Gathers what an ND frame depends on, with the parts that change without being seen cleared or
// reduced to what is drawn. The caller's buffer is not cleared and is compared whole, so the parts
// must add up to kNdInputBytes.
void DisplayManager::NdInputs(int side, const NavDisplay& head, unsigned char (&inputs)[kNdInputBytes]) const {
    const auto* bytes = static_cast<const unsigned char*>(block_);
    // The intruder record the traffic is taken from lies in the auxiliary records.
    static_assert(kIntruderTransfer >= DuRecord::NdAuxOffset(0) &&
                  kIntruderTransfer + 20 + sizeof(NdTrafficRecord) <= DuRecord::NdAuxOffset(1) + sizeof(NdAuxDuRecord));
    static_assert(DuRecord::NdAuxOffset(1) == DuRecord::NdAuxOffset(0) + sizeof(NdAuxDuRecord));
    unsigned char* at = inputs;
    auto take = [&at, bytes](std::size_t from, std::size_t size) {
        std::memcpy(at, bytes + from, size);
        at += size;
    };
    take(DuRecord::NdOffset(side), sizeof(NdDuRecord));
    // The wind as the ND draws it, to the nearest knot and degree: its 40 s
    // filters move its last bits for minutes after it has settled.
    for (const std::size_t field : {offsetof(NdDuRecord, windSpeed), offsetof(NdDuRecord, windDirection)}) {
        // Winds of 23.2 and 23.4 knots both compare as 23. The whole number is stored over the
        // four bytes of the float in the copy, not in the block.
        const std::int32_t shown = DisplayWind::Whole(GetField<float>(inputs, field));
        std::memcpy(inputs + field, &shown, sizeof shown);
    }
    unsigned char* const aux[2] = {at, at + sizeof(NdAuxDuRecord)};
    // Both sides' auxiliary records are taken for either ND, as the intruder transfer and the
    // reception row test further down look at both.
    take(DuRecord::NdAuxOffset(0), 2 * sizeof(NdAuxDuRecord));
    unsigned char* const fms = at;
    take(FmsNdBlock::kOffset, FmsNdBlock::kEnd - FmsNdBlock::kOffset);
    DisplayBaseHsi::FmsMessages messages;
    // The messages must be worked out before the display record is cleared on the next line, since
    // they are read from this same copy.
    head.FmsMessagesAfter(fms + offsetof(FmsNdBlock, displayRecord), messages);
    std::memset(fms + offsetof(FmsNdBlock, displayRecord), 0, sizeof(FmsNdBlock::displayRecord));
    // The counter is cleared so that its counting alone doesn't cause a redraw.
    std::memset(fms + offsetof(FmsNdBlock, routeChangeCounter), 0, sizeof(FmsNdBlock::routeChangeCounter));
    take(GenericBlock::kHalfSecondFlasher, 1);
    take(GenericBlock::kOneSecondFlasher, 1);
    // The terrain picture's reference altitude, vertical speed, terrain value
    // and speed are read by that picture alone, and a unit showing it is
    // drawn every frame.
    static_assert(offsetof(NdAuxDuRecord, verticalSpeed) == offsetof(NdAuxDuRecord, terrainReference) + 4 &&
                  offsetof(NdAuxDuRecord, terrainValue) == offsetof(NdAuxDuRecord, terrainReference) + 8 &&
                  offsetof(NdAuxDuRecord, speed20) == offsetof(NdAuxDuRecord, terrainReference) + 12);
    for (unsigned char* record : aux)
        std::memset(record + offsetof(NdAuxDuRecord, terrainReference), 0, 4 * sizeof(float));
    // The traffic an ND draws is the last set taken (GetTraffic); the slot
    // being taken, and so the count of sets, shows in the reception row alone
    // (TCAS option byte 2, the record's tcas54), which a drawn frame also
    // counts the slots for while it is hidden: that the skipped frame counts
    // as well (NavDisplay::SkipFrame). Nothing else reads the transfer.
    static_assert(kIntruderTransfer + 16 == DuRecord::NdAuxOffset(0) + offsetof(NdAuxDuRecord, intruderIndex) &&
                  kIntruderTransfer + 20 == DuRecord::NdAuxOffset(0) + offsetof(NdAuxDuRecord, intruder) &&
                  sizeof(NdTrafficRecord) == sizeof(NdAuxDuRecord::intruder));
    // The reception row flag in either auxiliary record keeps the transfer in the inputs for both
    // NDs.
    const bool receptionRow = aux[0][offsetof(NdAuxDuRecord, tcas54)] || aux[1][offsetof(NdAuxDuRecord, tcas54)];
    std::uint32_t trafficSets = DisplayBaseHsi::GetTrafficSets();
    if (!receptionRow) {
        for (unsigned char* record : aux)
            std::memset(record + offsetof(NdAuxDuRecord, intruderIndex), 0,
                        offsetof(NdAuxDuRecord, intruder) + sizeof(NdAuxDuRecord::intruder) -
                            offsetof(NdAuxDuRecord, intruderIndex));
        // The count of sets would change with the traffic transfer, so it is held at 0 while the
        // row that shows it is off.
        trafficSets = 0;
    }
    std::memcpy(at, &trafficSets, sizeof trafficSets);
    at += sizeof trafficSets;
    // The traffic itself is compared slot by slot, so a new set with identical contents does not
    // redraw the ND.
    for (int slot = 0; slot < DisplayBaseHsi::kTrafficSlots; ++slot) {
        std::memcpy(at, DisplayBaseHsi::GetTraffic(slot).bytes, sizeof(NdTrafficRecord));
        at += sizeof(NdTrafficRecord);
    }
    std::memcpy(at, &messages, sizeof messages);
}

void DisplayManager::DrawNdHead(int du, int side, NavDisplay& head, draw::Canvas* target) {
    const NdDuRecord record = DuRecord::ReadRecord<NdDuRecord>(block_, DuRecord::NdOffset(side));
    ShownNd& shown = shownNd_[du];
    unsigned char inputs[kNdInputBytes];
    NdInputs(side, head, inputs);
    unsigned char flashers[2];
    CompareFlashersAsRead(inputs, kNdFlashers, shown.flashers, flashers);
    const draw::Picture* picture = target ? target->GetPicture() : nullptr;
    const DisplayLayoutRecord& r = layout_[kDuLayout[du]];
    const bool terrain =
        GetField<std::uint8_t>(block_, DuRecord::NdAuxOffset(side) + offsetof(NdAuxDuRecord, terrainShown)) != 0;
    const bool same = SameAsLast(shown, picture, head, inputs);
    // A unit with terrain shown is not skipped, because the terrain inputs were cleared in
    // NdInputs and a change in them would pass unnoticed.
    if (skipUnchanged_ && !terrain && same && shown.settled && head.IsSteady() &&
        picture->UnwrittenSince(shown.stamp, draw::Rect{r.left, r.top, r.right, r.bottom})) {
        head.SkipFrame();
        return;
    }
    head.SetClearWrittenOnly(skipUnchanged_);
    // Power has been tested by the callers before a format is chosen, hence the constant true.
    head.Draw(true, record, target);
    NoteDrawn(shown, same, picture, head, inputs, kNdFlashers, flashers);
}

void DisplayManager::DrawEwdHead(int du, Ewd& head, draw::Canvas* target) {
    const auto* bytes = static_cast<const unsigned char*>(block_);
    // The memo lines must follow the warning lines directly, because the single copy below takes
    // both areas.
    static_assert(kWarningLines == EwdLineArea::kWarningOffset && kMemoLines == EwdLineArea::kMemoOffset &&
                  kMemoLines == kWarningLines + sizeof(EwdLineArea));
    ShownEwd& shown = shownEwd_[du];
    const EwdDuRecord record = DuRecord::ReadRecord<EwdDuRecord>(block_, DuRecord::kEwd);
    unsigned char inputs[kEwdInputBytes];
    std::memcpy(inputs, &record, sizeof record);
    std::memcpy(inputs + sizeof(EwdDuRecord), bytes + kWarningLines, kEwdLineBytes);
    unsigned char* at = inputs + kEwdFlashers;
    at[0] = bytes[GenericBlock::kHalfSecondFlasher];
    at[1] = bytes[GenericBlock::kOneSecondFlasher];
    // The step count as the frame draws from it, not the count, which runs
    // on at every step, frozen or not.
    const std::uint32_t steps = head.StepCountKey(record);
    // These bytes come right after the two flashers, which are the only part masked by the
    // comparison that follows.
    std::memcpy(at + 2, &steps, sizeof steps);
    unsigned char flashers[2];
    CompareFlashersAsRead(inputs, kEwdFlashers, shown.flashers, flashers);
    const draw::Picture* picture = target ? target->GetPicture() : nullptr;
    const DisplayLayoutRecord& r = layout_[kDuLayout[du]];
    const bool same = SameAsLast(shown, picture, head, inputs);
    // Besides the inputs, the head looks at the warning and memo lines themselves to tell whether
    // anything in them is still moving.
    if (skipUnchanged_ && same && shown.settled && head.IsSteady(bytes + kWarningLines, bytes + kMemoLines) &&
        picture->UnwrittenSince(shown.stamp, draw::Rect{r.left, r.top, r.right, r.bottom})) {
        head.SkipFrame(record);
        return;
    }
    head.Draw(record, bytes + kWarningLines, bytes + kMemoLines, target);
    NoteDrawn(shown, same, picture, head, inputs, kEwdFlashers, flashers);
}

void DisplayManager::DrawSdHead(int du, SystemDisplay& head, draw::Canvas* target) {
    static_assert(kSdInputBytes == SystemDisplay::kInputBytes && kSdFlashers == SystemDisplay::kFlasherInputs);
    ShownSd& shown = shownSd_[du];
    unsigned char inputs[kSdInputBytes];
    SystemDisplay::TakeInputs(block_, inputs);
    unsigned char flashers[2];
    CompareFlashersAsRead(inputs, kSdFlashers, shown.flashers, flashers);
    const draw::Picture* picture = target ? target->GetPicture() : nullptr;
    const DisplayLayoutRecord& r = layout_[kDuLayout[du]];
    const draw::Rect& clear = head.GetBlankRect();
    // The area checked is the unit joined with the rectangle the head blanks, which may reach
    // beyond the unit. A write in that outer part then also causes a redraw.
    const draw::Rect area{std::min(r.left, clear.left), std::min(r.top, clear.top), std::max(r.right, clear.right),
                          std::max(r.bottom, clear.bottom)};
    const bool same = SameAsLast(shown, picture, head, inputs);
    if (skipUnchanged_ && same && shown.settled && head.IsSteady() && picture->UnwrittenSince(shown.stamp, area)) {
        head.SkipFrame();
        return;
    }
    // The record is read only when the frame is drawn; the comparison works from the copy made by
    // TakeInputs.
    head.Update(DuRecord::ReadRecord<SdDuRecord>(block_, DuRecord::kSd), target);
    NoteDrawn(shown, same, picture, head, inputs, kSdFlashers, flashers);
}

void DisplayManager::DrawPfdDu(int side, draw::Canvas* target) {
    Heads& h = *heads_;
    const int du = side == 0 ? kPfdL : kPfdR;
    ++drawCount_[side];
    Pfd& head = h.pfd[side];
    const bool powered = DuPowered(du);
    // The states are tested in a fixed order: power and switch first, then self-test, then
    // validity, then format. A dark unit is blanked once and left alone until something writes
    // over it.
    if (!powered || !DuOn(du)) {
        if (IsBlankShown(du, target)) return;
        head.DrawBlank();
        NoteBlank(du, target);
        return;
    }
    // The unit is about to show something, so the note of its blanking no longer holds.
    blankTarget_[du] = nullptr;
    if (head.IsInSelfTest()) {
        head.DrawSelfTest();
        return;
    }
    if (!DuValid(du)) {
        head.DrawNoData();
        return;
    }
    const std::uint8_t format = formats_[du];
    // Formats 4 to 11 reach a PFD unit only when the block supplies the formats. They use the PFD
    // head as if it had no power.
    if (format == 0 || format == 1 || (format >= 4 && format <= 11)) {
        // The ND's last frame is forgotten, so an ND that returns to this unit is drawn in full.
        shownNd_[du].picture = nullptr;
        DrawPfdHead(du, side, head, format <= 1 ? powered : false, target);
        return;
    }
    shownPfd_[du].picture = nullptr;
    if (format == 2 || format == 3) {
        DrawNdHead(du, side, h.pfdNd[side], target);
        return;
    }
    // A format of 12 or more draws nothing, and both noted frames are dropped by now.
    shownNd_[du].picture = nullptr;
}

void DisplayManager::DrawNdDu(int side, draw::Canvas* target) {
    Heads& h = *heads_;
    const int du = side == 0 ? kNdL : kNdR;
    ++drawCount_[2 + side];
    NavDisplay& head = h.nd[side];
    const bool powered = DuPowered(du);
    if (!powered || !DuOn(du)) {
        if (IsBlankShown(du, target)) return;
        head.DrawBlank(target);
        NoteBlank(du, target);
        return;
    }
    blankTarget_[du] = nullptr;
    if (head.IsInSelfTest()) {
        head.DrawSelfTest(target);
        return;
    }
    if (!DuValid(du)) {
        head.DrawNoData(target);
        return;
    }
    const std::uint8_t format = formats_[du];
    // Each line drops the noted frame of a head that will not be used for this format, so only the
    // head about to draw may find its unit unchanged.
    if (format > 1) shownPfd_[du].picture = nullptr;
    if (format == 4 || format == 5) shownNd_[du].picture = nullptr;
    if (format != 5) shownEwd_[du].picture = nullptr;
    if (format != 4) shownSd_[du].picture = nullptr;
    switch (format) {
        case 0:
        case 1:
            shownNd_[du].picture = nullptr;
            DrawPfdHead(du, side, h.ndPfd[side], powered, target);
            return;
        case 4: DrawSdHead(du, h.ndSd[side], target); return;
        case 5: DrawEwdHead(du, h.ndEwd[side], target); return;
        default:
            // Formats 2, 3 and 6 to 11 show the ND; 12 and above leave the unit as it is.
            if (format <= 11) {
                DrawNdHead(du, side, head, target);
                return;
            }
            break;
    }
}

void DisplayManager::DrawUpperEcam(draw::Canvas* target) {
    Heads& h = *heads_;
    ++drawCount_[5];
    // This head also does the blanking, self-test and no-data picture while the unit's format is
    // the system display.
    Ewd& head = h.upperEwd;
    if (!DuPowered(kUpper) || !DuOn(kUpper)) {
        if (IsBlankShown(kUpper, target)) return;
        head.DrawBlank();
        NoteBlank(kUpper, target);
        return;
    }
    blankTarget_[kUpper] = nullptr;
    if (head.IsInSelfTest()) {
        head.DrawSelfTest();
        return;
    }
    if (!DuValid(kUpper)) {
        head.DrawNoData();
        return;
    }
    // Anything but 4 shows the engine and warning display here, the reverse of the lower unit,
    // where anything but 5 shows the system display.
    if (formats_[kUpper] == 4) {
        shownEwd_[kUpper].picture = nullptr;
        DrawSdHead(kUpper, h.upperSd, target);
    } else {
        shownSd_[kUpper].picture = nullptr;
        DrawEwdHead(kUpper, head, target);
    }
}

void DisplayManager::DrawLowerEcam(draw::Canvas* target) {
    Heads& h = *heads_;
    ++drawCount_[4];
    SystemDisplay& head = h.lowerSd;
    if (!DuPowered(kLower) || !DuOn(kLower)) {
        if (IsBlankShown(kLower, target)) return;
        head.DrawBlank();
        NoteBlank(kLower, target);
        return;
    }
    blankTarget_[kLower] = nullptr;
    if (head.IsInSelfTest()) {
        head.DrawSelfTest();
        return;
    }
    if (!DuValid(kLower)) {
        head.DrawNoData();
        return;
    }
    if (formats_[kLower] == 5) {
        shownSd_[kLower].picture = nullptr;
        DrawEwdHead(kLower, h.lowerEwd, target);
    } else {
        shownEwd_[kLower].picture = nullptr;
        // Any other format is turned into 4 and written back to the header, so the block agrees
        // with what is drawn. Formats worked out in ComputeFormats are 4 or 5 already, so the
        // value changes only when the block supplied it.
        formats_[kLower] = 4;
        static_cast<std::uint8_t*>(block_)[DuRecord::HeaderOffset(kLower) + 12] = 4;
        DrawSdHead(kLower, h.lowerSd, target);
    }
}
