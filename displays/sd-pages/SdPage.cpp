/*
 * Registers a page's two idents against the flag its class shares, and keeps the placement as
 * given while marking the page initialised.
 */
#include "SdPage.h"

#include "ConfigControl.h"

SdPage::SdPage(const char* component, const char* cppIdent, const char* headerIdent, bool& registered)
    : component_(component), cppIdent_(cppIdent), headerIdent_(headerIdent), registered_(registered) {}

void SdPage::ReportVersion() { RegisterClassIdents(registered_, component_, {cppIdent_, headerIdent_}); }

void SdPage::Initialise(const DisplayHeadPlacement& placement) {
    placement_ = placement;
    initialised_ = true;
}
