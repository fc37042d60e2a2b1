// The FMS input block: the FMGS interface model's fill from the buses and
// the block fields of the other systems. Missing or invalid values give
// their defaults (0, 99.0, 999.9 or -99.0); the fill never fails.
#include <cmath>

#include "AirDataBusLabels.h"
#include "ArincBusArea.h"
#include "AdirsArea.h"
#include "AfcsFields.h"
#include "BlockField.h"
#include "ClockBusLabels.h"
#include "DuRecord.h"
#include "FadecBusLabels.h"
#include "FiniteField.h"
#include "FlightModelOutputArea.h"
#include "FmsInputBlock.h"
#include "FuelQuantityBusLabels.h"
#include "GenericBlockMap.h"
#include "GpsArea.h"
#include "IrBusLabels.h"
#include "KTP0001_02_ArincBus.h"
#include "KTP0001_02_Fms.h"
#include "NavGeogFcns.h"
#include "PhaseOfFlightOut.h"
#include "RadioPanelDataArea.h"
#include "Saturate.h"
#include "SlatFlapBusLabels.h"
#include "SlatFlapData.h"
#include "TerrainOut.h"
#include "TextFunctions.h"
#include "WbcBusLabels.h"
#include "Z26_EnginesOut.h"

namespace {
// Bus 1: the IRSs are LRIs 4 to 6, IRS i in source slot i.
constexpr int kFirstIrsLri = 4;
enum Bus1Signal : int {
    kLatitude = ir_bus::kLatitude, kLongitude = ir_bus::kLongitude, kYaw = ir_bus::kYaw,
    kGroundSpeed = ir_bus::kGroundSpeed, kYawRate = ir_bus::kYawRate, kTrack = ir_bus::kTrack,
    kIrsDiscrete = ir_bus::kDiscrete271,
    kBaroAltitude = air_data_bus::kAltitude, kStandardAltitude = air_data_bus::kStandardAltitude,
    kCas = air_data_bus::kCas, kOat = air_data_bus::kOat, kAltitudeRate = air_data_bus::kAltitudeRate,
    kTas = air_data_bus::kTas,
};
// Bus 3.
enum Bus3Signal : int {
    kFlapLeft = slat_flap_bus::kFlapLeft, kFlapRight = slat_flap_bus::kFlapRight, kSlatLeft = slat_flap_bus::kSlatLeft,
    kSlatRight = slat_flap_bus::kSlatRight, kFuelFlow = fadec_bus::kFuelFlow, kFuelQuantity = fuel_quantity_bus::kTotalQuantity,
    kClock = clock_bus::kUtc, kWeight = wbc_bus::kGrossWeight, kCg = wbc_bus::kCg,
};
constexpr int kClockLri = 60;
constexpr int kEngineLri[2] = {54, 55};

// Block fields the fill reads.
constexpr std::size_t kTrueNorth = AdirsArea::kTrueReferenceShown;
constexpr std::size_t kGpsValid = GpsArea::kOffset + offsetof(GpsArea, valid[0]);
constexpr std::size_t kMagneticVariation = TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, magneticVariation);
// 192 bytes per unit
constexpr std::size_t kAdiruRecord = AdirsArea::kOffset + offsetof(AdirsArea, units[0].selectorOff);
// This and the next two offsets count from the selectorOff field of a unit's record, not from the
// start of the area.
constexpr std::size_t kAdiruLongitude = 88;
constexpr std::size_t kAdiruLatitude = 96;
constexpr std::size_t kAdiruAlignTime = 48;
constexpr std::size_t kFigureOfMerit = AdirsArea::kOffset + offsetof(AdirsArea, speedBlock);  // 24 bytes per unit
constexpr std::size_t kFcuSpeed = afcs_fields::kSpeedTarget;  // double, knots
constexpr std::size_t kFcuAltitude = afcs_fields::kAltitudeTarget;  // double, hundreds of feet
constexpr std::size_t kFcuMach = afcs_fields::kMachTarget;
constexpr std::size_t kSpeedManaged = afcs_fields::kSpeedManaged;
// The flight envelope's reference speeds F, S (take-off) and F, S (landing), green dot and VLS.
constexpr std::size_t kCharacteristicSpeeds[6] = {afcs_fields::kReferenceSpeeds,
                                                  afcs_fields::kReferenceSpeeds + 32,
                                                  afcs_fields::kReferenceSpeeds + 64,
                                                  afcs_fields::kReferenceSpeeds + 96,
                                                  afcs_fields::kGreenDot,
                                                  afcs_fields::kVls};
