#pragma once
// Radio communications: three radio management panels tuning six channels
// (VHF 1 to 3, HF 1 and 2, AM), three audio control panels, the audio
// management unit (captain's and first officer's audio), the relay of the
// RMPs' back-up navigation data, the inoperative-unit texts of the radios and
// the "RADIO COMMS" debug page. It runs every fourth step, also while frozen.
//
// Sources: CComms (channels, panels, audio, outputs), CCommsInops, CCommsDebug.
#include <cstdint>
#include <memory>

#include "CSystemFaultReporter.h"
#include "CommsChanel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "RmpUnit.h"

struct AcpLampArea;
struct AcpPanelRecord;

class CComms {
public:
    static constexpr int kDebugPageId = debug_page_ids::kComms;
    static constexpr std::int32_t kInopBaseId = 65536;
    static constexpr int kRmpCount = 3;
    static constexpr int kAcpCount = 3;
    enum ChannelIndex : int { kVhf1 = 0, kVhf2, kVhf3, kHf1, kHf2, kAm, kChannelCount };

    // Sets up the channels and binds the wide-body areas.
    explicit CComms(void* block);
    ~CComms();
    CComms(const CComms&) = delete;
    CComms& operator=(const CComms&) = delete;

    // Fits 7, 8 and 9 bind the wide-body areas, 10 to 13 the narrow-body
    // ones; any other fit leaves them as they are.
    void SetAircraftFit(int fit);
    void Iterate();
    // PushActive on the channel of that id (0 to 4, 7); any other id changes nothing.
    void SetChannelActive(std::int32_t id, std::int32_t value);

    const CommsChanel& GetChannel(int index) const { return channels_[index >= 0 && index < kChannelCount ? index : 0]; }
    const RmpUnit& GetRmp(int index) const { return *rmp_[index >= 0 && index < kRmpCount ? index : 0]; }
    CSystemFaultReporter& GetFaultReporter() { return *faultReporter_; }

private:
    void SetUpChannels();
    void UpdateSelLamps();
    void RelayNavData();
    void UpdateSupplies();
    void UpdateAcpLamps(bool lampTest);
    void UpdateAudio();
    void UpdateInops();
    void WriteOutputs();
    void WriteDebugPage();
    bool Supply(const std::uint8_t* byte) const { return byte && *byte != 0; }

    std::unique_ptr<RmpUnit> rmp_[kRmpCount];
    const std::uint8_t* rmpSupply_[kRmpCount] = {};
    const AcpPanelRecord* acpRecord_[kAcpCount] = {};
    AcpLampArea* acpLamps_[kAcpCount] = {};
    const std::uint8_t* acpSupply_[kAcpCount] = {};
    const std::int32_t* audioSelector_ = nullptr;
    const std::uint8_t* amuSupply_[2] = {};
    const std::uint8_t* hfSupply_[2] = {};
    void* block_ = nullptr;
    CommsChanel channels_[kChannelCount];
    std::uint8_t navBackUp_[2][44] = {};
    std::uint8_t navBackUpKey_[2] = {};
    bool audioAvailable_[2] = {};
    DebugPage debug_;
    std::unique_ptr<CSystemFaultReporter> faultReporter_;
};
