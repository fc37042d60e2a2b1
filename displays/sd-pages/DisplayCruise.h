#pragma once
// The CRUISE page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(DisplayCruise, 2016);
