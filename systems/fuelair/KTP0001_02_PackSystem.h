#pragma once
// The bleed air and pack plant behind the AIR panel: the intermediate- and
// high-pressure ports of each engine with the HP valve, precooler and engine
// bleed valve; the APU bleed and its valve; the cross-bleed valve; the two
// supply ducts; the two packs with their valves; the mixer with the RAM AIR
// inlet; the bleed overheat protection and the bleed and pack lights. Its
// state is the node table of the pneumatic output area.
#include <cstdint>

#include "Duct.h"
#include "EngineeringFilter.h"
#include "Pack.h"

struct PneumaticArea;

class KTP0001_02_PackSystem {
public:
    enum DuctIndex : int {
        kIp1 = 0, kIp2, kHp1, kHp2, kLeftSupplyDuct, kRightSupplyDuct, kApuDuct, kUnusedDuct, kFan1, kFan2,
        kPack1Duct, kPack2Duct, kDuctCount = 12,
    };
    static constexpr double kOverheat = 275.0;       // degrees C
    static constexpr double kOverheatTime = 10.0;    // s

    KTP0001_02_PackSystem();

    void Initialise(void* block);
    void Iterate(double dt);

    bool IsPackHeldShut(int pack) const { return heldShut_[pack == 1 ? 1 : 0]; }
    bool IsOverheatLatched(int engine) const { return overheatLatch_[engine == 1 ? 1 : 0]; }
    bool IsCrossBleedOpen() const { return crossBleedOpen_; }
    bool IsApuBleedValveOpen() const { return apuValveOpen_; }
    bool IsApuSupplying() const { return apuSupplying_; }
    int GetPackFlowLevel(int pack) const { return packLevel_[pack == 1 ? 1 : 0]; }
    // Pressure, temperature and flow of duct n; -1 for all three outside 0..11.
    DuctState GetDuctState(int n) const;

private:
    struct Ambient {
        double pressure, temperature, total;
    };
    void EngineBleed(int e);
    void ApuBleed();
    void LeftSupply();
    void RightSupply();
    void PackOutlet(int p);
    void Mixer();
    void Annunciators();
    void HpValves();
    void CrossBleed();
    void RunPack(int p);
    double Precooler(int e, double temperature, double coolingFlow);
    void SetNode(int n, const DuctState& s);
    void Supply(int duct, int node, const DuctState& s, bool valid);
    static double Move(double position, bool up, double dt, double low, double high);

    bool engineButton_[2] = {};
    bool packOpen_[2] = {};
    unsigned char* block_ = nullptr;
    PneumaticArea* area_ = nullptr;
    double dt_ = 0.0;
    bool hpCommanded_[2] = {};
    bool apuValveOpen_ = false;
    Duct duct_[kDuctCount];
    Pack pack_[2];
    EngineeringFilter precoolerLag_[2];
    EngineeringFilter precoolerWashout_[2];
    double bleedValve_[2] = {};
    double hpValve_[2] = {};
    double crossBleed_ = 0.0;
    double apuValve_ = 0.0;
    int packLevel_[2] = {};
    bool leftOnEngine_[2] = {};   // the left supply draws on engine e
    bool rightOnEngine_[2] = {};  // the right supply draws on engine e
    bool crossBleedOpen_ = false;
    bool groundDoorOpen_ = false;
    bool apuSupplying_ = false;
    bool heldShut_[2] = {};
    double overheatTimer_[2] = {};
    bool overheatLatch_[2] = {};
    Ambient ambient_ = {101325.0, 15.0, 101325.0};
};
