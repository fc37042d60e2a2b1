/*
 * Runs two ApMain channels and merges their results into the autoflight fields of the generic
 * block. Each step reads the power flags and the ground state, steps both channels, and then
 * publishes engagement, annunciations, modes and landing capability. Later parts of Iterate use
 * what earlier ones left in the block or in masterChannel_, so the order of the calls matters.
 * Instructor actions and the aircraft fit are passed on to both channels, while the FCU settings
 * and targets are handled through channel 0.
 */
#include "CAfcs.h"

#include <cstring>

#include "AfcsFields.h"
#include "ApMain.h"
#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "CharSpd.h"
#include "FlightControlFields.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "NarrowBodyFields.h"
#include "NavRadioArea.h"
#include "RadioAltimeterArea.h"
#include "TextFunctions.h"
#include "UndercarriageOut.h"

using namespace GenericBlock;
using namespace afcs_fields;

namespace {
constexpr int kStartupSlot = 28;
constexpr std::size_t kRadioAltitude = radio_altimeter_out::kRadioHeight;
constexpr std::size_t kIlsValid = NavRadioArea::kOffset + offsetof(NavRadioArea, ils.valid);
constexpr std::size_t kPitchLawDirect = flight_control_fields::kPitchDirect;
constexpr std::size_t kPitchLawInvalid = flight_control_fields::kPitchInvalid;
// The landing gear's LGCIU 1 and 2 valid bytes and its both-mains-on-ground byte.
constexpr std::size_t kLgciuPowered = LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered);
constexpr std::size_t kBothMainsOnGround =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, bothMainsOnGround);
}  // namespace

// The channels must exist before SetAircraftFit, which passes the fit on to them. Fit 9 starts the
// model as a wide body.
CAfcs::CAfcs(void* block) : block_(block) {
    constructing_ = 1;
    masterChannel_ = 3;
    for (int i = 0; i < 2; ++i) {
        channels_[i].reset(new ApMain);
        channels_[i]->Initialise(block_, i);
    }
    initMessage_.reset(new InitMessage(block_, kStartupSlot));
    initMessage_->Post("CAfcs::CAfcs", "Instansiated AFCS Model KT-P-0001-02-7500");
    faultReporter_.reset(new CSystemFaultReporter(block_));
    fcuPower_.SetBool(false);
    SetAircraftFit(9);
    vlsAirborneTimer_ = 0.0;
    charSpeeds_.reset(new CharSpd);
    constructing_ = 0;
}

CAfcs::~CAfcs() = default;

bool CAfcs::Byte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset) != 0; }

void CAfcs::SetAircraftFit(int fit) {
    fit_ = fit;
    for (const auto& c : channels_) c->SetAircraftFit(fit);
    // Fits 5 to 9 are wide bodies and 10 to 13 narrow ones. Any other number still reaches the
    // channels but leaves the family as it was.
    if (fit >= 5 && fit <= 9) narrowBodyFamily_ = 0;
    else if (fit >= 10 && fit <= 13) narrowBodyFamily_ = 1;
    ecpOutputs_[0] = kEfisOutputs;
    ecpOutputs_[1] = kEfisOutputs + 32;
}

void CAfcs::Reset() { ResetAttentionMonitor(); }

void CAfcs::PutOnGround() {
    for (const auto& c : channels_) c->PutOnGround();
}

void CAfcs::DisengageForInstructor() {
    for (const auto& c : channels_) c->DisengageForInstructor();
    // Published at once: the models that step before the autoflight read it.
    if (block_) UpdateEngageOutputs();
}

void CAfcs::SaveSettings(SettingsFileClass* file) { channels_[0]->SaveFcuData(file); }

void CAfcs::SetMessageSink(ApMessageSink* sink) {
    for (const auto& c : channels_) c->SetMessageSink(sink);
}

