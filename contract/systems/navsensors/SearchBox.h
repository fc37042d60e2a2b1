#pragma once
// A latitude/longitude box of the database area searches (degrees). Inside
// means strictly between the edges; the box does not wrap at 180 degrees.
struct SearchBox {
    double north;
    double south;
    double west;
    double east;

    bool Contains(double latitude, double longitude) const {
        return latitude > south && latitude < north && longitude > west && longitude < east;
    }
};
