/*
 * Copies prepared line sets into the warning and memo areas of the shared block. The bound block
 * pointer is not owned and must stay valid while the object is used; until one is bound, writes
 * and clears do nothing. Each write clears its area first, so a shorter set leaves no old lines
 * behind.
 */
#include "EwdLineOutput.h"

#include <cstring>

#include "EwdLineArea.h"

EwdLineArea* EwdLineOutput::Area(int side) const {
    if (!block_) return nullptr;
    const std::size_t offset = side == kLeft ? EwdLineArea::kWarningOffset : EwdLineArea::kMemoOffset;
    return reinterpret_cast<EwdLineArea*>(static_cast<unsigned char*>(block_) + offset);
}

void EwdLineOutput::Initialise(void* block, int side) {
    block_ = block;
    // The stored side is for GetSide alone; the writes and clears name their own side.
    side_ = side <= kLeft ? kLeft : kRight;
    Clear(kLeft);
    Clear(kRight);
}

void EwdLineOutput::Clear(int side) {
    EwdLineArea* area = Area(side);
    if (!area) return;
    const std::uint32_t head[2] = {area->reserved0, area->reserved4};
    std::memset(area, 0, sizeof *area);
    area->reserved0 = head[0];
    area->reserved4 = head[1];
}

void EwdLineOutput::Write(int side, const EwdLineArea* buffer, int count) {
    Clear(side);
    EwdLineArea* area = Area(side);
    if (!area || !buffer || count < 1) return;
    const int n = count < EwdLineArea::kLines ? count : EwdLineArea::kLines;
    std::memcpy(area->lines, buffer->lines, sizeof(EcamLineRecord) * static_cast<std::size_t>(n));
}

void EwdLineOutput::WriteLeft(const EwdLineArea* buffer, int count) { Write(kLeft, buffer, count); }
void EwdLineOutput::WriteRight(const EwdLineArea* buffer, int count) { Write(kRight, buffer, count); }
void EwdLineOutput::ClearLeft() { Clear(kLeft); }
void EwdLineOutput::ClearRight() { Clear(kRight); }
