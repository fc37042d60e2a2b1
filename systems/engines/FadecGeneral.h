#pragma once
// The engine control common to the wide-body engines: the engine index and
// the block, the lever-detent logic, the detent interpolation of the thrust
// command, the reverser outputs and the engine display states.
#include <cstdint>

#include "EngineControlRecords.h"
#include "FADEC.h"

struct FadecOutputArea;

class FadecGeneral : public FADEC {
public:
    // Upper-limit words of the thrust command.
    enum UpperLimit : std::int32_t { kUpperIdle = 0, kUpperClimb = 1, kUpperMct = 2, kUpperToga = 3 };

    FadecGeneral(int engine, void* block);

    // The reverser area of the engine from the container's record.
    virtual void WriteReverserOutputs(int engine, const ReverserRecord& record);
    // The limit-detent word from the detent of the lever with the larger raw
    // input (engine 2's when they are equal), and the upper-limit word from it.
    virtual void UpdateLimitDetent();
    // The command between the detents for the lever angle, by this engine's
    // detent: from 1.0 at idle through CL at 60 and MCT at 80 to TOGA at 100.
    virtual double GetDetentEprCommand(double tla, double climb, double mct, double toga);
    // With a joystick lever: the raw input in the reverse detents while deployed.
    virtual double GetReverseCommand();
    virtual void SelectEngineDisplayState(FadecOutputArea& area);
    virtual void UpdateAfterStartTimer(double dt, bool request);
    virtual void UpdateReverserState(double dt);

    int GetEngine() const { return engine_; }
    std::int32_t GetUpperLimitWord() const { return upperLimit_; }
    std::int32_t GetLeverLimitDetent() const { return leverLimitDetent_; }
    bool IsOnGround() const { return onGround_ != 0; }

protected:
    std::int32_t LeverDetent() const;

    int engine_;
    double afterStartTimer_ = 0.0;
    double reverserStateTimer_ = 0.0;
    std::uint8_t afterStartLatch_ = 0;
    std::uint8_t powered_ = 0;   // written each step by the engine's Process
    std::uint8_t onGround_ = 1;  // from the EIU each step
    std::int32_t stepsWithoutReverse_ = 0;
    unsigned char* block_;
    std::int32_t leverLimitDetent_ = 4;
    std::int32_t upperLimit_ = kUpperIdle;
    std::int32_t afterStartState_ = 2;
    std::int32_t reverserState_ = 6;
};
