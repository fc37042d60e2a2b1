#pragma once
// Registry of the source idents of every class, and the configuration report
// "KT-P-0001-03.txt" written from it while it is open.
#include <memory>
#include <cstdio>
#include <initializer_list>

class AtomicFile;

class ConfigControl {
public:
    static ConfigControl& Instance();

    void RegisterRevision(const char* ident);
    void BeginConfigComponent(const char* component);
    void EndConfigComponent();
    bool OpenConfigReport(const char* path);
    // False when the report could not be written whole (Error() tells why).
    bool CloseConfigReport();
    bool IsReportOpen() const { return reportOpen_; }
    int Error() const { return error_; }  // errno of the last failed open or close

private:
    ConfigControl() = default;
    void ParseRevisionString(const char* ident);

    std::unique_ptr<AtomicFile> pending_;  // the report being written, renamed into place at close
    FILE* report_ = nullptr;
    bool reportOpen_ = false;
    int error_ = 0;
    char reportPath_[1024] = {};
    char product_[512] = {};
    char partNumber_[512] = {};
    char component_[512] = {};
    char version_[512] = {};
};

// The free forms the classes call.
void RegisterRevision(const char* ident);
void BeginConfigComponent(const char* component);
void EndConfigComponent();
bool OpenConfigReport(const char* path);
bool CloseConfigReport();

// A class's one-time registration: on the first call (registered false) the
// idents are registered in order under the component name, and registered is set.
void RegisterClassIdents(bool& registered, const char* component,
                         std::initializer_list<const char*> idents);
