#pragma once
// What the ground services dialog acts on; it applies its changes itself.
class AircraftModel;
class SimManager;

struct GroundServicesData {
    void* Block = nullptr;
    AircraftModel* Models = nullptr;
    SimManager* Sim = nullptr;
    const char* EnvironmentText = nullptr;  // up to 50 characters
};
