#pragma once
// TrafficLog.dat, the traffic that Trafficore replays: the installed file,
// else the one in the working folder, read one step a request: the title
// line, the start tag, then one numbered data set at a time into the
// analyser, and the end tag, which rewinds to the start. Lines are read up to
// 255 characters (the rest of a longer line comes as the next read). The
// lines of a data set that carry no aircraft, and the lines between the sets
// that are neither a tag nor the header of the next set, are kept as refused
// lines, the first one's number with its reason.
#include <memory>
#include <string>

#include "KT_ErrorReport.h"
#include "RefusedLines.h"

class SettingsFileClass;
class TrafficAnalyser;

class TrafficLogReader : public KT_ErrorReport {
public:
    static constexpr int kLineSize = 256;
    static constexpr int kMaxEntryLines = 7000;
    static constexpr const char* kInstalledFile = "C:\\Program Files\\Kestrane\\AddOns\\TrafficLog.dat";
    static constexpr const char* kLocalFile = "TrafficLog.dat";
    static constexpr const char* kBeginTag = "####_BEGIN_####";
    static constexpr const char* kEndTag = "####_END_####";
    static constexpr const char* kEntryEndTag = "####_ENTRY_END_####";
    static constexpr const char* kPassedOver = "neither a tag nor the header ####_ENTRY_<n>_# of the next data set";

    // What one request read.
    enum class Step {
        kNothing,     // no file, or its end: no traffic
        kTitle,       // the first line of the file
        kStartTag,    // the start tag
        kEndTag,      // the end tag: rewound to the start
        kDataSet,     // the next data set, into the analyser
        kPassedOver,  // a line that is neither: an empty set
    };

    TrafficLogReader();
    ~TrafficLogReader();
    TrafficLogReader(const TrafficLogReader&) = delete;
    TrafficLogReader& operator=(const TrafficLogReader&) = delete;

    // The installed file, else the local one; false, with the installed
    // file's error text, when neither opens as a regular file.
    bool Open();
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    // The path of the file open, as resolved.
    const std::string& GetPath() const { return path_; }

    // One step through the file.
    Step ReadDataSet(TrafficAnalyser& analyser);
    void Rewind();

    // The first line, without its line end (empty until read).
    const std::string& GetTitle() const { return title_; }
    // The number of the next expected data set.
    int GetEntryNumber() const { return entryNumber_; }
    // Lines of the last data set read.
    int GetAircraftChecked() const { return aircraftChecked_; }
    // The number of the line last read (1 the first line).
    int GetLineNumber() const { return lineNumber_; }
    const RefusedLines& GetRefusedLines() const { return refused_; }

private:
    bool ReadLine();
    void ReadEntry(TrafficAnalyser& analyser);
    void Refuse(const char* reason);

    std::unique_ptr<SettingsFileClass> file_;
    std::string path_;
    char line_[kLineSize] = {};
    bool firstLineRead_ = false;
    bool atLineStart_ = true;
    int lineNumber_ = 0;
    int entryNumber_ = 0;
    int aircraftChecked_ = 0;
    std::string title_;
    RefusedLines refused_;
};
