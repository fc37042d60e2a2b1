#pragma once
// The fallback page: a fixed pattern of the twelve lines in white (label
// lines small, data lines large) under an empty title, keys ignored. The
// page manager runs it for every page id no page of the subsystem answers,
// keeping the id; the CMS mass page, which no page id reaches, is this page.
#include "CMcduBasePage.h"

class CMcduPage : public CMcduBasePage {
public:
    CMcduPage();
    CMcduPage(const char* sourceIdent, const char* headerIdent);

    // Draws the pattern, takes the scratch pad; returns the id.
    int Process(int key, const char* scratchPad, int pageId);

    static const char kPlaceholderLines[12][25];
};
