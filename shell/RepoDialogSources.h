#pragma once
// What the "Repositions" dialog reads besides its record: the departure
// runway, the ILS intercept, the T/D point and the plan's waypoints, from the
// aircraft-model container and the flight management the record names.
#include "RepoDialogData.h"
#include "RepoEditor.h"

RepoSources MakeRepoSources(const RepoDialogData& record);
