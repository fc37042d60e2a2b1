#pragma once
// Turns paths in their Windows form (as the ini files and the code keep them)
// into Linux paths, and finds data files whose names differ only in case.
#include <string>
#include <string_view>

namespace platform {

// Windows form to Linux form, without touching the file system:
// - backslashes become "/";
// - "X:\Temp" (any drive, any case) is the temporary folder;
// - "X:\Program Files\<vendor>\..." and "X:\Program Files (x86)\<vendor>\..."
//   lie in the installation folder;
// - any other "X:\..." is taken from the file-system root.
// A Linux path comes back unchanged.
std::string ToLinuxPath(std::string_view path);

// The "..\" prefix rule of the ini values: a value that begins with "..\" has
// these three characters replaced by the program's folder and a backslash;
// further "..\" parts stay and climb from there when the path is used. Any
// other value is returned as it is.
std::string ExpandProgramPrefix(std::string_view value, std::string_view programFolder);
std::string ExpandProgramPrefix(std::string_view value);

// Looks a (Linux) path up: each component as given, and where that does not exist
// the first entry of the same folder whose name matches ignoring letter case.
// Components that match nothing are kept as given, so the result is also the path
// to create a new file at.
std::string FindFile(std::string_view path);

// FindFile(ToLinuxPath(path)): what every file opening of the system uses.
std::string ResolvePath(std::string_view path);

// A program named in Windows form: ResolvePath, and where no such file exists
// the same name without its ".exe" ending. An "Executable" folder of the
// path that does not exist is left out: the programs of an installation lie
// in the program folder itself. When no such program exists, the Linux name
// it would have (no ".exe"), so that messages name what was looked for.
std::string ResolveProgram(std::string_view path);

// $TMPDIR when set, else "/tmp".
std::string TempFolder();

// The user's own folder for what the programs keep of a run (a log when the
// installation names none): $XDG_STATE_HOME/veltrane, else
// ~/.local/state/veltrane, made when missing; the temporary folder only when
// the user has no home.
std::string UserStateFolder();

// Where "Program Files\<vendor>" paths lie: the program's folder unless set.
std::string InstallFolder();
void SetInstallFolder(std::string_view folder);  // empty: back to the default

}  // namespace platform
