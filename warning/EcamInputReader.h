#pragma once
// Reads the keys of the ECAM control panel and the aircraft inputs of the
// warning computer from the generic block into its shared record, once per
// powered step, before the warning engine runs: key bytes, ground and height,
// engines, autopilot, gear lever, flight phase, the SD page shown and the
// decoded thrust-lever detents. Any non-zero byte counts as set; a value that
// is no number fails every threshold.
#include <cstdint>

#include "KtDelay.h"

struct EcamInterfaceData;

class EcamInputReader {
public:
    void Initialise(void* block, EcamInterfaceData* data);
    void SetNarrowBody(bool narrowBody) { narrowBody_ = narrowBody; }
    // apOffPresented: the warning engine presents its AP OFF warning.
    void Read(double dt, bool apOffPresented);

    // The phase flags of the flight phase read last: take-off (3..5),
    // landing (7, 8), the phase the checks inhibit on, either inhibition.
    static void SetPhaseFlags(EcamInterfaceData& data);
    // The SD page id of the page word the SD writes (128 CRUISE for any
    // word outside its table).
    static std::int32_t DisplayedPage(std::int32_t word);
    // The eight thrust flags of a thrust-lever detent word (all clear
    // outside 0..8).
    static void DecodeThrustFlags(std::int32_t detent, bool flags[8]);

private:
    bool Flag(std::size_t offset) const;
    std::int32_t Word(std::size_t offset) const;
    double Double(std::size_t offset) const;
    void ReadKeys();
    void ReadAutopilot();

    unsigned char* shm_ = nullptr;
    EcamInterfaceData* data_ = nullptr;
    double dt_ = 0.0;
    bool narrowBody_ = false;
    KtDelay apOnDelay_;   // restarted while an autopilot is engaged
    KtDelay apOffDelay_;  // restarted while none is
};
