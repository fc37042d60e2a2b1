#pragma once
// The second layout of the narrow-body FUEL page: the same plant, more
// compact, on the swept wing outline, with the fuel used of both engines
// under one heading, the fuel on board framed at the bottom left and the
// total fuel flow; no pump header lines, tank labels or transfer valves.
#include "SystemTriangle.h"
#include "Z15FuelDisplay.h"
#include "Z17WingOutline.h"

class Z15FuelDisplaySd2 : public Z15FuelDisplay {
public:
    enum GroupD { kD0, kD1, kD2, kD3, kGroupD };
    enum Stub { kEngine1Stub, kEngine2Stub, kCrossfeedLeft, kCrossfeedRight, kStubs };

    Z15FuelDisplaySd2();
    void Initialise(const DisplayHeadPlacement& placement) override;
    void RegisterInitIdents() override;
    void RegisterUpdateIdents() override;
    void Update(const Z15PageData& d) override;

    SystemLine& GetStub(int k) { return stub_[Index(k, kStubs)]; }
    SystemLine& GetGroupD(int k) { return groupD_[Index(k, kGroupD)]; }
    SystemTriangle& GetApuTriangle() { return apuTriangle_; }
    const draw::Point& GetFlowPoint() const { return flowValue_; }
    const draw::Point& GetFlowUnitPoint() const { return flowUnit_; }

protected:
    void PlaceTitle() override;
    void PlaceOutline() override;
    void SetQuantityPoints() override;
    void PlacePumps() override;
    void PlaceValves() override;
    void PlaceFeedLines() override;
    void SetTextPoints() override;
    void PlaceFobValue() override;
    void SetFobFrame() override;
    void PlaceFuelUsed() override;
    void DrawValves(const Z15PageData& d) override;
    void DrawFob(const Z15PageData& d) override;
    void DrawFuelUsed(const Z15PageData& d) override;

private:
    Z17WingOutline wing_;
    SystemLine groupD_[kGroupD];
    SystemLine stub_[kStubs];
    draw::Point apuLabel_;
    SystemTriangle apuTriangle_;
    draw::Point fuelUsedHead_, onePlusTwo_, usedUnit_;
    draw::Rect bracket_[2];
    draw::Point flowLabel_, flowSum_, flowValue_, flowUnit_;
    draw::Point fobText_, fobUnit_;
    std::int32_t bracketWidth_ = 1;
    double offset_ = 5.0;
    double rowOffset_ = 30.0;
};
