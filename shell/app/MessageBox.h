#pragma once
// The program's message boxes: the toolkit's generic message dialog, a real
// modal dialog of this program, so that a request to end the program can
// answer it (see VeltraneWindow::RequestClose).
class wxDialog;
class wxWindow;

// Shows text under caption with the wx message style (wxOK, wxYES_NO, icons);
// the answer: wxID_OK, wxID_YES or wxID_NO. An empty caption gives the
// program's name as the box's title; a text higher than the display scrolls
// in a box that fits it (ScrolledMessageBox).
int ShowMessageBox(wxWindow* parent, const char* text, const char* caption, long style);

// The default button's answer of a box shown by ShowMessageBox; -1 for any
// other dialog.
int MessageBoxDefaultAnswer(wxDialog& box);
