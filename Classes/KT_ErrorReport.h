#pragma once
// Error channel of every class: the last error text, and once-per-id suppression.
#include <cstdint>
#include <string>

class KT_ErrorReport {
public:
    KT_ErrorReport();
    ~KT_ErrorReport();

    void SetError(const char* place, const char* message);
    void SetErrorDetail(const char* place, const char* message, const char* detail);
    void SetErrorNumber(const char* place, const char* message, int32_t number);
    void SetErrorText(const char* text);
    void SetErrorString(const std::string& text);

    void SetErrorOnce(const char* place, const char* message, uint32_t id);
    void SetErrorDetailOnce(const char* place, const char* message, const char* detail, uint32_t id);
    // True when the report was suppressed.
    bool SetErrorNumberOnce(const char* place, const char* message, int32_t number, uint32_t id);
    void SetErrorTextOnce(const char* text, uint32_t id);

    // Records the id on first sight; true when it was seen before. Once 50 ids
    // are held, they stay suppressed and every other id counts as unreported.
    bool AlreadyReported(uint32_t id);

    // The error text cut to 255 characters; valid until the next call.
    const char* GetErrorText();

    static constexpr int kMaxIds = 50;

private:
    char textCopy_[256];
    std::string errorText_;
    std::string building_;
    uint32_t reportedIds_[kMaxIds];
    int32_t idCount_;
    char numberText_[256];
};
