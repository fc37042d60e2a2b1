/*
 * Turns the folder that the block's route slot names into one Table per .flp file, with its entry
 * count, the first line refused and one problem text. The names are collected and sorted first;
 * then each file is read whole within the size limit and, if that works, opened again and parsed
 * by a fresh CFltPlanAccess. Nothing is kept between calls, and a file that fails does not stop
 * the ones after it.
 */
#include "RouteFileCheck.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "CFltPlanAccess.h"
#include "MainIniFields.h"
#include "PathResolver.h"
#include "RegularFile.h"
#include "SettingsFileClass.h"

std::vector<NavDatabaseCheck::Table> RouteFileCheck::Check(const void* block) {
    std::vector<NavDatabaseCheck::Table> routes;
    if (!block) return routes;
    // strnlen bounds the copy to the slot's size, so a slot filled to its last character needs no
    // terminator.
    const char* slot = static_cast<const char*>(block) + PathSlotArea::kOffset + offsetof(PathSlotArea, companyRoutes);
    const std::string named(slot, strnlen(slot, PathSlotArea::kSlot));
    const std::string folder = platform::ResolvePath(named);
    std::set<std::string> files;  // in name order
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The size test asks for something before the extension: "a.FLP" passes, a file called
        // just ".flp" does not. The name is kept in its own case, since the file is opened by it.
        if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".flp") == 0) files.insert(name);
    }
    for (const std::string& name : files) {
        NavDatabaseCheck::Table t;
        t.name = "Route";
        t.path = named + "\\" + name;
        t.counted = true;
        const std::string file = folder + "/" + name;
        std::string text;
        std::string problem;
        if (!platform::ReadRegularFile(file, NavDatabaseCheck::kReadLimit, text, problem)) {
            t.problem = "cannot be read: " + problem;
            routes.push_back(t);
            continue;
        }
        SettingsFileClass settings(file, SettingsFileClass::kRead);
        CFltPlanAccess reader;
        const int entries = settings.IsOpen() ? reader.ReadRouteFileForViewer(settings) : -1;
        t.records = entries > 0 ? entries : 0;
        t.line = reader.GetFirstProblemLine();
        t.reason = reader.GetFirstProblem();
        // The first cause wins: a failed open, then a refused line, then no entries. Entries left
        // out are reported only when none of these applies.
        if (!settings.IsOpen()) t.problem = std::string("cannot be read: ") + settings.GetErrorText();
        else if (t.line > 0) t.problem = t.reason;
        else if (entries <= 0) t.problem = "holds no route entries";
        t.leftOut = reader.GetEntriesLeftOut();
        if (t.problem.empty() && t.leftOut > 0)
            t.problem = "the route holds more than the " + std::to_string(CFltPlanAccess::kMaxEntries) +
                        " entries a route takes: the MCDU loads the first " +
                        std::to_string(CFltPlanAccess::kMaxEntries) + " and leaves out the rest";
        routes.push_back(t);
    }
    return routes;
}
