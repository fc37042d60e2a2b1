/*
 * Keeps one clock reading as the start mark and compares fresh readings with it; nothing is
 * counted between calls. An object constructed with a block has the mark 0 until Start or Restart
 * takes a reading.
 */
#include "KtDelay.h"

#include "BlockField.h"
#include "ConfigControl.h"
#include "GenericBlockMap.h"

void KtDelay::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "KtDelay Class ",
                        {"%Z% ServoCard KT21XX KtDelay $Revision: 1.1 $ ",
                         "%Z% ServoCard KT21XX KtDelay $Revision: 1.0 $ "});
}

std::int32_t KtDelay::Now() const { return GetField<std::int32_t>(block_, GenericBlock::kSimUtcTime); }

void KtDelay::Start(void* block) {
    block_ = block;
    start_ = block_ ? Now() : 0;
}

void KtDelay::Restart() { start_ = block_ ? Now() : 0; }

// Sums in 64 bits so that a long duration cannot wrap.
bool KtDelay::Elapsed(std::int32_t duration) const {
    return block_ && static_cast<std::int64_t>(Now()) > static_cast<std::int64_t>(start_) + duration;
}

// While attached this is the exact opposite of Elapsed: with start 100 and duration 5 it holds up
// to 105, and Elapsed holds from 106.
bool KtDelay::Running(std::int32_t duration) const {
    return block_ && static_cast<std::int64_t>(Now()) <= static_cast<std::int64_t>(start_) + duration;
}

bool KtDelay::InWindow(std::int32_t from, std::int32_t to) const {
    if (!block_) return false;
    const std::int64_t now = Now();
    return static_cast<std::int64_t>(start_) + from <= now && now <= static_cast<std::int64_t>(start_) + to;
}
