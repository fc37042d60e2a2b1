#pragma once
// The vertical-speed scale at the right of the PFD: a grey scale with a
// non-linear graduation, a needle pivoting on a point right of the scale,
// the V/S in hundreds of feet per minute at the needle tip, the red "V/S"
// flag, the green and red zones of a TCAS resolution advisory and the red
// TCAS flag. The narrow-body scale; the wide-body one derives from it and
// replaces only the seven scale operations.
#include <cstdint>
#include <memory>

#include "BaseDisplayItem.h"
#include "DuRecord.h"
#include "KeptMask.h"

class Table;

class Z15Vs : public BaseDisplayItem {
public:
    static constexpr double kFeetPerMinutePerMetrePerSecond = 196.848;
    static constexpr int kGraduations = 13;

    Z15Vs();
    ~Z15Vs() override;
    Z15Vs(const Z15Vs&) = delete;
    Z15Vs& operator=(const Z15Vs&) = delete;

    void RegisterIdents() override;
    void Layout() override;

    // The scale operations, after those of the item.
    virtual const char* GetTableIdent();
    virtual void CreateScaleTable();
    virtual double ScalePercent(double feetPerMinute);
    virtual void DeleteScaleTable();
    virtual void SetUpRange();
    virtual void ComputeGraduations();
    virtual void DrawGraduations();

    void Update(const PfdDuRecord& record);
    // The row of a vertical speed (ft/min) on the scale.
    int PointerRow(double feetPerMinute);

    double GetRange() const { return range_; }
    int GetVerticalCentre() const { return verticalCentre_; }
    double GetHalfHeight() const { return halfHeight_; }
    const draw::Rect& GetNeedle() const { return needle_; }
    bool IsValid() const { return valid_; }
    const draw::Point& GetGraduation(int i) const { return graduation_[i < 0 || i >= kGraduations ? 0 : i]; }

protected:
    Z15Vs(const char* cppIdent, const char* headerIdent);
    // A graduation tick at the point.
    void DrawTick(const draw::Point& point);

    double range_ = 6000.0;
    std::int32_t needleTipInset_ = 0;
    std::int32_t triangleInset_ = 0;
    std::int32_t tickStart_ = 0;
    std::int32_t tickEnd_ = 0;
    double halfHeight_ = 0.0;
    std::int32_t verticalCentre_ = 0;
    draw::Point graduation_[kGraduations];
    std::unique_ptr<Table> table_;

private:
    // The black strip and cut-offs of the scale, drawn once and then kept.
    void DrawScaleShape();
    void DrawScaleShapeParts();
    void DrawNeedle();
    void DrawRaZones();
    void DrawTcasFlag();
    void DrawDigits();

    draw::Rect rect_;
    draw::Rect topCutOff_;
    draw::Rect bottomCutOff_;
    draw::Rect raStrip_;
    draw::Rect shapeArea_;
    KeptMask shape_;
    bool shapeTried_ = false;
    std::int32_t halfWidth_ = 0;
    std::int32_t eighth_ = 0;
    draw::Point tcasAnchor_;
    std::int32_t tcasStep_ = 0;
    draw::Point aboveAnchor_;
    draw::Point belowAnchor_;
    char flagText_[6] = {};
    std::int32_t height213_ = 0;
    std::int32_t height160_ = 0;

    // Inputs of the frame.
    double raw_ = 0.0;
    double clamped_ = 0.0;
    std::int32_t status_ = 0;
    bool valid_ = false;
    bool tcasFlag_ = false;
    bool raActive_ = false;
    bool raSense_ = false;
    double raLimit_ = 0.0;
    draw::Rect needle_;  // root x, root y, tip x, tip y
};
