#pragma once
// Terrasyn's application: shows the one main dialog modally and ends when it closes.
#include <wx/app.h>

class CTerrasynApp : public wxApp {
public:
    // Runs the main dialog; always false, so the program ends with it.
    bool OnInit() override;
    bool InitInstance();
};
