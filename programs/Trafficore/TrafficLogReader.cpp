/*
 * Replays a traffic log in small steps, with one open file, one line buffer and one set of
 * counters shared by all the methods. ReadDataSet judges the line just read by its tags, and
 * ReadEntry takes over once the expected header is found. Both get their text through ReadLine,
 * which keeps the line number that Refuse records. Until Open succeeds, each request reports that
 * there is nothing to read.
 */
#include "TrafficLogReader.h"

#include <cstring>

#include "PathResolver.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"
#include "TrafficAnalyser.h"

TrafficLogReader::TrafficLogReader() = default;
TrafficLogReader::~TrafficLogReader() = default;

bool TrafficLogReader::Open() {
    if (Open(platform::ResolvePath(kInstalledFile))) return true;
    // The second Open replaces the error text, so the installed file's is held here and put back
    // if both fail.
    const std::string error = GetErrorText();
    if (Open(platform::ResolvePath(kLocalFile))) return true;
    SetErrorString(error);
    return false;
}

bool TrafficLogReader::Open(const std::string& path) {
    Close();
    auto file = std::make_unique<SettingsFileClass>(path, SettingsFileClass::kRead);
    if (!file->IsFileOpen()) {
        SetErrorString(file->GetErrorText());
        return false;
    }
    file_ = std::move(file);
    path_ = path;
    firstLineRead_ = false;
    title_.clear();
    refused_.Clear();
    Rewind();
    return true;
}

void TrafficLogReader::Close() {
    file_.reset();
    path_.clear();
}

bool TrafficLogReader::ReadLine() {
    if (!file_->ReadFromSettingsFile(line_, kLineSize)) return false;
    // The rest of a line longer than a read keeps that line's number.
    if (atLineStart_) ++lineNumber_;
    const std::size_t n = std::strlen(line_);
    // A full buffer without a newline means the line goes on: 600 characters arrive as 255, 255
    // and 90 and count as one line.
    atLineStart_ = n > 0 && line_[n - 1] == '\n';
    return true;
}

void TrafficLogReader::Refuse(const char* reason) {
    // After a rewind the title is passed over as an ordinary line.
    if (lineNumber_ > 1) refused_.Refuse(lineNumber_, reason);
}

TrafficLogReader::Step TrafficLogReader::ReadDataSet(TrafficAnalyser& analyser) {
    line_[0] = '\0';
    if (!file_ || !ReadLine()) return Step::kNothing;
    if (!firstLineRead_) {
        title_.assign(line_, std::strcspn(line_, "\r\n"));
        firstLineRead_ = true;
        return Step::kTitle;
    }
    if (std::strstr(line_, kBeginTag)) return Step::kStartTag;
    if (std::strstr(line_, kEndTag)) {
        Rewind();
        return Step::kEndTag;
    }
    char expected[20];
    // The closing "_#" keeps set 1 from matching the header of set 10.
    FormatText(expected, sizeof expected, "####_ENTRY_%d_#", entryNumber_);
    aircraftChecked_ = 0;
    if (!std::strstr(line_, expected)) {
        Refuse(kPassedOver);
        return Step::kPassedOver;
    }
    // The table is cleared only after a header match; tags and passed-over lines leave the
    // analyser as it was.
    analyser.ClearTable();
    ReadEntry(analyser);
    ++entryNumber_;
    return Step::kDataSet;
}

void TrafficLogReader::ReadEntry(TrafficAnalyser& analyser) {
    for (int i = 0; i < kMaxEntryLines; ++i) {
        if (!ReadLine()) return;
        if (std::strstr(line_, kEntryEndTag)) return;
        if (std::strstr(line_, kBeginTag) || std::strstr(line_, kEndTag)) continue;
        ++aircraftChecked_;
        // The line end is no part of the last field.
        line_[std::strcspn(line_, "\r\n")] = '\0';
        analyser.AddRecord(line_);
        if (const char* reason = analyser.GetRefusal()) Refuse(reason);
    }
}

// The title and its flag stay set, so a replay does not report the title again.
void TrafficLogReader::Rewind() {
    if (!file_) return;
    entryNumber_ = 0;
    lineNumber_ = 0;
    atLineStart_ = true;
    file_->GoToTop();
}
