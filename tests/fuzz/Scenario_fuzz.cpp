// The scenario file parser and its render: what a render gives must parse
// again to the same content, and render to the same text. Then the round
// trip of the situation through the state manager: the render read into a
// block, the situation written from that block (with the tank masses the
// fuel system was given), and the written file read into a fresh block must
// ask the models for the same aircraft, weights and weather as the first
// read did, within what the written numbers hold.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "ScenarioContent.h"
#include "SettingsFileClass.h"
#include "SimControlArea.h"
#include "SimManager.h"
#include "TerrainOut.h"
#include "WeatherOutputArea.h"
#include "Z26_ClockOut.h"
#include "Z26_EnginesOut.h"

namespace {

namespace gb = GenericBlock;

// What a read of the aircraft and environment sections asks of the models:
// the initial conditions, the situation bytes, the values set straight in the
// block, and the weather requests.
struct Asked {
    bool valid[16] = {};
    double value[16] = {};
    std::uint8_t loaded = 0, onGround = 0, toGround = 0;
    double direct[16] = {};
};

constexpr int kConditions[] = {gb::kIcAltitude, gb::kIcSpeed, gb::kIcLatitude, gb::kIcLongitude, gb::kIcHeading,
                               gb::kIcFuel,     gb::kIcZeroFuelMass};
constexpr std::size_t kDirect[] = {terrain_out::kHeightAboveTerrain, clock_out::kFlightTime, engines_out::kFuelUsed,
                                   engines_out::kFuelLeft,           engines_out::kFuelRight, gb::kRequestedPO,
                                   gb::kRequestedTO,                 gb::kRequestedWDir,      gb::kRequestedWSpd,
                                   gb::kRequestedSDir,               gb::kRequestedSSpd,      weather_out::kEnvTerrain,
                                   weather_out::kEnvSFactor};

// The block as the program has it before a load, and its state manager.
std::unique_ptr<SimManager> Fresh(std::vector<unsigned char>& block) {
    std::memset(block.data(), 0, block.size());
    // The program's start-up atmosphere, which a file without weather keeps,
    // and an aircraft as heavy as the models make one: its fuel on board and
    // a mass within what they take, which a file without an aircraft keeps.
    SetField<double>(block.data(), weather_out::kEnvPO, 101325.0);
    SetField<double>(block.data(), weather_out::kEnvTO, 288.15);
    SetField<double>(block.data(), fuel_system_out::kFuelQuantity, 12850.0);
    SetField<double>(block.data(), flight_model_out::kTotalMass, 112850.0);
    return std::make_unique<SimManager>(block.data());
}

Asked Read(SimManager& sim, std::vector<unsigned char>& block, const std::string& path) {
    sim.ReadAircraftSection(path.c_str());
    SimControlArea* control = gb::AreaAt<SimControlArea>(block.data());
    Asked a;
    for (int ic : kConditions) {
        a.valid[ic] = control->InitialCondition(ic)->valid != 0;
        a.value[ic] = control->InitialCondition(ic)->value;
    }
    a.loaded = control->situationLoaded;
    a.onGround = control->situationOnGround;
    a.toGround = control->groundReposition;
    for (std::size_t i = 0; i < sizeof kDirect / sizeof kDirect[0]; ++i) a.direct[i] = GetField<double>(block.data(), kDirect[i]);
    return a;
}

// The environment model as a load leaves it: the requested weather taken.
void TakeWeather(void* block) {
    SetField<double>(block, weather_out::kEnvPO, GetField<double>(block, gb::kRequestedPO));
    SetField<double>(block, weather_out::kEnvTO, GetField<double>(block, gb::kRequestedTO));
    SetField<double>(block, weather_out::kEnvWDir, GetField<double>(block, gb::kRequestedWDir));
    SetField<double>(block, weather_out::kEnvWSpd, GetField<double>(block, gb::kRequestedWSpd));
    SetField<double>(block, weather_out::kEnvSDir, GetField<double>(block, gb::kRequestedSDir));
    SetField<double>(block, weather_out::kEnvSSpd, GetField<double>(block, gb::kRequestedSSpd));
}

// A difference within the six decimals a value is written with: the written
// text lies within half a millionth of the value, and the number read from it
// within a rounding of the text, which grows with the value's size. 2.2750005
// is 2.27500049999999998 as a double, written as 2.275000 and read back as
// 2.27499999999999991: 5.0000000007e-7 apart, the read's rounding included.
bool Within(double difference, double size) { return std::fabs(difference) <= 5e-7 + 1e-15 * size; }

// Equal within the six decimals a value is written with.
bool Same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b || Within(a - b, std::fabs(a));
}

