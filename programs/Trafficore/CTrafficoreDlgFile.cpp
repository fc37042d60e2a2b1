// TrafficLog.dat: one step through the recording per request, a data set at a time.
#include <string>

#include "CTrafficoreDlg.h"
#include "TextFunctions.h"

// On failure the reader's own reason heads the message, and the false returned makes Initialise
// fail, so no requests are made.
bool CTrafficoreDlg::OpenTrafficFile() {
    if (reader_.Open()) return true;
    std::string error = reader_.GetErrorText();
    error += "\nNo local TrafficLog.dat either";
    error += "\nPlease download a traffic data file and place it as";
    error += "\nAddOns\\TrafficLog.dat in the program folder";
    view_->ShowMessage(error.c_str(), "TCAS:: No Aircraft Data File");
    view_->SetText(kStatusText, "No Data File");
    return false;
}

void CTrafficoreDlg::CloseTrafficFile() { reader_.Close(); }

// Takes exactly one step of the recording. True tells OnTimer to go on to WriteTraffic; false
// leaves the block's traffic as it is until the next request.
bool CTrafficoreDlg::RequestTrafficSet() {
    char text[2 * TrafficLogReader::kLineSize];
    switch (reader_.ReadDataSet(analyser_)) {
        case TrafficLogReader::Step::kNothing:
            return false;
        case TrafficLogReader::Step::kTitle:
            FormatText(text, sizeof text, "%s:: %s", caption_, reader_.GetTitle().c_str());
            view_->SetTitle(text);
            return false;
        case TrafficLogReader::Step::kStartTag:
            view_->SetText(kCycleText, "Found data start tag");
            return false;
        // Counts as success, so the traffic is written out on this step too, while calls_ keeps
        // the number of the last entry.
        case TrafficLogReader::Step::kEndTag:
            view_->SetText(kCycleText, "Found data end tag");
            view_->SetText(kStatusText, "Resetting Data Set to beginning");
            return true;
        case TrafficLogReader::Step::kDataSet:
            FormatText(text, sizeof text, "Reading Data Set :: %d Aircraft checked", reader_.GetAircraftChecked());
            view_->SetText(kStatusText, text);
            break;
        // Updates calls_ and returns true like a data set, but leaves the status text unchanged.
        case TrafficLogReader::Step::kPassedOver:
            break;
    }
    calls_ = reader_.GetEntryNumber();
    return true;
}
