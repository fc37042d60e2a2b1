#pragma once
// A background search of the route manager: a small state machine that
// works one step per service and shares its state with the MCDU page that
// asked for it through a state word of FmcSharedData. States: 0 nothing
// asked, 1 requested, 2 searching, 3 found, 4 failed, 5 ended.
#include <cstdint>

#include "KT_ErrorReport.h"
#include "LogFileClass.h"

struct FmcSharedData;
class CRouteManager;

class BkgnTask : public KT_ErrorReport {
public:
    enum State : std::int32_t { kIdle = 0, kRequested = 1, kSearching = 2, kFound = 3, kFailed = 4, kFinished = 5 };

    BkgnTask(const char* ident1, const char* ident2);
    virtual ~BkgnTask();
    BkgnTask(const BkgnTask&) = delete;
    BkgnTask& operator=(const BkgnTask&) = delete;

    virtual void Setup(FmcSharedData* fmc, CRouteManager* route);
    virtual void Run();
    virtual void OnFinished();
    virtual void Reset();
    virtual void OnWorking();
    virtual void OnFailed();
    virtual void OnFound();

    bool IsEnabled() const { return enabled_ != 0; }
    int GetState() const { return state_; }
    int GetCursor() const { return cursor_; }

protected:
    // The two idents given to the constructor, once per kind of task.
    void RegisterTaskIdents(bool& done, const char* component);

    CRouteManager* route_;
    FmcSharedData* fmc_;
    std::uint8_t enabled_;
    std::int32_t state_;
    std::int32_t cursor_;
    std::int32_t count_;
    LogFileClass log_;
    char ident1_[250];
    char ident2_[250];
};
