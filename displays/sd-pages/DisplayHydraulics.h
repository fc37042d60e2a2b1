#pragma once
// The HYD page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(DisplayHydraulics, 2018);
