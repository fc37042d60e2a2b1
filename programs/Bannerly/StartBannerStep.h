#pragma once
// What the start-up banner shows, one 50 ms step at a time, from the
// start-up status area of the generic block that the main program writes:
// the program-name line, the stream of status lines, the detail line, the
// bar with its colour and the verdict, and when the banner closes. Free of
// any window; the texts of the area are read within their fields whether
// or not they are terminated.
#include <cstdint>
#include <string>

class StartBannerStep {
public:
    // Bar colours, 0x00BBGGRR.
    static constexpr std::uint32_t kLoadingColour = 0xCC00CC;
    static constexpr std::uint32_t kWarningColour = 0x0000FF;
    static constexpr std::uint32_t kCautionColour = 0x0096FA;
    static constexpr std::uint32_t kOkColour = 0x00FF00;
    static constexpr int kOkCloseLimit = 50;
    static constexpr int kFindingsCloseLimit = 1000;

    static constexpr const char* kOkText = "Initialization Ok";
    static constexpr const char* kWarningText =
        "Initialization Warnings have occured. Program may not be able to run. "
        "You can close this dialog manually or else it will close after a minute or so";
    static constexpr const char* kCautionText =
        "Initialization Cautions have occured. Program will run but may not have some capabilities. "
        "You can close this dialog manually or else it will close after a minute or so";

    // The status area's texts as the window starts.
    StartBannerStep();

    // Without the block: the status area explains, each step, and nothing else happens.
    void SetDetached(const char* errorText);
    // One step over the block (the generic block's base address).
    void Step(const void* block);

    const std::string& GetProgramLine() const { return programLine_; }
    const std::string& GetStatusArea() const { return statusArea_; }
    const std::string& GetDetailLine() const { return detailLine_; }
    const std::string& GetFinalLine() const { return finalLine_; }
    int GetBarPosition() const { return barPosition_; }
    std::uint32_t GetBarColour() const { return barColour_; }
    int GetCloseLimit() const { return closeLimit_; }
    // The banner's time is up.
    bool IsDone() const { return done_; }
    // Steps the offset has grown: the offset is a hundredth of three per step.
    std::int64_t GetOffsetSteps() const { return offsetSteps_; }

private:
    bool attached_ = true;
    std::string error_;
    std::string programLine_ = "Awaiting Program Name";
    std::string statusArea_;
    std::string detailLine_ = "Initialising Program";
    std::string finalLine_;
    char lastStatus_[1025] = {};
    char lastDetail_[1025] = {};
    bool lastOk_ = false, lastWarning_ = false, lastCaution_ = false;
    bool nameShown_ = false;
    std::int64_t offsetSteps_ = 0;
    int barPosition_ = 0;
    std::uint32_t barColour_ = kLoadingColour;
    int closeCounter_ = 0;
    int closeLimit_ = kOkCloseLimit;
    bool done_ = false;
};
