#include "CVisShm.h"

#include <string>

#include "VisualBlockMap.h"

const char* CVisShm::VersionText() {
    static const std::string text = VersionFromIdent(VisualBlock::kHeaderIdent, "KTXXXX");
    return text.c_str();
}

CVisShm::CVisShm() {
    AttachBlock(kName, VisualBlock::kSize, VisualBlock::kUsersCounter, VersionText(), "CVisShm::CVisShm");
}

CVisShm::~CVisShm() { DetachBlock(); }