constexpr std::size_t kPitchMode = afcs_fields::kPitchModeWord;
constexpr std::size_t kAfcsMode = afcs_fields::kLateralModeWord;
constexpr std::size_t kAfcsStatus1 = afcs_fields::kExpedite;
constexpr std::size_t kAfcsStatus2 = afcs_fields::kIdleThrustRequest;
// The PFD bus records' FMA cell 4: the second line of the vertical column.
constexpr std::size_t kFmaTexts[2] = {DuRecord::PfdBusOffset(0) + offsetof(PfdBusRecord, cells[4]),
                                      DuRecord::PfdBusOffset(1) + offsetof(PfdBusRecord, cells[4])};
// Characters read from an FMA cell; the buffer in FmaShows has one more for the terminator.
constexpr std::size_t kFmaTextSize = 16;
constexpr std::size_t kRadioFlags = RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, navKey);  // RMP 1, RMP 2
constexpr std::size_t kLeverConfiguration = slat_flap_fields::kHandleCode;
// The pitch mode word that counts as managed vertical navigation in FillAfcsWords.
constexpr std::uint32_t kVnav = 12;
constexpr double kKnotsToMs = 0.5144456333854638;
// Above this turn rate, in either direction, FillWind leaves the wind as it is.
constexpr double kYawRateWindow = 2.0;  // degrees per second

// Gives the entry of one particular source, where ReadSignal is not told which LRI to take. It is
// a reference into the bus data, not a copy.
const ArincSourceRecord& Slot(KTP0001_02_ArincBus* bus, int lri, int signal, int slot) {
    return bus->GetSourceEntry(lri, signal, slot);
}
// Needs the valid flag and a finite number. On failure the caller's value is left untouched, so
// the result has to be tested before the value is used.
bool ValidDouble(const ArincSourceRecord& r, double* value) {
    if (!r.valid) return false;
    const double v = r.GetDouble();
    if (!std::isfinite(v)) return false;
    *value = v;
    return true;
}

// True if either PFD shows the text, so one blank display does not hide the mode.
bool FmaShows(const void* block, const char* text) {
    for (std::size_t offset : kFmaTexts) {
        char shown[kFmaTextSize + 1];
        GetTextField(block, offset, kFmaTextSize, shown);
        if (EqualIgnoringBlanks(shown, text)) return true;
    }
    return false;
}
}  // namespace

// A signal that cannot be read and one that really is 0 look the same to the caller; ReadBus3 has
// a flag for callers that must tell them apart.
double KTP0001_02_Fms::ReadBus1(int signal) {
    double value = 0.0;
    return bus1_->ReadSignal(signal, value, ArincBus::kDouble) ? FiniteOr(value) : 0.0;
}

double KTP0001_02_Fms::ReadBus3(int signal, bool* valid) {
    double value = 0.0;
    // A readable value that is not finite also counts as invalid.
    const bool ok = bus3_->ReadSignal(signal, value, ArincBus::kDouble) && std::isfinite(value);
    if (valid) *valid = ok;
    return ok ? value : 0.0;
}

