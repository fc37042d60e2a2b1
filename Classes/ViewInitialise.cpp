/*
 * Writes start-up texts, counters and a type into the message area that g_area points to. SetArea,
 * or the constructor with an argument, has to come first: without an area the methods return at
 * once, with neither a write nor a pause. The Show methods copy their texts with CopyText, which
 * cuts them to the field, and end with StartupPause.
 */
#include "ViewInitialise.h"

#include "ConfigControl.h"
#include "InitViewerArea.h"
#include "StartupPause.h"
#include "TextFunctions.h"

namespace {
InitViewerArea* g_area = nullptr;

void Register() {
    static bool registered = false;
    RegisterClassIdents(registered, "ViewInitialise",
                        {"%Z% ViewInitialise KT2141 ViewInitialise $Revision: 1.5 $ ",
                         "%Z% ViewInitialise KT2141 ViewInitialise $Revision: 1.3 $"});
}

constexpr int kText = sizeof(InitViewerArea::text);
constexpr int kTitle = sizeof(InitViewerArea::title);
// Also bounds the copies into errorTexts, so those entries must not be smaller than a line.
constexpr int kLine = sizeof(InitViewerArea::lines[0]);
}  // namespace

ViewInitialise::ViewInitialise() = default;

ViewInitialise::ViewInitialise(void* area) {
    Register();
    SetArea(area);
}

// The cast checks nothing: the address must hold an InitViewerArea and stay valid until another is
// set. The area is not owned here.
void ViewInitialise::SetArea(void* area) { g_area = static_cast<InitViewerArea*>(area); }

void* ViewInitialise::GetArea() { return g_area; }

void ViewInitialise::ShowMessage(const char* title, const char* text) {
    if (!g_area) return;
    // CopyText writes nothing for a null source, so "" is passed instead to clear the previous
    // text.
    CopyText(g_area->title, title ? title : "", kTitle);
    g_area->messageCounter += 1;
    CopyText(g_area->text, text ? text : "", kText);
    StartupPause(kPauseMs);
}

void ViewInitialise::ShowText(const char* text) {
    if (!g_area) return;
    g_area->messageCounter += 1;
    // Keeps the title of an earlier message from standing above this text.
    CopyText(g_area->title, "", kTitle);
    CopyText(g_area->text, text ? text : "", kText);
    StartupPause(kPauseMs);
}

void ViewInitialise::ShowError(const char* message, const char* advice, const char* consequence) {
    if (!g_area) return;
    g_area->errorCounter += 1;
    CopyText(g_area->errorTexts[0], message ? message : "", kLine);
    CopyText(g_area->errorTexts[1], consequence ? consequence : "", kLine);
    CopyText(g_area->errorTexts[2], advice ? advice : "", kLine);
    g_area->type = 2;
    StartupPause(kPauseMs);
}

void ViewInitialise::ShowLines(const char* first, const char* second, const char* third) {
    if (!g_area) return;
    CopyText(g_area->lines[0], first ? first : "", kLine);
    // ShowLines("A", "B", "C") leaves A, C, B in the area.
    CopyText(g_area->lines[1], third ? third : "", kLine);
    CopyText(g_area->lines[2], second ? second : "", kLine);
    g_area->type = 3;
    StartupPause(kPauseMs);
}

void ViewInitialise::ShowLines(const char* first, const char* second, const char* third, const char* fourth) {
    if (!g_area) return;
    CopyText(g_area->lines[0], first ? first : "", kLine);
    CopyText(g_area->lines[1], third ? third : "", kLine);
    CopyText(g_area->lines[2], second ? second : "", kLine);
    CopyText(g_area->lines[3], fourth ? fourth : "", kLine);
    g_area->type = 3;
    StartupPause(kPauseMs);
}

// Changes the type alone, without a counter or a pause.
void ViewInitialise::SetType(int32_t type) {
    if (!g_area) return;
    g_area->type = type;
}
