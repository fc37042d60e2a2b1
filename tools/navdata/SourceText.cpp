/*
 * Reads a text file line by line, with plain and gzipped files looking the same to the caller.
 * Open chooses the mode from the first bytes, ReadLine cuts lines out of buffer_ from position
 * at_, and Fill brings in the next chunk, raw or inflated, whenever no line end is left. Open has
 * to succeed before the first ReadLine. A failure is recorded in error_ and ends the reading.
 */
#include "SourceText.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
constexpr std::size_t kChunk = 1 << 16;
// No record of these formats comes near this: the rest of a longer line is
// passed over, so that a file without line ends cannot take all memory.
constexpr std::size_t kMaxLine = 1 << 16;

bool EndsWith(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}
}  // namespace

struct SourceText::Inflater {
    z_stream stream{};
    unsigned char input[kChunk];
    bool ready = false;
    bool memberEnded = false;  // the last gzip member ended; another may follow
    ~Inflater() {
        // inflateEnd may run only on a stream that inflateInit2 has set up, which ready records.
        if (ready) inflateEnd(&stream);
    }
};

SourceText::SourceText() = default;

SourceText::~SourceText() {
    if (file_) std::fclose(file_);
}

void SourceText::Fail(const std::string& reason) {
    // The first reason is kept, so a follow-on failure cannot hide the cause.
    if (error_.empty()) error_ = path_ + ": " + reason;
}

bool SourceText::Open(const std::string& path) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        Fail(std::strerror(errno));
        return false;
    }
    struct stat st {};
    // Checked on the open handle, so the test applies to the very file that is read; fopen alone
    // can succeed on a folder.
    if (fstat(fileno(file_), &st) != 0 || !S_ISREG(st.st_mode)) {
        Fail("is not a regular file");
        return false;
    }
    unsigned char head[2] = {0, 0};
    const std::size_t n = std::fread(head, 1, 2, file_);
    if (n == 0) {
        Fail(std::ferror(file_) ? std::strerror(errno) : "is empty");
        return false;
    }
    // The content decides, not the name: a gzip file without ".gz" is still inflated, while a
    // ".gz" name without these two bytes is refused below.
    gzipped_ = n == 2 && head[0] == 0x1f && head[1] == 0x8b;
    if (!gzipped_ && EndsWith(path, ".gz")) {
        Fail("is not a gzip file");
        return false;
    }
    // The two bytes tested are part of the data and must be read again.
    std::rewind(file_);
    if (gzipped_) {
        inflater_ = std::make_unique<Inflater>();
        // 16 + MAX_WBITS: a gzip wrapper, its header and check value tested.
        if (inflateInit2(&inflater_->stream, 16 + MAX_WBITS) != Z_OK) {
            Fail("cannot start the gzip reader");
            return false;
        }
        inflater_->ready = true;
    }
    return true;
}

bool SourceText::Fill() {
    if (ended_ || !file_ || Failed()) return false;
    // ReadLine has copied everything before at_, so dropping it keeps the buffer near one chunk
    // however long the file is.
    buffer_.erase(0, at_);
    at_ = 0;
    const std::size_t start = buffer_.size();
    if (!gzipped_) {
        buffer_.resize(start + kChunk);
        const std::size_t n = std::fread(&buffer_[start], 1, kChunk, file_);
        buffer_.resize(start + n);
        if (n == 0) {
            if (std::ferror(file_)) Fail(std::strerror(errno));
            ended_ = true;
        }
        return n > 0;
    }
    Inflater& z = *inflater_;
    for (;;) {
        if (z.stream.avail_in == 0) {
            const std::size_t n = std::fread(z.input, 1, sizeof(z.input), file_);
            if (n == 0) {
                if (std::ferror(file_)) Fail(std::strerror(errno));
                else if (!z.memberEnded) Fail("the gzip stream is cut short");
                ended_ = true;
                return false;
            }
            z.stream.next_in = z.input;
            z.stream.avail_in = static_cast<uInt>(n);
        }
        if (z.memberEnded) {
            // Another member follows the one that ended (as "cat a.gz b.gz").
            if (z.stream.next_in[0] != 0x1f) {
                Fail("holds data after the end of its gzip stream");
                return false;
            }
            // The reset leaves next_in and avail_in alone, so the bytes already read for the next
            // member are kept.
            inflateReset(&z.stream);
            z.memberEnded = false;
        }
        buffer_.resize(start + kChunk);
        z.stream.next_out = reinterpret_cast<Bytef*>(&buffer_[start]);
        z.stream.avail_out = static_cast<uInt>(kChunk);
        const int r = inflate(&z.stream, Z_NO_FLUSH);
        const std::size_t produced = kChunk - z.stream.avail_out;
        buffer_.resize(start + produced);
        if (r == Z_STREAM_END) {
            // Z_BUF_ERROR with no input left only asks for more, and the loop reads it. With input
            // left and a whole empty chunk for output, nothing can move on, so it counts as
            // corrupt.
            z.memberEnded = true;
        } else if (r == Z_BUF_ERROR && produced == 0 && z.stream.avail_in > 0) {
            Fail("corrupt gzip data (no progress)");
            return false;
        } else if (r != Z_OK && r != Z_BUF_ERROR) {
            Fail(std::string("corrupt gzip data (") + (z.stream.msg ? z.stream.msg : "inflate failed") + ")");
            return false;
        }
        // A call may consume input, such as a header, without giving any output. Looping on then
        // matters, because ReadLine takes false as the end of the text.
        if (produced > 0) return true;
    }
}

bool SourceText::ReadLine(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        const std::size_t end = buffer_.find('\n', at_);
        const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
        if (stop > at_) {
            any = true;
            // Caps the stored part only: with 60000 bytes held and 10000 more found, 5536 are
            // added, and at_ still moves past the rest.
            if (line.size() < kMaxLine) line.append(buffer_, at_, std::min(stop - at_, kMaxLine - line.size()));
        }
        if (end != std::string::npos) {
            at_ = end + 1;
            // Makes an empty line count as a line, distinct from the end of the file.
            any = true;
            break;
        }
        at_ = buffer_.size();
        if (!Fill()) break;
    }
    // A line cut off by a read or gzip failure is not handed out as if it were whole.
    if (Failed()) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A last line without a line end still returns true; the call after it finds nothing and
    // returns false.
    return any;
}
