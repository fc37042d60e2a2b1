// The text functions over texts read from files and blocks, and the display
// formats over any number the blocks can hold (NaN, infinities, huge values).
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TextFunctions.h"

namespace {
// A fresh NUL-terminated copy with room for functions that insert.
std::vector<char> Copy(const std::string& text, std::size_t extra = 0) {
    std::vector<char> buffer(text.begin(), text.end());
    // The extra 1 is the terminator, so even an empty text gives a valid one-byte buffer.
    buffer.resize(text.size() + extra + 1, '\0');
    return buffer;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    const double number = in.Take<double>();
    const long long time = in.Take<long long>();
    // Gives 0 to 2 and also drives the flags and the count below: a byte of 5 gives axis 2, so
    // both comparisons are false and FormatFixed gets 3.
    const int axis = in.Byte() % 3;
    const char ch = static_cast<char>(in.Byte());
    const std::string delimiters = in.Text(4);
    const std::string find = in.Text(8);
    const std::string replace = in.Text(8);
    // Taken last because it uses up the input; reordering these reads would change what saved
    // inputs mean.
    const std::string text(in.Rest());

    char out[64];
    // Room for six characters and the terminator, whatever the number or time.
    char small[7];
    FormatLatLonDms(out, number, axis);
    FormatLatLonDmsRad(out, number, axis);
    FormatDmsArcSeconds(out, number, axis == 0);
    FormatLatLonDdmm(out, number, axis);
    FormatLatLonDegSymbol(out, sizeof out, number, axis);
    FormatLatLonWholeDegrees(small, number, axis);
    FormatLatLonHemisphereFirst(out, number, axis == 1);
    FormatSignedTime(small, number);
    FormatHoursMinutes(out, sizeof out, number);
    FormatHms(out, number);
    FormatDegreesMinutes(out, number);
    FormatUtcTime(small, time);
    FormatFixed(number, axis + 1);

    // Each function gets a new copy, since an edit in place, such as a cut, would shorten what the
    // next one sees.
    auto b = Copy(text);
    CutAtNewLine(b.data());
    b = Copy(text);
    CutAtChar(b.data(), ch);
    b = Copy(text);
    // Runs from the inside out: the tab is cut first, and each outer call works on the pointer the
    // inner one returned.
    TrimTrailingBlanks(SkipLeadingBlanks(CutTrailingTab(b.data())));
    b = Copy(text);
    RemoveBlanks(b.data());
    b = Copy(text);
    RemoveChar(b.data(), ch);
    b = Copy(text);
    TabsToBlanks(b.data());
    b = Copy(text);
    ReplaceChar(b.data(), ch, '_');
    b = Copy(text);
    ReplaceWithUnderscore(b.data(), ch);
    b = Copy(text);
    CollapseRepeatedChar(b.data(), ch);
    b = Copy(text);
    CollapseTabs(b.data());
    b = Copy(text);
    IsBlankLine(b.data());
    b = Copy(text);
    CutFileName(b.data());

    // At 1500 characters the text fits destination unchanged, yet growth can still pass its end: a
    // blank before every character would need 3000 bytes plus the terminator.
    const std::string head = text.substr(0, 1500);
    char destination[2048];
    // A head of five or more characters cannot fit here with its terminator, so the calls below
    // meet a full destination.
    char tiny[5];
    InsertBlankBefore(destination, head.c_str(), ch);
    InsertBlankBefore(tiny, head.c_str(), ch);
    RemoveTextOnce(head.c_str(), destination, find.c_str());
    ReplaceAll(head.c_str(), destination, find.c_str(), replace.c_str());
    ReplaceAll(head.c_str(), tiny, find.c_str(), replace.c_str());
    CopyText(tiny, head.c_str(), sizeof tiny);
    CopyChars(tiny, head.c_str(), sizeof tiny);
    EqualIgnoringBlanks(head.c_str(), find.c_str());
    ContainsAnyOf(head.c_str(), delimiters.c_str());
    HexTextToNumber(head.c_str());
    TextToCode(head.c_str());
    IsEmptyText(head.c_str());

    char* fields[6];
    b = Copy(text);
    SplitTokens(b.data(), delimiters.c_str(), fields);
    b = Copy(text);
    // Asks for 3 fields, and the SplitAtChar call for 4, both below the six slots; the other two
    // splits are given no count.
    SplitFields(b.data(), delimiters.c_str(), fields, 3);
    b = Copy(text);
    SplitAtChar(b.data(), delimiters.c_str(), fields, 4);
    // Replacing b frees the buffer that earlier field pointers may refer to, so fields is not read
    // between the splits.
    b = Copy(text);
    SplitAtCharAll(b.data(), delimiters.c_str(), fields);
    return 0;
}
