#pragma once
// The narrow-body ENGINE page of the system display. So far it draws nothing.
#include "SdPage.h"

VELTRANE_LEAST_SD_PAGE(CZ15SdEng, 2520);
