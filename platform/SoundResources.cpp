/*
 * Keeps one clip slot per id, at index id minus first, so a file that fails to load leaves an
 * empty slot that Find answers with null.
 */
#include "SoundResources.h"

namespace platform {

int SoundResources::LoadFolder(const std::string& folder, int first, int last) {
    first_ = first;
    // Destroys the old clips, so pointers Find gave before are dead after a reload.
    clips_.clear();
    problems_.clear();
    if (last < first) return 0;
    clips_.resize(static_cast<std::size_t>(last - first + 1));
    int loaded = 0;
    for (int id = first; id <= last; ++id) {
        const std::string path = folder + "/" + std::to_string(id) + ".wav";
        std::string error;
        if (clips_[static_cast<std::size_t>(id - first)].Load(path, &error)) ++loaded;
        else problems_.push_back(path + ": " + error);
    }
    return loaded;
}

const WaveClip* SoundResources::Find(int id) const {
    if (id < first_ || id - first_ >= static_cast<int>(clips_.size())) return nullptr;
    const WaveClip& clip = clips_[static_cast<std::size_t>(id - first_)];
    return clip.Empty() ? nullptr : &clip;
}

}  // namespace platform
