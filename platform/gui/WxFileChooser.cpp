#include "WxFileChooser.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

namespace platform {
namespace {

// Windows patterns in wx form: "*.*" means every file.
std::string PatternOf(const std::string& pattern) {
    if (pattern.empty() || pattern == "*.*") return "*";
    return pattern;
}

wxDialog* shown = nullptr;

// Marks the dialog as shown for the life of the object.
struct ShownMark {
    explicit ShownMark(wxDialog* dialog) { shown = dialog; }
    ~ShownMark() { shown = nullptr; }
};

}  // namespace

wxDialog* WxFileChooser::ShownDialog() { return shown; }

std::string WxFileChooser::Wildcard(const FileChooserRequest& request) {
    std::string wildcard;
    for (const auto& [description, pattern] : request.filters) {
        if (!wildcard.empty()) wildcard += '|';
        wildcard += description + '|' + PatternOf(pattern);
    }
    return wildcard.empty() ? std::string("*") : wildcard;
}

ChooserResult WxFileChooser::Choose(const FileChooserRequest& request, std::string& path) {
    if (!wxTheApp) return ChooserResult::Failed;
    long style = request.save ? wxFD_SAVE : (wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (request.save && request.overwritePrompt) style |= wxFD_OVERWRITE_PROMPT;

    // The toolkit's dialog opens a folder given relative to the current one
    // only when it is made absolute.
    wxFileName folder = wxFileName::DirName(wxString::FromUTF8(request.startFolder));
    if (!request.startFolder.empty()) folder.MakeAbsolute();
    wxFileDialog dialog(static_cast<wxWindow*>(request.owner), wxString::FromUTF8(request.title),
                        request.startFolder.empty() ? wxString() : folder.GetPath(), wxString(),
                        wxString::FromUTF8(Wildcard(request)), style);
    if (request.filterIndex > 0 && static_cast<size_t>(request.filterIndex) <= request.filters.size())
        dialog.SetFilterIndex(request.filterIndex - 1);
    if (!request.fileName.empty()) dialog.SetFilename(wxString::FromUTF8(request.fileName));

    int answer;
    {
        ShownMark mark(&dialog);
        answer = dialog.ShowModal();
    }
    if (answer != wxID_OK) return ChooserResult::Cancelled;
    wxString chosen = dialog.GetPath();
    if (chosen.empty()) return ChooserResult::Failed;

    // The default extension goes onto a name saved without one.
    wxFileName name(chosen);
    if (request.save && !request.defaultExtension.empty() && !name.HasExt())
        name.SetExt(wxString::FromUTF8(request.defaultExtension));
    path = name.GetFullPath().utf8_string();
    return ChooserResult::Chosen;
}

void InstallWxFileChooser() {
    static WxFileChooser chooser;
    SetFileChooser(&chooser);
}

}  // namespace platform
