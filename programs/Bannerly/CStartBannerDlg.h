#pragma once
// Bannerly's one window: the main program's start-up as it happens (the
// program's name, the bar, the status lines, the detail line and the
// verdict), stepped every 50 ms from the generic block; it closes by itself
// once start-up has completed.
#include <memory>

#include "DialogLogic.h"
#include "StartBannerStep.h"

class KT_P_0001_02_Shm;

class CStartBannerDlg : public DialogLogic {
public:
    static constexpr int kBar = 1000;
    static constexpr int kStatusArea = 1001;
    static constexpr int kProgramLine = 1002;
    static constexpr int kDetailLine = 1003;
    static constexpr int kFinalLine = 1004;
    static constexpr int kTimerId = 6546262;
    static constexpr int kTimerMs = 50;
    // Status lines the area shows: the last ones.
    static constexpr int kShownLines = 12;

    CStartBannerDlg();
    ~CStartBannerDlg() override;

    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnTimer(int id) override;
    void OnDestroy() override;
    const char* GetAboutItem() const override { return "&About Bannerly..."; }
    void OnAbout() override;

    bool IsAttached() const { return attached_; }
    const StartBannerStep& GetStep() const { return step_; }

private:
    bool AttachGenericBlock();
    void Show();

    std::unique_ptr<KT_P_0001_02_Shm> shm_;
    const void* block_ = nullptr;
    bool attached_ = false;
    StartBannerStep step_;
};
