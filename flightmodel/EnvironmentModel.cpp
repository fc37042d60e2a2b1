#include "EnvironmentModel.h"

#include <new>

#include "BannerLink.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "SimulationTime.h"
#include "StartupPause.h"
#include "Terrain.h"
#include "Weather.h"

namespace {
constexpr int kAnnouncePause = 250;  // ms, so the banner shows each text

void Announce(BannerLink* banner, const char* text) {
    if (banner) banner->SetDetailText(text);
    StartupPause(kAnnouncePause);
}
}  // namespace

EnvironmentModel::EnvironmentModel() = default;

EnvironmentModel::~EnvironmentModel() {
    clock_.reset();
    terrain_.reset();
    weather_.reset();
}

bool EnvironmentModel::Initialise(BannerLink* banner, void* block) {
    block_ = block;
    clock_.reset(new (std::nothrow) SimulationTime(block_));
    Announce(banner, "Environment Model Init -> Time Model");
    weather_.reset(new (std::nothrow) Weather(block_));
    Announce(banner, "Environment Model Init -> Weather Model");
    terrain_.reset(new (std::nothrow) Terrain(block_));
    Announce(banner, "Environment Model Init -> Terrain Model");
    return true;
}

void EnvironmentModel::Iterate(double dt) {
    dt4_ = 4.0 * dt;
    dt2_ = 2.0 * dt;
    dt_ = dt;
    dtHalf_ = 0.5 * dt;
    if (++counter_ > 15) counter_ = 0;
    if (terrain_) terrain_->Iterate(dt);
    if (counter_ <= 3) {
        if (clock_) clock_->Update(dt4_);
    } else if (counter_ <= 7) {
        if (weather_) weather_->Iterate();
        return;
    }
    // A loaded situation's sea level and winds are taken in the step of the
    // load, not at the weather's next turn: RUN pressed at once clears the
    // situation's byte at its first step, which may come before that turn,
    // and the file's weather was then never imposed.
    if (weather_ && block_ && GetField<std::uint8_t>(block_, GenericBlock::kSituationLoaded)) weather_->Iterate();
}

void EnvironmentModel::SetCalmStandardDay() {
    if (!weather_) return;
    weather_->SetWindFactor(0.05);
    weather_->SetStandardAtmosphere();
}
