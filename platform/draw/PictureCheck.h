#pragma once
// Whether a picture file holds the whole picture its header describes: a BMP
// as long as its rows need, a PNG that reaches its end chunk, a JPEG that
// ends with its end marker; a picture that the decoder reads from a shorter
// file comes out partly black, which this tells before it is shown.
#include <cstddef>
#include <string>

namespace draw {

class PictureCheck {
public:
    // Files above this size are not read.
    static constexpr std::size_t kMaxFileSize = 512u * 1024u * 1024u;

    // True when the file decodes whole; otherwise problem says why. Without
    // decode only the file's length and structure are checked (for a picture
    // that has just been loaded).
    static bool IsWhole(const std::string& path, std::string& problem, bool decode = true);
    // The same for the file's bytes.
    static bool IsWholeData(const unsigned char* data, std::size_t size, std::string& problem, bool decode = true);
};

}  // namespace draw
