#pragma once
#include <string>

namespace testsupport {

// A fresh empty folder under the temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The project's source folder (set by CTest), for sample data under data/.
std::string SourceDir();

// The build folder: the sample installation (data/), the programs (bin/) and
// pictures written by drawing tests (pictures/) lie there.
std::string BinaryDir();

// A folder under the build folder where tests leave pictures for a person to look at.
std::string PictureDir();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

// A name unique to this test case and process, for named shared blocks
// ("<stem>_<pid>_<test>"; the stem letters and digits). It first removes the
// blocks left in that namespace by an earlier process and, at its first call
// in a process, the blocks of test processes that were killed.
std::string UniqueName(const std::string& stem);

}  // namespace testsupport
