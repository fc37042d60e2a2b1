#pragma once
// Owner of the glass display units on the cockpit canvas: their layout, the
// picture every display unit shows (its format, from the display-management
// computers at aircraft fit 8, else computed here from the panels and the
// units' power), and the paint: one side's PFD and ND units (or both), the
// standby instruments when asked, and one further visible display in turn,
// each as its picture or its blank, self-test or no-data picture.
#include <cstdint>
#include <memory>

#include "DisplayBaseHsi.h"
#include "DuRecord.h"
#include "EwdLineArea.h"
#include "FmsNdBlock.h"
#include "GenericBlockMap.h"
#include "KT_ErrorReport.h"
#include "UnitPictures.h"

class BaseDisplay;
class CDataScreenDisplay;
class Ddrmi;
class Ewd;
class NavDisplay;
class Pfd;
class StndbyAlt;
class StndbyAsi;
class StndbyAtt;
struct StandbyRecord;
class SystemDisplay;
namespace draw {
class Canvas;
}

class DisplayManager : public KT_ErrorReport {
public:
    struct DisplayLayoutRecord {
        std::int32_t id, x, y, width, height, left, top, right, bottom;
    };
    static constexpr int kLayoutCount = 13;
    static constexpr int kNavBitmapCount = 10;
    static constexpr int kDuCount = 6;

    DisplayManager();
    ~DisplayManager();
    DisplayManager(const DisplayManager&) = delete;
    DisplayManager& operator=(const DisplayManager&) = delete;

    // Binds the owner's window, the generic block and the shared drawing base,
    // lays the display units out, makes the fonts from the block's font sizes
    // and places every head.
    bool Initialise(void* owner, void* block, BaseDisplay* display);

    void SetAircraftFit(int fit);
    void SetDataScreenSource(void* source);
    void SetNavDisplayBitmapIds(const int (&ids)[kNavBitmapCount]);
    void SetNavDisplayTargets(int first, int second);
    void SetPfdOption(int first, int second);

    // One paint: the displays that lie in the view rectangle, in turn.
    void Update(int left, int top, int right, int bottom, draw::Canvas* target);

    int GetAircraftFit() const { return fit_; }
    bool IsNarrowBody() const { return narrowBody_ != 0; }
    bool IsInitialised() const { return block_ != nullptr; }
    const DisplayLayoutRecord& GetLayout(int id) const;
    int GetVisibleCount() const { return visibleCount_; }
    int GetVisibleId(int i) const { return i >= 0 && i < visibleCount_ ? visible_[i] : -1; }
    int GetRoundRobinIndex() const { return roundRobin_; }
    double GetScale() const { return scale_; }
    void* GetDataScreenSource() const { return dataScreenSource_; }
    int GetNavDisplayBitmapId(int i) const { return i >= 0 && i < kNavBitmapCount ? navBitmapIds_[i] : 0; }
    int GetNavDisplayTarget(int side) const { return side == 0 ? navTargets_[0] : navTargets_[1]; }
    int GetPfdOption(int i) const { return i == 0 ? pfdOption_[0] : pfdOption_[1]; }
    // The six display-unit formats of the last paint (PFD L, PFD R, ND L, ND R, upper, lower ECAM).
    std::uint8_t GetFormat(int du) const { return du >= 0 && du < kDuCount ? formats_[du] : 0; }
    // What the last paint drew, by layout id (0 to 12): counts since start-up.
    int GetDrawCount(int id) const { return id >= 0 && id < kLayoutCount ? drawCount_[id] : 0; }

    // Units that would show what they show are left as they are (a blank
    // unit, a steady PFD, ND, E/WD or SD, the standby instruments with the same
    // inputs);
    // off, every unit a paint reaches is drawn again, for comparison, and a
    // PFD and an ND map are cleared whole (Pfd::SetClearWrittenOnly,
    // NavDisplay::SetClearWrittenOnly).
    void SetSkipUnchanged(bool skip) { skipUnchanged_ = skip; }

    // The heads, for their owner's checks.
    Pfd& GetPfd(int side);
    NavDisplay& GetNavDisplay(int side);
    Ewd& GetUpperEwd();
    SystemDisplay& GetLowerSd();
    CDataScreenDisplay& GetDataScreen();
    StndbyAtt& GetStandbyAttitude();
    StndbyAsi& GetStandbyAirspeed();
    StndbyAlt& GetStandbyAltimeter();
    Ddrmi& GetDdrmi();

private:
    struct Heads;

