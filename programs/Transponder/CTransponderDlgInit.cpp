// Transponder's start and end: the block, the loop, the airport table, the
// LAN object and the own address.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "BlockField.h"
#include "CTransponderDlg.h"
#include "CVisShm.h"
#include "KTP0001_02_RtLan.h"
#include "PathResolver.h"
#include "RealTimeLoop.h"
#include "TextFunctions.h"
#include "WxEventPump.h"

namespace {
// The port a variable of the environment names; the fallback when it is
// unset or not a whole number from 1 to 65535.
int PortFromEnvironment(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older error would otherwise reject
    // a good port.
    errno = 0;
    const long port = std::strtol(text, &end, 10);
    // The test of end refuses trailing characters, so "7000x" gives the fallback instead of 7000.
    if (errno != 0 || *end != '\0' || port < 1 || port > 65535) return fallback;
    return static_cast<int>(port);
}
}  // namespace

// Puts the controls and the flags behind them into the same starting state, then attaches the
// block and builds the loop. Without the block it returns early with loop_ and pump_ empty, which
// is why the other methods test loop_ before using it.
void CTransponderDlg::InitialiseDialog() {
    lan_.reset();
    portInUse_ = PortFromEnvironment(kPortVariable, kDefaultPort);
    datagram_.counter = kFirstCounter;
    char port[16];
    FormatText(port, sizeof port, "%d", portInUse_);
    view_->SetText(kPortEdit, port);
    view_->SetCheck(kForwardView, true);
    view_->SetCheck(kMapView, false);
    view_->SetCheck(kLeftWindowView, false);
    view_->SetCheck(kRightWindowView, false);
    view_->SetCheck(kAgl, true);
    view_->SetLamp(kLinkLamp, Lamp::kGrey);

    visShm_ = std::make_unique<CVisShm>();
    if (!visShm_->IsValid()) {
        blockError_ = visShm_->GetErrorText();
        visualBase_ = nullptr;
        // Without the block there is nothing to send: Connect stays off.
        view_->Enable(kConnect, false);
        return;
    }
    visualBase_ = static_cast<unsigned char*>(visShm_->GetView());

    loop_ = std::make_unique<RealTimeLoop>(this, kRate);
    pump_ = std::make_unique<platform::WxEventPump>();
    // The loop holds a bare pointer to the pump, so the pump must outlive it; CloseDown frees them
    // in that order.
    loop_->SetEventPump(pump_.get());
    DisplayInitialIp();

    // The caption takes the ident from "$Revision" onwards, or nothing when that word is absent.
    const char* revision = std::strstr(VisualBlock::kHeaderIdent, "$Revision");
    char caption[128];
    FormatText(caption, sizeof caption, "Geovane v3 %s %0lX %d", revision ? revision : "",
               static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(visualBase_)),
               static_cast<int>(VisualBlock::kSize));
    view_->SetTitle(caption);

    // Position 50 is the zero of the curve in OnDatumSlider.
    view_->SetPosition(kDatumSlider, 50);
    blend_ = aglBox_ = true;
    // 8 is none of the hat's view codes, so a first code from 0 to 4 already counts as a change.
    lastHatCode_ = 8;
    shownView_ = kForward;
    slew_ = false;

    InitialiseAirportDataBase();
    // lastAirport_ starts empty, so this ident makes the first datagram look up an airport and
    // load its offset, unless the block has been given another by then.
    SetTextField(visualBase_, VisualBlock::kAirportIdent, VisualBlock::kAirportIdentSize, "EGLL");
}

void CTransponderDlg::InitialiseAirportDataBase() {
    // A table that cannot be read is reported and the start goes on.
    if (!airports_.ReadElevationFile(platform::ResolvePath(kOffsetsReadName).c_str()))
        view_->ShowMessage(airports_.GetErrorText(), "InitialiseAirportDataBase");
}

bool CTransponderDlg::InitialiseRtLan() {
    // Stays false until Initialise has succeeded, since OnConnect enters the loop only when it is
    // true. The LAN object is kept after a failure, so its error text can still be shown.
    lanOk_ = false;
    lan_ = std::make_unique<KTP0001_02_RtLan>(nullptr);
    lan_->SetTransmitPort(portInUse_);
    lan_->SetReceivePort(PortFromEnvironment(kViewerPortVariable, kDefaultViewerPort));
    lan_->SetDirectMode();
    lan_->Initialise();
    if (lan_->IsInitialised())
        lanOk_ = true;
    else
        view_->ShowMessage(lan_->GetErrorText(), "CTransponderDlg::InitialiseRtLan");
    // Rates are a matter of the network mode; direct mode ignores them.
    for (int n = 0; n < RtLanPackageTable::kPackages; ++n) lan_->SetPackageRate(n, 0);
    return lanOk_;
}

void CTransponderDlg::DisplayInitialIp() {
    // The edits can be filled only when there is a LAN object to ask, which is from the first
    // Connect onwards.
    if (!lan_) return;
    int b[4] = {0, 0, 0, 0};
    const bool known = lan_->GetIpBytes(b[0], b[1], b[2], b[3]);
    for (int i = 0; i < 4; ++i) {
        char text[16];
        FormatText(text, sizeof text, "%d", known ? b[i] : 0);
        view_->SetText(kAddress1 + i, text);
    }
    if (known) {
        // The destination is read back from the edits just filled, so what is shown and what is
        // sent to agree. With no known address the edits show zeros and Connect is disabled.
        ReadAddressEdits();
        return;
    }
    view_->ShowMessage("Unable to acquire host IP address\nSorry\nPlease check using windows cmd ->ipconfig ",
                       "CTransponderDlg::DisplayInitialIp");
    view_->Enable(kConnect, false);
}

// May run twice, from OnDestroy and again from the destructor, so each step accepts what is
// already gone. The loop is told to stop first, and visualBase_ is cleared with the block so that
// TransmitPosition and UpdateLinkLamp do not read released memory in a step still to come.
void CTransponderDlg::CloseDown() {
    if (loop_) loop_->Stop();
    visShm_.reset();
    visualBase_ = nullptr;
    lan_.reset();
    lanOk_ = false;
    if (loop_) {
        if (loopRunning_) {
            // Asked from a message the loop itself dispatched: it goes once it has returned.
            releaseLoopAfterRun_ = true;
        } else {
            loop_.reset();
            pump_.reset();
        }
    }
}
