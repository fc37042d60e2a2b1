/*
 * Splits the law's data into settings that last, Config and Gains, and Inputs that are replaced
 * for each step. A derived class builds the inputs with MakeInputs, stores them with SetInputs and
 * calls Compute; the getters then return the parts of that last step. One snapshot serves all
 * instances.
 */
#pragma once
// The lateral track law: an angle error (target minus current direction) and
// a deviation input combined into a bank command. Base of track hold, track
// select, lateral navigation, the localiser and the roll-out.
#include <memory>
#include "ApBase.h"
#include "EngineeringFilter.h"

class Track : public ApBase {
public:
    // Compute reads the two term switches from Inputs, where MakeInputs copies them, so a
    // SetConfig call changes them from the next MakeInputs on. It reads deviationFilter straight
    // from here.
    struct Config {
        std::uint8_t distanceGainOverride;
        std::uint8_t deviationFilter;
        std::uint8_t deviationTerm;
        std::uint8_t angleTerm;
        std::uint8_t spare[5];
    };
    // L bounds the deviation before Kd is applied, Ko scales both terms, and C bounds their
    // difference. SetGains fills the fields by position, so their order must match its list.
    struct Gains {
        double deviationLimit;  // L
        double deviationGain;   // Kd
        double angleGain;       // Ka
        double overallGain;     // Ko
        double commandLimit;    // C
    };
    struct Inputs {
        double target;
        double current;
        double deviation;
        double dt;
        std::uint8_t deviationTerm;
        std::uint8_t angleTerm;
    };
    // The last law step of any track law, for the debug page.
    struct Snapshot {
        double deviation, deviationLimit, deviationGain, filteredDeviation, deviationTerm, target, current, angleError,
            angleTerm, difference, commandLimit, overallGain, limitedCommand, angleGain, integral, output;
        std::uint8_t reserved, deviationTermOn, angleTermOn;
        char name[20];
    };

    Track();
    ~Track();

    bool Initialise(ApChannelData* data, void* block, int side) override;
    void SetName(const char* name);
    const char* GetName() const { return name_; }
    void SetConfig(const Config& config) { config_ = config; }
    const Config& GetConfig() const { return config_; }
    void SetGains(double L, double Kd, double Ka, double Ko, double C) { gains_ = {L, Kd, Ka, Ko, C}; }
    void SetLawGains(double Kd, double Ka) {
        gains_.deviationGain = Kd;
        gains_.angleGain = Ka;
    }
    const Gains& GetGains() const { return gains_; }
    void SetUpFilters();
    void SetInputs(const Inputs& inputs) { inputs_ = inputs; }
    double Compute(bool engage);
    void ResetFilters(double deviation, double direction);

    double GetAngleError() const { return angleError_; }
    double GetLimitedDeviation() const { return limitedDeviation_; }
    double GetRawDeviationCommand() const { return rawDeviationCommand_; }
    double GetDeviationTerm() const { return deviationTerm_; }
    double GetAngleTerm() const { return angleTerm_; }
    double GetIntegral() const { return integral_; }
    static void GetSnapshot(Snapshot& out) { out = snapshot_; }
    // E(current, target): the target minus the current direction in -180..180.
    static double AngleError(double current, double target);

protected:
    Track(const char* ident, const char* headerIdent);
    // Before the filters exist the value is dropped without notice, so SetUpFilters has to come
    // first for a preset to count.
    void PresetDeviationFilter(double value) {
        if (filterA_) filterA_->SetOutput(value);
    }
    // Takes dt from data_, so the object must be initialised before this is called.
    Inputs MakeInputs(double target, double current, double deviation) const {
        return {target, current, deviation, data_->dt, config_.deviationTerm, config_.angleTerm};
    }

    char name_[20] = "TRACK C LAW";
    Config config_{};
    Gains gains_{};
    Inputs inputs_{};

private:
    static Snapshot snapshot_;

    // The three filters are created together, which is why a check of filterA_ alone stands for
    // all of them.
    std::unique_ptr<EngineeringFilter> filterA_;
    std::unique_ptr<EngineeringFilter> filterB_;
    std::unique_ptr<EngineeringFilter> filterC_;
    // Private, and distinct from the member of the same name in Loc; the same holds for
    // captureTimer_ and output_.
    double rateGain_ = 1.0;
    double integralGain_ = 0.001;
    double angleError_ = 0.0;
    double previousCurrent_ = 0.0;
    double washedDirection_ = 0.0;
    double filteredDeviation_ = 0.0;
    double limitedDeviation_ = 0.0;
    // Time since the angle error was last above 89.9 degrees; starting at zero, it also covers the
    // first five seconds of use.
    double captureTimer_ = 0.0;
    double integral_ = 0.0;
    double previousTarget_ = 0.0;
    double angleTerm_ = 0.0;
    double deviationTerm_ = 0.0;
    double rawDeviationCommand_ = 0.0;
    double limitedCommand_ = 0.0;
    double output_ = 0.0;
};