// The same direction: 359.9999999 is written as 360.000000 and read as 0.
// The slack is that of the values compared, not of their small difference.
bool SameAngle(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b || Within(std::remainder(a - b, 360.0), std::fmax(std::fabs(a), std::fabs(b)));
}

// The lines of a section of the content, empty when it has none.
const std::vector<std::string>* SectionLines(const ScenarioContent& content, const char* name) {
    for (const ScenarioContent::Section& s : content.GetSections())
        if (s.name == name) return &s.lines;
    return nullptr;
}

void RoundTrip(const std::string& rendered, const std::vector<std::string>* tanks) {
    static std::vector<unsigned char> block(gb::kSize), again(gb::kSize);
    const std::string path = fuzz::WriteFile("read.ktf", rendered);
    const std::unique_ptr<SimManager> sim = Fresh(block);
    const Asked first = Read(*sim, block, path);
    if (!first.loaded) return;  // a file the reader cannot open asks nothing

    TakeWeather(block.data());
    const std::string written = fuzz::Folder() + "/written.ktf";
    {
        SettingsFileClass file(written, SettingsFileClass::kWrite);
        if (!file.IsOpen()) return;
        // Each section between blank lines, as a Save writes it.
        bool ok = file.WriteLine("Scenario Created :: written.ktf") && file.WriteLine(" ");
        ok = ok && sim->WriteAircraftSection(file) && file.WriteLine(" ") && file.WriteLine(" ");
        // The tank masses the fuel system was given, which its own writer puts back.
        if (tanks) {
            ok = ok && file.WriteLine("[FUEL_TANKS]");
            for (const std::string& line : *tanks) ok = ok && file.WriteLine(line.c_str());
            ok = ok && file.WriteLine(" ") && file.WriteLine(" ");
        }
        ok = ok && sim->WriteEnvironmentSection(file) && file.WriteLine(" ");
        if (!file.CloseFile() || !ok) return;
    }
    // Read back as a load reads it: through the loader's checks.
    std::string bytes;
    if (FILE* f = std::fopen(written.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
        std::fclose(f);
    }
    ScenarioContent content;
    if (content.Parse(bytes) != ScenarioContent::Verdict::Ok) std::abort();
    content.Check();
    const std::unique_ptr<SimManager> other = Fresh(again);
    const Asked second = Read(*other, again, fuzz::WriteFile("again.ktf", content.Render()));
    if (second.onGround != first.onGround || second.toGround != first.toGround) std::abort();
    for (int ic : kConditions) {
        if (second.valid[ic] != first.valid[ic]) std::abort();
        // On the ground the speed is not asked for: it is written as rest.
        if (ic == gb::kIcSpeed && first.onGround) continue;
        const bool angle = ic == gb::kIcHeading || ic == gb::kIcLongitude;
        if (first.valid[ic] && !(angle ? SameAngle : Same)(first.value[ic], second.value[ic])) std::abort();
    }
    for (std::size_t i = 0; i < sizeof kDirect / sizeof kDirect[0]; ++i) {
        const bool angle = kDirect[i] == gb::kRequestedWDir || kDirect[i] == gb::kRequestedSDir;
        if (!(angle ? SameAngle : Same)(first.direct[i], second.direct[i])) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScenarioContent content;
    if (content.Parse(std::string_view(reinterpret_cast<const char*>(data), size)) != ScenarioContent::Verdict::Ok)
        return 0;
    content.Check();
    const std::string rendered = content.Render();

    ScenarioContent again;
    if (again.Parse(rendered) != ScenarioContent::Verdict::Ok) std::abort();
    again.Check();
    // The render writes the header's brackets as parentheses, so that a path
    // never reads as a section: the header is compared in its rendered form.
    if (rendered.compare(0, again.GetHeaderLine().size() + 1, again.GetHeaderLine() + "\n") != 0) std::abort();
    const auto& a = content.GetSections();
    const auto& b = again.GetSections();
    if (a.size() != b.size()) std::abort();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].lines != b[i].lines) std::abort();
    if (again.Render() != rendered) std::abort();

    RoundTrip(rendered, SectionLines(content, "FUEL_TANKS"));
    return 0;
}
