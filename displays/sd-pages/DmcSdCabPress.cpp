// The CAB PRESS page builder, both type families: the pressurisation
// outputs of the pneumatic area.
#include <cstddef>
#include <cstring>

#include "BlockField.h"
#include "DmcSd.h"
#include "PneumaticSystemOut.h"
#include "SdCabPressFields.h"
#include "SdPageData.h"

using namespace sdpage;
namespace cp = sdpage::cabpress;

namespace {
using A = PneumaticArea;
// Block offset of a member of the pneumatic area; constexpr because the two offsets below are
// built from it at compile time.
constexpr std::size_t At(std::size_t member) { return A::kOffset + member; }
// Used by index from 0 to 6. The narrow branch reads all seven, the wide one just 0 and 5.
constexpr std::size_t kFixed = At(offsetof(A, fixedValues));  // seven bytes
constexpr std::size_t kDisplay = At(offsetof(A, display));
}  // namespace

// Fills the common part first and the valve flags by family afterwards. The family changes the
// page code and the source of some flags, while the record layout is shared.
void DmcSd::BuildCabPressPage() {
    BeginPage(narrow_ ? kNarrowCabPress : kCabPress);
    SdPageData& r = *sd_;
    unsigned char* out = Bytes(r);
    const auto* block = static_cast<const unsigned char*>(block_);
    out[cp::kAcPowered] = block[At(offsetof(A, acPowered))];
    out[cp::kPack] = block[At(offsetof(A, packFlowing))];
    out[cp::kPack + 1] = block[At(offsetof(A, packFlowing)) + 1];
    Set<float>(r, cp::kForwardOpening, ToFloat(GetField<double>(block, At(offsetof(A, outflowValve1)))));
    Set<float>(r, cp::kAftOpening, ToFloat(GetField<double>(block, At(offsetof(A, outflowValve2)))));
    // Four bytes are taken unchanged, with no conversion of the controller state.
    std::memcpy(out + cp::kMode, block + At(offsetof(A, controllerState)), 4);
    Set<float>(r, cp::kLandingElevation, ToFloat(GetField<double>(block, At(offsetof(A, landingElevation)))));
    // Inverted on the way: the model says automatic, the page says manual, so a source byte of 0
    // gives 1.
    out[cp::kElevationManual] = block[At(offsetof(A, landingElevationAuto))] == 0 ? 1 : 0;
    // The three indications with their states, as 32-bit words.
    std::memcpy(out + cp::kCabinAltitude, block + kDisplay + offsetof(CabPressDisplay, cabinAltitude), 8);
    // Eight bytes cover the value and the state behind it, so the two must stay neighbours in
    // CabPressDisplay.
    std::memcpy(out + cp::kDifferential, block + kDisplay + offsetof(CabPressDisplay, differentialPressure), 8);
    std::memcpy(out + cp::kVerticalSpeed, block + kDisplay + offsetof(CabPressDisplay, verticalSpeed), 8);
    // Takes the named byte and the three after it in one go. Inserting a member behind
    // controller1InControl would shift what the page receives.
    std::memcpy(out + cp::kSystems, block + At(offsetof(A, controller1InControl)), 4);
    if (narrow_) {
        // Destinations, paired by position with the sources in the next array. Both lists must be
        // changed together.
        const std::size_t to[9] = {cp::kOutletNormal, cp::kOutletOpen, cp::kOutletPartly, cp::kInletOpen + 1,
                                   cp::kInletOpen, cp::kInletOpen + 2, cp::kSafetyOpen, cp::kGndCoolOpen,
                                   cp::kVentNormal};
        const std::size_t from[9] = {kFixed + 5, kFixed + 4, kFixed + 6, kFixed + 2, kFixed + 1, kFixed + 3,
                                     At(offsetof(A, safetyValveOpen)), At(offsetof(A, groundNotDitching)) + 1,
                                     kFixed};
        // For k = 3 the byte kFixed + 2 goes to kInletOpen + 1, and for k = 4 the byte kFixed + 1
        // goes to kInletOpen. The inlet bytes are therefore not a straight run and cannot be
        // replaced by one copy.
        for (int k = 0; k < 9; ++k) out[to[k]] = block[from[k]];
    } else {
        // The inlet bytes 102..104 are the narrow body's: left as they are.
        out[cp::kOutletOpen] = block[At(offsetof(A, groundNotDitching))];
        out[cp::kSafetyOpen] = block[At(offsetof(A, safetyValveOpen))];
        // The second byte of the member, as in the narrow branch; the first one feeds the
        // outlet-open flag above, where the narrow body uses kFixed + 4 instead.
        out[cp::kGndCoolOpen] = block[At(offsetof(A, groundNotDitching)) + 1];
        // Differs from the narrow body too, which takes this flag from kFixed + 6.
        out[cp::kOutletPartly] = block[At(offsetof(A, spare670))];
        // This byte and the next have the same sources in both families.
        out[cp::kVentNormal] = block[kFixed];
        out[cp::kOutletNormal] = block[kFixed + 5];
    }
}
