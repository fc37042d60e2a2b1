#pragma once
// Generic-block bytes that the ground-services dialog writes.
#include <cstddef>

#include "GenericBlockMap.h"

namespace ground_service_fields {
inline constexpr std::size_t kPushBackRequested = 99361;  // byte

static_assert(kPushBackRequested >= GenericBlock::kOptionsArea && kPushBackRequested < GenericBlock::kOptionsAreaEnd);
}  // namespace ground_service_fields