void CAfcs::Iterate(double dt) {
    dt_ = dt;
    // Under total freeze nothing is stepped or published, so the block keeps its last outputs.
    if (!block_ || Byte(kTotalFreeze)) return;
    if (narrowBodyFamily_) ReadPowerFlagsNarrow();
    else ReadPowerFlagsWide();
    // A narrow body is on the ground with either gear byte set. A wide body needs both mains down
    // and at least one valid LGCIU; with both LGCIUs invalid it counts as airborne.
    onGround_ = narrowBodyFamily_ ? Byte(narrow_body_fields::kGearOnGround1) || Byte(narrow_body_fields::kGearOnGround2)
                                  : Byte(kBothMainsOnGround) && (Byte(kLgciuPowered) || Byte(LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[1])));
    groundTime_ += dt;
    if (!onGround_) groundTime_ = 0.0;
    if (groundTime_ > 1.0e7) groundTime_ = 1.0e7;
    // Written before the channels step, so the block already holds this step's ground state for
    // them.
    SetField<std::uint8_t>(block_, afcs_fields::kOnGround, onGround_);
    channels_[0]->Step(dt);
    channels_[1]->Step(dt);
    // Uses masterChannel_ as it stands before SelectMasterChannel runs further down.
    for (const auto& c : channels_) c->SetFmaSource(masterChannel_);
    UpdateEngageOutputs();
    UpdateApFdAnnunciation();
    UpdateCapabilityAnnunciation();
    SelectMasterChannel();
    UpdateFlightDirectors();
    UpdateModeOutputs();
    UpdateApproachFlags(0);
    UpdateApproachFlags(1);
    UpdateDisconnectOutputs();
    UpdateMinimumsAnnunciation();
    UpdateAttentionRequest();
    double debug[7];
    channels_[0]->GetAltHoldDebug(debug);
    // Moves value 3 to the last slot: the block holds values 0, 1, 2, 4, 5, 6, 3 in that order.
    const int order[7] = {0, 1, 2, 4, 5, 6, 3};
    for (int i = 0; i < 7; ++i) SetField<double>(block_, kAltHoldDebug + 8 * i, debug[order[i]]);
    channels_[0]->UpdateDebugPages();
    const bool ils = Byte(kIlsValid);
    SetField<std::uint8_t>(block_, kLsOn, Byte(ecpOutputs_[0] + 17) && ils);
    SetField<std::uint8_t>(block_, kLsOn + 1, Byte(ecpOutputs_[1] + 17) && ils);
    landingCategory_ = ComputeLandingCapability();
    SetField<std::uint8_t>(block_, kCat3Dual, landingCategory_ == 4);
    SetField<std::int32_t>(block_, kLandingCategory, landingCategory_);
    UpdateFlightEnvelope();
    UpdateEcamCapability();
    char cell[kFmaCellText + 1];
    // The flag comes from the text on the FMA, so rewording "ALT CRZ" there would silently clear
    // it. Both sides share one buffer, so the first comparison has to finish before the second
    // read.
    const bool cruise0 = EqualIgnoringBlanks(GetTextField(block_, kFmaArea + kFmaVertical, kFmaCellText, cell), "ALT CRZ");
    const bool cruise1 =
        EqualIgnoringBlanks(GetTextField(block_, kFmaArea + kFmaSideStride + kFmaVertical, kFmaCellText, cell), "ALT CRZ");
    SetField<std::uint8_t>(block_, kAltCruise, cruise0 || cruise1);
    fcuPower_.SetBool(Byte(kFcuPowered));
    // The constructor sets this trigger to false, so an FCU already powered at the first step
    // counts as a power-up and resets the targets.
    if (fcuPower_.Rising()) channels_[0]->ResetFcuTargets();
    const double ra = GetFiniteField<double>(block_, kRadioAltitude);
    for (const auto& c : channels_) {
        c->SetUseManPitchTrim(Byte(kPitchLawDirect) && ra > 100.0);
        c->SetManPitchTrimOnly(Byte(kPitchLawInvalid) && ra > 100.0);
    }
    // Masters 0 and 2 read channel 0, and master 1 reads channel 1. Any other value, such as the
    // initial 3, gives -1, which is tested before it is used as an index.
    const int navChannel = masterChannel_ == 0 || masterChannel_ == 2 ? 0 : (masterChannel_ == 1 ? 1 : -1);
    SetField<std::uint8_t>(block_, kNavActive, navChannel >= 0 && channels_[navChannel]->GetNavActive());
    SetField<std::uint8_t>(block_, kApAvailable, channels_[0]->IsApAvailable());
    SetField<std::uint8_t>(block_, kApAvailable + 1, channels_[1]->IsApAvailable());
}
