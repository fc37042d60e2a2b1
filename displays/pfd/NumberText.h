#pragma once
// The texts of whole numbers in one printf format, kept for the last few
// numbers asked for: a scale's numbers stand from one frame to the next
// while it moves, and formatting each of them again at every frame costs
// more than drawing it.
#include <cstdint>

class NumberText {
public:
    static constexpr int kTextSize = 20;
    static constexpr int kKept = 16;

    // The format takes one int; it must outlive the object (a literal).
    explicit NumberText(const char* format = "%d") : format_(format) {}
    // A new format forgets the texts of the old one.
    void SetFormat(const char* format);
    const char* GetFormat() const { return format_; }
    // The number's text as FormatText writes it in the format.
    const char* Of(int n);

private:
    struct Entry {
        std::int32_t n = 0;
        bool used = false;
        char text[kTextSize] = {};
    };
    const char* format_;
    Entry entries_[kKept];
    int next_ = 0;
    int last_ = 0;  // where the last number was found
};
