// The TCAS computer's outputs: its state words, limits and advisory, the
// aural requests for the traffic program and the radio-height inhibits.
#include "BlockField.h"
#include "CTcasCmptr.h"
#include "GenericBlockMap.h"
#include "GpwsArea.h"
#include "RadioAltimeterArea.h"

void CTcasCmptr::WriteOutputs(bool powered) {
    TcasArea* area = GenericBlock::AreaAt<TcasArea>(block_);
    area->operating = operating_;
    area->mode = mode_;
    area->taOnly = taOnly_;
    area->taOrRa = taOrRa_;
    area->faultShown = (trafficLost_ || fault_) && powered;
    area->transponderSelector = transponderSelector_;
    area->powered = powered;
    area->upperLimit = upperLimit_;
    // The limit is kept as a positive distance and published as one below: 822.96 becomes -822.96.
    area->lowerLimit = 0.0 - lowerLimit_;
    area->advisory = advisory_;
}

// Later requests overwrite earlier ones, so an advisory call replaces TRAFFIC in the same step.
// The early return leaves raAnnounced_ alone, so an advisory that starts while silenced is still
// to be announced afterwards.
void CTcasCmptr::AuralRequests(bool powered) {
    const GpwsArea* gpws = GenericBlock::AreaAt<GpwsArea>(block_);
    const bool frozen = GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze) != 0;
    if (frozen || !powered || !operating_ || noAural_ || gpws->terrainWarning || gpws->terrainCaution) {
        SetSoundRequest(kSilence);
        return;
    }
    if (taLatch_.Rising()) SetSoundRequest(kTraffic);
    // The counters stop one below their end, so that a long session never wraps them.
    if (list_.HasRa()) clearCounter_ = kClearOfTrafficSteps;
    else if (clearCounter_ >= 0) --clearCounter_;
    if (mode_ != 0) clearCounter_ = -1;
    if (clearCounter_ == 0) {
        SetSoundRequest(kClearOfTraffic);
        advisory_.clearOfTraffic = 1;
    }
    if (mode_ == 0) {
        if (advisory_.active && !raAnnounced_) {
            if (advisory_.climb) SetSoundRequest(ownDescending_ ? kClimbNow : kClimb);
            else if (!noDescend_) SetSoundRequest(ownClimbing_ ? kDescendNow : kDescend);
        }
        raAnnounced_ = advisory_.active;
    }
    // Written directly, because SetSoundRequest would restart the hold.
    if (auralHold_ >= 0 && --auralHold_ == 0 && view_)
        SetField<std::int32_t>(view_, VisualBlock::kTcasAuralRequest, kSilence);
}

void CTcasCmptr::RadioHeightInhibits() {
    double h = 0.0;
    // Without a powered altimeter or a finite value the height counts as 0, so all four inhibits
    // are set. At 300 m inhibitAllRa_ is set when climbing (335.28) but not otherwise (274.32).
    if (radioAltimeterPowered_)
        h = GetFiniteField<double>(block_, radio_altimeter_out::kRadioHeight, 0.0);
    allRaThreshold_ = ownClimbing_ ? 335.28 : 274.32;       // 1100 ft, 900 ft
    noDescendThreshold_ = ownClimbing_ ? 365.76 : 304.8;    // 1200 ft, 1000 ft
    inhibitAllRa_ = h < allRaThreshold_;
    below1700_ = h < 518.16;
    noAural_ = h < 152.4;
    noDescend_ = h < noDescendThreshold_;
}
