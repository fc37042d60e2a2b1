/*
 * Decides whether a picture's bytes reach as far as their own header or structure says, without
 * relying on the decoder to notice a missing tail. The leading bytes choose a check for BMP, PNG
 * or JPEG; data of another kind goes straight to the decoder, or passes when decode is off. The
 * path version only reads the file and hands its bytes on. A failing check writes its reason into
 * problem, which starts out cleared.
 */
#include "PictureCheck.h"

#include <cstdint>

#include "PathResolver.h"
#include "Picture.h"
#include "RegularFile.h"

namespace draw {
namespace {

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t Be32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

std::string CutShort(std::size_t size, std::uint64_t needed) {
    return "the file is cut short: " + std::to_string(size) + " of the " + std::to_string(needed) +
           " bytes its header describes";
}

bool CheckBmp(const unsigned char* d, std::size_t size, std::string& problem) {
    // The short header form ends at byte 26, with its bit count in the last two, so each read up
    // to there is covered by this test.
    if (size < 26) return problem = CutShort(size, 26), false;
    const std::uint32_t offBits = Le32(d + 10);
    const std::uint32_t headerSize = Le32(d + 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0, imageSize = 0;
    if (headerSize == 12) {
        width = Le16(d + 18);
        height = Le16(d + 20);
        bits = Le16(d + 24);
    } else if (headerSize >= 40 && size >= 54) {
        // Read as signed because a negative height marks rows stored top down; in 64 bits even the
        // lowest 32-bit value can be negated below.
        width = static_cast<std::int32_t>(Le32(d + 18));
        height = static_cast<std::int32_t>(Le32(d + 22));
        bits = Le16(d + 28);
        compression = Le32(d + 30);
        imageSize = Le32(d + 34);
    } else {
        return problem = "the BMP header is not one that can be read", false;
    }
    if (height < 0) height = -height;
    if (width < 1 || height < 1 || width > Picture::kMaxSide || height > Picture::kMaxSide)
        return problem = "the BMP header gives a size of " + std::to_string(width) + " x " + std::to_string(height),
               false;
    // Counted from the file's start: the pixel offset already includes the headers and any colour
    // table before the rows.
    std::uint64_t needed = offBits;
    if (compression == 0 || compression == 3 || compression == 6) {
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return problem = "the BMP header gives " + std::to_string(bits) + " bits per pixel", false;
        // Rows are padded to whole 4-byte words: 10 pixels at 24 bits are 240 bits, (240 + 31) /
        // 32 = 8 words, so 32 bytes for 30 of pixels.
        const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
        needed += stride * static_cast<std::uint64_t>(height);
    } else {
        needed += imageSize;  // run-length coded: the header's image size
    }
    if (size < needed) return problem = CutShort(size, needed), false;
    return true;
}

bool CheckPng(const unsigned char* d, std::size_t size, std::string& problem) {
    std::size_t at = 8;
    while (at + 12 <= size) {
        const std::uint64_t length = Be32(d + at);
        const bool end = d[at + 4] == 'I' && d[at + 5] == 'E' && d[at + 6] == 'N' && d[at + 7] == 'D';
        // A chunk is its data plus 12 bytes of length, type and checksum. Testing this sum before
        // accepting the end chunk makes sure its checksum is there too, and every step moves on by
        // at least 12, so the walk ends.
        const std::uint64_t next = at + 12 + length;
        if (next > size) return problem = CutShort(size, next), false;
        if (end) return true;
        at = static_cast<std::size_t>(next);
    }
    return problem = "the PNG file is cut short: it ends before its end chunk", false;
}

bool CheckJpeg(const unsigned char* d, std::size_t size, std::string& problem) {
    // The end marker, allowing a little padding after it.
    const std::size_t from = size > 1024 ? size - 1024 : 2;
    // Searches backwards through the last 1024 bytes. In a shorter file the search stops at byte
    // 2, so the start marker takes no part in a match.
    for (std::size_t i = size - 1; i > from; --i)
        if (d[i - 1] == 0xFF && d[i] == 0xD9) return true;
    return problem = "the JPEG file is cut short: it has no end marker", false;
}

}  // namespace

bool PictureCheck::IsWholeData(const unsigned char* data, std::size_t size, std::string& problem, bool decode) {
    problem.clear();
    if (!data || size == 0) return problem = "the file is empty", false;
    bool whole = true;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') whole = CheckBmp(data, size, problem);
    else if (size >= 8 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G')
        whole = CheckPng(data, size, problem);
    else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8) whole = CheckJpeg(data, size, problem);
    // With decode off a passed structure check is the whole answer; otherwise a trial decode into
    // a picture that is then thrown away must succeed as well.
    if (!whole || !decode) return whole;
    Picture picture;
    if (!picture.LoadFromMemory(data, size)) return problem = "the picture cannot be decoded", false;
    return true;
}

bool PictureCheck::IsWhole(const std::string& path, std::string& problem, bool decode) {
    platform::FileBytes bytes;
    if (!platform::ReadRegularFile(platform::ResolvePath(path), kMaxFileSize, bytes, problem)) return false;
    return IsWholeData(reinterpret_cast<const unsigned char*>(bytes.data.get()), bytes.size, problem, decode);
}

}  // namespace draw
