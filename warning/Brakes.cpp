// Brake checks.
#include "CEcamWarningEngine.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"

namespace in = ecam_inputs;

namespace {
constexpr std::uint8_t kTitle = EcamLineRecord::kUnderline;
constexpr std::int32_t kAmber = EcamLineRecord::kAmber;
}  // namespace

void CEcamWarningEngine::CheckBrakesAntiSkidFault() {
    static constexpr CheckSpec kSpec = {"BRAKES ANTI SKID FAULT", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"MAX BRK PR...1000PSI", EcamLineRecord::kIndent, EcamLineRecord::kCyan}}};
    BeginCheck(antiSkidFaultRecord_, kSpec);
    input_.Active = Flag(in::kAntiSkidFault);
    input_.LineVisible[0] = true;
    // In phases 4 and 5 EndCheck makes the input inactive but still updates the record, so its
    // state keeps following the fault.
    EndCheck(antiSkidFaultRecord_, {4, 5});
}

// Not while the A/SKID N/WS OFF warning is presented.
void CEcamWarningEngine::CheckBrakesAutoBrkFault() {
    static constexpr CheckSpec kSpec = {"BRAKES AUTO BRK FAULT", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageNone, {}};
    BeginCheck(autoBrakeFaultRecord_, kSpec);
    // IsPresented gives the state left by the last update of CheckBrakesASkidNWsOff, so the order
    // in which the two checks run decides how soon this one reacts. With no engine running the
    // fault byte alone raises nothing.
    input_.Active = Flag(in::kAutoBrakeFault) && data_->AnyEngineRunning && !antiSkidNwsOffRecord_.IsPresented();
    EndCheck(autoBrakeFaultRecord_, {3, 4, 5});
}

void CEcamWarningEngine::CheckBrakesASkidNWsOff() {
    static constexpr CheckSpec kSpec = {"BRAKES A/SKID N/WS OFF", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"MAX BRK PR...1000PSI", EcamLineRecord::kIndent, EcamLineRecord::kCyan}}};
    BeginCheck(antiSkidNwsOffRecord_, kSpec);
    // The byte is inverted: the warning is active while the switch reads 0.
    input_.Active = !Flag(in::kAntiSkidNwsSwitch);
    input_.LineVisible[0] = true;
    EndCheck(antiSkidNwsOffRecord_, {4, 5});
}

void CEcamWarningEngine::CheckBrakesParkBrkLoPr() {
    static constexpr CheckSpec kSpec = {"BRAKES PARK BRK LO PR", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"BRK ACCU PR...CHECK", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
                                         {"CHOCKS...CONSIDER", EcamLineRecord::kIndent, EcamLineRecord::kCyan}}};
    BeginCheck(parkBrakeLoPrRecord_, kSpec);
    input_.Active = Flag(in::kParkBrakeLoPr);
    input_.LineVisible[0] = true;
    input_.LineVisible[1] = true;
    // The list covers 3 to 8 without a gap, so the warning can be active only before phase 3 or
    // after phase 8.
    EndCheck(parkBrakeLoPrRecord_, {3, 4, 5, 6, 7, 8});
}

void CEcamWarningEngine::CheckLdgBrakesHot() {
    static constexpr CheckSpec kSpec = {"LDG BRAKES HOT", kTitle, kAmber, ecam::kAmber, ecam::kPageWheel, {}};
    BeginCheck(brakesHotRecord_, kSpec);
    input_.Active = Flag(in::kBrakesHot);
    // Phase 9 is not in the list, so hot brakes can show there although phases 8 and 10 on either
    // side are inhibited.
    EndCheck(brakesHotRecord_, {4, 8, 10});
}

// A BSCU channel is failed while its healthy byte is 0.
void CEcamWarningEngine::CheckBrakesSys12Fault() {
    static constexpr CheckSpec kSpec = {"BRAKES SYS 1(2) FAULT", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageNone,
                                        {}};
    BeginCheck(brakesSysRecord_, kSpec);
    const bool failed1 = !Flag(in::kBscuChannel1Ok);
    const bool failed2 = !Flag(in::kBscuChannel2Ok);
    // Formatted after BeginCheck, which registers the fixed title on the first call. With both
    // channels failed the unit text is "1+2", with only the second "2". With none failed the title
    // is left alone, as the input is then inactive.
    if (failed1 || failed2) brakesSysRecord_.FormatTitle("BRAKES SYS", "FAULT", UnitListText(failed1, failed2, false));
    input_.Active = failed1 || failed2;
    EndCheck(brakesSysRecord_, {2, 3, 4, 5, 7, 8});
}
