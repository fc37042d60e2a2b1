#pragma once
// Base of the ND map engine; the display manager holds one plain instance
// to feed traffic. Each frame it takes a snapshot of what the map needs from
// the side's ND record, its bus record and the flight-management area, and
// it keeps the buffers every ND of the process shares: the flight-plan
// route, sent by the flight management one waypoint record at a time, and
// the TCAS traffic, sent one intruder record at a time. It owns the two
// radio data blocks and the bearing pointers of the map modes.
#include <cstdint>

#include "BaseDisplayItem.h"
#include "DisplayNavPointer.h"
#include "DisplayRadioData.h"
#include "FmsNdBlock.h"

// One intruder record as the TCAS sends it to the map (the layout of the
// TCAS area's display record).
struct NdTrafficRecord {
    std::uint8_t bytes[48];
};

// What the TO-waypoint block shows.
struct ToWaypointOutput {
    char name[10] = {};
    std::uint16_t bearing = 0;   // degrees
    std::uint16_t distance = 0;  // tenths of a nautical mile
    std::uint8_t trueReference = 0;
    char time[7] = {};
};

// What the map engine hands the pointers of the map modes.
struct MapPointerRecord {
    BaseDisplay* display = nullptr;
    double up = 0.0;
    std::int32_t outerRadius = 0;
    std::int32_t innerRadius = 0;
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::uint8_t arc = 0;
};

class DisplayBaseHsi : public BaseDisplayItem {
public:
    static constexpr int kRouteSlots = 250;
    static constexpr int kTrafficSlots = 9;
    static constexpr int kFmsAreaCopy = 360;
    static constexpr double kNotValid = -999.0;

    DisplayBaseHsi();

    void RegisterIdents() override;

    // An ND record's value at an offset when its validity word after it is
    // 1 and it is a number, else the not-valid mark.
    static double MarkerValue(const void* ndRecord, std::size_t at);

    static void SetBlock(const void* block);
    static void SetTerrainBlock(const void* view);
    static const void* GetTerrainBlock();
    static const void* GetSharedBlock();
    void SetSide(int side);
    int GetSide() const { return static_cast<int>(side_); }
    void SetScale(double scale);
    int ScaleLength(int units) const;
    void InitialiseItems(int x0, int y0);
    // The frame's snapshot; the map engine calls it at the start of its update.
    void UpdateFromBlock(const void* block);
    void CopyTcasStatus(const void* block);
    // The bus record's traffic part (from its +52): the slot at +16, the
    // intruder record at +20. Slot 0 after another slot completes a set.
    void SetTrafficSlot(const void* record);
    // How many times the traffic the maps draw has been replaced (a whole
    // set of intruder records arrived): a map drawn after the same count
    // drew the same traffic.
    static std::uint32_t GetTrafficSets();

    // The shown route: one complete set of records sent under one change
    // counter.
    static int GetRoutePointCount();
    // The change counter of the shown set.
    static std::uint32_t GetRouteSetCounter();
    static bool GetRoutePoint(int index, FmsNdWaypointRecord& out);
    static bool GetRoutePointById(int id, FmsNdWaypointRecord& out);
    static bool FindRoutePointOfType(std::uint32_t type, FmsNdWaypointRecord& out);
    static double GetCrossTrackError();
    static const NdTrafficRecord& GetTraffic(int slot);
    static int GetTrafficCount();
    bool GetToWaypoint(ToWaypointOutput& out) const;
    bool IsInterceptShown() const { return modeFlags_[0] != 0; }
    bool IsInterceptArmed() const { return modeFlags_[1] != 0; }
    // The ND record's +178: the approach "D" in magenta.
    bool IsDecelMagenta() const { return modeFlags_[2] != 0; }
    // The FMS area's approach type (1 ILS, 2 VOR, 3 RNAV) and runway text.
    std::int32_t GetApproachType() const;
    void GetApproachRunway(char (&out)[4]) const;
    // The FMS extras: two reference fixes and the labelled lines, each a
    // copy of its typed record's payload (all zero until one is sent).
    static constexpr int kFmsFixes = 2;
    static constexpr int kFmsLines = 24;
    static constexpr int kFmsLineSlots = 12;
    const std::uint8_t* GetFmsFix(int i) const;
    const std::uint8_t* GetFmsLine(int j) const;
    // The payloads as the map keeps them: the FMS sends one typed record at a
    // time, round its types, and each is stored in the slot of its type (a
    // record of another type changes nothing). The map draws the extras from
    // these alone, not from the record.
    struct FmsMessages {
        std::uint8_t fixes[kFmsFixes][28];
        std::uint8_t lines[kFmsLineSlots][32];
    };
    // The payloads as storing the FMS area's record would leave them.
    void MessagesAfter(const unsigned char* record, FmsMessages& after) const;
    // The FMS points of the map (latitude above 90 or longitude above 180:
    // none): the altitude arc, the intercept, the level-off arrow and its kind.
    void GetFmsArcPoint(float& latitude, float& longitude) const;
    void GetFmsInterceptPoint(float& latitude, float& longitude) const;
    void GetFmsLevelOff(float& latitude, float& longitude, std::int32_t& kind) const;
    // The slot of the last traffic record received, -1 before any.
    static int GetLastTrafficSlot();
    bool IsMapPartial() const { return mapPartial_; }
    void ClearMapPartial() { mapPartial_ = false; }
    bool LabelLimitReached(int n);

