#pragma once
// The second layout of the narrow-body ELEC page: the generators, the EXT
// PWR box and the AC tie lines stand elsewhere, and the ESS TR is shown fed
// from the emergency generator while the record says so.
#include "Elex.h"

class SdElexModB : public Elex {
public:
    static constexpr std::size_t kEssTrFromEmerGen = 32;  // k of +91112

    SdElexModB();
    void ReportVersion();

protected:
    void PlaceLines(const DisplayItemPlacement& base) override;
    void PlaceGenerators(const DisplayItemPlacement& base) override;
    void PlaceApuGenTriangle(const DisplayItemPlacement& base) override;
    void PlaceExtBoxes(const DisplayItemPlacement& base) override;
    void PlaceGalleyText(const DisplayItemPlacement& base) override;
    void DrawApuGenLines() override;
    void DrawEssTrSupplyLine() override;
    // The EXT PWR flow triangle.
    virtual void PlaceExtTriangle(const DisplayItemPlacement& base);

private:
    SystemTriangle extTriangle_;
};
