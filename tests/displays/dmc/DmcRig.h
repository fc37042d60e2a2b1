/*
 * Builds the display model and two ARINC buses over one block, so that a test can set inputs, run
 * the model and read its results. The helpers for power, switches, failures and signals only write
 * inputs; the results follow when Step runs the model. Some changes need several steps to come
 * through, so tests often step three times or more before they check.
 */
#pragma once
// The display-management computers' model on a real generic block, stepped as
// the scheduler steps it, with the buses, the display-unit switches, and the
// air-data, inertial and engine sources written as their models would.
#include <cmath>
#include <memory>

#include "DuRecord.h"
#include "DmcInputs.h"
#include "GenericSimBlockFixture.h"
#include "KTP0001_02_ArincBus.h"
#include "MalfunctionRecord.h"
#include "Z26_DisplaySystem.h"

class DmcRig : public testsupport::GenericSimBlockTest {
public:
    // Seconds per step, at 60 steps a second.
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kAdrSignals[] = {40, 42, 43, 44, 45, 46, 47, 48};
    static constexpr int kIrSignals[] = {13, 15, 17, 18, 19, 20, 21, 22, 23, 28, 29};

    DmcRig() : GenericSimBlockTest("dmc") {}

    void SetUp() override {
        // The base set-up comes first because the buses and the model are all built on block_.
        GenericSimBlockTest::SetUp();
        bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block_, 1));
        bus3_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block_, 3));
        model_ = std::make_unique<Z26_DisplaySystem>(block_);
        // If this fails, SetUp ends here and GoogleTest skips the test body but still runs
        // TearDown, where resetting an empty pointer does no harm.
        ASSERT_TRUE(model_->Initialise());
        // Fit 8 is the starting point for each test; one that needs another wiring sets its fit
        // again.
        model_->SetAircraftFit(8);
    }
    void TearDown() override {
        // The model and the buses work on block_, so they go before the base class tears down.
        model_.reset();
        bus1_.reset();
        bus3_.reset();
        GenericSimBlockTest::TearDown();
    }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) model_->Iterate(kStep);
    }
    // The buses of the display units and DMCs powered (or not).
    void PowerAll(bool on) {
        for (std::size_t bus : {dmcinputs::kAc1, dmcinputs::kAc2, dmcinputs::kAcEssShed, dmcinputs::kAcStatInv,
                                dmcinputs::kDcEss})
            Bytes()[bus] = on ? 1 : 0;
    }
    void SwitchUnitsOn(bool on) {
        for (std::size_t b : {std::size_t{97696}, std::size_t{97697}, std::size_t{97704}, std::size_t{97705},
                              std::size_t{97795}, std::size_t{97796}})
            Bytes()[b] = on ? 1 : 0;
    }
    void Malfunction(int record, bool on) { Bytes()[MalfunctionRecords::ActiveOffset(record)] = on ? 1 : 0; }

    // Air data of all three ADRs and inertial data of all three IRs on bus 1.
    void AdrSignal(int signal, double value, bool valid = true) {
        // Slots 0 to 2 are fed by units 1 to 3, one unit for each slot. The inertial signals below
        // use units 4 to 6 in the same way, so the two sets do not share a power state.
        for (int slot = 0; slot < 3; ++slot) {
            bus1_->SetSource(signal, slot, 1 + slot);
            bus1_->SetLriPowered(true, 1 + slot);
            bus1_->WriteSignal(signal, value, 1, 1 + slot, slot, valid);
        }
    }
    void IrSignal(int signal, double value, bool valid = true) {
        for (int slot = 0; slot < 3; ++slot) {
            bus1_->SetSource(signal, slot, 4 + slot);
            bus1_->SetLriPowered(true, 4 + slot);
            bus1_->WriteSignal(signal, value, 1, 4 + slot, slot, valid);
        }
    }
    // Sides 0 and 1 are units 58 and 59. Validity and power are separate, so a test can have a
    // running unit send invalid data or take its power away.
    void RadioAltitude(int side, double value, bool valid = true, bool powered = true) {
        bus1_->SetSource(116, side, 58 + side);
        bus1_->SetLriPowered(powered, 58 + side);
        bus1_->WriteSignal(116, value, 1, 58 + side, side, valid);
    }
    // A plausible aircraft on the sensors: level, 250 kt, 10000 ft.
    void NormalSensors() {
        // Values go on the bus in SI units: 3048 m is 10000 ft, and the 128.6 m/s on signal 44 is
        // 250 kt.
        AdrSignal(40, 3048.0);
        AdrSignal(42, 1013.25);
        AdrSignal(43, 0.5);
        AdrSignal(44, 128.6);
        AdrSignal(47, 0.0);
        AdrSignal(48, 150.0);
        for (int s : {19, 21, 22}) IrSignal(s, 0.0);
        IrSignal(20, 90.0);
        IrSignal(29, 90.0);
        IrSignal(23, 150.0);
        IrSignal(17, 51.47);
        IrSignal(18, -0.45);
    }

    // The record readers return copies, so one taken before a step keeps the old values for
    // comparison and must be read again to see new ones.
    PfdDuRecord Pfd(int side) { return DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(side)); }
    NdDuRecord Nd(int side) { return DuRecord::ReadRecord<NdDuRecord>(block_, DuRecord::NdOffset(side)); }
    NdAuxDuRecord NdAux(int side) { return DuRecord::ReadRecord<NdAuxDuRecord>(block_, DuRecord::NdAuxOffset(side)); }
    EwdDuRecord Ewd() { return DuRecord::ReadRecord<EwdDuRecord>(block_, DuRecord::kEwd); }
    DuHeader Header(std::size_t offset) { return DuRecord::ReadRecord<DuHeader>(block_, offset); }
    // This is a reference into the model, so it follows each step and must not be kept past
    // TearDown.
    const DisplaySystemData& Data() { return model_->GetData(); }

    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    std::unique_ptr<Z26_DisplaySystem> model_;
};
