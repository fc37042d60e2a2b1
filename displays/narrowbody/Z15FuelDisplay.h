#pragma once
// The standard layout of the narrow-body FUEL page: the wing with its five
// tanks, six tank pumps, the engine LP valves, the cross-feed and APU feed
// valves, the feed lines, tank quantities and temperatures, the fuel used
// per engine, the fuel on board and the two transfer valves. Drawn from the
// FUEL page data alone. Its placing and drawing steps are virtual so that
// the second layout keeps the ones it shares.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplaySdValue.h"
#include "DisplayValve.h"
#include "SdText.h"
#include "SdTitle.h"
#include "SystemLine.h"
#include "SystemPump.h"
#include "TextBox.h"
#include "Z15FuelXfr.h"
#include "Z15PageData.h"
#include "Z15WingOutline.h"

class Z15FuelDisplay {
public:
    static constexpr int kPumps = 7;
    static constexpr int kValves = 7;
    static constexpr int kTanks = 5;
    // FUEL page data, from block +91080.
    enum Field : std::size_t {
        kKilograms = 0, kSecondLayout = 1, kRunning = 2, kLpOpen = 4, kApuValve = 8, kCrossfeed = 12,
        kLpValve = 16, kPumpCodes = 24, kFuelUsed = 52, kFob = 76, kFobStatus = 80, kQuantities = 84,
        kTemperatures = 124, kFlow = 164, kFlowStatus = 168, kTransfer = 172,
    };
    enum Line { kA0, kA1, kA2, kA3, kB0 = 7, kB1, kB2, kC0 = 14, kH1 = 25, kH2, kH3, kLines };

    Z15FuelDisplay();
    virtual ~Z15FuelDisplay();
    Z15FuelDisplay(const Z15FuelDisplay&) = delete;
    Z15FuelDisplay& operator=(const Z15FuelDisplay&) = delete;

    virtual void Initialise(const DisplayHeadPlacement& placement);
    virtual void RegisterInitIdents();
    virtual void RegisterUpdateIdents();
    virtual void Update(const Z15PageData& d);

    bool IsUsable() const { return usable_; }
    SystemPump& GetPump(int k) { return pump_[Index(k, kPumps)]; }
    DisplayValve& GetValve(int k) { return valve_[Index(k, kValves)]; }
    SystemLine& GetLine(int k) { return line_[Index(k, kLines)]; }
    Z15FuelXfr& GetTransfer(int k) { return transfer_[k & 1]; }
    DisplaySdValue& GetFobValue() { return fob_; }
    DisplaySdValue& GetTemperature(int k) { return temperature_[Index(k, kTanks)]; }
    const draw::Point& GetQuantityPoint(int k) const { return quantity_[Index(k, kTanks)]; }
    const draw::Rect& GetFobFrame(int inner) const { return frame_[inner & 1]; }
    const draw::Point& GetFobLabelPoint() const { return fobLabel_; }
    const draw::Point& GetUnitPoint() const { return unit_; }

protected:
    static constexpr std::uint16_t kLabel = DisplayItemFlag::Font213;
    static constexpr std::uint16_t kCentredLabel = DisplayItemFlag::Font213 | DisplayItemFlag::Centred;
    static constexpr std::uint16_t kSmall = DisplayItemFlag::Font160;
    static int Index(int k, int n) { return k < 0 ? 0 : (k >= n ? n - 1 : k); }
    // A point in units of the 800-unit square, and a length in units.
    draw::Point Units(double x, double y) const;
    int Length(double units) const;
    void Text(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags);
    void Frame(const draw::Rect& r, int width, draw::Colour colour);
    void LineBetween(int k, draw::Point a, draw::Point b, bool vertical);

    virtual void PlaceTitle();
    virtual void PlaceOutline();
    virtual void SetQuantityPoints();
    virtual void PlacePumps();
    virtual void PlaceValves();
    virtual void PlaceRiserLines();
    virtual void PlaceHeaderLines();
    virtual void PlaceFeedLines();
    virtual void SetTextPoints();
    virtual void PlaceFobValue();
    virtual void SetFobFrame();
    virtual void PlaceTemperatures();
    virtual void PlaceFuelUsed();
    virtual void PlaceTransferValves();
    virtual void DrawTransferValve(int index, const Z15PageData& d);
    virtual void DrawQuantities(const Z15PageData& d);
    virtual void DrawPumps(const Z15PageData& d);
    virtual void DrawValves(const Z15PageData& d);
    virtual void DrawLines(const Z15PageData& d);
    virtual void DrawFob(const Z15PageData& d);
    virtual void DrawFuelUsed(const Z15PageData& d);
    virtual void DrawLabels(const Z15PageData& d);
    virtual void DrawTemperatures(const Z15PageData& d);
    virtual void SetTemperature(int index, float value, int status);
    void PlaceAnchors();

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    DisplayItemPlacement base_;
    double scale_ = 0.0;
    draw::Point origin_;
    bool usable_ = false;
    SdTitle title_;
    Z15WingOutline outline_;
    SystemPump pump_[kPumps];
    DisplayValve valve_[kValves];
    DisplaySdValue fuelUsed_[2];
    DisplaySdValue fob_;
    SdTitle unused_[3];
    DisplaySdValue temperature_[kTanks];
    TextBox temperatureMark_[2];
    Z15FuelXfr transfer_[2];
    SystemLine line_[kLines];
    // Anchors: pump tops, valve edges.
    draw::Point tp_[kPumps];
    draw::Point bv4_, tv4_, lv1_, rv1_, bv6_, tv6_;
    std::int32_t yWing_ = 0, yCentre_ = 0;
    draw::Point quantity_[kTanks];
    draw::Point fuelUsedLabel_[2], engineNumber_[2], fobLabel_, left_, right_, centre_, unit_, apu_;
    draw::Rect frame_[2];  // outer, inner
    double temperatureRow_ = 79.5;
};
