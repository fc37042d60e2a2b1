#pragma once
// The ELEC AC page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(ElexAc, 2011);
