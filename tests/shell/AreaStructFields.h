/*
 * Builds one compile-time table that pairs byte offsets with readable labels, so that a test can
 * look up a field by its position and report it by name. The offsets come from the area headers
 * included below: as a base plus a member's offsetof, as a ready-made constant, or through an
 * offset function that takes a side, a lamp or a bus. Since the rows are computed from those
 * declarations, a layout change moves the offsets here with it, while the label text stays as
 * typed. The header holds constant data and no functions, and the table needs no set-up call
 * before it is read.
 */
#pragma once
// The fields that readers name through a member of the writer's area struct or
// a name the writer defines by one (no decimal offset in the sources): the
// read-never-written flights check them beside the declared offsets. Add a line
// where a reader takes such a name.
#include <cstddef>

#include "AfcsFields.h"
#include "AirDataArea.h"
#include "ArincBusArea.h"
#include "ClockPanelArea.h"
#include "DdrmiRecord.h"
#include "DuRecord.h"
#include "EfisControlPanelArea.h"
#include "EfisSwitchOutputs.h"
#include "ElecConsumerPower.h"
#include "ElecPageRecords.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "FcuPanelInputs.h"
#include "FlightModelOutputArea.h"
#include "FmsTargetBlock.h"
#include "FuelSystemOut.h"
#include "GlareShieldPanelArea.h"
#include "GpwsArea.h"
#include "GpwsPanelOutputs.h"
#include "HydDistributionRecord.h"
#include "LandingGearPanelArea.h"
#include "LightSwitchPanelArea.h"
#include "NavRadioArea.h"
#include "OptionFields.h"
#include "OverheadEnginePanelAreas.h"
#include "OverheadPanelAreas.h"
#include "PneumaticSystemOut.h"
#include "PedestalPanelAreas.h"
#include "SlatFlapData.h"
#include "SmallOverheadPanelAreas.h"
#include "SystemFaultArea.h"
#include "TcasArea.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

// One row of the table, an aggregate filled by position: offset first, then label. It has no
// constructor, which keeps the rows usable as constant initialisers. A row records where a field
// starts but neither its size nor its type, so a row for a whole member such as
// FlightModelOutputArea::position says nothing about how many bytes belong to it, and
// position.altitude has a row of its own. Code that needs a width has to take it from the struct
// that declares the member.
struct AreaStructField {
    // Counted in bytes from the start of the block, not from the start of the area, which is why
    // the offsetof rows add the area's base first: a base of 1000 and a member 24 bytes in would
    // give 1024. A bare offsetof would compile just as well and point near the start of the block.
    // The afcs_fields values already include their base, as the autopilot test indexes the block
    // with them directly. Brace initialisation refuses a negative constant here, but an unsigned
    // expression that drops below zero wraps to a huge offset instead.
    std::size_t offset;
    // Points at a string literal, which lives for the whole run, so a row owns nothing and may be
    // copied freely. The compiler does not tie the label to the offset beside it: renaming a
    // member breaks the offset expression until it is updated, but leaves an outdated label
    // unnoticed. Treat it as text for people and not as an expression to parse, because some
    // labels drop the base, the kNarrowBodyOffset rows carry the word narrow, and the last row is
    // a plain phrase.
    const char* name;
};

