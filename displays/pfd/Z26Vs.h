#pragma once
// The wide-body vertical-speed scale: the narrow-body indicator with a
// smaller maximum (3000 ft/min), its own non-linear table, smaller symbols
// and marks every 500 ft/min up to 2000. All drawing is the indicator's.
#include "Z15Vs.h"

class Z26Vs : public Z15Vs {
public:
    static constexpr int kMarkPoints = 9;

    Z26Vs();
    ~Z26Vs() override;

    const char* GetTableIdent() override;
    void CreateScaleTable() override;
    double ScalePercent(double feetPerMinute) override;
    void DeleteScaleTable() override;
    void SetUpRange() override;
    void ComputeGraduations() override;
    void DrawGraduations() override;

    const draw::Point& GetMarkPoint(int i) const { return marks_[i < 0 || i >= kMarkPoints ? 0 : i]; }

private:
    draw::Point marks_[kMarkPoints];
};
