#pragma once
// The WHEEL page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(DisplayWheels, 2021);
