#pragma once
// The models the Ground Services dialog works on, from what its opener hands
// it: the window and the headless openers build the dialog's links alike.
#include "GroundServicesData.h"
#include "GroundServicesEditor.h"

GroundServicesEditor::Links GroundServicesLinks(const GroundServicesData& record);
