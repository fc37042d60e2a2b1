#pragma once
// The Load button's file dialog, answered with one file.
#include <string>

#include "FileChooser.h"

class ChosenScenarioFile : public platform::FileChooser {
public:
    platform::ChooserResult Choose(const platform::FileChooserRequest&, std::string& path) override {
        path = file;
        ++shown;
        return platform::ChooserResult::Chosen;
    }
    std::string file;
    int shown = 0;
};
