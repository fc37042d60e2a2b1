#pragma once
// "Adjust axis dead bands": the station-1 dead bands of the side stick,
// pedals and tiller on a copy that the caller writes back only after OK.
// Each value is kept between 0.01 and 5.0 whenever it is shown.
#include "DialogLogic.h"

class DeadBandDlg : public DialogLogic {
public:
    enum Control : int { kPitchText = 1090, kRollText, kYawText, kTillerText, kPitchSpin, kRollSpin, kYawSpin, kTillerSpin };
    static constexpr double kMinimum = 0.01;
    static constexpr double kMaximum = 5.0;
    static constexpr double kStep = 0.01;

    // Pitch, roll, yaw (rudder pedals) and tiller; the array outlives the dialog.
    void SetDeadBands(double* bands) { bands_ = bands; }
    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnSpin(int id, int delta) override;
    void ShowDeadBands();

private:
    double* bands_ = nullptr;
};
