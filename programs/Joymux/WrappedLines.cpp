/*
 * Breaks text to a frame's width in three layers. Wrap splits at line feeds and hands each piece
 * to WrapLine, which cuts off one row after another while the rest is too wide, and FittingLength
 * finds how far a row can reach. Rows are collected in order in one shared vector.
 */
#include "WrappedLines.h"

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The most characters of the line from its start that fit (at least one whole character).
std::size_t FittingLength(const std::string& line, int width, const WrappedLines::Measure& measure) {
    std::size_t low = 0, high = line.size();
    while (low < high) {
        // Rounds up so that the search ends: with low 3 and high 4, mid is 4, while rounding down
        // would give 3 again and again.
        const std::size_t mid = (low + high + 1) / 2;
        if (measure(line.substr(0, mid)) <= width) low = mid;
        else high = mid - 1;
    }
    // A character of UTF-8 has at most three continuation bytes; a longer run
    // is no text and is broken anywhere.
    std::size_t back = 0;
    while (back < 3 && low > back && low - back < line.size() && IsContinuation(line[low - back])) ++back;
    if (back < 3 || !IsContinuation(line[low - back])) low -= back;
    if (low == 0) {
        // Takes one character even when it is wider than the frame, or WrapLine would cut nothing
        // and loop forever.
        low = 1;
        for (int more = 0; more < 3 && low < line.size() && IsContinuation(line[low]); ++more) ++low;
    }
    return low;
}

void WrapLine(std::string line, int width, const WrappedLines::Measure& measure, std::vector<std::string>& out) {
    while (measure(line) > width) {
        std::size_t cut = FittingLength(line, width, measure);
        std::size_t next = cut;
        if (cut < line.size() && line[cut] != ' ') {
            // With one unit a character and width 4, "ab cd" fits up to index 4, the blank at 2 is
            // found, and the rows are "ab" and "cd".
            const std::size_t blank = line.rfind(' ', cut);
            if (blank != std::string::npos && blank > 0) cut = next = blank;
        }
        std::size_t end = cut;
        while (end > 0 && line[end - 1] == ' ') --end;
        if (end == 0) end = cut;
        out.push_back(line.substr(0, end));
        while (next < line.size() && line[next] == ' ') ++next;
        line.erase(0, next);
        // Blanks at the end of the line were dropped with the break, so they make no extra row.
        if (line.empty()) return;
    }
    out.push_back(line);
}
}  // namespace

std::vector<std::string> WrappedLines::Wrap(const std::string& text, int width, const Measure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        WrapLine(text.substr(start, end - start), width, measure, lines);
        start = end + 1;
    }
    return lines;
}
