#pragma once
// The ground under the aircraft: its elevation (from the external terrain
// program while its updates arrive, else estimated from the three nearest
// airports), the height above it, a surface type, the nearest airports and
// the magnetic variation anywhere on the earth (a 10-degree grid, bilinear).
//
// The instance built with the generic block runs every step and publishes in
// the terrain outputs; instances built without it serve the variation
// conversions and the airport look-ups only.
#include <memory>
#include <cstdint>

#include "AirportManager.h"

class EngineeringFilter;

class Terrain {
public:
    Terrain();
    explicit Terrain(void* block);
    ~Terrain();
    Terrain(const Terrain&) = delete;
    Terrain& operator=(const Terrain&) = delete;

    static void RegisterRevisions();
    void Initialise();
    void Iterate(double dt);

    // Degrees, east positive, unfiltered.
    double GetMagVar(double latitude, double longitude);
    double MagToTrue(double heading, double latitude, double longitude);
    double TrueToMag(double heading, double latitude, double longitude);
    // Metres; the elevation of the nearest airport that the scans found so far.
    double GetAirportElevation(double latitude, double longitude);
    int SelectAirportByText(const char* text);

    // State, for the instructor pages and the tests.
    double GetTerrainElevation() const { return terrainElevation_; }
    double GetFilteredBaseElevation() const { return filteredBaseElevation_; }
    double GetRawBaseElevation() const { return rawBaseElevation_; }
    double GetAccumulator() const { return accumulator_; }
    double GetRawVariation() const { return rawVariation_; }
    double GetFilteredVariation() const { return filteredVariation_; }
    bool IsPositioned() const { return positioned_ != 0; }
    bool IsExternalActive() const { return externalActive_ != 0; }
    int GetNearestIndex() const { return nearestIndex_; }
    double GetHeldGroundTarget() const { return heldGroundTarget_; }
    AirportManager& GetAirportManager() { return airports_; }

    static const char* SurfaceTypeText(int code);

private:
    struct AirportEstimate {
        double elevation;  // m
        double distance;   // m
        double weight;
        double normalisedWeight;
        double weightedElevation;
    };

    void Update();
    double LocalElevation(double latitude, double longitude);
    void RefreshNearestAirports(double latitude, double longitude);
    void BaseEstimate();
    int SurfaceType() const;
    double Variation(double latitude, double longitude);
    void WriteDebugPage();
    void WriteTerrainPage();
    void WriteLocalTerrainPage();
    double AirportElevationMetres(int index);

    AirportEstimate estimates_[3] = {};
    double weightSum_ = 0.0;
    double filteredBaseElevation_ = 0.0;
    double rawBaseElevation_ = 0.0;
    void* block_ = nullptr;
    double terrainElevation_ = 93.75;
    std::uint8_t positioned_ = 0;
    std::uint8_t hasBlock_ = 0;
    std::unique_ptr<EngineeringFilter> elevationFilter_;
    double accumulatorStep_ = 0.1333;
    double heldGroundTarget_ = 0.0;
    double runwayAltitudeCopy_ = 0.0;
    double accumulator_ = 0.0;
    double nearestAirportElevation_ = 0.0;
    double distanceTextValue_ = 100000.0;
    double nearestAirportDistance_ = 0.0;
    double externalTarget_ = 0.0;
    double dt_ = 0.0;
    std::int32_t lastExternalCounter_ = -1;
    std::int32_t externalCountdown_ = 0;
    std::uint8_t externalActive_ = 0;
    double externalElevation_ = 0.0;
    std::int32_t nearestIndex_ = 0;
    AirportManager airports_;
    std::int32_t variationQuadrant_ = 3;
    double rawVariation_ = 0.0;
    double filteredVariation_ = 0.0;
    std::unique_ptr<EngineeringFilter> variationFilter_;
    std::int32_t latitudeIndex_ = 0;
    std::int32_t longitudeIndex_ = 0;
    std::int32_t cellSurfaceType_ = 10;
    std::int32_t nextLatitudeIndex_ = 0;
    std::int32_t nextLongitudeIndex_ = 0;
    double corners_[4] = {};
    double longitudeFraction_ = 0.0;
    double latitudeFraction_ = 0.0;
    double cornerCopy_ = 0.0;
    // The last usable position (a position that is not a number is not used).
    double latitude_ = 0.0;
    double longitude_ = 0.0;
};
