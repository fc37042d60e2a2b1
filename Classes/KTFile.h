#pragma once
// Asks the user for a file with the platform's open or save dialog and opens
// the chosen file as a text file.
#include <memory>
#include <cstdint>
#include <cstdio>
#include <string>

class AtomicFile;

class KTFile {
public:
    enum Mode : int32_t {
        kOpenForReading = 0,    // open dialog, file read
        kSaveReadWrite = 1,     // save dialog, existing file read and written
        kSaveCreate = 2,        // save dialog, file created (or emptied)
    };

    // Flags of the dialog record.
    static constexpr uint32_t kReadOnlyBox = 0x00000001;
    static constexpr uint32_t kOverwritePrompt = 0x00000002;
    static constexpr uint32_t kExplorer = 0x00080000;

    static constexpr int kLineSize = 5000;
    static constexpr int kPathSize = 1284;
    static constexpr int kStartFolderSize = 260;
    static constexpr int kFilterSize = 64;
    static constexpr int kFileNameSize = 500;
    static constexpr int kFileTitleSize = 99;

    // What the dialog is shown with; FillOpenFileName fills it.
    struct OpenFileNameRecord {
        void* owner = nullptr;
        const char* filter = nullptr;  // pairs of texts, each ended by a zero, a second zero ends the list
        int filterIndex = 0;
        char* file = nullptr;  // receives the chosen path
        int fileSize = 0;
        char* fileTitle = nullptr;  // receives the chosen file's name
        int fileTitleSize = 0;
        const char* initialDir = nullptr;
        const char* title = nullptr;
        uint32_t flags = 0;
        const char* defaultExtension = nullptr;
    };

    KTFile();
    KTFile(int mode, void* owner);
    KTFile(int mode, void* owner, const std::string& description, const std::string& title,
           const std::string& extension);
    KTFile(int mode, void* owner, const std::string& startFolder, const std::string& description,
           const std::string& title, const std::string& extension);
    KTFile(int mode, void* owner, const char* startFolder, const std::string& description, const std::string& title,
           const std::string& extension);
    KTFile(int mode, void* owner, const char* startFolder);
    KTFile(int mode, void* owner, const std::string& startFolder);
    virtual ~KTFile();
    KTFile(const KTFile&) = delete;
    KTFile& operator=(const KTFile&) = delete;

    // Shows the dialog and opens the chosen file; the result also becomes IsOk.
    bool Browse();

    bool IsOk() const { return ok_; }
    bool WasCancelled() const { return cancelled_; }
    // kind 0: the chosen file's path; kind 1: its folder.
    const char* GetName(int kind) const;
    const char* GetFolder() const { return chosenFolder_.c_str(); }
    bool ReadLine();
    const char* GetLine() const { return line_; }
    bool WriteFileText(const char* text);
    void Close();

    // The filter list built from the caller's texts (see FillOpenFileName).
    const char* GetFilterList() const { return filter_; }

protected:
    virtual void FillOpenFileName(OpenFileNameRecord& record);

private:
    void Setup(int mode, void* owner);
    void SetTexts(const std::string& description, const std::string& title, const std::string& extension);
    void SetStartFolder(const char* folder);
    bool OpenTextFile();

    char line_[kLineSize];
    bool cancelled_;
    int32_t mode_;
    bool chosen_;
    std::string chosenFolder_;
    char fullPath_[kPathSize];
    char folderBuffer_[kPathSize];
    void* owner_;
    char startFolder_[kStartFolderSize];
    bool open_;
    bool closed_;
    FILE* text_;
    std::unique_ptr<AtomicFile> pending_;  // the replacement being written (modes 1 and 2)
    bool ok_;
    std::string description_;
    std::string title_;
    std::string extension_;
    bool customTexts_;
    const char* allFiles_ = "All Files";
    const char* allPattern_ = "*.*";
    char filter_[kFilterSize];
    char fileName_[kFileNameSize];
    char fileTitle_[kFileTitleSize];
};
