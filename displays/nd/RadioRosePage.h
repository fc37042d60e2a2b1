#pragma once
// What the ROSE VOR and ROSE ILS pages share: the full rose with its inner
// circle, the deviation scale and the station block, the radio data and
// bearing pointers of two radio records, and the map's geometry for the
// traffic (the map draws no route or symbols on these pages).
#include "LateralDeviation.h"
#include "MapPage.h"
#include "StationData.h"

class RadioRosePage : public MapPage {
public:
    void Initialise(const DisplayHeadPlacement& placement);

protected:
    // The rose, the lubber line and the aircraft symbol.
    void DrawRose(const NdDuRecord& record);
    // Pointers of the two radio records at those offsets of the record.
    void DrawPointers(const NdDuRecord& record, std::size_t first, std::size_t second);
    // The map's geometry about the position, heading up, then the traffic.
    void UpdateMapAndTraffic(const NdDuRecord& record, float latitude, float longitude, std::uint16_t range);
    // What a receiver hands the page: its deviation (limited to +-limit),
    // course, bar and TO flags, and the station block's ident and frequency.
    struct Receiver {
        double deviation, limit;
        float course;
        std::uint8_t showBar, to, vor;
        const char* identField;  // 5 bytes
        std::int32_t frequencyWord;
    };
    void DrawReceiver(const NdDuRecord& record, const Receiver& receiver);
    // A station ident of at most 4 characters from its 5-byte field.
    static void CopyIdent(char (&out)[8], const char* field);
    // A 4-byte word of the record as the number the receiver wrote.
    static double WordValue(std::int32_t word);

    LateralDeviation deviation_;
    StationData station_;
};
