/*
 * Scans a folder for route files, keeps those that pass the current filter in a fixed list, and
 * hands out the names, titles, paths and summary line of the listed ones. The three listing calls
 * set the filter and then run SearchAndList, which replaces the whole list, so an item number
 * holds only until the next listing. ReadSummary has to succeed for an item before GetSummaryValue
 * and GetSummaryField have its line to take apart. Returned strings live in members of the object
 * and are overwritten by the next call that fills the same member.
 */
#include "CCompanyRoute.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "ConfigControl.h"
#include "PathResolver.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"

namespace {
bool registered = false;
constexpr int kMaxSummaryFields = 200;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where ".flp" (any letter case) begins in the text, or -1.
int ExtensionAt(const char* text) {
    // The tests stop at the first mismatch, so a "." near the end never leads to a read past the
    // terminator. The last test accepts the extension only at the very end: "A.flp.bak" gives -1.
    for (int i = 0; text[i]; ++i)
        if (text[i] == '.' && Lower(text[i + 1]) == 'f' && Lower(text[i + 2]) == 'l' && Lower(text[i + 3]) == 'p' &&
            text[i + 4] == '\0')
            return i;
    return -1;
}

// The "|" fields of the summary line, empty ones skipped.
int SummaryFields(char* copy, char** fields) { return SplitTokens(copy, "|\r\n", fields, kMaxSummaryFields + 1); }
}  // namespace

// list_ is not cleared here; its readers check the index against count_, which starts at 0.
CCompanyRoute::CCompanyRoute() : count_(0), filterMode_(0) {
    RegisterClassIdents(registered, "CCompanyRoute", {"%Z% NavDataBase KT3111:10 CompanyRoute $Revision: 1.3 $"});
    std::memset(resultTitle_, 0, sizeof(resultTitle_));
    std::memset(summary_, 0, sizeof(summary_));
    std::memset(folder_, 0, sizeof(folder_));
    std::memset(originFilter_, 0, sizeof(originFilter_));
    std::memset(destinationFilter_, 0, sizeof(destinationFilter_));
    std::memset(nameFilter_, 0, sizeof(nameFilter_));
    std::memset(path_, 0, sizeof(path_));
    std::memset(value_, 0, sizeof(value_));
    std::memset(field_, 0, sizeof(field_));
}

void CCompanyRoute::SetRoutesFolder(const char* folder) { CopyText(folder_, folder ? folder : "", sizeof(folder_)); }

bool CCompanyRoute::SearchAndList() {
    // Emptied before the folder is opened, so a failed search leaves no old routes and
    // ListAllRoutes returns 0 for it.
    count_ = 0;
    const std::string folder = platform::ResolvePath(folder_[0] ? folder_ : ".");
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        char text[400];
        FormatText(text, sizeof(text), "Did not find Directory %s\\*.flp", folder_);
        SetError("CCompanyRoute::SearchAndList", text);
        return false;
    }
    // Routes are listed in the order the directory yields them, which the library leaves
    // unspecified. An error part-way or a full list ends the scan, and the routes found so far
    // still count as a success.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (count_ >= kMaxRoutes) break;
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        const std::string file = it->path().filename().string();
        // A name too long for the item is passed over, because a shortened one would no longer
        // open the file.
        if (file == "." || file == ".." || file.size() >= sizeof(CompanyRouteListItem::fileName)) continue;
        char name[100];
        CopyText(name, file.c_str(), sizeof(name));
        const int extension = ExtensionAt(name);
        if (extension < 0) continue;
        char parts[100];
        CopyText(parts, name, sizeof(parts));
        char* f[8] = {};
        // EGLL_LFPG_ABC1_X.flp has four parts: the third, ABC1, becomes the route name, while the
        // title keeps EGLL_LFPG_ABC1_X.
        if (SplitTokens(parts, "_", f) < 3) continue;
        // The route name is cut at the extension whatever its letter case, so
        // that EGLL_EHAM_CLN1.FLP is the route CLN1.
        char routeName[100];
        CopyText(routeName, f[2], sizeof(routeName));
        if (const int e = ExtensionAt(routeName); e >= 0) routeName[e] = '\0';
        bool take = true;
        // Mode 0 takes every route, 1 compares the route name, 2 both idents. The mode stays set,
        // so a direct call of SearchAndList repeats the last filter.
        if (filterMode_ == 1) take = EqualIgnoringBlanks(nameFilter_, routeName);
        if (filterMode_ == 2) take = EqualIgnoringBlanks(originFilter_, f[0]) && EqualIgnoringBlanks(destinationFilter_, f[1]);
        if (!take) continue;
        CompanyRouteListItem& item = list_[count_];
        name[extension] = '\0';
        CopyText(item.title, name, sizeof(item.title));
        CopyText(item.routeName, routeName, sizeof(item.routeName));
        CopyText(item.fileName, file.c_str(), sizeof(item.fileName));
        ++count_;
    }
    return true;
}

