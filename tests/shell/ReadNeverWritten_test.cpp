// Fields of the generic block that a model reads and nothing writes, found
// in two flights of the main dialog, headless on copies of the sample
// installation: START and RUN by the state button, a quick start of
// everything, the sample situation loaded by the Load command, V2 entered on
// the MCDU's PERF page, the parking brake released on its link record, the
// automatic take-off and six minutes of flight. The first flight
// starts from a zero block, as the program does; the second from a block this
// process created and holds first, so the dialog finds it live and does not
// zero it, with a marker byte in every declared field of the model areas.
// The fields that come from outside the models stay zero in both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AreaStructFields.h"
#include "CDualFmc.h"
#include "CTrnShm.h"
#include "ChosenScenarioFile.h"
#include "CVeltraneDlg.h"
#include "CVisShm.h"
#include "CockpitShm.h"
#include "FileChooser.h"
#include "FlightInputs.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "InstructorDialogs.h"
#include "KT_P_0001_02_Shm.h"
#include "McduKeyRecord.h"
#include "PedestalPanelAreas.h"
#include "QuickStartData.h"
#include "ScenarioFile.h"
#include "SharedBlock.h"
#include "ShellFields.h"
#include "SimManagerOwner.h"
#include "StartupPause.h"
#include "TestSupport.h"
#include "Z26_EnginesOut.h"

