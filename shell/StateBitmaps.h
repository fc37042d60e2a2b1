#pragma once
// The main dialog's bitmap resources: the state pictures (a word on a
// coloured field), the lamps (plain squares) and the mouse-mode pictures,
// drawn when they are loaded.
#include <memory>

namespace draw {
class Picture;
}

class StateBitmaps {
public:
    static constexpr int kCount = 19;
    // In their order of loading.
    static constexpr int kResources[kCount] = {144, 171, 147, 174, 146, 172, 173, 195, 160, 161,
                                               170, 179, 180, 189, 190, 191, 192, 193, 194};

    StateBitmaps();
    ~StateBitmaps();
    StateBitmaps(const StateBitmaps&) = delete;
    StateBitmaps& operator=(const StateBitmaps&) = delete;

    void Load();
    void Delete();
    bool IsLoaded() const { return loaded_; }
    // The picture of a resource; null for one that is not loaded or unknown.
    const draw::Picture* Get(int resource) const;

    // What a resource shows: its word (empty for a lamp), its size and colours.
    struct Description {
        int resource;
        const char* word;
        int width, height;
        unsigned char text[3];
        unsigned char field[3];
    };
    static const Description* Describe(int resource);

private:
    std::unique_ptr<draw::Picture> pictures_[kCount];
    bool loaded_ = false;
};
