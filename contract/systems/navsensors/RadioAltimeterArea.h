// Written by KTP0001_02_RadioAltimeter.
#pragma once
// The radio height of the generic block: the one value the radio altimeters
// publish beside their bus label, read by the TCAS, the autoflight and the
// flight warning. Declared here only: every reader uses this name.
#include <cstddef>

namespace radio_altimeter_out {
inline constexpr std::size_t kRadioHeight = 98392;  // double, m
}  // namespace radio_altimeter_out
