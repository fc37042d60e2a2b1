#include "ConfigControl.h"

#include <cstring>

#include "AtomicFile.h"

namespace {
constexpr const char* kConfigVersion = "2.3";
constexpr int kWorkSize = 509;
constexpr int kMaxTokens = 64;

void CopyColumn(char* column, size_t size, const char* token) {
    std::strncpy(column, token, size - 1);
    column[size - 1] = '\0';
}
}  // namespace

ConfigControl& ConfigControl::Instance() {
    static ConfigControl instance;
    return instance;
}

void ConfigControl::RegisterRevision(const char* ident) { ParseRevisionString(ident ? ident : ""); }

void ConfigControl::BeginConfigComponent(const char*) {}

void ConfigControl::EndConfigComponent() {}

bool ConfigControl::OpenConfigReport(const char* path) {
    CloseConfigReport();
    std::strncpy(reportPath_, path ? path : "", sizeof(reportPath_) - 1);
    reportPath_[sizeof(reportPath_) - 1] = '\0';
    // Written whole or not at all: a run killed during start-up leaves the
    // report of the run before.
    pending_.reset(new AtomicFile);
    if (!pending_->Begin(reportPath_, AtomicFile::Start::Empty, "w")) {
        error_ = pending_->Error();
        pending_.reset();
        return false;
    }
    report_ = pending_->Stream();
    static const char kRule[] =
        "==============================================="
        "===============================================\n";
    std::fprintf(report_, "%sOrvenik Solutions Ltd. Configuration Control[KT0103] Version %s  Report: \n\n",
                 "               ", kConfigVersion);
    std::fputs(kRule, report_);
    std::fprintf(report_, " %20s | %22s |%30s | %10s |\n", "Product Name", "Orvenik Solutions P/N",
                 "Component name", "Version");
    std::fputs(kRule, report_);
    reportOpen_ = true;
    return true;
}

bool ConfigControl::CloseConfigReport() {
    reportOpen_ = false;
    report_ = nullptr;
    if (!pending_) return true;
    const bool ok = pending_->Commit();
    if (!ok) error_ = pending_->Error();
    pending_.reset();
    return ok;
}

void ConfigControl::ParseRevisionString(const char* ident) {
    char work[kWorkSize];
    std::strncpy(work, ident, kWorkSize - 1);
    work[kWorkSize - 1] = '\0';

    const char* tokens[kMaxTokens] = {};
    int n = 0;
    char* save = nullptr;
    for (char* t = strtok_r(work, " ", &save); t && n < kMaxTokens; t = strtok_r(nullptr, " ", &save))
        tokens[n++] = t;
    if (n == 0) n = 1;  // an empty ident counts as one token

    if (n == 1) {
        if (reportOpen_) std::fputs("Unrecongnisable Configuration string \n", report_);
        return;
    }
    CopyColumn(product_, sizeof(product_), tokens[1]);
    if (n > 2) CopyColumn(partNumber_, sizeof(partNumber_), tokens[2]);
    if (n > 3) CopyColumn(component_, sizeof(component_), tokens[3]);
    const int versionToken = std::strstr(ident, "$Revision") ? 5 : 4;
    if (n > versionToken) CopyColumn(version_, sizeof(version_), tokens[versionToken]);
    if (reportOpen_)
        std::fprintf(report_, " %20s | %22s |%30s | %10s | \n", product_, partNumber_, component_, version_);
}

void RegisterRevision(const char* ident) { ConfigControl::Instance().RegisterRevision(ident); }
void BeginConfigComponent(const char* component) { ConfigControl::Instance().BeginConfigComponent(component); }
void EndConfigComponent() { ConfigControl::Instance().EndConfigComponent(); }
bool OpenConfigReport(const char* path) { return ConfigControl::Instance().OpenConfigReport(path); }
bool CloseConfigReport() { return ConfigControl::Instance().CloseConfigReport(); }

void RegisterClassIdents(bool& registered, const char* component,
                         std::initializer_list<const char*> idents) {
    if (registered) return;
    registered = true;
    BeginConfigComponent(component);
    for (const char* ident : idents) RegisterRevision(ident);
    EndConfigComponent();
}
