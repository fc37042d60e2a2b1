/*
 * Mirrors the aircraft's state from the generic block into the visual block on each update. The
 * constructor fixes an eye offset from the view type, and Update combines it with the pitch to get
 * the eye altitude. Update also sets the running status, so SetStopped must be the last call.
 */
#include "VisualInterface.h"

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "TerrainOut.h"
#include "VisualBlockMap.h"

namespace gb = GenericBlock;
namespace vb = VisualBlock;

VisualInterface::VisualInterface(void* genericBlock, void* visualBlock, int viewType)
    : generic_(genericBlock), visual_(visualBlock), eyeHeightOffset_(0.0) {
    if (viewType >= 7 && viewType <= 9)
        eyeHeightOffset_ = 30.0;
    else if (viewType >= 10 && viewType <= 13)
        eyeHeightOffset_ = 20.0;
    // Written once here; Update does not refresh it.
    if (visual_) SetField<std::int32_t>(visual_, vb::kWriterMark, 4);
}

std::int32_t VisualInterface::ViewCode(std::int32_t hatAngle) {
    // Only exact multiples of 45 from 0 to 315 match. Anything else, such as -1, 44 or 360, counts
    // as centred and gives 8.
    switch (hatAngle) {
        case 0: return 0;
        case 45: return 4;
        case 90: return 2;
        case 135: return 7;
        case 180: return 5;
        case 225: return 6;
        case 270: return 1;
        case 315: return 3;
        default: return 8;
    }
}

void VisualInterface::Update(std::int32_t hatAngle) {
    if (!generic_ || !visual_) return;
    SetField<std::int32_t>(visual_, vb::kViewCode, ViewCode(hatAngle));

    // One byte longer than the source field, leaving room for a terminator after a full-length
    // ident.
    char ident[terrain_out::kNearestAirportIdentSize + 1];
    GetTextField(generic_, terrain_out::kNearestAirportIdent, terrain_out::kNearestAirportIdentSize, ident);
    SetTextField(visual_, vb::kAirportIdent, vb::kAirportIdentSize, ident);

    SetField(visual_, vb::kUtcTime, GetField<std::int32_t>(generic_, gb::kSimUtcTime));
    SetField(visual_, vb::kLocalTime, GetField<std::int32_t>(generic_, gb::kSimLocalTime));

    double altitude = GetField<double>(generic_, flight_model_out::kAltitude);
    // Height above the nearest airport, raised or lowered as the nose pitches. With altitude 100,
    // elevation 20, offset 30 and a pitch sine of 0.1 the result is 83; with offset 0 pitch has no
    // effect.
    double eye = altitude - GetField<double>(generic_, terrain_out::kNearestAirportElevation) +
                 eyeHeightOffset_ * GetField<double>(generic_, flight_model_out::kSinPitch);
    SetField(visual_, vb::kEyeAltitude, eye);

    SetField(visual_, vb::kAltitude, altitude);
    SetField(visual_, vb::kPitch, GetField<double>(generic_, flight_model_out::kPitchDeg));
    SetField(visual_, vb::kRoll, GetField<double>(generic_, flight_model_out::kRollDeg));
    SetField(visual_, vb::kHeading, GetField<double>(generic_, flight_model_out::kHeadingDeg));
    SetField(visual_, vb::kLatitude, GetField<double>(generic_, flight_model_out::kLatitude));
    SetField(visual_, vb::kLongitude, GetField<double>(generic_, flight_model_out::kLongitude));
    SetField<std::uint8_t>(visual_, vb::kZeroByte, 0);

    SetField(visual_, vb::kRunStatus, vb::kStatusRunning);
}

void VisualInterface::SetStopped() {
    if (visual_) SetField(visual_, vb::kRunStatus, vb::kStatusStopped);
}
