#pragma once
// Base of the aircraft-system models: the generic block, the model's system
// fault reporter, three hooks and the malfunction test. Initialise and the
// per-step update are each model's own operations, called by the scheduler.
#include <memory>
class CSystemFaultReporter;

class BaseModel {
public:
    explicit BaseModel(void* block);
    virtual ~BaseModel();
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

    // The aircraft fit chosen at start-up.
    virtual void SetAircraftFit(int fit);
    virtual void Reset();
    // Posts the model's inoperative-system texts through its fault reporter.
    virtual void UpdateInops();

    // The annunciator-lamp gate: true when the lighting-transformer bank and
    // the annunciator unit are supplied (bytes of the lights model) and the
    // lamp's condition or the lamp test holds. Banks 0, 1, 2 and 4; units 0 to 26.
    bool CheckMalfunction(bool power, int bank, int index) const;
    bool IsMalfunctionActive(int bank, int index) const;
    bool IsMalfunctionActive2(int bank, int index) const;

    CSystemFaultReporter* GetFaultReporter() const { return faultReporter_.get(); }

protected:
    std::unique_ptr<CSystemFaultReporter> faultReporter_;
    void* block_;
    // Set by the derived model from its own logic (for example its power state).
    bool indicationPower1_;
    bool indicationPower2_;
};
