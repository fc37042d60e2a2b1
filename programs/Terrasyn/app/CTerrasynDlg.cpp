/*
 * Sets up the terrain block, the map and a timer, then lets the timer drive the terrain core until
 * the core reports the end. OnInitDialog goes through these steps in a fixed order, and the window
 * opens even when one of them fails. OnTimer runs the core and shows its two texts; OnDestroy
 * undoes the set-up.
 */
#include "CTerrasynDlg.h"

#include <cstdint>

#include "CTrnShm.h"
#include "PathResolver.h"
#include "TerrasynCore.h"
#include "ProgramAboutDlg.h"

namespace {
using K = ControlKind;
constexpr ControlRow kRows[] = {
    {CTerrasynDlg::kReadOut, K::kStatic, "", 7, 7, 300, 10, true, true},
    {CTerrasynDlg::kStatus, K::kStatic, "", 7, 21, 300, 10, true, true},
    {DialogLogic::kOk, K::kButton, "OK", 260, 40, 50, 14, true, false},
    {DialogLogic::kCancel, K::kButton, "Cancel", 200, 40, 50, 14, true, false},
};
constexpr DialogTemplate kTemplate = {"Terrasyn v1.4", 316, 40, kRows, sizeof(kRows) / sizeof(kRows[0])};

constexpr const char* kInstalledMap = "C:\\Program Files\\Kestrane\\Bitmaps\\Terrain\\TerrasynMap.bmp";
constexpr const char* kLocalMap = "TerrasynMap.bmp";
constexpr std::size_t kErrorSize = 1024;
}  // namespace

CTerrasynDlg::CTerrasynDlg() = default;
// Defined here because deleting the unique_ptr members needs the full types CTrnShm and
// TerrasynCore, which the header only names.
CTerrasynDlg::~CTerrasynDlg() { DetachTerrainBlock(); }

const DialogTemplate& CTerrasynDlg::GetTemplate() const { return kTemplate; }

bool CTerrasynDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    attached_ = InitialiseTerrain();
    return true;
}

void CTerrasynDlg::OnAbout() {
    ProgramAboutDlg about("About Terrasyn", "Terrasyn Version 1.0");
    if (view_) view_->RunModal(about);
}

bool CTerrasynDlg::AttachTerrainBlock() {
    trnShm_ = std::make_unique<CTrnShm>();
    if (!trnShm_->IsValid()) {
        DetachTerrainBlock();
        return false;
    }
    return true;
}

void CTerrasynDlg::DetachTerrainBlock() {
    // The core was given a pointer into the block's view, so it must go before the block.
    // Resetting an empty pointer does nothing, so OnDestroy and the destructor can both come
    // through here.
    core_.reset();
    trnShm_.reset();
}

bool CTerrasynDlg::LoadPicture(const std::string& file) {
    std::string reason;
    if (map_.Load(platform::ResolvePath(file), reason)) return true;
    error_ = "CTerrasynDlg::LoadPicture\n" + file + "\n" + reason;
    if (error_.size() > kErrorSize - 1) error_.resize(kErrorSize - 1);
    return false;
}

bool CTerrasynDlg::LoadTerrainMap() {
    view_->SetText(kReadOut, "Loading Kt Terrasyn Map");
    if (LoadPicture(kInstalledMap)) return true;
    // Copied now, because a second failing LoadPicture overwrites error_.
    std::string text = "Sorry :: " + error_;
    view_->SetText(kReadOut, text.c_str());
    if (LoadPicture(kLocalMap)) {
        view_->SetText(kReadOut, "Using Local TerrasynMap.bmp");
        return true;
    }
    text += " and no Local TerrasynMap.bmp exits either";
    view_->SetText(kReadOut, text.c_str());
    return false;
}

bool CTerrasynDlg::InitialiseTerrain() {
    if (!AttachTerrainBlock()) return false;
    if (!LoadTerrainMap()) return false;
    if (!view_->StartTimer(kTimerId, kTimerMs)) return false;
    // Made only when block, map and timer are all there; until then core_ is null and OnTimer
    // returns at once.
    core_ = std::make_unique<TerrasynCore>(static_cast<std::uint8_t*>(trnShm_->GetView()), map_);
    core_->Start();
    return true;
}

void CTerrasynDlg::OnTimer(int id) {
    if (id != kTimerId || !core_) return;
    const bool running = core_->Tick();
    view_->SetText(kReadOut, core_->ReadOut().c_str());
    view_->SetText(kStatus, core_->Status().c_str());
    // Comes after both texts, so the last tick's state is still shown.
    if (!running) view_->EndDialog(kCancel);
}

void CTerrasynDlg::OnDestroy() {
    if (view_) view_->StopTimer(kTimerId);
    DetachTerrainBlock();
}
