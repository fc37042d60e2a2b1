#pragma once
// The placeholder page: twelve fixed lines in white under an empty title. The
// page manager runs it for every page id no table knows, keeping the id, and
// every page class not built yet runs it in its place.
#include "CMcduBasePage.h"

class CMcduPage : public CMcduBasePage {
public:
    CMcduPage();
    CMcduPage(const char* sourceIdent, const char* headerIdent);

    // Draws the placeholder lines, takes the scratch pad; returns the id.
    int Process(int key, const char* scratchPad, int pageId);

    static const char kPlaceholderLines[12][25];
};
