#pragma once
// The instructor's data screen: a 20-line green text display that shows one
// page of the debug text area of the generic block. Page 0 is its own:
// thirteen sub-pages of checklists, take-off data and basic flight and wind
// data with two phase-of-flight lines; pages 1 to 50 are the system models'
// debug pages. The data-screen keys choose the page and the sub-page.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplayEcamLine.h"
#include "KT_Remember.h"

class CDualFmc;
struct DataScreenPanelArea;

class CDataScreenDisplay : public BaseDisplayHead {
public:
    static constexpr int kLines = 20;
    static constexpr int kLineItems = 24;
    static constexpr int kLastPage = 50;
    static constexpr int kLastSubPage = 12;

    CDataScreenDisplay();

    bool Initialise(const DisplayHeadPlacement& placement, int fit);
    bool SetAircraftFit(int fit);
    // The flight-management object whose take-off data the card shows; none
    // until one exists.
    void SetSource(CDualFmc* source) { source_ = source; }
    void Update();
    void ReportVersion();

    bool IsInitialised() const { return initialised_; }
    bool IsNarrowBody() const { return narrowBody_; }
    const DisplayEcamLine& GetLine(int i) const { return lines_[i < 0 ? 0 : (i >= kLines ? kLines - 1 : i)]; }
    const draw::Rect& GetScreenRect() const { return screen_; }
    // The six V-speeds of the last card: FLAP 1+F V1, VR, V2, FLAP 2 V1, VR, V2.
    int GetVSpeed(int i) const { return vSpeeds_[i < 0 ? 0 : (i > 5 ? 5 : i)]; }
    void SetVSpeeds(double tonnes);

    static const char* EcamPhaseName(std::int32_t phase);
    static const char* FmgsPhaseName(std::int32_t phase);
    static const char* FlapText(std::uint8_t code);

private:
    void SetUpLines();
    void DrawLine(int i, const char* text);
    void ClearLines();
    void ShowPage();
    void WriteLine(int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
    char* Line(int line);
    std::int16_t PageId() const;
    std::int16_t SubPage() const;
    void SetPageId(std::int16_t id);
    void SetSubPage(std::int16_t sub);
    double Value(std::size_t offset) const;

    void ShowBlankPage();
    void ShowPhaseLines();
    void ShowBasicData();
    void ShowBasicData1();
    void ShowWindData();
    // The crew's pages (the checklist file).
    void ShowTakeOffData();
    void ShowBeforeStart();
    void ShowAfterStart();
    void ShowBeforeTakeoff();
    void ShowAfterTakeoff();
    void ShowDescent();
    void ShowApproach();
    void ShowLanding();
    void ShowAfterLanding();
    void RegisterCheckListIdent();

    DisplayEcamLine lines_[kLineItems];
    KT_Remember pageUp_;
    KT_Remember pageDown_;
    KT_Remember subPageStep_;
    bool initialised_ = false;
    bool narrowBody_ = false;
    draw::Rect screen_;
    draw::Rect widened_;
    DataScreenPanelArea* keys_ = nullptr;
    CDualFmc* source_ = nullptr;
    double scale_ = 0.0;
    int lineLength_ = 24;
    std::int32_t vSpeeds_[6] = {};
    char phaseName_[100] = {};
    // The line texts last drawn (as DrawLine takes them), into which picture
    // and when: the same texts over a screen nothing has written since are
    // not drawn again.
    static constexpr int kShownText = 24;
    char shownText_[kLines][kShownText] = {};
    const void* shownPicture_ = nullptr;
    std::uint64_t shownStamp_ = 0;
};
