// Written by the flight management.
#pragma once
// The labels that the flight management sends on the ARINC bus (the FMS's
// targets and the FMS-to-autopilot course and deviation; the autoflight reads
// them). Declared here only: every reader uses these names.
namespace fms_bus {
enum Label : int {
    kTargetAltitude = 76,
    kTargetSpeed = 77,
    kTargetHeading = 78,
    kTargetVerticalSpeed = 79,
    kCourse = 80,
    kDeviation = 81,
};
}  // namespace fms_bus
