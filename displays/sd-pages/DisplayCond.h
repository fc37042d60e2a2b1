#pragma once
// The COND page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(DisplayCond, 2014);
