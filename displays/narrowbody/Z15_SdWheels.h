#pragma once
// The narrow-body WHEEL page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(Z15_SdWheels, 2521);