// Fills the whole input block in an order its steps depend on: the IRS records feed the mean
// position, the navigation-valid byte, the heading and the wind, and the air data has to be in
// before the wind is worked out.
void KTP0001_02_Fms::FmsToMcdu() {
    FmsInputBlock& in = Input();
    FillIrsRecords(in);
    // From here on the sum members hold the means, which BuildBoxes takes as the aircraft
    // position. Latitudes 48.0, 48.1 and 48.2 give 144.3 / 3 = 48.1. With no valid IRS the
    // division is skipped and the value stays 0.
    if (latitudeCount_ > 0) latitudeSum_ /= latitudeCount_;
    if (longitudeCount_ > 0) longitudeSum_ /= longitudeCount_;

    const ArincSourceRecord& clock = Slot(bus3_.get(), kClockLri, kClock, 0);
    in.clockTime = clock.valid ? clock.GetWord() : 0;
    in.latitude = GetFiniteField(block_, flight_model_out::kLatitude);
    in.longitude = GetFiniteField(block_, flight_model_out::kLongitude);
    in.gps1Valid = GetField<std::uint8_t>(block_, kGpsValid);
    in.gps2Valid = GetField<std::uint8_t>(block_, GpsArea::kOffset + offsetof(GpsArea, valid[1]));
    // Reads the GPS bytes and the IRS valid flags back from the input block, so it has to follow
    // the lines that write them.
    UpdateNavValid();
    FillAirData(in);
    // The lowest-numbered IRS with a usable heading supplies it; kNoHeading stays if none has one.
    in.heading = FmsInputBlock::kNoHeading;
    for (const FmsIrsRecord& r : in.irs)
        if (r.heading < FmsInputBlock::kNoHeading) {
            in.heading = r.heading;
            break;
        }
    // Kept in the members as well, at full precision, because ManageCg works from the kept CG.
    centreOfGravity_ = ReadBus3(kCg);
    grossWeight_ = ReadBus3(kWeight);
    in.centreOfGravity = centreOfGravity_;
    in.grossWeight = grossWeight_;
    in.fmgsPhase = GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase);
    in.airGround = GetField<std::uint8_t>(block_, afcs_fields::kOnGround);

    // ManageRadios runs later, so these are the stations tuned up to the previous run; -1 stands
    // for none.
    in.autotuned1 = tuned_[0];
    in.autotuned2 = tuned_[1];
    in.radio1Flag = GetField<std::uint8_t>(block_, kRadioFlags);
    in.radio2Flag = GetField<std::uint8_t>(block_, RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, navKey[1]));
    FillWind(in);
    in.outsideAirTemperature = BlockFloat(ReadBus1(kOat));
    bool valid = false;
    const double fuel = ReadBus3(kFuelQuantity, &valid);
    in.totalFuelQuantity = valid ? BlockFloat(fuel) : 0.0f;
    FillAfcsWords(in);
    FillFuelAndSurfaces(in);
}

void KTP0001_02_Fms::FillIrsRecords(FmsInputBlock& in) {
    // Has to be cleared in each run, since the members still hold the previous run's means.
    latitudeSum_ = longitudeSum_ = 0.0;
    latitudeCount_ = longitudeCount_ = 0;
    const bool trueNorth = GetField<std::uint8_t>(block_, kTrueNorth) != 0;
    in.trueNorthSelected = trueNorth ? 1 : 0;
    // Used to bring the track to the selected north reference.
    const double variation = GetFiniteField(block_, kMagneticVariation);
    for (int i = 0; i < 3; ++i) {
        FmsIrsRecord& r = in.irs[i];
        const int lri = kFirstIrsLri + i;
        r.powered = bus1_->IsLriPowered(lri) ? 1 : 0;
        // Bits 3 and 2 of the IRS discrete (the entry is blank unless the LRI is powered).
        const ArincSourceRecord& discrete = Slot(bus1_.get(), lri, kIrsDiscrete, i);
        // An unpowered unit reports neither flag, whatever its discrete holds.
        r.irsValid = r.powered && discrete.value[3] ? 1 : 0;
        r.alignBit = r.powered && discrete.value[2] ? 1 : 0;
        double v = 0.0;
        yawRate_ = ValidDouble(Slot(bus1_.get(), lri, kYawRate, i), &v) ? v : 0.0;
        // An invalid ground speed leaves the record's last value in place, as there is no marker
        // for it.
        if (ValidDouble(Slot(bus1_.get(), lri, kGroundSpeed, i), &v)) r.groundSpeed = BlockFloat(v);
        // Units without a valid latitude stay out of both the sum and the count, so they do not
        // pull the mean towards 0.
        if (ValidDouble(Slot(bus1_.get(), lri, kLatitude, i), &v)) {
            r.latitude = v;
            latitudeSum_ += v;
            ++latitudeCount_;
        } else {
            r.latitude = FmsInputBlock::kNoLatitude;
        }
        if (ValidDouble(Slot(bus1_.get(), lri, kLongitude, i), &v)) {
            r.longitude = v;
            longitudeSum_ += v;
            ++longitudeCount_;
        }
        // Cleared first and set again by a valid track; FillWind chooses its IRS by this flag.
        r.trackValid = 0;
        if (ValidDouble(Slot(bus1_.get(), lri, kTrack, i), &v)) {
            track_ = v;
            r.track = BlockFloat(v);
            r.trackValid = 1;
            // With true north selected the track is passed on as read. Otherwise the variation is
            // added and the result brought back into the half-circle range: 175 plus 10 gives
            // -175.
            r.trackSelectedRef = BlockFloat(trueNorth ? v : Normalise180(v + variation));
        } else {
            r.trackSelectedRef = FmsInputBlock::kNoHeading;
        }
        r.heading = ValidDouble(Slot(bus1_.get(), lri, kYaw, i), &v) ? BlockFloat(v) : FmsInputBlock::kNoHeading;
        r.figureOfMerit = BlockFloat(GetField<double>(block_, kFigureOfMerit + 24 * static_cast<std::size_t>(i)));
        // The records lie 192 bytes apart, so the third unit starts 384 bytes after the first.
        const std::size_t unit = kAdiruRecord + 192 * static_cast<std::size_t>(i);
        // The ADIRU's own position is copied beside the bus position and does not enter the mean.
        r.adiruLatitude = GetFiniteField(block_, unit + kAdiruLatitude);
        r.adiruLongitude = GetFiniteField(block_, unit + kAdiruLongitude);
    }
}

