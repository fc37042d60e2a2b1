#pragma once
// Malfunctions' application: shows the one main dialog modally and ends when it closes.
#include <wx/app.h>

class CMalfunctionsApp : public wxApp {
public:
    // Runs the main dialog; always false, so the program ends with it.
    bool OnInit() override;
    bool InitInstance();
};
