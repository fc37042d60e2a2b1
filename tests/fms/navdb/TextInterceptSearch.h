#pragma once
// The intercept search as it reads the intercept file line by line on every
// request: the reference the intercept index must answer like.
#include "AirwayBlock.h"

class TextInterceptSearch {
public:
    // As AirwaysInterceptManager::FindIntercept with the reference position
    // given; format is the file's format as the search read it.
    static bool FindIntercept(InterceptRequest* request, double referenceLatitude, double referenceLongitude,
                              int* format);
};
