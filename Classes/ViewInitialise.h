#pragma once
// Messages for the outside start-up viewer, written into the init-viewer
// message area of the generic block. The area is one process-wide pointer
// shared by every instance; while it is null nothing is written.
#include <cstdint>

class ViewInitialise {
public:
    // Sets nothing.
    ViewInitialise();
    // Registers the class and points the process-wide area at `area` (the
    // address of the init-viewer area, generic block + 132264).
    explicit ViewInitialise(void* area);

    // Null ends the messages.
    static void SetArea(void* area);
    static void* GetArea();

    // Title (49 characters) and text (511); message counter + 1.
    void ShowMessage(const char* title, const char* text);
    // Message counter + 1, title emptied, the text.
    void ShowText(const char* text);
    // Error counter + 1: message into error text 1, consequence into 2,
    // advice into 3 (511 characters each); type 2.
    void ShowError(const char* message, const char* advice, const char* consequence);
    // first into line 1, third into line 2, second into line 3; type 3.
    void ShowLines(const char* first, const char* second, const char* third);
    void ShowLines(const char* first, const char* second, const char* third, const char* fourth);
    void SetType(int32_t type);

    static constexpr int kPauseMs = 100;
};
