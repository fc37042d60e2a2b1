/*
 * Saves go through a temporary beside the target: Begin resolves a link, clears leftovers of dead
 * processes, opens and locks the temporary and, if asked, copies the old content in. The caller
 * writes to the stream, and Commit renames the result into place. Discard, also run by Begin and
 * the destructor, drops what was not committed. The pid in a temporary's name and the flock on it
 * tell a running save from an abandoned one, so the naming in Begin and the parsing in
 * TemporaryOwner must change together.
 */
#include "AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RegularFile.h"

namespace {

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows a symbolic link so the rename replaces the file it points to.
std::string RealTarget(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved)) return resolved;
    }
    // Also reached for a link that does not resolve; the rename then replaces the link itself.
    return path;
}

// Signal 0 only probes. ESRCH alone counts as gone: EPERM means the process exists under another
// user.
bool ProcessIsGone(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

// The writer's process of a temporary of our own form "<prefix><pid>.<n>.tmp";
// 0 when the name is not of that form.
pid_t TemporaryOwner(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
        return 0;
    // "<pid>.<n>" between the prefix and ".tmp", digits only.
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    const size_t dot = middle.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == middle.size() ||
        middle.find_first_not_of("0123456789.") != std::string::npos || middle.find('.', dot + 1) != std::string::npos)
        return 0;
    // At most nine digits, so the number fits a 32-bit pid_t and stol cannot overflow.
    if (dot > 9) return 0;
    return static_cast<pid_t>(std::stol(middle.substr(0, dot)));
}

// Removes the file when no live writer holds it locked.
void RemoveUnlocked(const std::string& path) {
    // O_NONBLOCK keeps a FIFO of that name from blocking the open; O_NOFOLLOW refuses a symbolic
    // link.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st;
    // Begin holds this lock until its stream closes, so the non-blocking attempt fails while a
    // save is running, even if its pid looked gone.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
    close(fd);
}

// Removes the temporaries that killed saves left in the folder: names of our
// own form ".<name>.<pid>.<n>.tmp" (of one target when given) whose process
// is gone and that no live writer holds locked. Nothing else is touched.
void RemoveStaleTemporaries(const std::string& folder, const std::string& targetName) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        pid_t owner = 0;
        if (!targetName.empty()) {
            owner = TemporaryOwner(name, "." + targetName + ".");
        } else if (name.size() > 1 && name[0] == '.') {
            // ".<name>.<pid>.<n>.tmp": the owner is the last two parts but one.
            const size_t end = name.size() - 4;
            // For ".a.txt.12.3.tmp" end is 11, n is 9 and pid is 6, which gives the prefix
            // ".a.txt." and owner 12. In a name under four characters end wraps round, rfind then
            // searches from the last character, and the checks that follow yield no owner.
            const size_t n = name.rfind('.', end - 1);
            const size_t pid = n == std::string::npos || n == 0 ? std::string::npos : name.rfind('.', n - 1);
            if (pid != std::string::npos && pid > 1) owner = TemporaryOwner(name, name.substr(0, pid + 1));
        }
        if (owner > 0 && ProcessIsGone(owner)) RemoveUnlocked(folder + "/" + name);
    }
    closedir(dir);
}

void RemoveStaleTemporaries(const std::string& target) { RemoveStaleTemporaries(FolderOf(target), BaseOf(target)); }

