#pragma once
// The platform's common open and save dialogs behind a small interface, so
// the code that asks for a file runs without a display. The toolkit library
// installs the real dialog; tests install their own.
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct FileChooserRequest {
    bool save = false;         // save dialog, else open dialog
    void* owner = nullptr;     // parent window (a toolkit window), or none
    std::string title;
    std::string startFolder;   // Linux path
    std::string fileName;      // the name the dialog starts with; empty: none
    std::vector<std::pair<std::string, std::string>> filters;  // description, pattern ("*.ktf")
    int filterIndex = 1;       // 1-based, as the Windows record counts
    std::string defaultExtension;  // without the dot
    bool overwritePrompt = false;
};

enum class ChooserResult { Chosen, Cancelled, Failed };

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Shows the dialog; on Chosen, path is the chosen file (Linux path).
    virtual ChooserResult Choose(const FileChooserRequest& request, std::string& path) = 0;
};

// The chooser that dialogs go to (not owned); none: every dialog fails.
void SetFileChooser(FileChooser* chooser);
FileChooser* GetFileChooser();

}  // namespace platform
