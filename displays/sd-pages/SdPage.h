#pragma once
// Common part of the SD pages that the SD display unit drives: the idents
// they register once per class, the placement they are given and the count
// of the paints that drew them. A page that is no more than this draws
// nothing on its paint.
#include <cstdint>

#include "BaseDisplayHead.h"

class SdPage {
public:
    // registered: the class's own flag, so that its idents register once.
    SdPage(const char* component, const char* cppIdent, const char* headerIdent, bool& registered);
    virtual ~SdPage() = default;
    SdPage(const SdPage&) = delete;
    SdPage& operator=(const SdPage&) = delete;

    virtual void ReportVersion();
    virtual void Initialise(const DisplayHeadPlacement& placement);
    void Update() { Count(); }

    bool IsInitialised() const { return initialised_; }
    int GetUpdateCount() const { return updates_; }
    const DisplayHeadPlacement& GetPlacement() const { return placement_; }

protected:
    void Count() {
        if (updates_ < INT32_MAX) ++updates_;
    }

    DisplayHeadPlacement placement_;

private:
    const char* component_;
    const char* cppIdent_;
    const char* headerIdent_;
    bool& registered_;
    bool initialised_ = false;
    std::int32_t updates_ = 0;
};

// A page of its own class that so far draws nothing: idents only.
#define VELTRANE_LEAST_SD_PAGE(Name, Number)                                                           \
    class Name : public SdPage {                                                                       \
    public:                                                                                            \
        Name()                                                                                         \
            : SdPage(#Name, "%Z% " #Name " KT-P-0001-03-" #Number " " #Name ".cpp 1.1",                 \
                     "%Z% " #Name " KT-P-0001-03-" #Number " " #Name ".h 1.1", registered_) {}          \
                                                                                                       \
    private:                                                                                           \
        inline static bool registered_ = false;                                                        \
    }
