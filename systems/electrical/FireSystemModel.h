#pragma once
// Fire protection of the two engines, the APU and the cargo compartments:
// fires from the instructor's malfunctions and from engine over-temperature,
// a warning and a fire-present byte per zone, the agents (two per engine,
// one for the APU) that put a fire out by how long they are held and when,
// the engine, APU and cargo smoke tests, and the lamps of the engine fire,
// APU fire, cargo smoke and ventilation panels. It runs every fourth step.
//
// Sources: FireSystemModel (detection, extinguishing, tests),
// FireSystemModelPanel (engine and APU fire panels), FireSystemModelCargo.
#include <cstdint>

#include "KT_Remember.h"

class FireSystemModel {
public:
    struct Overheat {
        double heat;  // s, -1.5 to 5.5: rises while the engine is above 900
        bool fire;
    };

    explicit FireSystemModel(void* block);
    FireSystemModel(const FireSystemModel&) = delete;
    FireSystemModel& operator=(const FireSystemModel&) = delete;

    // Agents, timers, over-temperature, the warnings and fires, the cargo
    // bottles and smoke; not the test flags or the APU lamp hold.
    void Reset();
    void Iterate(double dt);

    double GetAgentTime(int agent) const { return agent >= 0 && agent < 4 ? agentTime_[agent] : 0.0; }
    double GetFireTime(int zone) const { return zone >= 0 && zone < 3 ? fireTime_[zone] : 0.0; }
    const Overheat& GetOverheat(int engine) const { return overheat_[engine == 1 ? 1 : 0]; }
    std::int32_t GetApuLampHold() const { return apuLampHold_; }
    bool IsEngineTestActive() const { return engTestActive_; }
    bool IsCargoTestActive() const { return cargoTestActive_; }

private:
    void RefreshSupplies();
    void UpdateOverheat(int engine);
    void DetectFires();
    void Extinguish();
    void UpdateTests();
    void UpdateEnginePanel(int engine);
    void UpdateApuPanel();
    void UpdateApuLampHold();
    void BindCargo();
    void ResetCargo();
    void UpdateCargo(double dt);
    void UpdateCargoSmoke();
    void UpdateCargoDischarge(double dt);
    bool Byte(std::size_t offset) const;
    void Put(std::size_t offset, bool value);

    KT_Remember eng1FireMalf_, eng2FireMalf_, apuFireMalf_, dc1Powered_;
    // 50 when DC 1 comes on, then one less every step down to 0.
    std::int32_t apuLampHold_ = 0;
    void* block_ = nullptr;
    double agentTime_[4] = {};  // engine 1 agent 1, engine 1 agent 2, engine 2 agent 1, engine 2 agent 2
    double apuAgentTime_ = 0.0;
    double dt_ = 0.0;
    bool bottleEmpty_[4] = {};
    bool apuBottleEmpty_ = false;
    double fireTime_[3] = {};  // engine 1, engine 2, APU: how long the warning has been set
    bool engTestActive_ = false, apuTestActive_ = false;
    double engTestTimer_ = 0.0, apuTestTimer_ = 0.0;
    Overheat overheat_[2] = {};
    bool engTestPower_ = false, apuTestPower_ = false, lampSupplyA_ = false, lampSupplyB_ = false;
    bool lampTest_ = false;

    // Cargo smoke.
    bool fwdDischarged1_ = false, aftDischarged1_ = false;
    double bottle1Time_ = 0.0;
    bool fwdDischarged2_ = false, aftDischarged2_ = false;
    double bottle2Time_ = 0.0;
    KT_Remember aftDischargeKey_, fwdDischargeKey_;
    KT_Remember fwdSmokeDetector_, aftSmokeDetector_;
    bool fwdSmoke_ = false, aftSmoke_ = false, cargoTestActive_ = false;
    double cargoTestTimer_ = 0.0;

    bool panelTest_ = false;
};
