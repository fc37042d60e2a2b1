/*
 * Decodes one big-endian float grid out of a netCDF classic file held in memory. Load reads the
 * whole file and hands it to LoadBytes, which walks the header strictly in its stored order:
 * dimensions, global attributes, then variables. A bounded Reader carries the position through
 * that walk, and each failed read ends the load. Header entries vary in length, so even unwanted
 * ones have to be decoded to find the next.
 */
#include "ReliefGrid.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {
constexpr std::uint32_t kDimension = 0x0A;
constexpr std::uint32_t kVariable = 0x0B;
constexpr std::uint32_t kAttribute = 0x0C;
constexpr std::uint32_t kFloat = 5;

// Bounded big-endian reading of the header.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool U32(std::uint32_t& v) {
        // at_ never passes size_, so this subtraction cannot wrap.
        if (size_ - at_ < 4) return false;
        v = (static_cast<std::uint32_t>(data_[at_]) << 24) | (static_cast<std::uint32_t>(data_[at_ + 1]) << 16) |
            (static_cast<std::uint32_t>(data_[at_ + 2]) << 8) | data_[at_ + 3];
        at_ += 4;
        return true;
    }
    bool U64(std::uint64_t& v) {
        std::uint32_t high, low;
        if (!U32(high) || !U32(low)) return false;
        v = (static_cast<std::uint64_t>(high) << 32) | low;
        return true;
    }
    // Names and attribute values are padded to a multiple of four bytes, so n is rounded up: 5
    // skips 8, and 8 stays 8. The largest n passed here is 8 * (2^32 - 1), so the rounding cannot
    // overflow.
    bool Skip(std::uint64_t n) {
        n = (n + 3) & ~std::uint64_t{3};
        if (size_ - at_ < n) return false;
        at_ += static_cast<std::size_t>(n);
        return true;
    }
    bool Name(std::string& name) {
        std::uint32_t length;
        // The length comes from the file and is checked before the copy; Skip then checks the
        // padding too.
        if (!U32(length) || length > size_ - at_) return false;
        name.assign(reinterpret_cast<const char*>(data_ + at_), length);
        return Skip(length);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Bytes per element of a netCDF external type. 0 marks an unknown type, which SkipAttributes
// refuses because it could not tell where the next attribute starts.
std::uint64_t TypeSize(std::uint32_t type) {
    switch (type) {
        case 1: case 2: return 1;
        case 3: return 2;
        case 4: case 5: return 4;
        case 6: return 8;
        default: return 0;
    }
}

bool SkipAttributes(Reader& in) {
    std::uint32_t tag, count;
    if (!in.U32(tag) || !in.U32(count)) return false;
    // An absent list is written as a zero tag followed by a zero count.
    if (tag == 0) return count == 0;
    if (tag != kAttribute) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        std::uint32_t type, n;
        if (!in.Name(name) || !in.U32(type) || !in.U32(n)) return false;
        const std::uint64_t size = TypeSize(type);
        if (size == 0 || !in.Skip(size * n)) return false;
    }
    return true;
}
}  // namespace

bool ReliefGrid::Load(const std::string& path, const std::string& variable, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "Cannot open " + path;
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return LoadBytes(bytes.data(), bytes.size(), variable, error);
}

bool ReliefGrid::LoadBytes(const std::uint8_t* data, std::size_t size, const std::string& variable, std::string& error) {
    // The old grid is dropped first and the sizes are set only after the values are decoded, so
    // Rows() and Columns() are 0 after a failure.
    rows_ = columns_ = 0;
    values_.clear();
    // Set in advance as the reason for each plain "return false" in the header walk; later
    // failures replace it and success clears it.
    error = "Not a netCDF classic file";
    // The size test comes first, so the signature and version byte are read only when present.
    // Version 1 stores 32-bit data offsets, version 2 64-bit ones.
    if (size < 8 || std::memcmp(data, "CDF", 3) != 0 || (data[3] != 1 && data[3] != 2)) return false;
    const bool wideOffsets = data[3] == 2;
    Reader in(data + 4, size - 4);
    std::uint32_t records, tag, count;
    if (!in.U32(records) || !in.U32(tag) || !in.U32(count)) return false;
    std::vector<std::uint32_t> dimensions;
    if (tag == kDimension) {
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string name;
            std::uint32_t length;
            if (!in.Name(name) || !in.U32(length) || dimensions.size() > 1024) return false;
            dimensions.push_back(length);
        }
    } else if (tag != 0) {
        return false;
    }
    if (!SkipAttributes(in) || !in.U32(tag) || !in.U32(count) || tag != kVariable) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        std::uint32_t rank, type, vsize;
        std::uint64_t begin = 0;
        if (!in.Name(name) || !in.U32(rank) || rank > 16) return false;
        std::uint32_t ids[16];
        // rank is at most 16 here, so ids cannot overflow, and each id is checked so that it can
        // index dimensions below.
        for (std::uint32_t d = 0; d < rank; ++d)
            if (!in.U32(ids[d]) || ids[d] >= dimensions.size()) return false;
        if (!SkipAttributes(in) || !in.U32(type) || !in.U32(vsize)) return false;
        if (wideOffsets) {
            if (!in.U64(begin)) return false;
        } else {
            std::uint32_t b;
            if (!in.U32(b)) return false;
            begin = b;
        }
        // Tested only after the whole entry is read, which leaves the reader at the start of the
        // next variable.
        if (name != variable) continue;
        if (rank != 2 || type != kFloat) {
            error = variable + " is not a two-dimensional float variable";
            return false;
        }
        const std::uint64_t rows = dimensions[ids[0]], columns = dimensions[ids[1]];
        const std::uint64_t bytes = rows * columns * 4;
        // The 100000 limits are tested before bytes is used, because the product of two unchecked
        // 32-bit lengths could wrap; within them it is at most 4 * 10^10. Likewise begin > size
        // guards the subtraction after it. A grid of 2161 x 4320 needs 37342080 bytes. A record
        // dimension has a stored length of 0 and is refused here.
        if (rows == 0 || columns == 0 || rows > 100000 || columns > 100000 || begin > size || size - begin < bytes) {
            error = variable + " lies outside the file";
            return false;
        }
        values_.resize(static_cast<std::size_t>(rows * columns));
        // begin counts from the start of the file, not from where the Reader started.
        const std::uint8_t* p = data + begin;
        for (float& v : values_) {
            // The bytes are put together by value, so the host's byte order does not matter: 3F 80
            // 00 00 gives 0x3F800000, which is 1.0f once copied into the float.
            const std::uint32_t bits = (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
                                       (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
            std::memcpy(&v, &bits, sizeof v);
            p += 4;
        }
        rows_ = static_cast<std::size_t>(rows);
        columns_ = static_cast<std::size_t>(columns);
        error.clear();
        return true;
    }
    error = "No variable " + variable;
    return false;
}