// Can be called on its own, outside a run, and therefore checks the block itself. It then works
// from the GPS and IRS flags that the last fill left in the input block.
void KTP0001_02_Fms::UpdateNavValid() {
    if (!block_) return;
    FmsInputBlock& in = Input();
    const bool gps = in.gps1Valid || in.gps2Valid;
    bool lriPowered = false;
    bool irsValid = false;
    bool aligned = false;
    for (int i = 0; i < 3; ++i) {
        lriPowered = lriPowered || bus1_->IsLriPowered(kFirstIrsLri + i);
        irsValid = irsValid || in.irs[i].irsValid;
        // An alignment time above 10.0 on one unit is enough; it need not be the unit that is
        // powered or has its valid bit set.
        aligned = aligned ||
                  GetFiniteField(block_, kAdiruRecord + 192 * static_cast<std::size_t>(i) + kAdiruAlignTime) > 10.0;
    }
    // Both fits need a GPS and a powered IRS; the wide body also needs a valid or aligned unit.
    // With GPS and power but no valid bit and an alignment time of 4, the narrow body gets 1 and
    // the wide body 0.
    in.navigationValid = narrowFit_ ? lriPowered && gps : gps && lriPowered && (irsValid || aligned);
}

void KTP0001_02_Fms::FillAirData(FmsInputBlock& in) {
    in.groundSpeed = BlockFloat(ReadBus1(kGroundSpeed));
    in.calibratedAirspeed = BlockFloat(ReadBus1(kCas));
    in.trueAirspeed = BlockFloat(ReadBus1(kTas));
    // Altitude and altitude rate are also kept as doubles, since the transfer thresholds in
    // ManageCg are tested against them.
    standardAltitude_ = ReadBus1(kStandardAltitude);
    in.standardAltitude = BlockFloat(standardAltitude_);
    altitudeRate_ = ReadBus1(kAltitudeRate);
    in.altitudeRate = BlockFloat(altitudeRate_);
}

void KTP0001_02_Fms::FillWind(FmsInputBlock& in) {
    // In a turn, heading and track do not settle together and would give a false wind, so the last
    // one is held.
    if (!(yawRate_ >= -kYawRateWindow && yawRate_ <= kYawRateWindow)) return;
    for (const FmsIrsRecord& r : in.irs) {
        if (!r.trackValid) continue;
        // The wind is the difference between the motion over the ground (ground speed and track)
        // and the motion through the air (true airspeed and heading).
        PolarRecord p{r.groundSpeed, in.trueAirspeed, r.heading, r.track, 0.0, 0.0};
        // If the calculation fails, the previous wind stays; the other units are not tried,
        // because the return below ends the search at the first valid track.
        if (GetRelativePolar(&p) && std::isfinite(p.distance) && std::isfinite(p.bearingFrom2)) {
            in.windSpeed = BlockFloat(p.distance);
            // Brings a signed bearing into the compass range: -90 becomes 270.
            in.windDirection = BlockFloat(Convert180To360(p.bearingFrom2));
        }
        return;
    }
    // Reached when no IRS has a valid track.
    in.windSpeed = 0.0f;
    in.windDirection = 0.0f;
}

