#pragma once
// The wide-body FUEL page of the system display (code 18): the tank outline
// with the eight tank quantities, the eight feed pumps and their lines, the
// engine low-pressure, crossfeed and tail-transfer valves, the transfer and
// jettison indications, the APU feed, three fuel temperatures, the fuel used
// and the fuel on board. It draws from the page area the FUEL builder writes;
// only the crossfeed valve position is kept from frame to frame.
#include <memory>
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplaySdValue.h"
#include "DisplayValve.h"
#include "FuelOutline.h"
#include "SdTitle.h"
#include "SystemBox.h"
#include "SystemLine.h"
#include "SystemPump.h"
#include "SystemTriangle.h"

class BaseDisplay;

class DisplayFuel {
public:
    static constexpr int kPumpCount = 8;
    enum Valve { kEngine1Valve, kEngine2Valve, kCrossfeedValve, kTailValve, kValves };
    enum Line {
        kLeftRiser1, kLeftRiser2, kLeftRiser3, kLeftManifoldOuter, kLeftManifoldInner, kEngine1Feed,
        kEngine1FeedAbove, kCrossfeedLeft, kCrossfeedRight, kEngine2FeedAbove, kEngine2Feed, kRightManifoldOuter,
        kRightManifoldInner, kRightRiser1, kRightRiser2, kRightRiser3, kCentreLeft, kCentreRight, kCentreToWing,
        kTailGallery, kTailBoxToValve, kValveToGallery, kLeftTransferRiser, kRightTransferRiser,
        kCentreTransferRiser, kLeftJettisonLine, kRightJettisonLine, kLines
    };
    enum Triangle {
        kCentreToWingLeft, kCentreToWingRight, kOuterToInnerLeft, kOuterToInnerRight, kTailUpperLeft,
        kTailUpperRight, kTailCentre, kTailLowerLeft, kTailLowerRight, kJettisonLeft, kJettisonRight, kApuFeed,
        kTriangles
    };
    enum Value { kFuelUsed1, kFuelUsed2, kFuelUsedTotal, kFuelOnBoard, kValues };

    DisplayFuel();
    ~DisplayFuel();
    DisplayFuel(const DisplayFuel&) = delete;
    DisplayFuel& operator=(const DisplayFuel&) = delete;

    void ReportVersion();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    int GetCrossfeedPosition() const { return crossfeed_; }
    FuelOutline& GetOutline() { return outline_; }
    SystemLine& GetLine(int i) { return line_[i]; }
    SystemPump& GetPump(int i) { return *pump_[i]; }
    DisplayValve& GetValve(int i) { return *valve_[i]; }
    SystemTriangle& GetTriangle(int i) { return triangle_[i]; }
    // A fixed point of the page: origin + scale x the point at scale 1.
    draw::Point At(int x, int y) const;

    // The temperature text: one decimal while it fits four characters, else
    // whole degrees; false for no number.
    static bool FormatTemperature(float t, char (&text)[6]);
    // The kept crossfeed position after a valve code (unknown codes keep it).
    static int CrossfeedPosition(int code, int kept);

private:
    void DrawValves(const unsigned char* d);
    void DrawQuantities(const unsigned char* d);
    void DrawFeedLines(const unsigned char* d);
    void DrawFuelUsed(const unsigned char* d);
    void DrawTemperatures(const unsigned char* d);
    void DrawTransfers(const unsigned char* d);
    void DrawJettison(const unsigned char* d);
    void Text(draw::Point p, const char* text, draw::Colour colour, std::uint16_t flags);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    double scale_ = 0.0;
    draw::Point origin_;
    SdTitle title_;
    FuelOutline outline_;
    std::unique_ptr<SystemPump> pump_[kPumpCount];
    int pumpWord_[kPumpCount] = {};
    std::unique_ptr<DisplayValve> valve_[kValves];
    int crossfeed_ = 0;  // shut until the first valve code
    SystemLine line_[kLines];
    SystemTriangle triangle_[kTriangles];
    DisplaySdValue value_[kValues];
    SystemBox tailBox_;
    draw::Point quantity_[8];
    draw::Point temperature_[4];
    draw::Point apuText_, jettisonText_[2];
    draw::Rect cover_[4] = {};
};
