#pragma once
// One hydraulic system as a column of the HYD pages: the engine-driven pump
// box with its line up to the top of the column, the fire shut-off valve,
// the reservoir with its quantity scale, and the optional electric pump,
// RAT, connection stubs to the neighbouring column and 17-litre mark. The
// wide body draws it from the colour letters of the system's display record,
// the narrow body from the same bytes as flags.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "DisplayValve.h"
#include "HydSdRecord.h"
#include "SystemBox.h"
#include "SystemLine.h"
#include "SystemTriangle.h"

class HydSysLine : public BaseDisplayItem {
public:
    enum Element : int { kNoReservoir, kLeftStubs, kRightStubs, kElecPump, kRat, kMark17 };
    enum LineIndex : int {
        kPumpUp, kSystemTop, kBoxToValve, kValveSpan, kValveToBottom, kValveStub, kLowerLeftStub, kUpperLeftStub,
        kLowerRightStub, kUpperRightStub, kStubLevel, kElecJunction, kElecConnection, kReservoirLine, kLineCount
    };

    HydSysLine();

    // Before placing: the narrow-body mode with its system number (0 sets
    // the pump box higher), and the y that splits the column's top line.
    void SetNarrowBody(std::uint8_t system);
    void SetJunctionY(int y) { junctionY_ = y; }
    // After placing: one optional part on.
    void ShowItem(int part);
    void Layout() override;

    // The wide-body column; with the reservoir first when asked.
    void Draw(const HydSdRecord& r, bool withReservoir);
    // The narrow-body column from the flag form of the record.
    void DrawNarrow(const HydSdRecord& r, bool valveShown);

    SystemLine& GetLine(int i) { return line_[i]; }
    SystemBox& GetPumpBox() { return box_; }
    DisplayValve& GetValve() { return valve_; }
    // Quantity to pixels above the column's bottom: 0 without a full scale of at least 1.
    int QuantityPixels(float quantity, float fullScale) const;
    int GetReservoirTop() const { return reservoirTop_; }

private:
    void DrawReservoir(const HydSdRecord& r);
    void DrawPumpBox(bool on, bool low, draw::Colour colour);
    void DrawStub(int line, draw::Colour colour);
    void DrawElecPump(const HydSdRecord& r);
    void DrawRat(const HydSdRecord& r);
    void DrawNarrowLevel(const HydSdRecord& r);
    void DrawMarker(int y, draw::Colour colour);
    void Text(const draw::Point& p, const char* text, draw::Colour colour, std::uint16_t flags);
    void PlaceLine(int i, int x0, int y0, int x1, int y1, bool vertical);
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    bool Shown(int part) const { return (parts_ >> part) & 1u; }

    SystemBox box_;
    DisplayValve valve_;
    SystemTriangle elecTriangle_;
    SystemTriangle ratTriangle_;
    SystemLine line_[kLineCount];
    std::uint8_t narrow_ = 0;
    std::uint8_t system_ = 0;
    std::uint32_t parts_ = 0;
    int junctionY_ = -1;
    int x_ = 0, xl_ = 0;
    draw::Rect greenBand_, amberBand_;
    int slope_ = 0, slash_ = 0, inset_ = 0;
    int reservoirTop_ = 0;
    double span_ = 0.0;
    int tickLength_ = 0;
    draw::Point elecText_, elecOvht_, ratText_, ratSpeed_, rpmText_, loAir_, press_, xx_;
};