    void BuildLayout();
    void InitialiseHeads();
    void ComputeFormats();
    int PfdFormat(int side) const;
    int NdFormat(int side);
    void DrawDisplay(draw::Canvas* target, int id);
    void RefreshDataScreen();
    void DrawPfdDu(int side, draw::Canvas* target);
    void DrawNdDu(int side, draw::Canvas* target);
    void DrawUpperEcam(draw::Canvas* target);
    void DrawLowerEcam(draw::Canvas* target);
    void DrawStandby(draw::Canvas* target);
    void DrawStandbyInstrument(int id, const StandbyRecord& record, draw::Canvas* target);
    void DrawDdrmi(draw::Canvas* target);
    std::uint8_t HeaderByte(int du, int byte) const;
    bool DuPowered(int du) const;
    bool DuOn(int du) const;
    bool DuValid(int du) const;
    bool KeyHeld() const;
    // A unit whose last paint was its blank picture, with nothing written over
    // it since, is left as it is: painting it blank again changes nothing.
    bool IsBlankShown(int du, const draw::Canvas* target) const;
    void NoteBlank(int du, const draw::Canvas* target);
    // The same for the standby instruments and the DDRMI (layout ids 9 to
    // 12): drawn again only when what they draw from changed, or something
    // wrote over them.
    struct ShownInputs {
        const void* picture = nullptr;
        std::uint64_t stamp = 0;
        bool suspended = false;
        unsigned char bytes[48] = {};
    };
    bool IsShown(int id, const void* inputs, std::size_t size, bool suspended, const draw::Canvas* target) const;
    void NoteShown(int id, const void* inputs, std::size_t size, bool suspended, const draw::Canvas* target);
    // A PFD head on a unit (a PFD unit, or an ND unit showing the PFD) is not
    // drawn again while its power, its two records and the flashers are those
    // of its last two frames there, the head is steady and nothing has written
    // over the unit since: the frame is skipped, the head's moving state
    // moves on as in a drawn frame, and the unit is neither written nor marked.
    // (Two frames: some parts draw with a value their last frame left, as
    // the attitude ball's pitch ladder with the last ground angle; a frame
    // that left those values as it found them (Pfd::CarriedState) counts as
    // the second.)
    // The values of the radio altitude, the airspeed, the speed trend and the
    // altitude are compared as what the head draws from them
    // (Pfd::DrawnValuesKey), not as their bits.
    static constexpr std::size_t kPfdKeyBytes = 144;
    static constexpr std::size_t kPfdFlashers = sizeof(PfdDuRecord) + sizeof(PfdBusRecord);
    static constexpr std::size_t kPfdInputBytes = kPfdFlashers + 2 + kPfdKeyBytes;
    // What a unit last drew of a head: on which picture (null while the unit
    // shows anything else), whether its last two frames drew from the same
    // inputs, the head, the picture's write stamp after the draw, the inputs.
    template <class Head, std::size_t N>
    struct ShownHead {
        const void* picture = nullptr;
        bool settled = false;
        const Head* head = nullptr;
        std::uint64_t stamp = 0;
        // The flashers the last frame read (FlasherReads): those of the
        // inputs that are compared.
        std::uint8_t flashers = 0;
        unsigned char inputs[N] = {};
    };
    // A PFD head's carried state (Pfd::CarriedState), as bytes.
    static constexpr std::size_t kPfdCarriedBytes = 32;
    struct ShownPfd : ShownHead<Pfd, kPfdInputBytes> {
        bool powered = false;
        // The carried state the last frame drew with, and whether a frame
        // has been left as it was since.
        unsigned char drawnWith[kPfdCarriedBytes] = {};
        bool skipped = false;
    };
    // A unit's last two PFD pictures, by the inputs (their flashers as the
    // frame read them), the carried state and the power they were drawn
    // from, the flashers read as their tag: a head whose inputs come back to
    // those of one of them, steady and in the same carried state, is given
    // that picture again and not drawn (a flashing FMA cell). A picture is
    // kept as the unit leaves it, of a frame that drew from the carried state
    // it left, and nothing has written over it since (see UnitPictures).
    static constexpr std::size_t kPfdPictureKeyBytes = kPfdInputBytes + kPfdCarriedBytes + 1;
    using PfdPictures = UnitPictures<kPfdPictureKeyBytes>;
    void ForgetPfdPictures();
    void DrawPfdHead(int du, int side, Pfd& head, bool powered, const draw::Canvas* target);
    // Gives the unit a kept picture of these inputs instead of a drawn frame
    // (true), keeping the one it leaves first.
    bool RestorePfdPicture(int du, Pfd& head, bool powered, const PfdDuRecord& record,
                           const unsigned char (&inputs)[kPfdInputBytes], const unsigned char (&flashers)[2],
                           const unsigned char (&carried)[kPfdCarriedBytes], const draw::Canvas* target);
    void PfdInputs(int side, const Pfd& head, unsigned char (&inputs)[kPfdInputBytes]) const;
    // The same for an ND head (on an ND unit, or a PFD unit showing the ND),
    // from what the ND reads: its record, both auxiliary records (with the
    // intruder record the traffic comes from), the flight management's ND
    // area, the flashers, the count of traffic sets taken and the traffic of
    // the last set, and the FMS extras its page's map draws; never while the
    // unit shows the terrain picture, which reveals itself over the frames
    // from a block of its own. Fields that change while nothing an ND draws
    // from them moves are left out: the terrain values and the speed of the
    // auxiliary records and the simulated time, which only the terrain
    // picture reads; while neither record asks for the TCAS reception row,
    // the intruder transfer and the set count, of which the ND draws only the
    // traffic of the last set; the route change counter, which no ND reads
    // (its route memory follows the waypoint record's counter); and the FMS
    // area's typed record, sent round its types, which shows only in what
    // the map keeps of it (the extras).
    static constexpr std::size_t kNdTrafficBytes = DisplayBaseHsi::kTrafficSlots * sizeof(NdTrafficRecord);
    static constexpr std::size_t kNdFlashers =
        sizeof(NdDuRecord) + 2 * sizeof(NdAuxDuRecord) + (FmsNdBlock::kEnd - FmsNdBlock::kOffset);
    static constexpr std::size_t kNdInputBytes =
        kNdFlashers + 2 + sizeof(std::uint32_t) + kNdTrafficBytes + sizeof(DisplayBaseHsi::FmsMessages);
    using ShownNd = ShownHead<NavDisplay, kNdInputBytes>;
    void DrawNdHead(int du, int side, NavDisplay& head, draw::Canvas* target);
    void NdInputs(int side, const NavDisplay& head, unsigned char (&inputs)[kNdInputBytes]) const;
    // The same for an E/WD head (on the upper or lower ECAM unit or an ND
    // unit), from its record, both line areas, the flashers and the model's
    // step count as the frame draws from it (Ewd::StepCountKey: the IDLE
    // flashing runs by it).
    static constexpr std::size_t kEwdLineBytes = 2 * sizeof(EwdLineArea);
    static constexpr std::size_t kEwdFlashers = sizeof(EwdDuRecord) + kEwdLineBytes;
    static constexpr std::size_t kEwdInputBytes = kEwdFlashers + 2 + sizeof(std::uint32_t);
    using ShownEwd = ShownHead<Ewd, kEwdInputBytes>;
    void DrawEwdHead(int du, Ewd& head, draw::Canvas* target);
    // The same for an SD head (on the lower or upper ECAM unit or an ND
    // unit), from what its pages read (see SystemDisplay::kInputSpans); the
    // unit's rectangle is taken with the SD's clear, a little wider.
    static constexpr std::size_t kSdInputBytes = sizeof(SdDuRecord) + 3;
    static constexpr std::size_t kSdFlashers = sizeof(SdDuRecord);  // SystemDisplay::kFlasherInputs
    using ShownSd = ShownHead<SystemDisplay, kSdInputBytes>;
    void DrawSdHead(int du, SystemDisplay& head, draw::Canvas* target);

