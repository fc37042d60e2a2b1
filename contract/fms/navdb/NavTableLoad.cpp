/*
 * Reports lines that a full table dropped and reads a file's header comments for the table
 * readers, leaving errors in the caller's KT_ErrorReport object.
 */
#include "NavTableLoad.h"

#include "TextFunctions.h"

namespace navtable {

void ReportDroppedLines(KT_ErrorReport& report, const char* place, const char* table, int droppedLines) {
    if (droppedLines <= 0) return;
    char text[128];
    FormatText(text, sizeof(text), "%s table full: %d lines not stored", table, droppedLines);
    report.SetError(place, text);
}

int ReadHeaderComments(KT_ErrorReport& report, bool loaded, const char* path, char* buffer, int maxLines, int width) {
    if (loaded || !buffer || maxLines <= 0 || width <= 0) return 0;
    NavDataFile file;
    if (!file.Open(path)) {
        // Zero is also the answer for a loaded table, so the error text marks a failed open.
        report.SetErrorText(file.GetErrorText());
        return 0;
    }
    return file.ReadCommentLines(buffer, maxLines, width);
}

}  // namespace navtable
