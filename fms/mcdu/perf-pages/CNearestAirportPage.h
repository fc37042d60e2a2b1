#pragma once
// The AIRPORTS page (id 16): the four airports nearest the FMS position with
// bearing, distance and the time of arrival at the present ground speed,
// asked of the airport data base every frame. 6R returns to the page shown
// before.
#include <cstdint>

#include "CMcduBasePage.h"

class CNearestAirportPage : public CMcduBasePage {
public:
    static constexpr int kShown = 4;

    CNearestAirportPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;

private:
    void ShowAirport(int row, const NearestAirport& airport);

    std::uint8_t released_ = 1;
};
