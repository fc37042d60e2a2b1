#include "NumberText.h"

#include "TextFunctions.h"

void NumberText::SetFormat(const char* format) {
    if (format == format_) return;
    format_ = format;
    for (Entry& e : entries_) e.used = false;
    next_ = 0;
    last_ = 0;
}

const char* NumberText::Of(int n) {
    // A scale asks for its numbers in order: the next one usually follows
    // the last one found.
    for (int k = 0; k < kKept; ++k) {
        const int i = (last_ + k) % kKept;
        if (entries_[i].used && entries_[i].n == n) {
            last_ = i;
            return entries_[i].text;
        }
    }
    Entry& e = entries_[next_];
    FormatText(e.text, kTextSize, format_, n);
    e.n = n;
    e.used = true;
    last_ = next_;
    next_ = (next_ + 1) % kKept;
    return e.text;
}
