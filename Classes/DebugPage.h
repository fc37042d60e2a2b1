#pragma once
// A model's writer of its engineering page in the debug page area of the
// generic block: twenty lines of at most 23 characters, written only while
// a viewer outside the system has selected the model's page. Also the small
// text helpers the models share and the watch area writers.
#include <cstdint>

// The page a model shows. In-process record: its fields, not its bytes, matter.
struct DebugPageDescriptor {
    std::int32_t pageId;        // nonzero; 0 means the model has no page
    std::int32_t subPageCount;  // the page shows sub-pages 0 to this number
    char title[40];
    void* block;                // the generic block
};

class DebugPage {
public:
    static constexpr int kLineCount = 20;
    static constexpr int kLineWidth = 23;  // characters, without the terminator
    static constexpr int kLastLine = kLineCount - 1;

    DebugPage();

    void SetDescriptor(const DebugPageDescriptor& descriptor);
    void SetDescriptor(int pageId, int subPageCount, const char* title, void* block);
    const DebugPageDescriptor& GetDescriptor() const { return descriptor_; }

    // The current sub-page, or -1 when this model's page is not selected
    // (then nothing is written). Wraps the selected sub-page into 0..count,
    // publishes the count and writes the title line.
    int BeginPage();

    // Every line number is first limited to 0 to 19.
    void ClearLine(int line);
    void WriteText(int line, const char* text);
    void WriteLastLine(const char* text);
    void WriteDouble(int line, const char* format, double value);
    void WriteHex(int line, const char* format, std::uint32_t value);
    void WriteChar(int line, const char* format, char value);
    void WriteString(int line, const char* format, const char* value);
    void WriteInt(int line, const char* format, int value);

    static char BoolChar(bool b) { return b ? 'T' : 'F'; }
    // Each overwrites the previous result of its work text.
    const char* TwoBoolText(bool first, bool second);
    const char* StatusText(int code);
    const char* NumberText(int index);

    // Watch area; indices 0 to 19 only.
    void SetWatchPair(int i, std::uint32_t first, std::uint32_t second);
    void SetWatchInt(int i, std::uint32_t value);
    void SetWatchByte(int i, std::uint8_t value);
    // The id always; the text (at most 127 characters) only when the id
    // differs from the last one this object wrote.
    void SetWatchText(std::uint32_t id, const char* text);

    static int LineIndex(int line) { return line < 0 ? 0 : (line > kLastLine ? kLastLine : line); }

private:
    char* Line(int line);

    DebugPageDescriptor descriptor_;
    void* block_ = nullptr;
    char work_[40];
    char shortWork_[20];
    std::uint32_t lastWatchId_ = 0;
};
