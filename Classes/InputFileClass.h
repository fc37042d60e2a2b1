#pragma once
// Reads a text file line by line (lines of at most 1023 characters; a longer
// line arrives in several reads). Each reader holds its own open file, so
// readers may be used one inside another and the end of one never closes the
// file of another.
#include <cstdio>
#include <string>

#include "KT_ErrorReport.h"

class InputFileClass : public KT_ErrorReport {
public:
    static constexpr int kNameSize = 1024;
    static constexpr int kLineSize = 1024;

    InputFileClass();
    explicit InputFileClass(const char* name);
    explicit InputFileClass(const std::string& name);
    ~InputFileClass();
    InputFileClass(const InputFileClass&) = delete;
    InputFileClass& operator=(const InputFileClass&) = delete;

    // Clears the flags; a non-empty name is stored and opened.
    void Initialise(const char* name);
    bool SetInputFile(const char* name);
    bool SetInputFile(const std::string& name);
    bool OpenInputFile();

    // The next line into 1024 places (or size places), its newline kept when it
    // fits; a "\r\n" line end reads as "\n". False at the end of the file (the
    // buffer keeps its contents) and when no file is open.
    bool ReadFromInputFile(char* buffer);
    bool ReadFromInputFile(char* buffer, int size);
    bool ReadFromInputFile(std::string& line);

    bool IsOpenOk() const { return !openFailed_; }
    bool IsOpen() const { return file_ != nullptr; }
    bool GoToTop();
    int GetNumberOfLines();
    const char* GetFileName();
    void ForceClose();

    // Open input files of the whole program.
    static int OpenFileCount();

private:
    void Close();

    char nameCopy_[kNameSize];
    char fileName_[kNameSize];
    char line_[kLineSize];
    bool noName_;
    bool openFailed_;
    FILE* file_;
};
