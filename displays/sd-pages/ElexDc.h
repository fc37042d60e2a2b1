#pragma once
// The ELEC DC page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(ElexDc, 2008);
