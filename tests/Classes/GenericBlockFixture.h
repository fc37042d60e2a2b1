#pragma once
#include "GenericSimBlockFixture.h"

using GenericBlockTest = testsupport::GenericSimBlockTest;
