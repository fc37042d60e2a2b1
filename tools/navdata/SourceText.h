#pragma once
// A source file of the navigation data read line by line, plain or gzipped
// (a file that begins with the gzip signature is inflated, whatever its name;
// a file named *.gz must be one), so that files of any size are read without
// holding them whole. Lines lose their "\n" or "\r\n".
#include <cstdio>
#include <memory>
#include <string>

class SourceText {
public:
    SourceText();
    ~SourceText();
    SourceText(const SourceText&) = delete;
    SourceText& operator=(const SourceText&) = delete;

    // False, with the reason in Error(), when the file cannot be opened, is
    // empty, or is named *.gz and is not gzipped.
    bool Open(const std::string& path);
    // The next line; false at the end of the text or on a read fault (Failed()).
    bool ReadLine(std::string& line);
    // A fault met while reading: a read error, a corrupt or cut gzip stream.
    bool Failed() const { return !error_.empty(); }
    // What went wrong, with the file's name: "<path>: <reason>".
    const std::string& Error() const { return error_; }
    bool Gzipped() const { return gzipped_; }

private:
    struct Inflater;

    bool Fill();  // more text into buffer_; false at the end or on a fault
    void Fail(const std::string& reason);

    std::string path_;
    std::FILE* file_ = nullptr;
    std::unique_ptr<Inflater> inflater_;
    bool gzipped_ = false;
    bool ended_ = false;
    std::string buffer_;
    std::size_t at_ = 0;
    std::string error_;
};
