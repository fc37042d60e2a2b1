#pragma once
// The slat/flap system model: the flap lever, two slat/flap control
// computers, a hydraulic drive and a position pick-off unit each for the
// slats and the flaps, and the wing-tip brakes, sharing one record; it
// publishes the surface positions, the selected configuration, the VFE, the
// setting words, the ECAM texts and status records and a debug page. Stepped
// every fourth step with 4/60 s.
//
// Sources: Z26_FlapSys (construction, step), Z26_FlapSysOut, Z26_FlapSysInops,
// Z26_FlapSysDebug.
#include <memory>
#include <cstdint>

#include "BaseModel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "SlatFlapData.h"

class Ippu;
class SlatFlapDrive;
class Z26_Sfcc;

class Z26_FlapSys : public BaseModel {
public:
    static constexpr int kDebugPageId = debug_page_ids::kFlaps;
    static constexpr int kDebugSubPages = 13;
    static constexpr std::int32_t kFlapsFaultId = 4096;
    static constexpr std::int32_t kSlatsFaultId = 4101;
    static constexpr std::int32_t kSfccFaultId = 4106;

    explicit Z26_FlapSys(void* block);
    ~Z26_FlapSys() override;

    bool Initialise();
    // One step of four model steps.
    void Iterate(double dt);
    // Clears the movement monitors of both computers.
    void Reset() override;
    void UpdateInops() override;

    // Names, copied into the model's 20-character buffer.
    const char* ConfigText(std::int32_t config);
    const char* HandleText(std::int32_t handle);
    // The VFE in whole knots shown on the displays, from the selected computer's codes.
    std::uint32_t DisplayVfe() const;

    const SlatFlapData& Data() const { return data_; }
    const Z26_Sfcc& Computer(int i) const { return *computers_[i == 1 ? 1 : 0]; }
    const SlatFlapDrive& Drive(int i) const { return *drives_[i == 1 ? 1 : 0]; }

private:
    void BuildConfigTable();
    void UpdateWingTipBrakes();
    void WriteOutputs();
    void WritePickOffs();
    void WriteComputerData();
    void WriteDebugPage();
    void WriteComputerLines(int i, bool powerAndHandle);
    void WriteComputerLogicPage(int i);
    void WriteProtectionPage(int i);
    void WriteCommandPage(int i);
    const SfccData* SelectedComputer() const;

    SlatFlapData data_;
    std::uint8_t* area_ = nullptr;  // block + 61400
    std::unique_ptr<Z26_Sfcc> computers_[2];
    std::unique_ptr<SlatFlapDrive> drives_[2];
    std::unique_ptr<Ippu> pickOffs_[2];
    double lastFlapDrive_ = 0.0;
    double lastSlatDrive_ = 0.0;
    double flapAverages_[2] = {};
    double slatAverages_[2] = {};
    DebugPage debug_;
    char nameText_[20] = {};
    int postedSfccFault_ = 0;  // bit 0 computer 1, bit 1 computer 2 unhealthy
};
