#pragma once
// The CAB PRESS page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(DisplayCabPressure, 2015);
