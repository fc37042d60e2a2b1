#pragma once
// Fills the system part of the warning computer's shared record each step
// from the hydraulic, fuel, electrical and TCAS areas of the generic block
// and from buses 1 and 3. While disabled (the computer not yet powered long
// enough) the part keeps its last values.
#include <memory>

struct EcamInterfaceData;
struct EcamSystemData;
class KTP0001_02_ArincBus;

class EcamDataCollector {
public:
    EcamDataCollector();
    ~EcamDataCollector();
    EcamDataCollector(const EcamDataCollector&) = delete;
    EcamDataCollector& operator=(const EcamDataCollector&) = delete;

    void Initialise(void* block, EcamInterfaceData* data);
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    void SetNarrowBody(bool narrowBody) { narrowBody_ = narrowBody; }
    void Collect(double dt);

    static void RegisterRevisions();

private:
    void CollectHydraulics();
    void CollectFuel();
    void CollectSystems();
    // A numeric bus-3 signal of the fuel management unit; 999 when not valid.
    double FuelSignal(int signal);

    EcamSystemData* out_ = nullptr;
    double dt_ = 0.0;
    unsigned char* shm_ = nullptr;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    bool enabled_ = false;
    bool narrowBody_ = false;
};
