#pragma once
// Bannerly's application: shows the one banner dialog modally and ends when it closes.
#include <wx/app.h>

class CBannerlyApp : public wxApp {
public:
    // Runs the banner; always false, so the program ends with it.
    bool OnInit() override;
    bool InitInstance();
};
