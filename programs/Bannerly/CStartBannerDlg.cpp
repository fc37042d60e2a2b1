/*
 * Runs the banner window as a thin shell around StartBannerStep: each timer tick lets the step
 * read the shared block, then copies its texts, bar position and colour into the controls. The
 * block is attached once, as the dialog initialises. If that fails, the step is told why and the
 * window shows only the explanation. The view pointer is null until initialisation, so the timer,
 * about and destroy handlers test it.
 */
#include "CStartBannerDlg.h"

#include <string>

#include "AboutTextDlg.h"
#include "KT_P_0001_02_Shm.h"

namespace {
using K = ControlKind;
using B = CStartBannerDlg;
constexpr ControlRow kRows[] = {
    {B::kProgramLine, K::kStatic, "Awaiting Program Name", 8, 6, 300, 10, true, true},
    {B::kBar, K::kBar, "", 8, 20, 300, 10, true, true},
    {B::kFinalLine, K::kStatic, "", 8, 34, 300, 18, true, true},
    {B::kDetailLine, K::kStatic, "Initialising Program", 8, 54, 300, 10, true, true},
    {B::kStatusArea, K::kFrameText, "Starting Aplication", 8, 66, 300, 112, true, true},
    {DialogLogic::kOk, K::kButton, "OK", 260, 182, 48, 14, true, false},
    {DialogLogic::kCancel, K::kButton, "Cancel", 200, 182, 48, 14, true, false},
};
constexpr DialogTemplate kTemplate = {"Loading program, please wait", 316, 184, kRows, sizeof(kRows) / sizeof(kRows[0])};

// The end of the status stream: its last lines.
std::string LastLines(const std::string& text, int lines) {
    // Walks back one line end at a time, not counting a final one. For "a\nb\nc\n" and 2 lines the
    // search starts at 5, finds the breaks at 3 and 1, and returns "b\nc\n". A text with fewer
    // lines comes back whole.
    std::size_t at = text.size();
    if (at > 0 && text[at - 1] == '\n') --at;
    while (at > 0 && lines > 0) {
        at = text.rfind('\n', at - 1);
        if (at == std::string::npos) return text;
        if (--lines == 0) return text.substr(at + 1);
    }
    return text;
}

// Red is in the low byte: 0x0096FA gives red 0xFA, green 0x96 and blue 0.
Rgb BarColour(std::uint32_t bgr) {
    return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}
}  // namespace

CStartBannerDlg::CStartBannerDlg() = default;
CStartBannerDlg::~CStartBannerDlg() = default;

const DialogTemplate& CStartBannerDlg::GetTemplate() const { return kTemplate; }

bool CStartBannerDlg::AttachGenericBlock() {
    shm_ = std::make_unique<KT_P_0001_02_Shm>();
    if (shm_->IsValid()) {
        block_ = shm_->GetView();
        return true;
    }
    // The error text is fetched from shm_, so it must be handed over before the reset; SetDetached
    // keeps its own copy.
    step_.SetDetached(shm_->GetErrorText());
    shm_.reset();
    return false;
}

bool CStartBannerDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    attached_ = AttachGenericBlock();
    if (!view.StartTimer(kTimerId, kTimerMs))
        view.ShowMessage("could not install a timer", "CStartBannerDlg::InitialiseDialog");
    const std::string title = std::string("Bannerly ::") + " [" + KT_P_0001_02_Shm::VersionText() + " ]";
    view.SetTitle(title.c_str());
    // The status area is emptied; the verdict in the block stays as the
    // main program posted it (it clears the area before it starts us).
    view.SetText(kStatusArea, "");
    view.SetBar(kBar, 0, BarColour(StartBannerStep::kLoadingColour));
    return true;
}

void CStartBannerDlg::OnAbout() {
    AboutTextDlg about("About Bannerly", "Bannerly Version 1.0");
    if (view_) view_->RunModal(about);
}

void CStartBannerDlg::Show() {
    view_->SetText(kProgramLine, step_.GetProgramLine().c_str());
    view_->SetText(kStatusArea, LastLines(step_.GetStatusArea(), kShownLines).c_str());
    view_->SetText(kDetailLine, step_.GetDetailLine().c_str());
    view_->SetText(kFinalLine, step_.GetFinalLine().c_str());
    view_->SetBar(kBar, step_.GetBarPosition(), BarColour(step_.GetBarColour()));
}

void CStartBannerDlg::OnTimer(int id) {
    if (id != kTimerId || !view_) return;
    step_.Step(block_);
    // Detached, the whole explanation is shown rather than its last lines. The step never becomes
    // done in this state, so the window stays until it is closed by hand.
    if (!attached_) {
        view_->SetText(kStatusArea, step_.GetStatusArea().c_str());
        return;
    }
    Show();
    // Tested after Show, so the final state is on the controls before the dialog ends.
    if (step_.IsDone()) view_->EndDialog(kCancel);
}

void CStartBannerDlg::OnDestroy() {
    // The timer stops first and the pointer is cleared before its mapping goes, so no later tick
    // can step over released memory.
    if (view_) view_->StopTimer(kTimerId);
    block_ = nullptr;
    shm_.reset();
}
