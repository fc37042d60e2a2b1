/*
 * Works out, from the bus table and the switches in the shared block, which annunciator units are
 * supplied and whether the lamp test is on, and shows the result on a three-page debug display.
 * All results go back into the block, where other models can read them. Iterate fixes the order:
 * the panel lamp comes first and the lamp-test flag is renewed after it, so a newly selected test
 * reaches that lamp one iteration later. The debug page comes last and so shows the values of the
 * present iteration.
 */
#include "Z26_Lights.h"

#include "AnnunciatorSupplyArea.h"
#include "ConfigControl.h"
#include "ElexBusTable.h"
#include "ElexInputFields.h"
#include "TextFunctions.h"
#include "Z26_BrtDim.h"

using Unit = AnnunciatorSupplyArea::Unit;

Z26_Lights::Z26_Lights(void* block) : block_(block) {
    panel_.Bind(block);
    debug_.SetDescriptor(kDebugPageId, 3, "  LIGHTS ATA 33  ", block);
    unit9A2Supply_ = 0;
}

Z26_Lights::~Z26_Lights() = default;

// The static flag is shared by all instances. The idents are handed over even when the block is
// null; only the result tells the caller that the model cannot run.
bool Z26_Lights::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Lights",
                        {"%Z% KT-P-0032 KT_P_0032_Z26_LIGHTS Z26_Lights $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT_P_0032_Z26_LIGHTS Z26_Lights $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT_P_0032_Z26_LIGHTS Z26_LgtsPanel $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT-P-0032-LIGHTS Debug $Revision: 1.1 $ ",
                         "%Z% KT-P-0032 KT_P_0032_Z26_LIGHTS Z26_BrtDim $Revision: 1.1 $ "});
    return block_ != nullptr;
}

void Z26_Lights::Iterate(double) {
    if (!block_) return;
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    // Total freeze returns before anything is written, so lamps, supplies and the debug page keep
    // their last values.
    if (bytes[GenericBlock::kTotalFreeze]) return;
    panel_.UpdateLamp(block_);
    Z26_BrtDim::Update(block_);
    UpdateUnitSupplies();
    UpdateLampTest();
    WriteDebugPage();
}

void Z26_Lights::UpdateUnitSupplies() {
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(block_);
    const std::uint8_t dc1 = buses->bus[kBusDc1].powered != 0;
    const std::uint8_t dc2 = buses->bus[kBusDc2].powered != 0;
    const std::uint8_t ess = buses->bus[kBusDcEss].powered != 0;
    std::uint8_t* unit = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_)->unit;
    // Three units (A2, B2, C2) per control unit; 1LP4, 1LP6 and 1LP8 are not fitted.
    const struct {
        int first;
        std::uint8_t a2, b2, c2;
    } units[] = {
        {Unit::kUnit1Lp1A2, dc1, dc1, dc1}, {Unit::kUnit1Lp2A2, dc2, dc2, dc2},
        {Unit::kUnit1Lp3A2, ess, ess, ess}, {Unit::kUnit1Lp5A2, ess, ess, ess},
        {Unit::kUnit1Lp7A2, ess, dc1, dc2}, {Unit::kUnit1Lp9A2, unit9A2Supply_, dc1, dc2},
    };
    // Writes B2 and C2 at the two indices after A2, so the Unit enumeration must keep each trio
    // consecutive. With only DC 1 powered, 1LP7 gets 0, 1, 0.
    for (const auto& u : units) {
        unit[u.first] = u.a2;
        unit[u.first + 1] = u.b2;
        unit[u.first + 2] = u.c2;
    }
}

void Z26_Lights::UpdateLampTest() {
    auto* bytes = static_cast<std::uint8_t*>(block_);
    // The dim position overrides the test: with both inputs set the flag is 0.
    bytes[GenericBlock::kLampTestFlag] = bytes[elex_fields::kAnnLightTest] && !bytes[elex_fields::kAnnLightDim];
}

void Z26_Lights::WriteDebugPage() {
    const auto* supplies = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_);
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    DebugPage& d = debug_;
    auto b = [](std::uint8_t v) { return DebugPage::BoolChar(v != 0); };
    switch (d.BeginPage()) {
        case 0:
            d.WriteText(1, "5V AC LIGHT XFMRS");
            d.WriteChar(3, "2LP1 XFMR SYS 1...%c", b(supplies->bankSys1));
            d.WriteChar(4, "2LP2 XFMR SYS 2...%c", b(supplies->bankSys2));
            d.WriteChar(5, "2LP3 XFMR STINV...%c", b(supplies->bankStInv));
            d.WriteChar(7, "2LP5 XFMR ESS...%c", b(supplies->bankEss));
            d.WriteChar(12, "LAMPS TEST...%c", b(bytes[GenericBlock::kLampTestFlag]));
            break;
        case 1: {
            d.WriteText(1, "ANN CTL UNITS 1 & 2");
            const char* formats[6] = {"1LP1 UNIT ANN A2...%c", "1LP1 UNIT ANN B2...%c", "1LP1 UNIT ANN C2...%c",
                                      "1LP2 UNIT ANN A2...%c", "1LP2 UNIT ANN B2...%c", "1LP2 UNIT ANN C2...%c"};
            // Indexes the units directly from 0, so the trios of 1LP1 and 1LP2 must stay first in
            // the array.
            for (int i = 0; i < 6; ++i) d.WriteChar(3 + i, formats[i], b(supplies->unit[i]));
            break;
        }
        case 2: {
            d.WriteText(1, "ANN CTL UNITS");
            const struct {
                const char* name;
                int first;
            } groups[4] = {{"1LP3", Unit::kUnit1Lp3A2}, {"1LP5", Unit::kUnit1Lp5A2},
                           {"1LP7", Unit::kUnit1Lp7A2}, {"1LP9", Unit::kUnit1Lp9A2}};
            char format[24];
            for (int g = 0; g < 4; ++g) {
                const char* letters = "ABC";
                for (int k = 0; k < 3; ++k) {
                    // The first group's C2 line has two blanks before UNIT.
                    const char* gap = g == 0 && k == 2 ? "  " : " ";
                    // The doubled percent sign leaves a %c in the result, which WriteChar then
                    // fills. The longest line, with two blanks, takes 22 characters and the
                    // terminator, within the 24 of the buffer.
                    FormatText(format, sizeof format, "%s%sUNIT ANN %c2...%%c", groups[g].name, gap, letters[k]);
                    // Three rows per group: group 0 starts at row 3 and group 3 ends at row 14.
                    d.WriteChar(3 + 3 * g + k, format, b(supplies->unit[groups[g].first + k]));
                }
            }
            break;
        }
        default: break;
    }
}
