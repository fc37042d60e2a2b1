// A second process for the shared-block tests. Reads one command per line
// from stdin and answers one line on stdout:
//   attach generic|terrain|visual|cockpit  -> "valid <0|1> users <n>"
//   detach                                 -> "ok" (deletes the newest object)
//   users                                  -> "users <n>" of the newest object
//   write <offset> <byte>                  -> "ok"
//   read <offset>                          -> "byte <n>"
//   kill                                   -> dies by SIGKILL, no answer
//   exit                                   -> deletes all objects, exits 0
//   leave                                  -> exits 0, objects left attached
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CTrnShm.h"
#include "CVisShm.h"
#include "CockpitShm.h"
#include "KT_P_0001_02_Shm.h"

namespace {
std::unique_ptr<BaseSharedMemory> Make(const std::string& kind, bool& valid) {
    if (kind == "generic") {
        auto b = std::make_unique<KT_P_0001_02_Shm>();
        valid = b->IsValid();
        return b;
    }
    if (kind == "terrain") {
        auto b = std::make_unique<CTrnShm>();
        valid = b->IsValid();
        return b;
    }
    if (kind == "visual") {
        auto b = std::make_unique<CVisShm>();
        valid = b->IsValid();
        return b;
    }
    auto b = std::make_unique<CockpitShm>();
    valid = b->IsValid();
    return b;
}
}  // namespace

int main() {
    std::vector<std::unique_ptr<BaseSharedMemory>> blocks;
    char line[256];
    while (std::fgets(line, sizeof(line), stdin)) {
        char word[32] = {};
        char arg[64] = {};
        long value = 0;
        int n = std::sscanf(line, "%31s %63s %ld", word, arg, &value);
        if (n < 1) continue;
        std::string cmd = word;
        BaseSharedMemory* last = blocks.empty() ? nullptr : blocks.back().get();
        unsigned char* view = last ? static_cast<unsigned char*>(last->GetView()) : nullptr;
        if (cmd == "attach") {
            bool valid = false;
            blocks.push_back(Make(arg, valid));
            std::printf("valid %d users %u\n", valid ? 1 : 0, blocks.back()->GetUsers());
        } else if (cmd == "detach") {
            if (!blocks.empty()) blocks.pop_back();
            std::printf("ok\n");
        } else if (cmd == "users") {
            std::printf("users %u\n", last ? last->GetUsers() : 0u);
        } else if (cmd == "write" && view) {
            view[std::strtoul(arg, nullptr, 10)] = static_cast<unsigned char>(value);
            std::printf("ok\n");
        } else if (cmd == "read" && view) {
            std::printf("byte %u\n", view[std::strtoul(arg, nullptr, 10)]);
        } else if (cmd == "kill") {
            std::fflush(stdout);
            std::raise(SIGKILL);
        } else if (cmd == "exit") {
            blocks.clear();
            return 0;
        } else if (cmd == "leave") {
            std::fflush(stdout);
            std::exit(0);
        } else {
            std::printf("error\n");
        }
        std::fflush(stdout);
    }
    return 0;
}
