#pragma once
// The data of the DDRMI: the compass-card heading from avionics bus 1, the
// two bearing pointers from the VOR or ADF receivers with a smooth swing to
// and from their parked position a quarter turn from the heading, and the two
// DME distance texts. It runs every fourth step, also while frozen.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "KTP0001_02_ArincBus.h"

struct DdrmiRecord;

class DdrmiInterface : public BaseModel {
public:
    enum Source : int { kVor = 0, kAdf = 1 };

    struct Pointer {
        double angle;        // degrees: the last angle computed while the bearing was valid
        double towardTimer;  // s since the bearing became valid
        double parkTimer;    // s since it became invalid
    };

    // Binds the wide-body areas.
    explicit DdrmiInterface(void* block);
    ~DdrmiInterface() override;

    // Fit 8 binds the wide-body areas, fits 10, 12, 13 and 14 the narrow-body
    // ones; any other fit leaves them as they are.
    void SetAircraftFit(int fit) override;
    // Registers the source idents; false without a block.
    bool Initialise();
    void Iterate(double dt);

    // The angle of pointer 0 or 1 from its VOR or ADF receiver.
    double ComputePointer(int pointer, int source);
    // "--.-", " 888" in the lamp test, else the distance in NM.
    void FormatDme(bool vorSelected, bool powered, int receiver, char text[5]);

    const Pointer& GetPointer(int i) const { return pointers_[i == 1 ? 1 : 0]; }
    bool IsNarrowBody() const { return narrowBody_; }

private:
    void ReadSupply();
    void Update();
    void CopyRecord();

    double dt_ = 0.0;
    const std::int32_t* selector_ = nullptr;
    DdrmiRecord* record_ = nullptr;
    bool powered_ = false, narrowBody_ = false;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    const std::int32_t* headingSelector_ = nullptr;
    bool headingValid_ = false;
    float heading_ = 0.0f;  // degrees: the last heading taken while powered
    Pointer pointers_[2] = {};
};
