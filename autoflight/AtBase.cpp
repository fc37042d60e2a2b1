/*
 * Binds an autothrust part to its record and block, and formats its log texts into one shared sink
 * that holds a single text, so a later message replaces an earlier one.
 */
#include "AtBase.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "ConfigControl.h"
#include "TextFunctions.h"

ApMessageSink* AtBase::sink_ = nullptr;

// Building any part detaches the shared sink, so it has to be attached after the last one is
// built.
AtBase::AtBase() { sink_ = nullptr; }

AtBase::AtBase(const char* ident, const char* headerIdent) {
    CopyText(ident_, ident, kIdentSize);
    CopyText(headerIdent_, headerIdent, kIdentSize);
    sink_ = nullptr;
}

void AtBase::RegisterRevisions() {
    if (ident_[0]) RegisterRevision(ident_);
    if (headerIdent_[0]) RegisterRevision(headerIdent_);
}

bool AtBase::Initialise(AtsData* data, void* block) {
    data_ = data;
    block_ = block;
    return true;
}

void AtBase::Log(const char* format, ...) {
    if (!sink_) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    FormatTextV(text, sizeof text, format, args);
    va_end(args);
    CopyText(sink_->text, text, sizeof sink_->text);
    sink_->newMessage = 1;
}
