#pragma once
// The BLEED page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(DisplayBleed, 2013);
