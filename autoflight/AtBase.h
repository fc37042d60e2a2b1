#pragma once
// Base of every part of the autothrust: the binding to the shared record and
// the generic block, the source idents, and the one message sink all parts
// share (nothing in the system attaches one; without it texts are dropped).
#include "ApBase.h"
#include "AtsData.h"

class AtBase {
public:
    static constexpr int kIdentSize = 250;

    AtBase();
    AtBase(const char* ident, const char* headerIdent);
    virtual ~AtBase() = default;
    AtBase(const AtBase&) = delete;
    AtBase& operator=(const AtBase&) = delete;

    virtual void RegisterRevisions();
    bool Initialise(AtsData* data, void* block);
    static void SetMessageSink(ApMessageSink* sink) { sink_ = sink; }
    static void Log(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;

protected:
    AtsData* data_ = nullptr;
    void* block_ = nullptr;

private:
    char ident_[kIdentSize] = {};
    char headerIdent_[kIdentSize] = {};
    static ApMessageSink* sink_;
};
