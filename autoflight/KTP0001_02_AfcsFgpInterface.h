#pragma once
// The FCU logic, as far as the flight model needs it yet: the fit and the
// step; the FCU targets in the generic block keep their values.
class KTP0001_02_AfcsFgpInterface {
public:
    explicit KTP0001_02_AfcsFgpInterface(void* block);
    virtual ~KTP0001_02_AfcsFgpInterface() = default;
    KTP0001_02_AfcsFgpInterface(const KTP0001_02_AfcsFgpInterface&) = delete;
    KTP0001_02_AfcsFgpInterface& operator=(const KTP0001_02_AfcsFgpInterface&) = delete;

    static void RegisterRevisions();
    void SetAircraftFit(int fit) { fit_ = fit; }
    int GetAircraftFit() const { return fit_; }
    // One step with the stored time step.
    void Iterate() {}
    void PowerOff() {}

protected:
    void* interfaceBlock_;
    double dt_ = 0.0;
    int fit_ = 0;
};
