#pragma once
// The rows of the magnetic-variation grid whose values are fixed (degrees,
// east positive), and the layout of the grid: four quadrant tables of 18
// longitude rows (|longitude| 0, 10, ..., 170) by 9 latitude entries
// (|latitude| 0, 10, ..., 80). Quadrant 0: latitude >= 0, longitude < 0;
// 1: both negative; 2: latitude < 0, longitude >= 0; 3: both >= 0.

namespace magvar {

inline constexpr int kQuadrants = 4;
inline constexpr int kLongitudeRows = 18;
inline constexpr int kLatitudeEntries = 9;

// Latitude and longitude signs of each quadrant.
inline constexpr int kLatitudeSign[kQuadrants] = {1, -1, -1, 1};
inline constexpr int kLongitudeSign[kQuadrants] = {-1, -1, 1, 1};

// Quadrant 3 at longitude 0, latitude 0 ... 80 N.
inline constexpr double kNorthEastLongitude0[kLatitudeEntries] = {-5.1, -2.4, -0.8, 0.0, 0.3, -0.3, -1.6, -2.7, -2.8};
// Quadrant 3 at latitude 40 N, longitude 0 ... 170 E.
inline constexpr double kNorthEastLatitude40[kLongitudeRows] = {0.3, 2.5, 4.1, 5.4, 6.1, 6.0, 5.6, 4.8, 3.5,
                                                                1.5, -1.4, -4.8, -7.8, -9.3, -8.8, -6.5, -3.0, 0.9};
// Quadrant 0 at latitude 40 N, longitude 0 ... 170 W.
inline constexpr double kNorthWestLatitude40[kLongitudeRows] = {0.3, -2.8, -6.4, -10.2, -13.5, -16.0,
                                                                -16.6, -14.5, -9.2, -1.8, 5.4, 10.6,
                                                                13.6, 14.8, 14.5, 13.1, 10.9, 8.1};
// Quadrant 1 at longitude 0, latitude 0 ... 80 S.
inline constexpr double kSouthWestLongitude0[kLatitudeEntries] = {-5.1, -9.9, -16.8, -22.5, -23.0,
                                                                  -21.3, -20.1, -20.2, -22.9};
// Quadrant 3 at latitude 50 N, longitude 10 E.
inline constexpr double kNorthEast50N10E = 2.7;

// The fixed value of entry (quadrant, row j, entry i), if it has one. A
// point on the Greenwich meridian or on latitude 40 N belongs to two
// quadrants and takes its fixed value in both.
inline bool FixedValue(int quadrant, int j, int i, double& value) {
    const bool north = kLatitudeSign[quadrant] > 0;
    const bool east = kLongitudeSign[quadrant] > 0;
    if (north && j == 0) {
        value = kNorthEastLongitude0[i];
        return true;
    }
    if (!north && j == 0) {
        value = kSouthWestLongitude0[i];
        return true;
    }
    if (north && i == 4) {
        value = east ? kNorthEastLatitude40[j] : kNorthWestLatitude40[j];
        return true;
    }
    if (north && east && j == 1 && i == 5) {
        value = kNorthEast50N10E;
        return true;
    }
    return false;
}

}  // namespace magvar
