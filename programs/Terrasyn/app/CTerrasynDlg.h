/*
 * Keeps the block, the map and the core built on both together for as long as the window needs
 * them.
 */
#pragma once
// Terrasyn's one window: the read-out of the aircraft's pixel and the
// simulation's status, the 120 ms timer that runs the terrain server.
#include <memory>
#include <string>

#include "DialogLogic.h"
#include "TerrasynMap.h"

class CTrnShm;
class TerrasynCore;

class CTerrasynDlg : public DialogLogic {
public:
    static constexpr int kReadOut = 1000;
    static constexpr int kStatus = 1001;
    static constexpr int kTimerId = 34651;
    static constexpr int kTimerMs = 120;

    CTerrasynDlg();
    ~CTerrasynDlg() override;

    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnTimer(int id) override;
    void OnDestroy() override;
    const char* GetAboutItem() const override { return "&About Terrasyn..."; }
    void OnAbout() override;

    bool IsAttached() const { return attached_; }

private:
    bool InitialiseTerrain();
    bool AttachTerrainBlock();
    void DetachTerrainBlock();
    bool LoadTerrainMap();
    bool LoadPicture(const std::string& file);

    // Members are destroyed in reverse order, so core_, which is built from trnShm_'s view and
    // map_, goes before either of them.
    std::unique_ptr<CTrnShm> trnShm_;
    // True only when block, map, timer and core were all set up, not when the block alone could be
    // opened.
    bool attached_ = false;
    TerrasynMap map_;
    std::unique_ptr<TerrasynCore> core_;
    std::string error_;
};
