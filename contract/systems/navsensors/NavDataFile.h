#pragma once
// Line reader of the navigation-database text files, over InputFileClass.
// Each call gives one whole line of the file, its line end removed and cut to
// the caller's limit; the rest of a line longer than the input file's 1023
// characters is passed over rather than read as a line of its own, and a NUL
// byte ends what its line gives, never the line.
#include <memory>
#include "KT_ErrorReport.h"

class InputFileClass;

class NavDataFile : public KT_ErrorReport {
public:
    NavDataFile();
    ~NavDataFile();
    NavDataFile(const NavDataFile&) = delete;
    NavDataFile& operator=(const NavDataFile&) = delete;

    // False, with the input file's error text, when the file cannot be opened.
    bool Open(const char* path);
    void Close();

    // The next line, at most limit characters (limit < size), without its line
    // end. False at the end of the file.
    bool ReadLine(char* buffer, int size, int limit);

    // The comment lines (';') from here on, each cut into a row of width
    // places of buffer, at most maxLines; how many were read.
    int ReadCommentLines(char* buffer, int maxLines, int width);

    // Lines of the file longer than the input file reads at once.
    int GetNumberOfLongLines() const { return longLines_; }

    // The C library's atof in the "C" locale: the leading number of the text,
    // 0 when there is none.
    static double Number(const char* text);
    // The leading integer of the text as atoi reads it (clamped to 32 bits).
    static int Integer(const char* text);
    // A coordinate field: true when the text begins with a number that lies
    // within -limit..limit.
    static bool Coordinate(const char* text, double limit, double* value);

private:
    std::unique_ptr<InputFileClass> file_;
    int longLines_;
};
