/*
 * Lets the user pick an ini file and records its path in the caller's choice_. OnInitDialog shows
 * the file in use with OK disabled; the select button runs the file chooser, and a chosen path
 * goes to chosen_ and choice_->fileName and enables OK. The path is stored at once, not on OK, so
 * the end code of the dialog is what tells OK from Cancel.
 */
#include "WhichConfig.h"

#include "FileChooser.h"
#include "PathResolver.h"

namespace {
using K = ControlKind;
constexpr ControlRow kRows[] = {
    {WhichConfig::kHelpText, K::kStatic, "", 8, 8, 250, 110, true, true},
    {WhichConfig::kStatusText, K::kFrameText, "", 8, 124, 300, 12, true, true},
    {WhichConfig::kWarningText, K::kStatic, "", 8, 140, 300, 10, true, true},
    {WhichConfig::kSelectButton, K::kButton, "Select Ini File", 264, 8, 60, 14, true, true},
    {DialogLogic::kOk, K::kButton, "OK", 264, 60, 60, 14, false, true},
    {DialogLogic::kCancel, K::kButton, "Cancel", 264, 78, 60, 14, true, true},
};
constexpr DialogTemplate kTemplate = {"Select a Joy Stick ini file ", 332, 156, kRows, sizeof(kRows) / sizeof(kRows[0])};
// The platform's file dialogs tell letter cases apart; the files are found in any.
constexpr const char* kIniPattern = "*.Ini;*.ini;*.INI";
}  // namespace

const DialogTemplate& WhichConfig::GetTemplate() const { return kTemplate; }

const char* WhichConfig::HelpText() {
    return "Select the Joy Stick Ini File to read. \n\n"
           "The Joy Stick Manager will read in the .ini file \n"
           "and populate the data in the dialog\n\n"
           "After you have set up the joy stick data you can save it\n"
           "to this Joy Stick Ini file or another file name of your choosing\n"
           "If you choose a different name or directory, you will need\n"
           "to change the simulation ini file to use it\n\n"
           "The Simlation program uses the actual Joy Stick Ini file \n"
           "explicitly named in its own initialisation file\n"
           "It reads the value from the [FILES] entry\n"
           "using the tag >JoyStickIniFile<\n";
}

bool WhichConfig::OnInitDialog(DialogView& view) {
    view_ = &view;
    // OK stays off until a file is picked in this run, even when choice_ already holds a name.
    view.Enable(kOk, false);
    view.SetText(kHelpText, HelpText());
    // choice_ may be null; the name in use is then left empty.
    const std::string inUse = choice_ ? choice_->fileInUse : std::string();
    view.SetText(kStatusText, ("Currently using " + inUse).c_str());
    chosen_ = choice_ ? choice_->fileName : std::string();
    return true;
}

void WhichConfig::OnCommand(int id) {
    // Handled here because the base class reacts only to OK and Cancel, which are passed on to it
    // to end the dialog.
    if (id == kSelectButton) {
        OnSelectIniFile();
        return;
    }
    DialogLogic::OnCommand(id);
}

void WhichConfig::OnSelectIniFile() {
    if (!view_) return;
    platform::FileChooserRequest request;
    request.save = false;
    request.owner = view_->GetWindowHandle();
    request.title = "Reading File";
    // The stored folder is converted by ToLinuxPath before the chooser gets it; without choice_
    // the chooser is given an empty start folder.
    request.startFolder = choice_ ? platform::ToLinuxPath(choice_->initialFolder) : std::string();
    request.filters = {{"Ini Files", kIniPattern}};
    request.defaultExtension = "ini";
    std::string path;
    platform::FileChooser* chooser = platform::GetFileChooser();
    // A null chooser is tested first and ends in the same branch as a dialog left without a
    // choice. The path is used only after the result Chosen.
    if (chooser && chooser->Choose(request, path) == platform::ChooserResult::Chosen) {
        chosen_ = path;
        // The name is in place before OK is enabled. With a null choice_ the path is kept in
        // chosen_ alone.
        if (choice_) choice_->fileName = path;
        view_->Enable(kOk, true);
        view_->SetText(kStatusText, ("Joy Stick Ini fie to use is :- " + path).c_str());
    } else {
        view_->SetText(kStatusText, "No Joy Stick Ini file selected");
    }
}