// Returns the number of routes found, which may exceed max; only the first max are copied, and
// none when out is null. -1 means the folder could not be opened.
int CCompanyRoute::ListRoutesBetween(const Request& r) {
    CopyText(originFilter_, r.origin ? r.origin : "", sizeof(originFilter_));
    CopyText(destinationFilter_, r.destination ? r.destination : "", sizeof(destinationFilter_));
    filterMode_ = 2;
    if (!SearchAndList()) return -1;
    if (r.out)
        for (int i = 0; i < r.max && i < count_; ++i) r.out[i] = list_[i];
    return count_;
}

const char* CCompanyRoute::GetFirstRouteFrom(const char* routeName) {
    CopyText(nameFilter_, routeName ? routeName : "", sizeof(nameFilter_));
    filterMode_ = 1;
    resultTitle_[0] = '\0';
    if (SearchAndList() && count_ > 0) CopyText(resultTitle_, list_[0].title, sizeof(resultTitle_));
    return resultTitle_;
}

int CCompanyRoute::ListAllRoutes() {
    filterMode_ = 0;
    SearchAndList();
    return count_;
}

void CCompanyRoute::GetRoute(int i, char* routeName, int nameSize, char* title, int titleSize) const {
    if (i < 0 || i >= count_) return;
    if (routeName) CopyText(routeName, list_[i].routeName, nameSize);
    if (title) CopyText(title, list_[i].title, titleSize);
}

// Every path goes through the one buffer path_, so ReadSummary also overwrites a path returned
// earlier.
const char* CCompanyRoute::PathOf(const CompanyRouteListItem& item) {
    FormatText(path_, sizeof(path_), "%s/%s", folder_[0] ? folder_ : ".", item.fileName);
    return path_;
}

const char* CCompanyRoute::GetRoutePath(int i) {
    if (i < 0 || i >= count_) return "";
    return PathOf(list_[i]);
}

const char* CCompanyRoute::GetRoutePathOfTitle(const char* title) {
    for (int i = 0; title && i < count_; ++i)
        if (std::strcmp(list_[i].title, title) == 0) return PathOf(list_[i]);
    return "";
}

// Null means a bad index or a file that does not open, and summary_ then keeps its former text. An
// empty string means the file has no "Summary=" line.
const char* CCompanyRoute::ReadSummary(int i) {
    if (i < 0 || i >= count_) return nullptr;
    SettingsFileClass file(PathOf(list_[i]), SettingsFileClass::kRead);
    if (!file.IsOpen()) return nullptr;
    summary_[0] = '\0';
    char line[1024];
    while (file.ReadFromSettingsFile(line, sizeof(line), SettingsFileClass::kLongLine)) {
        if (!std::strstr(line, "Summary=")) continue;
        CutAtNewLine(line);
        CopyText(summary_, line, 1024);
        break;
    }
    return summary_;
}

const char* CCompanyRoute::GetSummaryValue() {
    char copy[2048];
    CopyText(copy, summary_, sizeof(copy));
    char* f[kMaxSummaryFields + 1] = {};
    value_[0] = '\0';
    if (SummaryFields(copy, f) < 1) return value_;
    const char* equals = std::strchr(f[0], '=');
    CopyText(value_, equals ? equals + 1 : f[0], sizeof(value_));
    return value_;
}

// Takes the last field but one: "Summary=A|B|C" splits into three fields and gives B. With fewer
// than two fields the result is empty.
const char* CCompanyRoute::GetSummaryField() {
    char copy[2048];
    CopyText(copy, summary_, sizeof(copy));
    char* f[kMaxSummaryFields + 1] = {};
    field_[0] = '\0';
    const int n = SummaryFields(copy, f);
    if (n >= 2) CopyText(field_, f[n - 2], sizeof(field_));
    return field_;
}
