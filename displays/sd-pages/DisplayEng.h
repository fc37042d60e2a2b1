#pragma once
// The ENGINE page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(DisplayEng, 2020);
