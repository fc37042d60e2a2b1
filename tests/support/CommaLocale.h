#pragma once
// Switches LC_NUMERIC to a locale with a decimal comma while the object
// lives: an installed one, or else one built with localedef into a temporary
// folder. Active() is false when neither is possible.
#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TestSupport.h"

extern char** environ;

class CommaLocale {
public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (Switch(name)) return;
        const std::string target = dir_.File("de_DE.UTF-8");
        const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
        pid_t pid;
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
        int status = 0;
        waitpid(pid, &status, 0);
        setenv("LOCPATH", dir_.Path().c_str(), 1);
        Switch("de_DE.UTF-8");
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }
    bool Active() const { return active_; }

private:
    bool Switch(const char* name) {
        if (!std::setlocale(LC_NUMERIC, name)) return false;
        char text[16];
        std::snprintf(text, sizeof(text), "%.1f", 0.5);
        active_ = std::string(text) == "0,5";
        return active_;
    }
    testsupport::TempDir dir_;
    bool active_ = false;
};
