#pragma once
// The C/B page of the system display: the circuit breakers that are out,
// up to ten lines of a description in white left of a vertical separator and
// the panel reference in cyan right of it; free slots close up.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplayEcamLine.h"
#include "SdTitle.h"
#include "SystemLine.h"

class BaseDisplay;

class DisplayCb {
public:
    static constexpr int kLines = 10;

    DisplayCb();
    ~DisplayCb();
    DisplayCb(const DisplayCb&) = delete;
    DisplayCb& operator=(const DisplayCb&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    // The page from the SD record's page area in the generic block.
    void Update();

    int GetSeparatorX() const { return separatorX_; }
    const draw::Point& GetReferencePoint(int line) const { return reference_[line < 0 ? 0 : (line >= kLines ? kLines - 1 : line)]; }
    const DisplayEcamLine& GetLine(int line) const { return lines_[line < 0 ? 0 : (line >= kLines ? kLines - 1 : line)]; }
    int GetShownCount() const { return shown_; }

private:
    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    std::int32_t separatorX_ = 0;
    draw::Point reference_[kLines];
    DisplayEcamLine lines_[kLines];
    SdTitle title_;
    SystemLine separator_;
    int shown_ = 0;
};
