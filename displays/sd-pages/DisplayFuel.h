#pragma once
// The FUEL page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(DisplayFuel, 2017);