// Being inline constexpr, this is one object shared by the sources that include the header, and
// each offset must be a constant expression, so an offset function used here has to be constexpr.
// The length comes from the rows; nothing sorts them or rejects two with the same offset. Narrow
// rows reuse a struct's member offset on a second base. kFmaArea + kFmaSideStride is where side 1
// begins, matching side times stride in the autopilot test. The last row steps 16 bytes back from
// intruderIndex: a sum of 5016 would give 5000.
inline constexpr AreaStructField kAreaStructFields[] = {
    {AirDataArea::kStaticPressure, "AirDataArea::kStaticPressure"},
    {AirDataArea::kTotalPressure, "AirDataArea::kTotalPressure"},
    {AirDataArea::kCalibratedAirspeed, "AirDataArea::kCalibratedAirspeed"},
    {AirDataArea::kStaticTemperature, "AirDataArea::kStaticTemperature"},
    {AirDataArea::kPressureAltitude, "AirDataArea::kPressureAltitude"},
    {AirDataArea::kStaticTemperatureC, "AirDataArea::kStaticTemperatureC"},
    {AirDataArea::kDensity, "AirDataArea::kDensity"},
    {AirDataArea::kSpeedOfSound, "AirDataArea::kSpeedOfSound"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, position), "FlightModelOutputArea::position"},
    {lever_fields::Field(0, offsetof(LeverArea, angle)), "lever_fields::Field(0, LeverArea::angle)"},
    {afcs_fields::kFd1RollBar, "afcs_fields::kFd1RollBar"},
    {afcs_fields::kFd1YawBar, "afcs_fields::kFd1YawBar"},
    {afcs_fields::kFd1BarsShown, "afcs_fields::kFd1BarsShown"},
    {afcs_fields::kFd1YawBarShown, "afcs_fields::kFd1YawBarShown"},
    {afcs_fields::kFd2YawBar, "afcs_fields::kFd2YawBar"},
    {afcs_fields::kFd2BarsShown, "afcs_fields::kFd2BarsShown"},
    {afcs_fields::kFd2YawBarShown, "afcs_fields::kFd2YawBarShown"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.pitch), "FlightModelOutputArea::record.pitch"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.roll), "FlightModelOutputArea::record.roll"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.pitchDeg), "FlightModelOutputArea::record.pitchDeg"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.rollDeg), "FlightModelOutputArea::record.rollDeg"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.alpha), "FlightModelOutputArea::record.alpha"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.velocityDown), "FlightModelOutputArea::record.velocityDown"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.sensedNz), "FlightModelOutputArea::record.sensedNz"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.ax), "FlightModelOutputArea::record.ax"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.ay), "FlightModelOutputArea::record.ay"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.az), "FlightModelOutputArea::record.az"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.stateWord), "FlightModelOutputArea::record.stateWord"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.groundSpeed), "FlightModelOutputArea::record.groundSpeed"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, p), "FlightModelOutputArea::p"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, q), "FlightModelOutputArea::q"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, r), "FlightModelOutputArea::r"},
    {FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, position.altitude), "FlightModelOutputArea::position.altitude"},
    {EngineOutputArea::kOffset + offsetof(EngineOutputArea, n2), "EngineOutputArea::n2"},
    {EngineOutputArea::kOffset + offsetof(EngineOutputArea, egt), "EngineOutputArea::egt"},
    {EngineOutputArea::kOffset + offsetof(EngineOutputArea, startLight), "EngineOutputArea::startLight"},
    {EngineOutputArea::kOffset + offsetof(EngineOutputArea, limitValue), "EngineOutputArea::limitValue"},
    {EngineOutputArea::kOffset + offsetof(EngineOutputArea, detentValue), "EngineOutputArea::detentValue"},
    {LeverArea::kOffset + offsetof(LeverArea, atIdle), "LeverArea::atIdle"},
    {FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, fuelAvailable[2]), "FuelQuantityArea::fuelAvailable[2]"},
    {FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, fmuFault[1]), "FuelQuantityArea::fmuFault[1]"},
    {FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, jettison[2]), "FuelQuantityArea::jettison[2]"},
    {GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain), "GearOnGroundArea::rightMain"},
    {NavRadioArea::kOffset + offsetof(NavRadioArea, vorPowered1), "NavRadioArea::vorPowered1"},
    {NavRadioArea::kOffset + offsetof(NavRadioArea, ilsPowered1), "NavRadioArea::ilsPowered1"},
    {NavRadioArea::kOffset + offsetof(NavRadioArea, vor[0].inRange), "NavRadioArea::vor[0].inRange"},
    {TcasArea::kOffset + offsetof(TcasArea, advisory.targetVerticalSpeed), "TcasArea::advisory.targetVerticalSpeed"},
    {ArincBusArea::Offset(1), "ArincBusArea::InBlock(block, 1)"},
    {ArincBusArea::Offset(3), "ArincBusArea::InBlock(block, 3)"},
    {afcs_fields::kChannelPowered + 1, "afcs_fields::kChannelPowered + 1"},
    {DuRecord::kEwdFlapConfig, "DuRecord::kEwdFlapConfig"},
    {DuRecord::kSdShownPage, "DuRecord::kSdShownPage"},
    {DuRecord::kSdPage, "DuRecord::kSdPage"},
    {DuRecord::kSdPagePayload, "DuRecord::kSdPagePayload"},
    {small_panel_areas::kJettisonInput, "small_panel_areas::kJettisonInput"},
    {small_panel_areas::kOxygenInput, "small_panel_areas::kOxygenInput"},
    {pneumatic_fields::kApuBleedDemand, "pneumatic_fields::kApuBleedDemand"},
    {pneumatic_fields::kApuBleedPressure, "pneumatic_fields::kApuBleedPressure"},
    {ElexBusPowered(kBusAc2), "ElexBusPowered(kBusAc2)"},
    {ElexBusPowered(kBusAcEss), "ElexBusPowered(kBusAcEss)"},
    {ElexBusPowered(kBusAcEssShed), "ElexBusPowered(kBusAcEssShed)"},
    {ElexBusPowered(kBusAcStatInv), "ElexBusPowered(kBusAcStatInv)"},
    {ElexBusPowered(kBusDc1), "ElexBusPowered(kBusDc1)"},
    {ElexBusPowered(kBusDc2), "ElexBusPowered(kBusDc2)"},
    {ElexBusPowered(kBusDcEss), "ElexBusPowered(kBusDcEss)"},
    {ElexBusPowered(kBusHotBat1), "ElexBusPowered(kBusHotBat1)"},
    {ElexBusPowered(kBusHotBat2), "ElexBusPowered(kBusHotBat2)"},
    {ElecConsumerPower::kOffset + 1, "ElecConsumerPower::kOffset + 1"},
    {ElecConsumerPower::At(ElecConsumerPower::kDc2Supply), "ElecConsumerPower::At(ElecConsumerPower::kDc2Supply)"},
    {ElecConsumerPower::kOffset + 6, "ElecConsumerPower::kOffset + 6"},
    {ElecConsumerPower::kOffset + 7, "ElecConsumerPower::kOffset + 7"},
    {ElecConsumerPower::At(ElecConsumerPower::kDcEssPp401), "ElecConsumerPower::At(ElecConsumerPower::kDcEssPp401)"},
    {ElecConsumerPower::At(ElecConsumerPower::kDcEssFireTest), "ElecConsumerPower::At(ElecConsumerPower::kDcEssFireTest)"},
    {ElecConsumerPower::At(ElecConsumerPower::kApuBatteryBus), "ElecConsumerPower::At(ElecConsumerPower::kApuBatteryBus)"},
    {ElecConsumerPower::At(ElecConsumerPower::kHotBat1Supply), "ElecConsumerPower::At(ElecConsumerPower::kHotBat1Supply)"},
    {ElecConsumerPower::At(ElecConsumerPower::kDcEssShedWing), "ElecConsumerPower::At(ElecConsumerPower::kDcEssShedWing)"},
    {ElecConsumerPower::kOffset + 27, "ElecConsumerPower::kOffset + 27"},
    {ElecConsumerPower::kOffset + 34, "ElecConsumerPower::kOffset + 34"},
    {ElecConsumerPower::kOffset + 39, "ElecConsumerPower::kOffset + 39"},
    {ElecConsumerPower::kOffset + 40, "ElecConsumerPower::kOffset + 40"},
    {ElecConsumerPower::kOffset + 43, "ElecConsumerPower::kOffset + 43"},
    {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, acEssShedShed), "ElecAcPageRecord::acEssShedShed"},
    {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, acEssFromAc2), "ElecAcPageRecord::acEssFromAc2"},
    {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[0].load.colour), "ElecAcPageRecord::generator[0].load.colour"},
    {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[0].normal), "ElecAcPageRecord::generator[0].normal"},
    {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[1].load.colour), "ElecAcPageRecord::generator[1].load.colour"},
    {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[1].normal), "ElecAcPageRecord::generator[1].normal"},
    {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[2].normal), "ElecAcPageRecord::generator[2].normal"},
    {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[2].healthy), "ElecAcPageRecord::generator[2].healthy"},
    {ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[3].switchedOff), "ElecAcPageRecord::generator[3].switchedOff"},
    {ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, tr[2].normal), "ElecDcPageRecord::tr[2].normal"},
    {ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, tr[3].normal), "ElecDcPageRecord::tr[3].normal"},
    {hyd_fields::kGreenHeavyUsersPressure, "hyd_fields::kGreenHeavyUsersPressure"},
    {hyd_fields::kGreenStandardUsersPressurised, "hyd_fields::kGreenStandardUsersPressurised"},
    {hyd_fields::kGreenStandardUsersPressure, "hyd_fields::kGreenStandardUsersPressure"},
    {hyd_fields::kGreenPressurised, "hyd_fields::kGreenPressurised"},
    {hyd_fields::kGreenLowPressure, "hyd_fields::kGreenLowPressure"},
    {hyd_fields::kBlueStandardUsersPressurised, "hyd_fields::kBlueStandardUsersPressurised"},
    {hyd_fields::kBlueStandardUsersPressure, "hyd_fields::kBlueStandardUsersPressure"},
    {hyd_fields::kYellowStandardUsersPressurised, "hyd_fields::kYellowStandardUsersPressurised"},
    {hyd_fields::kYellowStandardUsersPressure, "hyd_fields::kYellowStandardUsersPressure"},
    {LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[1]), "LandingGearOutputArea::lgciuPowered[1]"},
    {LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, upLock[1]), "LandingGearOutputArea::upLock[1]"},
    {LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[0][2]), "LandingGearOutputArea::discretes[0][2]"},
    {LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, channelOk[1]), "LandingGearOutputArea::channelOk[1]"},
    {FadecOutputArea::kOffset + offsetof(FadecOutputArea, fwc), "FadecOutputArea::fwc"},
    {SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer[0].requested), "SfccOutputArea::computer[0].requested"},
    {SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer[0].powered), "SfccOutputArea::computer[0].powered"},
    {SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer[1].powered), "SfccOutputArea::computer[1].powered"},
    {FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, descentWindow[1]), "FmsTargetBlock::descentWindow[1]"},
    {ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, apuBat), "ElecPanelSwitches::apuBat"},
    {ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, commercial), "ElecPanelSwitches::commercial"},
    {ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, acEssFeed), "ElecPanelSwitches::acEssFeed"},
    {ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, apuGen), "ElecPanelSwitches::apuGen"},
    {LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, button[0]), "LightSwitchOutputs::button[0]"},
    {FuelPanelOutputs::kOffset + offsetof(FuelPanelOutputs, button), "FuelPanelOutputs::button"},
    {ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button[0]), "ApuFireOutputs::button[0]"},
    {ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button[1]), "ApuFireOutputs::button[1]"},
    {ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button[2]), "ApuFireOutputs::button[2]"},
    {EngFireOutputs::kOffset + offsetof(EngFireOutputs, button[0]), "EngFireOutputs::button[0]"},
    {EngFireOutputs::kOffset + offsetof(EngFireOutputs, button[6]), "EngFireOutputs::button[6]"},
    {ManEngOutputs::kOffset + offsetof(ManEngOutputs, button[3]), "ManEngOutputs::button[3]"},
    {CargoAirConOutputs::kOffset + offsetof(CargoAirConOutputs, button[0]), "CargoAirConOutputs::button[0]"},
    {CargoAirConOutputs::kOffset + offsetof(CargoAirConOutputs, selector[0]), "CargoAirConOutputs::selector[0]"},
    {CargoAirConOutputs::kOffset + offsetof(CargoAirConOutputs, selector[1]), "CargoAirConOutputs::selector[1]"},
    {GpwsPanelOutputs::kOffset + offsetof(GpwsPanelOutputs, latched), "GpwsPanelOutputs::latched"},
    {LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp), "LndGearOutputs::leverUp"},
    {LndGearOutputs::kOffset + offsetof(LndGearOutputs, secondSwitch[0]), "LndGearOutputs::secondSwitch[0]"},
    {EfisControlPanelArea::kOffset + offsetof(EfisControlPanelArea, side[0].baroSetting), "EfisControlPanelArea::side[0].baroSetting"},
    {EfisControlPanelArea::kOffset + offsetof(EfisControlPanelArea, side[1].baroSetting), "EfisControlPanelArea::side[1].baroSetting"},
    {ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, trueReference), "ClockPanelOutputs::trueReference"},
    {ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, baro), "ClockPanelOutputs::baro"},
    {ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, dmc), "ClockPanelOutputs::dmc"},
    {ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, ecam), "ClockPanelOutputs::ecam"},
    {ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, clockKey25), "ClockPanelOutputs::clockKey25"},
    {ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, elapsedTime), "ClockPanelOutputs::elapsedTime"},
    {ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, utc), "ClockPanelOutputs::utc"},
    {ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, ddrmi[0]), "ClockPanelOutputs::ddrmi[0]"},
    {ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn), "ParkBrakeOutputs::parkBrakeOn"},
    {FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent), "FlapPanelArea::detent"},
    {EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector), "EfisSwitchOutputs::selector"},
    {SpeedBrakeOutputs::kOffset + offsetof(SpeedBrakeOutputs, position), "SpeedBrakeOutputs::position"},
    {RudderTrimOutputs::kOffset + offsetof(RudderTrimOutputs, left), "RudderTrimOutputs::left"},
    {RudderTrimOutputs::kOffset + offsetof(RudderTrimOutputs, right), "RudderTrimOutputs::right"},
    {RudderTrimOutputs::kOffset + offsetof(RudderTrimOutputs, upright), "RudderTrimOutputs::upright"},
    {RudderTrimOutputs::kOffset + offsetof(RudderTrimOutputs, reset), "RudderTrimOutputs::reset"},
    {OptionFieldArea::kOffset + offsetof(OptionFieldArea, pitch.deadBand), "OptionFieldArea::pitch.deadBand"},
    {OptionFieldArea::kOffset + offsetof(OptionFieldArea, roll.deadBand), "OptionFieldArea::roll.deadBand"},
    {OptionFieldArea::kOffset + offsetof(OptionFieldArea, yaw.deadBand), "OptionFieldArea::yaw.deadBand"},
    {SystemFaultArea::kOffset + offsetof(SystemFaultArea, activeFaultCount), "SystemFaultArea::activeFaultCount"},
    {glareshield::LampOffset(0, glareshield::kSideStickPriority, glareshield::kUpperLamp), "glareshield::LampOffset(0, glareshield::kSideStickPriority, glareshield::kUpperLamp)"},
    {glareshield::LampOffset(0, glareshield::kSideStickPriority, glareshield::kLowerLamp), "glareshield::LampOffset(0, glareshield::kSideStickPriority, glareshield::kLowerLamp)"},
    {glareshield::LampOffset(0, glareshield::kMasterWarn, glareshield::kUpperLamp), "glareshield::LampOffset(0, glareshield::kMasterWarn, glareshield::kUpperLamp)"},
    {glareshield::LampOffset(0, glareshield::kMasterWarn, glareshield::kLowerLamp), "glareshield::LampOffset(0, glareshield::kMasterWarn, glareshield::kLowerLamp)"},
    {glareshield::LampOffset(0, glareshield::kMasterCaut, glareshield::kUpperLamp), "glareshield::LampOffset(0, glareshield::kMasterCaut, glareshield::kUpperLamp)"},
    {glareshield::LampOffset(0, glareshield::kMasterCaut, glareshield::kLowerLamp), "glareshield::LampOffset(0, glareshield::kMasterCaut, glareshield::kLowerLamp)"},
    {glareshield::LampOffset(0, glareshield::kGlideSlope, glareshield::kUpperLamp), "glareshield::LampOffset(0, glareshield::kGlideSlope, glareshield::kUpperLamp)"},
    {glareshield::LampOffset(0, glareshield::kGlideSlope, glareshield::kLowerLamp), "glareshield::LampOffset(0, glareshield::kGlideSlope, glareshield::kLowerLamp)"},
    {glareshield::AutoLandLampOffset(0), "glareshield::AutoLandLampOffset(0)"},
    {glareshield::LampOffset(1, glareshield::kSideStickPriority, glareshield::kUpperLamp), "glareshield::LampOffset(1, glareshield::kSideStickPriority, glareshield::kUpperLamp)"},
    {glareshield::LampOffset(1, glareshield::kSideStickPriority, glareshield::kLowerLamp), "glareshield::LampOffset(1, glareshield::kSideStickPriority, glareshield::kLowerLamp)"},
    {glareshield::LampOffset(1, glareshield::kMasterWarn, glareshield::kUpperLamp), "glareshield::LampOffset(1, glareshield::kMasterWarn, glareshield::kUpperLamp)"},
    {glareshield::LampOffset(1, glareshield::kMasterWarn, glareshield::kLowerLamp), "glareshield::LampOffset(1, glareshield::kMasterWarn, glareshield::kLowerLamp)"},
    {glareshield::LampOffset(1, glareshield::kMasterCaut, glareshield::kUpperLamp), "glareshield::LampOffset(1, glareshield::kMasterCaut, glareshield::kUpperLamp)"},
    {glareshield::LampOffset(1, glareshield::kMasterCaut, glareshield::kLowerLamp), "glareshield::LampOffset(1, glareshield::kMasterCaut, glareshield::kLowerLamp)"},
    {glareshield::LampOffset(1, glareshield::kGlideSlope, glareshield::kUpperLamp), "glareshield::LampOffset(1, glareshield::kGlideSlope, glareshield::kUpperLamp)"},
    {glareshield::LampOffset(1, glareshield::kGlideSlope, glareshield::kLowerLamp), "glareshield::LampOffset(1, glareshield::kGlideSlope, glareshield::kLowerLamp)"},
    {glareshield::AutoLandLampOffset(1), "glareshield::AutoLandLampOffset(1)"},
    {ManEngOutputs::kNarrowBodyOffset + offsetof(ManEngOutputs, button[2]), "ManEngOutputs::narrow button[2]"},
    {ManEngOutputs::kNarrowBodyOffset + offsetof(ManEngOutputs, button[3]), "ManEngOutputs::narrow button[3]"},
    {LndGearOutputs::kNarrowBodyOffset + offsetof(LndGearOutputs, leverUp), "LndGearOutputs::narrow leverUp"},
    {ClockPanelOutputs::kNarrowBodyOffset + offsetof(ClockPanelOutputs, trueReference), "ClockPanelOutputs::narrow trueReference"},
    {ClockPanelOutputs::kNarrowBodyOffset + offsetof(ClockPanelOutputs, baro), "ClockPanelOutputs::narrow baro"},
    {ClockPanelOutputs::kNarrowBodyOffset + offsetof(ClockPanelOutputs, clockKey25), "ClockPanelOutputs::narrow clockKey25"},
    {ClockPanelOutputs::kNarrowBodyOffset + offsetof(ClockPanelOutputs, ddrmi[0]), "ClockPanelOutputs::narrow ddrmi[0]"},
    {ParkBrakeOutputs::kNarrowBodyOffset + offsetof(ParkBrakeOutputs, parkBrakeOn), "ParkBrakeOutputs::narrow parkBrakeOn"},
    {EngineStartOutputs::kNarrowBodyOffset + offsetof(EngineStartOutputs, ignStart), "EngineStartOutputs::narrow ignStart"},
    {EfisSwitchOutputs::kNarrowBodyOffset + offsetof(EfisSwitchOutputs, selector), "EfisSwitchOutputs::narrow selector"},
    {afcs_fields::kEfisOutputs + 32, "afcs_fields::kEfisOutputs + 32"},
    {afcs_fields::kSelectedHeadingCopy, "afcs_fields::kSelectedHeadingCopy"},
    {afcs_fields::kFmaArea + afcs_fields::kFmaSideStride, "afcs_fields::kFmaArea + afcs_fields::kFmaSideStride"},
    {GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg[0].positionCode), "GearExtensionArea::leg[0].positionCode"},
    {FcuPanelInputs::kOffset + offsetof(FcuPanelInputs, lateralManaged), "FcuPanelInputs::lateralManaged"},
    {gpws_fields::kGpwsFault, "gpws_fields::kGpwsFault"},
    {fadec_fields::Area(1), "fadec_fields::Area(1)"},
    {lever_fields::Field(1, offsetof(LeverArea, angle)), "lever_fields::Field(1, LeverArea::angle)"},
    {DdrmiRecord::kWideBody + offsetof(DdrmiRecord, pointerFlag[0]), "DdrmiRecord::pointerFlag[0]"},
    {DdrmiRecord::kWideBody + offsetof(DdrmiRecord, pointerFlag[1]), "DdrmiRecord::pointerFlag[1]"},
    {DdrmiRecord::kWideBody + offsetof(DdrmiRecord, headingFlag), "DdrmiRecord::headingFlag"},
    {DdrmiRecord::kWideBody + offsetof(DdrmiRecord, pointer[0]), "DdrmiRecord::pointer[0]"},
    {DdrmiRecord::kWideBody + offsetof(DdrmiRecord, pointer[1]), "DdrmiRecord::pointer[1]"},
    {DdrmiRecord::kWideBody + offsetof(DdrmiRecord, heading), "DdrmiRecord::heading"},
    {DuRecord::NdAuxOffset(0) + offsetof(NdAuxDuRecord, intruderIndex) - 16, "the captain's ND auxiliary record's intruder transfer"},
};