    std::uint8_t formats_[kDuCount] = {};
    std::size_t clockPanel_ = 0;
    std::size_t efisDmc_[2] = {};
    std::size_t ecamPanel_ = 0;
    std::uint8_t narrowBody_ = 0;
    double scale_ = 0.0;
    BaseDisplay* display_ = nullptr;
    std::unique_ptr<Heads> heads_;
    std::size_t standbyRecord_ = 0;
    std::uint8_t lastPageByte_ = 0;
    void* block_ = nullptr;
    void* owner_ = nullptr;
    DisplayLayoutRecord layout_[kLayoutCount] = {};
    int visible_[kLayoutCount] = {};
    int visibleCount_ = 0;
    int visibleLeft_ = 0;
    int visibleTop_ = 0;
    int roundRobin_ = 0;
    int fit_ = 8;
    std::uint8_t ecamOnCaptainNd_ = 0;
    std::uint8_t ecamOnFirstOfficerNd_ = 0;
    void* dataScreenSource_ = nullptr;
    int navBitmapIds_[kNavBitmapCount] = {};
    int navTargets_[2] = {};
    int pfdOption_[2] = {};
    int drawCount_[kLayoutCount] = {};
    // Per unit: the picture its blank was painted into (null while it shows
    // anything else) and when.
    const void* blankTarget_[kDuCount] = {};
    std::uint64_t blankStamp_[kDuCount] = {};
    ShownInputs shownStandby_[4];
    ShownPfd shownPfd_[kDuCount];
    PfdPictures pfdPictures_[kDuCount];
    ShownNd shownNd_[kDuCount];
    ShownEwd shownEwd_[kDuCount];
    ShownSd shownSd_[kDuCount];
    bool skipUnchanged_ = true;
};
