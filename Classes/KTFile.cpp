/*
 * Lets the user choose a file and opens it as text. Every constructor that takes a mode sets its
 * mode, folder and texts first and then runs Browse, which asks the platform's chooser, keeps the
 * path and calls OpenTextFile. For reading, text_ is a stream of this object; for writing it is
 * borrowed from the AtomicFile in pending_, and Close commits what was written. ReadLine and
 * WriteFileText work only between a successful open and Close.
 */
#include "KTFile.h"

#include <cstring>
#include <utility>
#include <vector>

#include "AtomicFile.h"
#include "ConfigControl.h"
#include "FileChooser.h"
#include "PathResolver.h"
#include "RegularFile.h"
#include "TextFunctions.h"

namespace {

bool registered = false;

// The dialog's filter list as (description, pattern) pairs.
std::vector<std::pair<std::string, std::string>> ParseFilterList(const char* list) {
    // The list is a row of zero-ended texts, description and pattern in turn, closed by an empty
    // text: "Text\0*.txt\0\0" gives the one pair ("Text", "*.txt"). A null list gives no pairs.
    std::vector<std::pair<std::string, std::string>> filters;
    if (!list) return filters;
    const char* p = list;
    while (*p) {
        std::string description = p;
        p += description.size() + 1;
        if (!*p) {  // a description without a pattern ends the list
            filters.emplace_back(std::move(description), std::string());
            break;
        }
        std::string pattern = p;
        p += pattern.size() + 1;
        filters.emplace_back(std::move(description), std::move(pattern));
    }
    return filters;
}

}  // namespace

KTFile::KTFile()
    : cancelled_(false),
      mode_(kOpenForReading),
      chosen_(false),
      owner_(nullptr),
      open_(false),
      closed_(true),
      text_(nullptr),
      pending_(nullptr),
      ok_(true),
      customTexts_(false) {
    RegisterClassIdents(registered, "KTFile Class ",
                        {"%Z% KTFile KT2080:01 KTFile $Revision: 1.3 $ ", "%Z% KTFile KT2080:02 KTFile $Revision: 1.2 $",
                         "%Z% KTFile KT2080 KTFileFunctions $Revision: 1.2 $ "});
    line_[0] = fullPath_[0] = folderBuffer_[0] = '\0';
    std::memset(filter_, 0, sizeof(filter_));
    std::memset(fileName_, 0, sizeof(fileName_));
    std::memset(fileTitle_, 0, sizeof(fileTitle_));
    // Stays in force when a constructor is given no folder or an empty one, as SetStartFolder
    // ignores both.
    CopyText(startFolder_, "C:\\Temp", kStartFolderSize);
}

KTFile::KTFile(int mode, void* owner) : KTFile() {
    Setup(mode, owner);
    // The dialog runs inside the constructor, so the object is complete only after the user has
    // answered; ok_ keeps the outcome.
    ok_ = Browse();
}

KTFile::KTFile(int mode, void* owner, const std::string& description, const std::string& title,
               const std::string& extension)
    : KTFile() {
    Setup(mode, owner);
    SetTexts(description, title, extension);
    ok_ = Browse();
}

KTFile::KTFile(int mode, void* owner, const std::string& startFolder, const std::string& description,
               const std::string& title, const std::string& extension)
    : KTFile() {
    Setup(mode, owner);
    SetStartFolder(startFolder.c_str());
    SetTexts(description, title, extension);
    ok_ = Browse();
}

KTFile::KTFile(int mode, void* owner, const char* startFolder, const std::string& description,
               const std::string& title, const std::string& extension)
    : KTFile() {
    Setup(mode, owner);
    SetStartFolder(startFolder);
    SetTexts(description, title, extension);
    ok_ = Browse();
}

KTFile::KTFile(int mode, void* owner, const char* startFolder) : KTFile() {
    Setup(mode, owner);
    SetStartFolder(startFolder);
    ok_ = Browse();
}

KTFile::KTFile(int mode, void* owner, const std::string& startFolder) : KTFile() {
    Setup(mode, owner);
    SetStartFolder(startFolder.c_str());
    ok_ = Browse();
}

// Destroying the object also commits a file being written.
KTFile::~KTFile() { Close(); }

void KTFile::Setup(int mode, void* owner) {
    mode_ = mode;
    owner_ = owner;
}

void KTFile::SetStartFolder(const char* folder) {
    if (folder && *folder) CopyText(startFolder_, folder, kStartFolderSize);
}

void KTFile::SetTexts(const std::string& description, const std::string& title, const std::string& extension) {
    description_ = description;
    title_ = title;
    extension_ = extension;
    customTexts_ = true;

    // description (40 at most), "*." + extension (6 in all), "All Files", "*.*",
    // each ended by a zero, and a second zero at the end.
    std::memset(filter_, 0, sizeof(filter_));
    // "Text files" and "txt" give "Text files\0*.txt\0All Files\0*.*\0\0", the last zero coming
    // from the memset. An empty description would put the closing empty text first, and
    // ParseFilterList would return no filters at all.
    char* p = filter_;
    CopyText(p, description.c_str(), 41);
    p += std::strlen(p) + 1;
    // Six characters leave four for the extension, so "html5" is filtered as "*.html"; extension_
    // keeps the full text for the default extension.
    std::string pattern = ("*." + extension).substr(0, 6);
    CopyText(p, pattern.c_str(), 7);
    p += std::strlen(p) + 1;
    CopyText(p, allFiles_, 10);
    p += std::strlen(p) + 1;
    CopyText(p, allPattern_, 4);
}

