#include "CockpitShm.h"

#include <string>

const char* CockpitShm::VersionText() {
    static const std::string text = VersionFromIdent(kHeaderIdent, "KTXXXX");
    return text.c_str();
}

CockpitShm::CockpitShm() {
    // Its errors carry the visual block's heading, as other programs expect.
    AttachBlock(kName, kBlockSize, kUsersCounter, VersionText(), "CVisShm::CVisShm");
}

CockpitShm::~CockpitShm() { DetachBlock(); }