void KTP0001_02_Fms::FillAfcsWords(FmsInputBlock& in) {
    // Held to the 16-bit range of the field, so a value outside it does not wrap round.
    in.fcuAltitude = SaturateTo<std::uint16_t>(GetFiniteField(block_, kFcuAltitude));
    in.fcuMach = BlockFloat(GetFiniteField(block_, kFcuMach));
    in.fcuSpeed = BlockFloat(GetFiniteField(block_, kFcuSpeed) * kKnotsToMs);
    // Adding 0.5 rounds to the nearest whole number, so 142.6 is stored as 143; the result is held
    // to one byte.
    for (int i = 0; i < 6; ++i)
        in.characteristicSpeeds[i] = SaturateTo<std::uint8_t>(GetFiniteField(block_, kCharacteristicSpeeds[i]) + 0.5);
    const std::uint32_t pitchMode = GetField<std::uint32_t>(block_, kPitchMode);
    in.vnavEngaged = pitchMode == kVnav ? 1 : 0;
    in.fcuSpeedManaged = GetField<std::uint8_t>(block_, kSpeedManaged);
    // VNAV sets both the climb and the descent flag, so the two can be 1 together and do not show
    // the direction of flight.
    in.climbMode = FmaShows(block_, "CLB") || in.vnavEngaged ? 1 : 0;
    in.descentMode = FmaShows(block_, "DES") || in.vnavEngaged ? 1 : 0;
    in.afcsStatus1 = GetField<std::uint8_t>(block_, kAfcsStatus1);
    in.afcsStatus2 = GetField<std::uint8_t>(block_, kAfcsStatus2);
    in.pitchMode = pitchMode;
    in.afcsMode = GetField<std::uint32_t>(block_, kAfcsMode);
    in.side1Powered = GetField<std::uint8_t>(block_, afcs_fields::kChannelPowered);
    in.side2Powered = GetField<std::uint8_t>(block_, afcs_fields::kChannelPowered + 1);
    in.zero = 0;
    in.mcdu1Active = GetField<std::uint8_t>(block_, afcs_fields::kFmsSupplies);
    in.mcdu2Active = GetField<std::uint8_t>(block_, afcs_fields::kFmsSupplies + 1);
    in.thirdPower = GetField<std::uint8_t>(block_, afcs_fields::kFmsSupplies + 2);
}

void KTP0001_02_Fms::FillFuelAndSurfaces(FmsInputBlock& in) {
    double flow = 0.0;
    double v = 0.0;
    // Engine 1 is read from source slot 0 and engine 2 from slot 1. An engine without a valid flow
    // adds nothing, and the total is then the other engine's flow.
    for (int engine = 0; engine < 2; ++engine)
        if (ValidDouble(Slot(bus3_.get(), kEngineLri[engine], kFuelFlow, engine), &v)) flow += v;
    in.totalFuelFlow = BlockFloat(flow);
    bool left = false, right = false;
    double a = ReadBus3(kFlapLeft, &left), b = ReadBus3(kFlapRight, &right);
    // The mean needs both sides: 10 and 12 give 11, but with one side invalid the marker is stored
    // instead of the remaining value.
    in.flapPosition = left && right ? BlockFloat((a + b) / 2.0) : FmsInputBlock::kNoFlap;
    // The flags are reused; ReadBus3 writes them on success and on failure, so nothing is left
    // over from the flaps.
    a = ReadBus3(kSlatLeft, &left);
    b = ReadBus3(kSlatRight, &right);
    in.slatPosition = left && right ? BlockFloat((a + b) / 2.0) : FmsInputBlock::kNoFlap;
    in.aircraftStateCopy = BlockFloat(GetFiniteField(block_, slat_flap_fields::kVfe));
    in.leverConfiguration = GetField<std::uint32_t>(block_, kLeverConfiguration);
    in.baroAltitude = BlockFloat(ReadBus1(kBaroAltitude));
    const bool engine1 = GetField<std::uint8_t>(block_, engines_out::kEngine1Running) != 0;
    const bool engine2 = GetField<std::uint8_t>(block_, engines_out::kEngine2Running) != 0;
    // Set when exactly one engine runs; with both stopped, as on the stand, it is 0.
    in.oneEngineOut = engine1 != engine2 ? 1 : 0;
}
