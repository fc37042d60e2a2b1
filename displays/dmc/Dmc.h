#pragma once
// One display-management computer: its four formatters, the output region
// they fill (one area per display-unit record), its validity, its IR and ADR
// sources and the side it serves, and the display-unit formats it computes,
// half of them each step.
#include <cstdint>
#include <memory>

#include "DuRecord.h"

class DmcEwd;
class DmcHsi;
class DmcPfd;
class DmcSd;
struct DisplaySystemData;

// The DMC's areas, each of the size and layout of its display-unit record.
struct DmcOutputRegion {
    EwdDuRecord ewd;
    PfdDuRecord pfd;
    NdDuRecord nd;
    NdAuxDuRecord ndAux;
    SdDuRecord sd;
    PfdBusRecord pfdBus;
};

class Dmc {
public:
    Dmc(int index, void* block, DisplaySystemData* data);
    ~Dmc();
    Dmc(const Dmc&) = delete;
    Dmc& operator=(const Dmc&) = delete;

    // Takes the wiring already stored in the shared data.
    void SetAircraftFit();
    void Iterate(double dt);
    void SetHeadingWindow(bool open);
    void ResetSdFaultLevels();

    int GetIndex() const { return index_; }
    int GetIrSource() const { return irSource_; }
    int GetAdrSource() const { return adrSource_; }
    int GetSide() const { return side_; }
    int GetMalfunction() const { return malfunction_; }
    const DmcOutputRegion& GetOutput() const { return region_; }
    DmcOutputRegion& Output() { return region_; }
    DmcPfd& GetPfd() { return *pfd_; }
    DmcHsi& GetHsi() { return *hsi_; }
    DmcEwd& GetEwd() { return *ewd_; }
    DmcSd& GetSd() { return *sd_; }

    // The DMC's areas copied into the display unit's records of the block.
    void CopyToDu(int du, void* block) const;

private:
    void CreateFormatters();
    void BindFormatters();
    void SelectSources();
    void ComputeFormats();
    std::int32_t PfdFormat(int side) const;
    std::int32_t NdFormat(int side) const;

    std::unique_ptr<DmcPfd> pfd_;
    std::unique_ptr<DmcHsi> hsi_;
    std::unique_ptr<DmcEwd> ewd_;
    std::unique_ptr<DmcSd> sd_;
    DmcOutputRegion region_;
    int toggle_ = 0;
    double dt_ = 0.0;
    int index_;
    void* block_;
    DisplaySystemData* data_;
    int malfunction_;
    std::size_t ecamPanel_;
    int irSource_ = 0;
    int adrSource_ = 0;
    int side_ = 0;
};
