#include "KT_ErrorReport.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {
constexpr size_t kMaxPart = 1024;

// A part longer than 1024 characters keeps its first 1023.
std::size_t PartLength(const char* text) {
    if (!text) return 0;
    const size_t n = strnlen(text, kMaxPart + 1);
    return n > kMaxPart ? kMaxPart - 1 : n;
}

void AppendPart(std::string& to, const char* text) {
    if (text) to.append(text, PartLength(text));
}

// Whether the text is the parts joined by line breaks, as AppendPart puts
// them together.
bool IsJoined(const std::string& text, std::initializer_list<const char*> parts) {
    std::size_t at = 0;
    bool first = true;
    for (const char* part : parts) {
        if (!first) {
            if (at >= text.size() || text[at] != '\n') return false;
            ++at;
        }
        first = false;
        const std::size_t n = PartLength(part);
        if (text.size() - at < n || (n > 0 && std::memcmp(text.data() + at, part, n) != 0)) return false;
        at += n;
    }
    return at == text.size();
}
}  // namespace

KT_ErrorReport::KT_ErrorReport() : idCount_(0) {
    textCopy_[0] = '\0';
    numberText_[0] = '\0';
    std::memset(reportedIds_, 0, sizeof(reportedIds_));
}

KT_ErrorReport::~KT_ErrorReport() = default;

// Some errors are set at every step (a signal read from a bus it is not on):
// the text is put together in a second string that keeps its room, and the
// two are swapped, so a repeated report allocates nothing (and a part may
// come from the text it replaces).
void KT_ErrorReport::SetError(const char* place, const char* message) {
    building_.clear();
    AppendPart(building_, place);
    building_ += '\n';
    AppendPart(building_, message);
    errorText_.swap(building_);
}

void KT_ErrorReport::SetErrorDetail(const char* place, const char* message, const char* detail) {
    // The same report again (a read that fails at every step) leaves the text as it is.
    if (IsJoined(errorText_, {place, message, detail})) return;
    building_.clear();
    AppendPart(building_, place);
    building_ += '\n';
    AppendPart(building_, message);
    building_ += '\n';
    AppendPart(building_, detail);
    errorText_.swap(building_);
}

void KT_ErrorReport::SetErrorNumber(const char* place, const char* message, int32_t number) {
    char* end = numberText_;
    *end++ = '>';
    end = std::to_chars(end, numberText_ + sizeof(numberText_) - 2, number).ptr;
    *end++ = '<';
    *end = '\0';
    SetErrorDetail(place, message, numberText_);
}

void KT_ErrorReport::SetErrorText(const char* text) { errorText_ = text ? text : ""; }

void KT_ErrorReport::SetErrorString(const std::string& text) { errorText_ = text; }

void KT_ErrorReport::SetErrorOnce(const char* place, const char* message, uint32_t id) {
    if (!AlreadyReported(id)) SetError(place, message);
}

void KT_ErrorReport::SetErrorDetailOnce(const char* place, const char* message, const char* detail,
                                        uint32_t id) {
    if (!AlreadyReported(id)) SetErrorDetail(place, message, detail);
}

bool KT_ErrorReport::SetErrorNumberOnce(const char* place, const char* message, int32_t number,
                                        uint32_t id) {
    if (AlreadyReported(id)) return true;
    SetErrorNumber(place, message, number);
    return false;
}

void KT_ErrorReport::SetErrorTextOnce(const char* text, uint32_t id) {
    if (!AlreadyReported(id)) SetErrorText(text);
}

bool KT_ErrorReport::AlreadyReported(uint32_t id) {
    // Ids in the list stay suppressed after it is full; new ids are then
    // reported every time.
    const int32_t count = idCount_ < kMaxIds ? idCount_ : kMaxIds;
    for (int32_t i = 0; i < count; ++i)
        if (reportedIds_[i] == id) return true;
    if (idCount_ >= kMaxIds) return false;
    reportedIds_[idCount_++] = id;
    return false;
}

const char* KT_ErrorReport::GetErrorText() {
    std::strncpy(textCopy_, errorText_.c_str(), sizeof(textCopy_));
    textCopy_[sizeof(textCopy_) - 1] = '\0';
    return textCopy_;
}
