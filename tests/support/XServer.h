#pragma once
// An Xvfb server of a test's own, so that no other test's window covers the
// windows it clicks on. Started by the constructor, ended by the destructor.
#include <string>
#include <sys/types.h>

namespace testsupport {

class XServer {
public:
    // screen: the geometry of screen 0, e.g. "1400x900x24".
    explicit XServer(const std::string& screen);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Running() const { return !display_.empty(); }
    // ":N", empty when the server did not start.
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace testsupport
