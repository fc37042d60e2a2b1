#pragma once
// The autopilot channel's interface to the FCU, as far as the situation files
// need it: the FCU targets saved in the "[FCU_DATA]" section.
class SettingsFileClass;

class ApInterface {
public:
    explicit ApInterface(void* block) : block_(block) {}

    // Nothing when the file is null.
    void SaveFcuData(SettingsFileClass* file) const;

private:
    void* block_;
};
