// The kept number texts: the text of a number is the one FormatText writes in
// the current format, after many other numbers and after a change of format.
#include <gtest/gtest.h>

#include <string>

#include "NumberText.h"
#include "TextFunctions.h"

namespace {

std::string Formatted(const char* format, int n) {
    char text[NumberText::kTextSize];
    FormatText(text, sizeof text, format, n);
    return text;
}

TEST(NumberText, EachNumberGivesItsFormattedTextWhateverWasAskedBefore) {
    static const char* const kFormats[] = {"%01d", "% 2d", "% 3d", "% 4d", "% 5d", "%02d", "%03d", "% 03d"};
    for (const char* format : kFormats) {
        NumberText texts(format);
        // More numbers than are kept, asked again in another order, some negative.
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 3 * NumberText::kKept; ++i) {
                const int n = round == 1 ? 40 - 7 * i : (i * 37) % 50 - 5;
                EXPECT_EQ(texts.Of(n), Formatted(format, n)) << format << " " << n;
            }
    }
}

TEST(NumberText, ANewFormatForgetsTheTextsOfTheOld) {
    NumberText texts("%02d");
    EXPECT_EQ(std::string(texts.Of(5)), "05");
    texts.SetFormat("% 3d");
    EXPECT_EQ(std::string(texts.Of(5)), "  5");
    texts.SetFormat("%02d");
    EXPECT_EQ(std::string(texts.Of(5)), "05");
}

}  // namespace
