#include "StanByInst.h"

StanByInst::StanByInst(void* block) : BaseModel(block) {}

StanByInst::~StanByInst() = default;

bool StanByInst::Initialise() { return block_ != nullptr; }

void StanByInst::Iterate(double) {}
