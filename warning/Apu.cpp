// APU checks: APU FAULT after an automatic or emergency shut-down and APU
// FIRE with its agent countdown and the red LAND ASAP.
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamLineRecord.h"
#include "FireSystemArea.h"
#include "LightSwitchPanelArea.h"
#include "NarrowBodyFields.h"
#include "OverheadEnginePanelAreas.h"
#include "TextFunctions.h"
#include "Z26_ApuOut.h"

using namespace check_line_style;

namespace {
constexpr std::size_t kApuAutoShutdown = apu_out::kShutdownLatch;
constexpr std::size_t kApuEmerShutdown = apu_out::kFaultOrFirePb;
constexpr std::size_t kApuFire = FireSystemArea::kApuFireWarning;
constexpr std::size_t kApuMasterSwOn = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, button[0]);
constexpr std::size_t kApuFirePbPushed = ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button[2]);
constexpr std::size_t kApuAgentLineInhibit = narrow_body_fields::kApuAgentLineInhibit;
constexpr int kAgentLine = 1;
}  // namespace

void CEcamWarningEngine::CheckApuFault() {
    static constexpr CheckSpec kSpec = {"APU EMER SHUT DOWN", kTitle, kAmber, ecam::kAmber, ecam::kPageApu,
                                        {{"IF USE NOT ESSENTIAL", kPlain, kWhite}, {"MASTER SW ...OFF", kIndent, kCyan}}};
    BeginCheck(apuFaultRecord_, kSpec);
    // Replaces the title given in the spec, so this is the one displayed.
    apuFaultRecord_.SetTitle("APU FAULT");
    const bool automatic = Flag(kApuAutoShutdown), master = Flag(kApuMasterSwOn);
    // The fire warning takes precedence: while its record is presented the fault is held back,
    // since a fire shut-down would otherwise raise both.
    input_.Active = (automatic || Flag(kApuEmerShutdown)) && !apuFireRecord_.IsPresented();
    // This line is left out after an automatic shut-down. Both lines need the master switch on, so
    // switching it off clears them while the title stays.
    input_.LineVisible[0] = !automatic && master;
    input_.LineVisible[1] = master;
    EndCheck(apuFaultRecord_, {3, 4, 5, 7, 8});
}

// The agent line counts whole seconds of the block clock from the push of
// the fire push-button.
void CEcamWarningEngine::CheckApuFire() {
    static constexpr CheckSpec kSpec = {"APU FIRE", kTitle, kRed, ecam::kWarning, ecam::kPageApu,
                                        {{"APU PUSH P/B ...PUSH", kIndent, kCyan},
                                         {"AGENT AFT 10 S ...DSCH", kIndent, kCyan},
                                         {"MASTER SW ...OFF", kIndent, kCyan}}};
    BeginCheck(apuFireRecord_, kSpec);
    const bool pushed = Flag(kApuFirePbPushed);
    // Called on every run, pushed or not, with the time kept in apuFireAgentTime_ between runs.
    const int left = AgentSecondsLeft(apuFireAgentTime_, pushed);
    // The longest countdown text, with two digits, takes 22 characters and the terminator, so a
    // longer wording needs a larger buffer.
    char text[24];
    if (left > 0)
        FormatText(text, sizeof text, "AGENT AFT %d S... DSCH", left);
    else
        CopyText(text, "AGENT 1... DSCH", sizeof text);
    apuFireRecord_.SetActionLine(kAgentLine, text);
    input_.Active = Flag(kApuFire);
    // The push line and the agent line take turns: before the push only the first can show, after
    // it only the second, unless that one is inhibited.
    input_.LineVisible[0] = !pushed;
    input_.LineVisible[kAgentLine] = pushed && !Flag(kApuAgentLineInhibit);
    input_.LineVisible[2] = Flag(kApuMasterSwOn);
    EndCheck(apuFireRecord_);
    // Comes after EndCheck so that it works on the record as this run has left it.
    LandAsapWhilePresented(apuFireRecord_, 1);
}
