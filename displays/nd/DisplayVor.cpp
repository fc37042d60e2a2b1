/*
 * Draws one frame of the ROSE VOR page in a fixed order, from the wind and rose through the
 * receiver, pointers, map and traffic to the messages, which come last.
 */
#include "DisplayVor.h"


void DisplayVor::Update(const NdDuRecord& r) {
    UpdateWind();
    CopyMarkerValues(&r);
    DrawRose(r);
    const NdRoseVorBody& v = r.body.roseVor;
    DrawReceiver(r, Receiver{WordValue(v.vorWord112), 10.0, v.vorCourse, v.vorValid, v.vorByte, 1, v.vorIdent, v.vorWord96});
    rose_.DrawLubberLine();
    rose_.DrawAircraftSymbol();
    map_.DrawRadioDataVor(static_cast<int>(side_));
    DrawPointers(r, 116, 148);
    UpdateMapAndTraffic(r, v.latitude, v.longitude, v.range);
    DrawNdMessage(static_cast<int>(side_));
    DrawTcasReduceRange(static_cast<std::int16_t>(v.range), BusByte(58) != 0);
}
