#pragma once
// Routelane's application: shows the one main dialog modally and ends when it closes.
#include <wx/app.h>

class CRoutelaneApp : public wxApp {
public:
    // Runs the main dialog; always false, so the program ends with it.
    bool OnInit() override;
};
