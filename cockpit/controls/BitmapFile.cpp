/*
 * Reads a Windows bitmap from disk and hands it to the picture only after its headers have passed
 * the checks. LoadBitmapFile resolves the name, reads the whole file into memory and passes the
 * bytes to LoadBitmapBytes, which checks them and lets the picture decode them. Both release the
 * picture first, so after a refusal the previous image is gone.
 */
#include "BitmapFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "PathResolver.h"
#include "ProcessInfo.h"

namespace {
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// Larger files are no control picture.
constexpr long kMaxFileSize = 64L * 1024 * 1024;

std::uint32_t U32(const unsigned char* p) {
    // The casts come before the shifts because a byte of 0x80 or more shifted by 24 does not fit a
    // signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

bool LoadBitmapBytes(const unsigned char* data, std::size_t size, draw::Picture& picture) {
    picture.Release();
    if (!data || size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
    const std::uint32_t pixelOffset = U32(data + 10);
    const std::uint32_t infoSize = U32(data + 14);
    if (infoSize < kInfoHeaderSize) return false;
    const std::int32_t width = static_cast<std::int32_t>(U32(data + 18));
    const std::int32_t rawHeight = static_cast<std::int32_t>(U32(data + 22));
    const std::uint16_t bits = U16(data + 28);
    const std::uint32_t compression = U32(data + 30);
    if (width < 1 || width > draw::Picture::kMaxSide || rawHeight == INT32_MIN) return false;
    const std::int64_t height = rawHeight < 0 ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (height < 1 || height > draw::Picture::kMaxSide) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    if (compression == 0) {
        // Uncompressed rows are padded to whole 32-bit words: all of them must be there.
        const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
        // A row of 3 pixels at 24 bits is 72 bits, rounded up to 12 bytes. The offset is compared
        // first, since size - pixelOffset is unsigned and would wrap.
        if (pixelOffset > size || row * static_cast<std::uint64_t>(height) > size - pixelOffset) return false;
    }
    return picture.LoadFromMemory(data, size);
}

bool LoadBitmapFile(const char* path, draw::Picture& picture, std::string* reason) {
    picture.Release();
    // Set before the first check, so the later returns need not fill it; it holds this text after
    // a success too.
    if (reason) *reason = "The file is not a complete Windows bitmap";
    if (!path || !*path) return false;
    const std::string resolved = platform::ResolvePath(path);
    std::FILE* file = std::fopen(resolved.c_str(), "rb");
    if (!file) {
        if (reason) *reason = platform::SystemErrorText(errno);
        return false;
    }
    std::vector<unsigned char> bytes;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(file) : -1;
    // The length is tested before the resize, so an empty file or one over 64 MiB takes no memory.
    ok = ok && length > 0 && length <= kMaxFileSize && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(length));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    return ok && LoadBitmapBytes(bytes.data(), bytes.size(), picture);
}
