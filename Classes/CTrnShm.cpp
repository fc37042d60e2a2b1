#include "CTrnShm.h"

#include <string>

#include "TerrainBlockMap.h"

const char* CTrnShm::VersionText() {
    static const std::string text = VersionFromIdent(TerrainBlock::kHeaderIdent, "KTXXXX");
    return text.c_str();
}

CTrnShm::CTrnShm() {
    AttachBlock(kName, TerrainBlock::kSize, TerrainBlock::kUsersCounter, VersionText(), "CTrnShm::CTrnShm");
}

CTrnShm::~CTrnShm() { DetachBlock(); }