    void DrawRadioDataMap();
    void DrawRadioDataVor(int side);
    void DrawRadioDataIls(int side);
    void DrawPointersMap(const MapPointerRecord& record);
    void DrawPointers(const NavPointerFrame& frame);

    std::uint32_t GetFmsWord() const;
    void CopyFmsTail(void* destination, int n) const;

    // Snapshot values.
    double GetPageScale() const { return pageScale_; }
    double GetHeading() const { return heading_; }
    double GetHeadingUnchecked() const { return headingUnchecked_; }
    double GetSelectedHeading() const { return selectedHeading_; }
    double GetTrack() const { return track_; }
    float GetTrueAirspeed() const { return trueAirspeed_; }
    float GetGroundSpeed() const { return groundSpeed_; }
    // The terrain part of the bus record (its +8..+51).
    const std::uint8_t* GetTerrainData() const { return terrain_; }
    // The bus record's +52..+119: TCAS options, slot and intruder.
    static const std::uint8_t* GetTcasOptions();
    std::uint8_t GetBusByte() const { return busByte_; }
    std::uint8_t GetTrueReference() const;
    std::uint8_t GetMapAvailable() const;
    const DisplayNavPointer& GetPointers() const { return pointers_; }
    const DisplayRadioData& GetRadioData() const { return radioData_; }

private:
    void StoreRoute(const unsigned char* block);
    static void StoreFmsMessage(FmsMessages& messages, const unsigned char* record);
    void DrawRadioData(int side, std::size_t first, std::size_t second);

    double pageScale_ = 1.0;
    double heading_ = kNotValid;
    double headingUnchecked_ = 0.0;
    double selectedHeading_ = kNotValid;
    double track_ = kNotValid;
    bool mapPartial_ = false;
    std::uint32_t fmsWords_[7] = {};
    DisplayRadioData radioData_;
    DisplayNavPointer pointers_;
    std::uint8_t toWaypoint_[168] = {};
    std::uint8_t busByte_ = 0;
    float trueAirspeed_ = 0.0f;
    std::int32_t trueAirspeedStatus_ = 2;
    float groundSpeed_ = 0.0f;
    std::int32_t groundSpeedStatus_ = 2;
    std::uint8_t terrain_[44] = {};
    std::uint8_t tcasStatus_[7] = {};
    std::int32_t tcasMode_ = 0;
    std::uint32_t side_ = 0;
    FmsMessages fmsMessages_ = {};
    std::uint8_t fmsArea_[kFmsAreaCopy] = {};
    std::int32_t lastTrafficSlot_ = -1;
    std::uint32_t routeSequence_ = 0;
    FmsNdWaypointRecord routeRecord_ = {};
    std::uint8_t modeFlags_[3] = {};
    std::int32_t originX_ = 0, originY_ = 0;
};
