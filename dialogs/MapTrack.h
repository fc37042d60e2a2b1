#pragma once
// The aircraft's recorded track as the maps dialog reads it: a ring of
// records of three doubles (longitude, latitude, spare), the slot of the
// oldest record and how many records hold data, and the last touch-down.
struct MapTrack {
    const void* Records = nullptr;
    int Size = 0;
    int Oldest = 0;
    int Count = 0;
    bool TouchDown = false;
    double TouchDownLatitude = 0.0;
    double TouchDownLongitude = 0.0;
};
