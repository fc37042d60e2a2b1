#pragma once
// The distance and direction radio magnetic indicator on the centre panel: a
// compass card turning with the heading, the double bearing-pointer pair, the
// "V", "O", "R" and "ADF" legends and the "DME1", "DME2" and "HDG" failure
// labels, from the DDRMI interface's fields of the block.
#include <cstddef>
#include <cstdint>

#include "BaseDisplayHead.h"
#include "CompassRose.h"
#include "DdrmiRecord.h"
#include "DisplayNavPointer.h"

struct StandbyRecord;

class Ddrmi : public BaseDisplayHead {
public:
    // The DDRMI interface's record (wide body): the pointers' flags, the heading
    // flag, the two pointer angles and the card heading.
    static constexpr std::size_t kDme1Flag = DdrmiRecord::kWideBody + offsetof(DdrmiRecord, pointerFlag[0]);
    static constexpr std::size_t kDme2Flag = DdrmiRecord::kWideBody + offsetof(DdrmiRecord, pointerFlag[1]);
    static constexpr std::size_t kHeadingFlag = DdrmiRecord::kWideBody + offsetof(DdrmiRecord, headingFlag);
    static constexpr std::size_t kBearing1 = DdrmiRecord::kWideBody + offsetof(DdrmiRecord, pointer[0]);  // f32, degrees
    static constexpr std::size_t kBearing2 = DdrmiRecord::kWideBody + offsetof(DdrmiRecord, pointer[1]);
    static constexpr std::size_t kHeading = DdrmiRecord::kWideBody + offsetof(DdrmiRecord, heading);

    Ddrmi();

    void Initialise(const DisplayHeadPlacement& placement);
    // The record is not read; the DDRMI draws whenever it is asked.
    void Draw(const StandbyRecord* record);
    void SetSuspended(bool on) { suspended_ = on ? 1 : 0; }
    bool IsSuspended() const { return suspended_ != 0; }

    // The card heading drawn for a heading of the block: folded into
    // -180..180, then held within -179.9..179.9.
    static double CardHeading(double heading);
    const draw::Point& GetCardCentre() const { return cardCentre_; }
    const draw::Point& GetRoseCentre() const { return roseCentre_; }
    int GetRadius() const { return radius_; }
    const draw::Rect& GetCardSquare() const { return square_; }
    double GetLastHeading() const { return record_.heading; }
    const draw::Point& GetLabelPoint(int i) const { return labels_[i < 0 ? 0 : (i > 2 ? 2 : i)]; }

private:
    CompassRose rose_;
    DisplayNavPointer pointer_;
    std::uint8_t suspended_ = 0;
    std::uint8_t initialised_ = 0;
    draw::Point cardCentre_;
    draw::Point roseCentre_;
    std::int32_t radius_ = 0;
    draw::Rect square_;
    CompassRoseRecord record_;
    draw::Point labels_[3];     // DME1, DME2, HDG
    draw::Point legends_[6];    // V, O, R on the left, then on the right
    draw::Point adf_[2];
};
