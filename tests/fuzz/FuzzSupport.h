#pragma once
// Helpers for the fuzz harnesses: the input as files in a folder of the
// harness's own, so readers that take a path see it as a user's file.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A folder of this process, made on first use and reused by every run.
inline const std::string& Folder() {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/veltrane-fuzz-XXXXXX";
        std::vector<char> buffer(name.begin(), name.end());
        buffer.push_back('\0');
        const char* made = mkdtemp(buffer.data());
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

// Writes the bytes to <Folder()>/<name>; the full path.
inline std::string WriteFile(const std::string& name, std::string_view bytes) {
    const std::string path = Folder() + "/" + name;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

// The input cut at its NUL bytes into at most n parts (the last part keeps the
// rest), so one input can hold several files.
inline std::vector<std::string_view> Split(const std::uint8_t* data, std::size_t size, std::size_t n) {
    std::vector<std::string_view> parts;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (parts.size() + 1 < n) {
        const std::size_t at = rest.find('\0');
        if (at == std::string_view::npos) break;
        parts.push_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    parts.push_back(rest);
    while (parts.size() < n) parts.emplace_back();
    return parts;
}

// Bytes taken from the front of the input for the harness's own choices.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    template <class T>
    T Take() {
        T value{};
        unsigned char* out = reinterpret_cast<unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = Byte();
        return value;
    }
    // Up to n characters, ending at a NUL byte.
    std::string Text(std::size_t n) {
        std::string text;
        while (text.size() < n && at_ < size_) {
            const char c = static_cast<char>(data_[at_++]);
            if (c == '\0') break;
            text += c;
        }
        return text;
    }
    std::string_view Rest() const {
        return at_ < size_ ? std::string_view(reinterpret_cast<const char*>(data_ + at_), size_ - at_)
                           : std::string_view();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A field of a block that a model reads: its offset and width in bytes.
struct BlockField {
    std::size_t offset;
    std::size_t width;
};

// Feeds the input to the block as a run of (field index, step count, value)
// records: each writes the value's bytes into the field chosen by the index
// (modulo the table), then calls step(count) so the models run on it.
template <class Step>
void FeedFields(const std::vector<BlockField>& fields, unsigned char* block, const std::uint8_t* data,
                std::size_t size, Step step) {
    std::size_t at = 0;
    while (at + 2 <= size && !fields.empty()) {
        const BlockField& f = fields[data[at] % fields.size()];
        const std::uint8_t count = data[at + 1];
        at += 2;
        const std::size_t n = f.width < size - at ? f.width : size - at;
        std::memcpy(block + f.offset, data + at, n);
        at += n;
        step(count);
    }
}

// A byte range of a block that a harness fills from its input.
struct Span {
    std::size_t begin, end;
};

// Fills the spans of the block, in order, from the input; spans beyond the
// input stay as they were.
template <std::size_t N>
void FillSpans(unsigned char* block, const Span (&spans)[N], const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    for (const Span& s : spans) {
        if (at >= size) break;
        const std::size_t n = s.end - s.begin < size - at ? s.end - s.begin : size - at;
        std::memcpy(block + s.begin, data + at, n);
        at += n;
    }
}

// Lays the input's patches {offset (4 bytes), length (1 byte), bytes} into a
// block of the given size, from input byte `at` on; offsets wrap at the size
// and lengths stop at its end.
inline void LayPatches(unsigned char* block, std::size_t blockSize, const std::uint8_t* data, std::size_t size,
                       std::size_t at = 0) {
    while (at + 5 <= size) {
        std::uint32_t offset;
        std::memcpy(&offset, data + at, sizeof offset);
        std::size_t length = data[at + 4];
        at += 5;
        length = std::min(length, size - at);
        offset %= blockSize;
        length = std::min<std::size_t>(length, blockSize - offset);
        std::memcpy(block + offset, data + at, length);
        at += length;
    }
}

}  // namespace fuzz
