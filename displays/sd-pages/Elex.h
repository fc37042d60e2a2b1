#pragma once
// The narrow-body ELEC page (code 21): the whole network on one page, GEN 1,
// APU GEN and GEN 2 with external power and the emergency generator, the AC
// and DC bus plates, the transformer-rectifiers, both batteries with their
// charge arrows, the IDGs, the shedding notes and the feed lines of the two
// line words. Its place and draw steps are virtual, so that a second layout
// (SdElexModB) can replace some of them.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "ElexBus.h"
#include "Generator.h"
#include "SdBattery.h"
#include "SdTitle.h"
#include "SystemBox.h"
#include "SystemLine.h"
#include "SystemTriangle.h"

class BaseDisplay;

class Elex {
public:
    enum Bus { kDc1, kDc2, kDcBat, kDcEss, kAcEss, kAc1, kAc2, kBuses };
    enum Gen { kGen1, kGen2, kApuGen, kGens };
    enum Tr { kTr1, kTr2, kEssTr, kTrs };
    static constexpr int kLines = 44;

    // Record offsets from +56 of the SD record (k).
    struct Fields {
        static constexpr std::size_t kWordA = 0, kWordB = 2, kAc1 = 4, kAc2 = 5, kDc1 = 6, kDc2 = 7, kAcEss = 8,
                                     kDcEss = 10, kDcBat = 12, kApuGenShown = 20, kApuGenSupplying = 21,
                                     kExt1 = 22, kExt2 = 23, kApuGenGreen = 24, kGalley = 25, kInFlight = 27,
                                     kAcEssShed = 29, kLandRecovery = 30, kEmer1 = 31, kEmer2 = 32, kGenerator = 36,
                                     kIdg = 132, kBattery = 176, kTr = 208, kDcEssShed = 256, kSize = 258;
        static constexpr std::size_t kGeneratorSize = 32, kIdgSize = 20, kValuesSize = 16;
    };

    Elex();
    virtual ~Elex();
    Elex(const Elex&) = delete;
    Elex& operator=(const Elex&) = delete;

    void RegisterIdents();
    void Initialise(const DisplayHeadPlacement& placement);
    void Update();

    SystemLine& GetLine(int i) { return line_[i < 0 ? 0 : (i >= kLines ? kLines - 1 : i)]; }
    SdBattery& GetBattery(int i) { return battery_[i ? 1 : 0]; }
    SdBattery& GetTr(int i) { return tr_[i < 0 ? 0 : (i >= kTrs ? kTrs - 1 : i)]; }
    SystemBox& GetExtBox() { return ext_; }
    Generator& GetGenerator(int i) { return generator_[i < 0 ? 0 : (i >= kGens ? kGens - 1 : i)]; }
    SystemTriangle& GetApuGenTriangle() { return apuTriangle_; }
    SystemTriangle& GetEssTrTriangle() { return essTriangle_; }
    const draw::Point& GetIdgPoint(int side, int n) const { return idg_[side ? 1 : 0][n < 0 ? 0 : (n > 6 ? 6 : n)]; }
    // The lines the last paint drew, by number.
    bool Drawn(int line) const { return line >= 0 && line < kLines && drawn_[line]; }

protected:
    virtual void Layout(const DisplayItemPlacement& base);
    virtual void PlaceTitle(const DisplayItemPlacement& base);
    virtual void PlaceBatteries(const DisplayItemPlacement& base);
    virtual void PlaceLines(const DisplayItemPlacement& base);
    virtual void PlaceBuses(const DisplayItemPlacement& base);
    virtual void PlaceTrs(const DisplayItemPlacement& base);
    virtual void PlaceStaticInverter(const DisplayItemPlacement& base);
    virtual void PlaceGenerators(const DisplayItemPlacement& base);
    virtual void PlaceApuGenTriangle(const DisplayItemPlacement& base);
    virtual void PlaceEssTr(const DisplayItemPlacement& base);
    virtual void PlaceIdgTexts(int side);
    virtual void PlaceExtBoxes(const DisplayItemPlacement& base);
    virtual void PlaceEmerGen(const DisplayItemPlacement& base);
    virtual void PlaceGalleyText(const DisplayItemPlacement& base);
    virtual void DrawApuGenLines();
    virtual void DrawEssTrSupplyLine();

    // Helpers of the steps.
    void SetLine(int n, draw::Point a, draw::Point b, bool vertical);
    void Line(int n);
    int S(double n) const;
    bool Field(std::size_t k) const { return k < Fields::kSize && data_[k] != 0; }
    std::uint16_t WordA() const;
    std::uint16_t WordB() const;
    void PlaceBox(SystemBox& box, const DisplayItemPlacement& base, double x, double y, double w, double h,
                  const char* title);

    BaseDisplay* display_ = nullptr;
    void* block_ = nullptr;
    bool usable_ = false;
    double scale_ = 0.0;
    unsigned char data_[Fields::kSize] = {};
    int generatorRow_ = 62;
    double apuReferenceY_ = 62.0;
    bool essValid_ = false;
    bool essSupplying_ = false;
    SdTitle title_;
    SdBattery battery_[2];
    SdBattery tr_[kTrs];
    SystemLine line_[kLines];
    ElexBus bus_[kBuses];
    Generator generator_[kGens + 1];  // and the fourth item at 0, 0
    SystemTriangle apuTriangle_, essTriangle_, emerTriangle_, inverterTriangle_;
    SystemBox ext_, emer_, inverter_;
    draw::Point dcShed_, acShed_, landRecovery_, galley_, galleyShed_;
    draw::Point idg_[2][7];
    draw::Rect bracket_, emerSubBox_;
    bool drawn_[kLines] = {};

private:
    void ReadRecord();
    void DrawBatteries();
    void DrawEmerGen();
    void DrawEssTr();
    void DrawFeedLines();
    void DrawGenerators();
    void DrawIdg(int side);
    void DrawBatteryLine(int line, int battery, bool leftIsBattery);
    void Text(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags, bool dim = false);
};
