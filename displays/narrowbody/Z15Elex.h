#pragma once
// The narrow-body ELEC page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(Z15Elex, 2509);
