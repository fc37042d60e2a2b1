#pragma once
// A program's sound resources: the WAVE files "<id>.wav" of a folder for a
// range of ids, loaded once. A missing, truncated or non-WAVE file leaves
// its id unavailable and is reported once in the problem list.
#include <string>
#include <vector>

#include "WaveClip.h"

namespace platform {

class SoundResources {
public:
    // Loads ids first..last from the folder; the number of clips loaded.
    int LoadFolder(const std::string& folder, int first, int last);
    // The clip of an id, or null when it is not available.
    const WaveClip* Find(int id) const;
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    int first_ = 0;
    std::vector<WaveClip> clips_;
    std::vector<std::string> problems_;
};

}  // namespace platform
