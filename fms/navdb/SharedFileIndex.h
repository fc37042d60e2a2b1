#pragma once
// One index of a navigation-database file per process: built on first use
// and built again when the file is replaced or rewritten (another file,
// size or modification time). A file written in the last two seconds is read
// each time: the file system's clock is too coarse to tell two writes of the
// same size apart, and the writer may not have finished. Paths are given as
// the path slots hold them (Windows form) and looked up as every file opening
// does. Index::Build(path, error) makes one, outside the lock: a build on
// the start-up's worker waits at its checkpoints while the main thread runs,
// and a reader of another file must not wait for it. Work that the start-up
// posted (the indexes it builds on that worker) is done first when the
// start-up's thread asks, and taken.
#include <sys/stat.h>

#include <ctime>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "GatedWorker.h"
#include "PathResolver.h"

template <class Index>
class SharedFileIndex {
public:
    // The index of the file; null, with the reason in error, when it cannot
    // be built (a file that cannot be opened is looked for again next time).
    static std::shared_ptr<const Index> Get(const char* path, std::string* error) {
        if (!path) return nullptr;
        platform::GatedWorker& worker = platform::GatedWorker::Shared();
        if (worker.Pending()) worker.Finish();
        struct stat st {};
        const bool stamped = ::stat(platform::ResolvePath(path).c_str(), &st) == 0 && Settled(st);
        {
            std::lock_guard<std::mutex> lock(Mutex());
            auto& entries = Entries();
            auto it = entries.find(path);
            if (stamped && it != entries.end() && it->second.Matches(st)) return it->second.index;
        }
        std::shared_ptr<const Index> built = Index::Build(path, error);
        std::lock_guard<std::mutex> lock(Mutex());
        auto& entries = Entries();
        auto it = entries.find(path);
        if (!built || !stamped) {
            if (it != entries.end()) entries.erase(it);
            return built;
        }
        // A handful of files is all a program reads; tests write many.
        if (entries.size() >= kMaxFiles) entries.clear();
        entries[path] = Entry{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, built};
        return built;
    }

private:
    static constexpr std::size_t kMaxFiles = 8;
    static constexpr time_t kSettleSeconds = 2;

    static bool Settled(const struct stat& st) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return now.tv_sec - st.st_mtim.tv_sec > kSettleSeconds;
    }

    struct Entry {
        dev_t device;
        ino_t inode;
        off_t size;
        time_t seconds;
        long nanoseconds;
        std::shared_ptr<const Index> index;

        bool Matches(const struct stat& st) const {
            return device == st.st_dev && inode == st.st_ino && size == st.st_size &&
                   seconds == st.st_mtim.tv_sec && nanoseconds == st.st_mtim.tv_nsec;
        }
    };

    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    static std::map<std::string, Entry>& Entries() {
        static std::map<std::string, Entry> entries;
        return entries;
    }
};