namespace {
namespace fs = std::filesystem;

constexpr std::uint8_t kMarker = 0xA5;

// Where the models' outputs lie. The areas between come from outside the
// models: the simulation control and crash areas (the state manager and the
// instructor's commands), the path, ident and message slots and the viewer
// area (the start-up), the options (the options dialog and "Options.ini"),
// the debug page selection (the instructor), the malfunction records (the
// Malfunctions program and the scenario loader). The narrow-body span is read
// only by the narrow-body fits, which the sample installation does not fly.
struct Span {
    std::size_t from, to;
};
constexpr Span kModelSpans[] = {
    {GenericBlock::kAircraftArea, GenericBlock::kAircraftAreaEnd},
    {GenericBlock::kArincBusArea, GenericBlock::kArincBusAreaEnd},
    {GenericBlock::kCockpitArea, GenericBlock::kCockpitAreaEnd},
};

// Fields inside those spans that come from outside the models, with who writes them.
struct Outside {
    std::size_t from, to;  // [from, to)
    const char* writer;
};
const Outside kOutsideInput[] = {
    {88296, 88900, "joystick and keyboard: the input library, the short-cut keys"},
    {97088, GenericBlock::kCockpitAreaEnd, "cockpit panels: their switch, push-button, lever and selector areas"},
};

// Fields this flight cannot tell written: read only by the narrow-body fits,
// written only on an event the flight does not reach, or an area's first
// byte that is a spare or a count rather than a field.
const Outside kNotThisFlight[] = {
    {43328, 43329, "stabiliser trim demand: written by the flight model's trim, which a start on the ground does not run"},
    {44320, 44321, "narrow-body PFD speeds, read only for the narrow-body fits"},
    {44592, 44596, "narrow-body flight-control computer status word 5, read only for the narrow-body fits"},
    {44616, 44620, "narrow-body flight-control computer status word 6, read only for the narrow-body fits"},
    {47504, 47520, "narrow-body E/WD engine words, read only for the narrow-body fits"},
    {47736, 47744, "engine 2's narrow-body E/WD words (thrust-mode text, reversion byte), read only for the narrow-body fits"},
    {50182, 50183, "metric altitude toggle: written by the FCU logic on a press of the METRIC ALT button"},
    {50532, 50533, "autopilot disconnect reason: written by the AFCS when an autopilot disconnects"},
    {52304, 52305, "SD advisory page: written by the SD call-up on an advisory"},
    {56912, 56913, "ECAM systems area start (its first field is at 56990)"},
    {61400, 61401, "slat/flap data area start (its records start at a spare)"},
    {62448, 62449, "EGPWS map: a byte count, not an offset"},
    {75944, 75945, "ARINC bus 3 area start: the powered flag of LRI 0, which bus 3 does not carry"},
    {89876, 89877, "display-unit record spare"},
    {91528, 91529, "E/WD warning line area start: a head word nothing writes"},
    {91796, 91797, "E/WD memo line area start: a head word nothing writes"},
    {92064, 92065, "FMGC 1 FMA area start (a spare byte)"},
    {92408, 92409, "FMGC 2 FMA area start (a spare byte)"},
    {92752, 92753, "PFD bus record area start (a spare byte)"},
    {93440, 93441, "MCDU screen block start (a spare byte)"},
    {95460, 95468, "descent speed and window: written by the flight management while a descent speed rule is selected"},
    {95468, 95480, "climb and cruise preselected speeds: written by the flight management on a preselection"},
    {95504, 95513, "ILS tuned by frequency: written by the RAD NAV page on such an entry"},
    {95880, 95916, "hold geometry: written by the flight management in a hold"},
    {96328, 96329, "APU fire panel lamp area start (its lamps from +1)"},
    {96365, 96366, "EMER ELEC panel legend area start (its legends at +1 and +6)"},
    {96431, 96432, "oxygen panel annunciator area start (its annunciators at +1, +4, +7)"},
    {96528, 96529, "CVR panel lamp area start (its lamp test at +8)"},
};

// Fields that some model reads and that nothing writes, with their reader:
// the reader sees the zero of a normal start.
const Outside kNoWriter[] = {
    {43344, 43352, "throttle trim value (read by the throttle box)"},
    {44312, 44320, "nose-wheel steering command (read by the autopilot's yaw debug page); no unit of the aircraft is known to write it"},
    {44447, 44449, "slat and flap position fault bytes (read by the flight controls' operating mode)"},
    {47496, 47504, "engine 1 command value (read by the autothrust's thrust-target display and the narrow-body E/WD); no unit of the aircraft is known to write it"},
    {47720, 47728, "engine 2 command value (read by the autothrust's thrust-target display); no unit of the aircraft is known to write it"},
    {48018, 48019, "hydraulic electric pump on bytes (read by the ECAM data collector)"},
    {48136, 48137, "engine pump area (copied by the ECAM data collector)"},
    {48442, 48446, "engine status inputs A to D (read by the engines' inoperative logic)"},
    {49147, 49148, "landing-gear interface unit 1 healthy (read by the GPWS)"},
    {57560, 57561, "ice protection relay A word (read by the ice protection)"},
    {96540, 96541, "evacuation panel lamps (read by the evacuation panel)"},
    {97068, 97072, "EFIS DMC panels' glide-slope lamps (read by the EFIS DMC panels)"},
};

template <std::size_t N>
const Outside* Find(const Outside (&table)[N], std::size_t offset) {
    for (const Outside& o : table)
        if (offset >= o.from && offset < o.to) return &o;
    return nullptr;
}

bool InModelSpan(std::size_t offset) {
    for (const Span& s : kModelSpans)
        if (offset >= s.from && offset < s.to) return true;
    return false;
}
const Outside* OutsideWriter(std::size_t offset) { return Find(kOutsideInput, offset); }

// Every offset declared in the tree's sources as a decimal constant, and
// every member of an area struct whose comment gives its block offset, and
// the members that readers name through their writers' area structs, with the
// names and files that declare them.
using Declarations = std::map<std::size_t, std::set<std::string>>;

Declarations DeclaredOffsets(const fs::path& root) {
    static const std::regex constant(R"(constexpr\s+(?:std::)?size_t\s+(k\w+)\s*=\s*(\d{5,6})\s*;)");
    // Members of the area structs, with their block offset in the comment.
    static const std::regex member(R"(^\s*[\w:<>]+\s+(\w+)(?:\[\w+\])*;\s*//\s*(\d{5,6})\b)");
    Declarations found;
    for (const char* folder : {"Classes", "autoflight", "cockpit", "contract", "dialogs", "displays", "flightmodel", "fms",
                               "input", "platform", "programs", "shell", "systems", "warning"}) {
        const fs::path dir = root / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            const std::string file = fs::relative(entry.path(), root).string();
            if (ext == ".h") {
                std::istringstream lines(s);
                std::smatch m;
                for (std::string line; std::getline(lines, line);)
                    if (std::regex_search(line, m, member))
                        found[std::stoul(m[2].str())].insert(m[1].str() + " (" + file + ")");
            }
            for (std::sregex_iterator it(s.begin(), s.end(), constant), end; it != end; ++it) {
                const std::string name = (*it)[1].str();
                // Ends and sizes of areas name no field.
                if (name.size() > 3 && (name.compare(name.size() - 3, 3, "End") == 0 ||
                                        name.compare(name.size() - 4, 4, "Size") == 0))
                    continue;
                // The area map's own entries are areas, not fields.
                if (file == "Classes/GenericBlockMap.h" && name.size() > 4 && name.compare(name.size() - 4, 4, "Area") == 0)
                    continue;
                const std::size_t offset = std::stoul((*it)[2].str());
                found[offset].insert(name + " (" + file + ")");
            }
        }
    }
    for (const AreaStructField& f : kAreaStructFields) found[f.offset].insert(std::string(f.name) + " (area struct)");
    return found;
}

