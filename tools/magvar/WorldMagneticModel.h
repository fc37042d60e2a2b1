#pragma once
// A spherical-harmonic main-field model read from a coefficient file in the
// ".COF" text form (a header line with the epoch and model name, then lines
// "n m g h g_dot h_dot" in nT and nT/year, ended by a line of nines).
// Positions are geodetic on the WGS-84 ellipsoid.
#include <string>
#include <vector>

struct MagneticField {
    double north;  // X, nT
    double east;   // Y, nT
    double down;   // Z, nT
    double declination;  // degrees, east positive
};

class WorldMagneticModel {
public:
    bool Load(const std::string& path);
    const std::string& GetError() const { return error_; }
    const std::string& GetName() const { return name_; }
    double GetEpoch() const { return epoch_; }
    int GetDegree() const { return nMax_; }

    // The field at latitude and longitude (degrees), height above the
    // ellipsoid (km) and decimal year.
    MagneticField FieldAt(double latitude, double longitude, double heightKm, double year) const;
    double DeclinationAt(double latitude, double longitude, double heightKm, double year) const {
        return FieldAt(latitude, longitude, heightKm, year).declination;
    }

private:
    static int Index(int n, int m) { return n * (n + 1) / 2 + m; }

    std::string error_;
    std::string name_;
    double epoch_ = 0.0;
    int nMax_ = 0;
    std::vector<double> g_, h_, gDot_, hDot_;
};
