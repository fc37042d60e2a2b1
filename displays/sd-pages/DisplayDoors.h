#pragma once
// The DOOR/OXY page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(DisplayDoors, 2010);