class QuickStartAll : public InstructorDialogs {
public:
    Result RunQuickStart(QuickStartData& r) override {
        r.Choice = QuickStartData::kAll;
        return kOk;
    }
};

void NoPause(int) {}

std::string SampleSituation(const fs::path& sample) {
    for (const auto& entry : fs::directory_iterator(sample / "Log")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("EGLL_EHAM_PREFLT_", 0) == 0 && name.size() > 6 && name.compare(name.size() - 6, 6, "_0.ktf") == 0)
            return entry.path().filename().string();
    }
    return {};
}

// One flight of the main dialog on its own copy of the sample installation,
// over a generic block this process created and holds first.
class Flight {
public:
    // marks: offsets given the marker byte before the dialog opens the block.
    explicit Flight(const std::vector<std::size_t>& marks) {
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("rnw") + "_").c_str(), 1);
        SetStartupPause(NoPause);
        fs::copy(VELTRANE_SAMPLE, dir_.Path(), fs::copy_options::recursive);
        previous_ = fs::current_path();
        fs::current_path(dir_.Path());
        holder_ = std::make_unique<KT_P_0001_02_Shm>();
        if (!holder_->IsValid()) return;
        auto* block = static_cast<unsigned char*>(holder_->GetView());
        for (std::size_t offset : marks) block[offset] = kMarker;
        dialog_ = std::make_unique<CVeltraneDlg>();
        dialog_->SetProgramFolder(dir_.Path());
        dialog_->OnInitDialog();
    }
    ~Flight() {
        dialog_.reset();
        holder_.reset();
        SetStartupPause(nullptr);
        fs::current_path(previous_);
        for (const char* name : {KT_P_0001_02_Shm::kName, CVisShm::kName, CTrnShm::kName, CockpitShm::kName})
            SharedBlock::Remove(name);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    bool Started() const { return dialog_ && !dialog_->StartupFailed() && dialog_->GetBlock(); }
    unsigned char* Block() { return static_cast<unsigned char*>(dialog_->GetBlock()); }
    template <class T>
    T Get(std::size_t offset) {
        T v;
        std::memcpy(&v, Block() + offset, sizeof v);
        return v;
    }

    // START and RUN, a quick start of everything, the sample situation
    // loaded, V2 on the PERF page, the parking brake off, the automatic
    // take-off and six minutes of flight; each frame is shown to the watcher.
    void Fly(const std::function<void()>& watch) {
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                dialog_->IterateFrame();
                watch();
            }
        };
        dialog_->SetInstructorDialogs(&dialogs_);
        link_ = static_cast<unsigned char*>(linkBlock_.Open(CockpitShm::kName, CockpitShm::kBlockSize) ? linkBlock_.View()
                                                                                                      : nullptr);
        ASSERT_NE(link_, nullptr);
        inputs_.Attach(Block(), link_);
        // START: the state button's first press starts the real-time loop,
        // which runs the frames itself at the wall clock's pace and holds the
        // thread until the program stops; this flight runs the frames, and
        // its first frame, with which the loop would begin, ends the start
        // FROZEN. RUN by the state button.
        frames(1);
        auto run = [&] {
            for (int press = 0; press < 3 && Block()[GenericBlock::kTotalFreeze]; ++press) {
                dialog_->OnStateButton();
                frames(5);
            }
            return Block()[GenericBlock::kTotalFreeze] == 0;
        };
        ASSERT_TRUE(run());
        CDualFmc* fmc = dialog_->GetAircraftModel().GetFmc();
        ASSERT_NE(fmc, nullptr);
        auto engines = [&] { return Block()[engines_out::kEngine1Running] && Block()[engines_out::kEngine2Running]; };
        dialog_->OnQuickStart();
        for (int i = 0; i < 60 * 120 && !(engines() && fmc->IsPowered()); ++i) frames(1);
        ASSERT_TRUE(fmc->IsPowered());
        // Load, running, and the file in its dialog.
        const std::string situation = SampleSituation(dir_.Path());
        ASSERT_FALSE(situation.empty());
        ChosenScenarioFile chooser;
        chooser.file = "Log/" + situation;
        platform::SetFileChooser(&chooser);
        dialog_->OnLoadScenario();
        platform::SetFileChooser(nullptr);
        ASSERT_EQ(chooser.shown, 1) << "no file dialog";
        frames(50);
        ASSERT_TRUE(run());
        if (!engines()) dialog_->OnQuickStart();
        for (int i = 0; i < 60 * 120 && !engines(); ++i) frames(1);
        engines_ = engines();
        // V2 on the left MCDU's PERF page (TAKE OFF on the ground): 155
        // typed into the scratch pad, a key at a time as the panel sends it,
        // and put on the V2 line (3L).
        auto key = [&](std::size_t field, std::int32_t code) {
            inputs_.SetMcduKey<std::int32_t>(0, field, code);
            frames(20);
            inputs_.SetMcduKey<std::int32_t>(0, field, 0);
            frames(20);
        };
        key(offsetof(McduKeyRecord, functionKey), 3);  // PERF
        for (const char* pad : {"1", "15", "155"}) {
            inputs_.SetScratchPad(0, pad);
            frames(12);
        }
        key(offsetof(McduKeyRecord, keyCode), 3);
        inputs_.SetScratchPad(0, "");
        frames(10);
        v2_ = fmc->Active().data.V2Set ? fmc->Active().data.V2 : -1;
        if (ParkBrakeOutputs* brake = inputs_.LinkPanel<ParkBrakeOutputs>()) brake->parkBrakeOn = 0;
        frames(10);
        dialog_->OnAutoTakeoff();
        const double ground = Get<double>(flight_model_out::kAltitude);
        const double start = dialog_->GetSimulationTime();
        for (int i = 0; i < 60 * 60 * 10 && dialog_->GetSimulationTime() < start + 360.0; ++i) frames(1);
        climbed_ = Get<double>(flight_model_out::kAltitude) - ground;
    }
    // The V2 of the PERF page once entered (kt), -1 without one.
    int V2() const { return v2_; }
    bool EnginesStarted() const { return engines_; }
    double Climbed() const { return climbed_; }

