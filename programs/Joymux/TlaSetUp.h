#pragma once
// "Thrust Lever Dialog": the gain, offset and lag time constant of each
// thrust lever, edited straight in the generic block, so each step acts
// while the dialog is open and stays after Cancel.
#include "DialogLogic.h"

class CJoystickManager;

// Where the dialog finds the values (the block fields) and the manager.
struct LeverSettingsRefs {
    double* lever1;   // {gain, offset} of lever 1 (+98968, +98976)
    double* lever2;   // {gain, offset} of lever 2 (+98984, +98992)
    double* lever1Tc; // the time constant of lever 1's filter (+98960)
    double* lever2Tc; // the time constant of lever 2's filter (+98952)
    CJoystickManager* manager;
};

class TlaSetUp : public DialogLogic {
public:
    enum Control : int {
        kHelpText = 1096,
        kGain1Text = 1507, kOffset1Text, kGain2Text, kOffset2Text, kTc1Text,
        kGain1Spin, kOffset1Spin, kGain2Spin, kOffset2Spin, kTc1Spin,
        kTc2Text, kTc2Spin,
    };
    static constexpr double kStep = 0.01;
    static constexpr double kSmallestTimeConstant = 0.01;  // below: none (0)

    void SetLeverSettings(const LeverSettingsRefs& refs) { refs_ = refs; }
    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnSpin(int id, int delta) override;
    void ShowLeverSettings();
    static const char* HelpText();

private:
    LeverSettingsRefs refs_ = {};
};