// The record only points into this object's members, so it must not outlive them; Browse writes
// the chosen path through record.file into fileName_.
void KTFile::FillOpenFileName(OpenFileNameRecord& record) {
    // The written zero and the literal's own terminator together end the list after a description
    // that has no pattern.
    static const char kDefaultFilter[] = "Default Text\0";
    record.owner = owner_;
    record.filterIndex = 1;
    record.file = fileName_;
    record.fileSize = kFileNameSize;
    record.fileTitle = fileTitle_;
    record.fileTitleSize = kFileTitleSize;
    record.initialDir = startFolder_;
    record.flags = kExplorer | kOverwritePrompt | kReadOnlyBox;
    if (customTexts_) {
        record.filter = filter_;
        record.title = title_.c_str();
        record.defaultExtension = extension_.c_str();
    } else {
        record.filter = kDefaultFilter;
        record.title = "Default Text String";
        record.defaultExtension = "txt";
    }
}

bool KTFile::Browse() {
    // A further call starts in the folder of the file chosen last, not in the one set at the
    // beginning.
    if (chosen_) CopyText(startFolder_, chosenFolder_.c_str(), kStartFolderSize);
    cancelled_ = false;

    OpenFileNameRecord record;
    FillOpenFileName(record);

    platform::FileChooserRequest request;
    // Every mode but reading asks for a save dialog.
    request.save = mode_ != kOpenForReading;
    request.owner = record.owner;
    request.title = record.title ? record.title : "";
    request.startFolder = platform::ResolvePath(record.initialDir ? record.initialDir : "");
    request.filters = ParseFilterList(record.filter);
    request.filterIndex = record.filterIndex;
    request.defaultExtension = record.defaultExtension ? record.defaultExtension : "";
    request.overwritePrompt = (record.flags & kOverwritePrompt) != 0;

    platform::FileChooser* chooser = platform::GetFileChooser();
    std::string path;
    // Having no chooser counts as a failed dialog, not as a cancelled one.
    platform::ChooserResult result = chooser ? chooser->Choose(request, path) : platform::ChooserResult::Failed;
    if (result == platform::ChooserResult::Cancelled) {
        // Only this flag tells a cancel from a failure, since ok_ is false for both. A file opened
        // earlier stays open in either case.
        cancelled_ = true;
        return ok_ = false;
    }
    // A path that does not fit the record's buffer is a dialog error, as on Windows.
    if (result != platform::ChooserResult::Chosen || path.empty() || !record.file ||
        path.size() >= static_cast<size_t>(record.fileSize))
        return ok_ = false;
    CopyText(record.file, path.c_str(), record.fileSize);
    if (record.fileTitle) {
        const char* slash = std::strrchr(record.file, '/');
        CopyText(record.fileTitle, slash ? slash + 1 : record.file, record.fileTitleSize);
    }

    // CutFileName shortens the text in place, so it gets a copy and the path in record.file stays
    // whole for fullPath_.
    CopyText(folderBuffer_, record.file, kPathSize);
    CutFileName(folderBuffer_);
    chosenFolder_ = folderBuffer_;
    chosen_ = true;
    CopyText(fullPath_, record.file, kPathSize);
    return ok_ = OpenTextFile();
}

bool KTFile::OpenTextFile() {
    // Must come before pending_ and text_ are replaced: it commits the file written before and
    // leaves text_ null, which the test below relies on when Begin fails.
    Close();
    const std::string path = platform::ResolvePath(fullPath_);
    if (mode_ == kOpenForReading) {
        text_ = platform::OpenRegularFile(path, "r");
    } else {
        pending_.reset(new AtomicFile);
        // Reading and writing starts from a copy of the existing file; any other writing mode
        // starts with an empty one.
        bool begun = mode_ == kSaveReadWrite ? pending_->Begin(path, AtomicFile::Start::CopyRequired, "r+")
                                             : pending_->Begin(path, AtomicFile::Start::Empty, "w");
        if (begun) {
            // The stream still belongs to pending_ and must not be closed through text_.
            text_ = pending_->Stream();
        } else {
            pending_.reset();
        }
    }
    if (!text_) {
        std::fputs("Unable to open file\n", stderr);
        return false;
    }
    open_ = true;
    closed_ = false;
    return true;
}

// Kind 1 gives the folder, any other number the full path. The pointer leads into this object and
// its text changes with the next choice.
const char* KTFile::GetName(int kind) const {
    if (kind == 1) return chosenFolder_.c_str();
    return fullPath_;
}

bool KTFile::ReadLine() {
    if (!open_ || !text_) return false;
    if (!std::fgets(line_, kLineSize, text_)) return false;
    size_t len = std::strlen(line_);
    // "abc\r\n" becomes "abc\n", so callers meet a single form of line end.
    if (len >= 2 && line_[len - 2] == '\r' && line_[len - 1] == '\n') {
        line_[len - 2] = '\n';
        line_[len - 1] = '\0';
    }
    return true;
}

bool KTFile::WriteFileText(const char* text) {
    if (!open_ || !text_) return false;
    // A null text counts as written, like an empty one.
    if (!text) return true;
    size_t length = std::strlen(text);
    // True means that the stream took the whole text; the target file is settled only by the
    // commit in Close.
    return std::fwrite(text, 1, length, text_) == length;
}

void KTFile::Close() {
    // Makes repeated calls harmless, as both OpenTextFile and the destructor call this.
    if (closed_) return;
    // Tested before text_, because while pending_ is set the stream is its property and closing it
    // here as well would close it twice.
    if (pending_) {
        pending_->Commit();
        pending_.reset();
    } else if (text_) {
        std::fclose(text_);
    }
    text_ = nullptr;
    open_ = false;
    closed_ = true;
}