bool CopyInto(int from, int to) {
    char buffer[65536];
    for (;;) {
        ssize_t n = read(from, buffer, sizeof(buffer));
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked, so the rest is offered again from where it
        // stopped.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(to, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            done += w;
        }
    }
}

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Begin(const std::string& path, Start start, const char* mode) {
    Discard();
    error_ = 0;
    if (path.empty()) {
        error_ = ENOENT;
        return false;
    }
    target_ = RealTarget(path);

    int existing = -1;
    struct stat st;
    bool haveMode = false;
    if (start != Start::Empty) {
        existing = platform::OpenRegularFileDescriptor(target_);
        // CopyExisting accepts a file that does not exist and starts empty; another failure to
        // open it ends either copying start.
        if (existing < 0 && (start == Start::CopyRequired || errno != ENOENT)) {
            error_ = errno;
            return false;
        }
    }
    if (stat(target_.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            error_ = S_ISDIR(st.st_mode) ? EISDIR : platform::kNotRegularFile;
            if (existing >= 0) close(existing);
            return false;
        }
        haveMode = true;
    }
    RemoveStaleTemporaries(target_);

    // A fresh name beside the target; O_EXCL so no other file is reused. The
    // umask applies to a new file; a replaced file keeps its permissions.
    static std::atomic<unsigned> counter{0};
    // The pid and the process-wide counter make the name; a clash (EEXIST) tries the next number,
    // up to 100 times, while another error stops at once.
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = FolderOf(target_) + "/." + BaseOf(target_) + "." +
                           std::to_string(getpid()) + "." + std::to_string(++counter) + ".tmp";
        fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temp_ = name;
            flock(fd, LOCK_EX | LOCK_NB);  // ours while this process writes it
        }
        else if (errno != EEXIST) break;
    }
    if (fd < 0) {
        error_ = errno;
        if (existing >= 0) close(existing);
        return false;
    }
    // fchmod is not subject to the umask, unlike the 0666 given to open.
    if (haveMode) fchmod(fd, st.st_mode & 07777);

    if (existing >= 0) {
        bool copied = CopyInto(existing, fd);
        // Kept now because close may overwrite errno.
        int copyError = errno;
        close(existing);
        if (!copied) {
            error_ = copyError;
            close(fd);
            unlink(temp_.c_str());
            temp_.clear();
            return false;
        }
        // The copy left the offset at the end; an "r+" stream must start at the first byte.
        lseek(fd, 0, SEEK_SET);
    }
    // With O_APPEND each write lands after the copied content, despite the offset having been put
    // back to 0.
    if (mode && mode[0] == 'a') fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_APPEND);

    // fdopen does not truncate, whatever the mode, so copied content survives even "w". From here
    // the stream owns the descriptor and fclose closes it.
    stream_ = fdopen(fd, mode ? mode : "w");
    if (!stream_) {
        error_ = errno;
        close(fd);
        unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    return true;
}

bool AtomicFile::Commit() {
    if (!stream_) {
        error_ = EBADF;
        return false;
    }
    // fflush comes first because fsync covers only what has left the stdio buffer. The first error
    // is the one reported.
    bool ok = fflush(stream_) == 0;
    if (!ok) error_ = errno;
    if (ok && durable_ && fsync(fileno(stream_)) != 0) {
        ok = false;
        error_ = errno;
    }
    // Closed even after a failure, to free the stream; a late write error can still show up here
    // and stops the rename.
    if (fclose(stream_) != 0 && ok) {
        ok = false;
        error_ = errno;
    }
    stream_ = nullptr;
    if (ok && rename(temp_.c_str(), target_.c_str()) != 0) {
        ok = false;
        error_ = errno;
    }
    if (!ok) {
        unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    // The name now belongs to no temporary; cleared, so a later Discard has nothing to unlink.
    temp_.clear();
    if (!durable_) return true;
    // Syncing the folder makes the rename itself last through a power cut; the target is already
    // replaced, so the result stays true either way.
    int dir = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

// Does nothing after a Commit or a second time, since both members are then empty.
void AtomicFile::Discard() {
    if (stream_) {
        fclose(stream_);
        stream_ = nullptr;
    }
    if (!temp_.empty()) {
        unlink(temp_.c_str());
        temp_.clear();
    }
}

void AtomicFile::RemoveStaleIn(const std::string& folder, const char* stagingSuffix) {
    // An empty target name selects the temporaries of every target in the folder.
    RemoveStaleTemporaries(folder.empty() ? std::string(".") : folder, std::string());
    if (!stagingSuffix || !*stagingSuffix) return;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const std::string suffix = stagingSuffix;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // The name must be longer than the suffix, so a file called exactly like the suffix stays.
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            RemoveUnlocked((folder.empty() ? std::string(".") : folder) + "/" + name);
    }
    closedir(dir);
}
