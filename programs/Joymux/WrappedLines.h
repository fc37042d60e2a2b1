#pragma once
// The lines of a text as a frame of a given width shows them: each line of
// the text broken at its last blank that fits, a word wider than the frame
// broken where it reaches the edge, so that no part of a line is cut off.
#include <functional>
#include <string>
#include <vector>

class WrappedLines {
public:
    // Width of a piece of text, in the units of the frame's width.
    using Measure = std::function<int(const std::string&)>;

    // The text's lines (split at its line feeds; a last line feed starts no
    // line) broken to the width. Breaks fall between characters of UTF-8,
    // never within one; the blank a line is broken at is dropped.
    static std::vector<std::string> Wrap(const std::string& text, int width, const Measure& measure);
};
