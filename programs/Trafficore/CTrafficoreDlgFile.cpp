// TrafficLog.dat: one step through the recording per request, a data set at a time.
#include <cstring>
#include <string>

#include "CTrafficoreDlg.h"
#include "PathResolver.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"

bool CTrafficoreDlg::OpenTrafficFile() {
    dataFile_ = std::make_unique<SettingsFileClass>(platform::ResolvePath(kInstalledFile), SettingsFileClass::kRead);
    if (dataFile_->IsFileOpen()) {
        entryNumber_ = 0;
        return true;
    }
    std::string error = dataFile_->GetErrorText();
    dataFile_ = std::make_unique<SettingsFileClass>(platform::ResolvePath(kLocalFile), SettingsFileClass::kRead);
    if (dataFile_->IsFileOpen()) {
        entryNumber_ = 0;
        return true;
    }
    dataFile_.reset();
    error += "\nNo local TrafficLog.dat either";
    error += "\nPlease download a traffic data file and place it as";
    error += "\nAddOns\\TrafficLog.dat in the program folder";
    view_->ShowMessage(error.c_str(), "TCAS:: No Aircraft Data File");
    view_->SetText(kStatusText, "No Data File");
    return false;
}

void CTrafficoreDlg::CloseTrafficFile() {
    dataFile_.reset();
}

bool CTrafficoreDlg::RequestTrafficSet() {
    line_[0] = '\0';
    return ReadDataSet();
}

bool CTrafficoreDlg::ReadDataSet() {
    if (!dataFile_) return false;
    if (!dataFile_->ReadFromSettingsFile(line_, kLineSize)) return false;
    if (!firstLineRead_) {
        char title[kLineSize];
        CopyText(title, line_, sizeof title);
        title[std::strcspn(title, "\r\n")] = '\0';
        char caption[2 * kLineSize];
        FormatText(caption, sizeof caption, "%s:: %s", caption_, title);
        view_->SetTitle(caption);
        firstLineRead_ = true;
        return false;
    }
    if (std::strstr(line_, "####_BEGIN_####")) {
        view_->SetText(kCycleText, "Found data start tag");
        return false;
    }
    if (std::strstr(line_, "####_END_####")) {
        view_->SetText(kCycleText, "Found data end tag");
        RewindDataSet();
        return true;
    }
    char expected[20];
    FormatText(expected, sizeof expected, "####_ENTRY_%d_#", entryNumber_);
    aircraftChecked_ = 0;
    calls_ = 0;
    if (std::strstr(line_, expected)) {
        analyser_.ClearTable();
        ReadEntry();
        ++entryNumber_;
        char text[64];
        FormatText(text, sizeof text, "Reading Data Set :: %d Aircraft checked", aircraftChecked_);
        view_->SetText(kStatusText, text);
    }
    calls_ = entryNumber_;
    return true;
}

void CTrafficoreDlg::ReadEntry() {
    for (int i = 0; i < kMaxEntryLines; ++i) {
        if (!dataFile_->ReadFromSettingsFile(line_, kLineSize)) return;
        if (std::strstr(line_, "####_ENTRY_END_####")) return;
        ReadEntryLine(line_);
    }
}

void CTrafficoreDlg::ReadEntryLine(char* line) {
    if (std::strstr(line, "####_BEGIN_####") || std::strstr(line, "####_END_####")) return;
    ++aircraftChecked_;
    // The line end is no part of the last field.
    line[std::strcspn(line, "\r\n")] = '\0';
    analyser_.AddRecord(line);
}

void CTrafficoreDlg::RewindDataSet() {
    if (!dataFile_) return;
    entryNumber_ = 0;
    dataFile_->GoToTop();
    view_->SetText(kStatusText, "Resetting Data Set to beginning");
}