private:
    testsupport::TempDir dir_;
    fs::path previous_;
    std::unique_ptr<KT_P_0001_02_Shm> holder_;
    std::unique_ptr<CVeltraneDlg> dialog_;
    QuickStartAll dialogs_;
    SharedBlock linkBlock_;
    unsigned char* link_ = nullptr;
    FlightInputs inputs_;
    int v2_ = -1;
    bool engines_ = false;
    double climbed_ = 0.0;
};

}  // namespace

// Two flights. In the first, from a zero block as at a normal start, a field
// that ever holds anything but zero was written. In the second, every model
// field starts with the marker: a field that still holds it at the end was
// never written. A marker read before its writer's first step acts as a
// request and may change the flight, which only adds fields to the second
// list; a field on both lists is read and written by nobody.
TEST(ReadNeverWrittenTest, EveryFieldAModelReadsIsWrittenInAFlight) {
    const char* source = std::getenv("VELTRANE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const Declarations declared = DeclaredOffsets(source);
    ASSERT_GT(declared.size(), 100u);
    std::vector<std::size_t> fields;
    for (const auto& [offset, names] : declared)
        if (InModelSpan(offset) && !OutsideWriter(offset)) fields.push_back(offset);
    ASSERT_GT(fields.size(), 100u);
    // The bytes of a field: up to eight, up to the next declared offset.
    std::vector<std::size_t> widths(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto next = declared.upper_bound(fields[i]);
        widths[i] = next == declared.end() ? 8 : std::min<std::size_t>(8, next->first - fields[i]);
    }

    std::vector<bool> written(fields.size(), false);
    {
        Flight zero({});
        ASSERT_TRUE(zero.Started());
        zero.Fly([&] {
            const unsigned char* b = zero.Block();
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (!written[i])
                    for (std::size_t k = 0; k < widths[i]; ++k)
                        if (b[fields[i] + k]) {
                            written[i] = true;
                            break;
                        }
        });
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_TRUE(zero.EnginesStarted());
        EXPECT_EQ(zero.V2(), 155) << "V2 not taken on the PERF page";
        EXPECT_GT(zero.Climbed(), 300.0) << "the automatic take-off climbs";
    }

    std::string unwritten, stale;
    int count = 0;
    {
        Flight marked(fields);
        ASSERT_TRUE(marked.Started());
        std::size_t still = 0;
        for (std::size_t offset : fields) still += marked.Block()[offset] == kMarker;
        ASSERT_GT(still, fields.size() / 2) << "the dialog made a fresh block";
        marked.Fly([] {});
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const bool never = !written[i] && marked.Block()[fields[i]] == kMarker;
            if (!never && Find(kNoWriter, fields[i])) stale += "\n  " + std::to_string(fields[i]);
            if (!never || Find(kNotThisFlight, fields[i]) || Find(kNoWriter, fields[i])) continue;
            ++count;
            unwritten += "\n  " + std::to_string(fields[i]) + ":";
            for (const std::string& name : declared.at(fields[i])) unwritten += " " + name;
        }
    }
    EXPECT_TRUE(stale.empty()) << "written now, to be dropped from the table of fields no model writes:" << stale;
    EXPECT_EQ(count, 0) << count << " of " << fields.size() << " fields read and never written:" << unwritten;
}
