#pragma once
// The earth viewer's side of the feed for the tests: a UDP socket bound to
// a free port of every address that the system chooses (no other program
// on the machine holds it), a free port for Transponder's own, and the
// parser of one datagram.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CTransponderDlg.h"

namespace transponder_test {

// The nine fields of a datagram; false unless the text is exactly nine
// comma-terminated fields of the datagram's forms.
struct ParsedDatagram {
    long counter = 0;
    double values[6] = {};  // latitude, longitude, altitude, heading, tilt, roll
    long long reserved = 0, time = 0;
};

inline bool ParseDatagram(const char* data, std::size_t size, ParsedDatagram& out) {
    if (size == 0 || size > 255 || data[size - 1] != ',') return false;
    std::string text(data, size);
    std::size_t start = 0;
    for (int field = 0; field < 9; ++field) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos || comma == start) return false;
        const std::string part = text.substr(start, comma - start);
        char* end = nullptr;
        errno = 0;
        if (field == 0) {
            out.counter = std::strtol(part.c_str(), &end, 10);
        } else if (field <= 6) {
            // Six decimals after a point, nothing else.
            const std::size_t point = part.find('.');
            if (point == std::string::npos || part.size() - point != 7) return false;
            out.values[field - 1] = std::strtod(part.c_str(), &end);
        } else {
            (field == 7 ? out.reserved : out.time) = std::strtoll(part.c_str(), &end, 10);
        }
        if (errno != 0 || end != part.c_str() + part.size()) return false;
        start = comma + 1;
    }
    return start == text.size();
}

// A UDP socket bound to a port of every address (0: one the system chooses); -1 when it fails.
inline int BoundUdpSocket(int port, int& boundPort) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t n = sizeof a;
    if (fd >= 0 && (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
                    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)) {
        close(fd);
        fd = -1;
    }
    boundPort = fd >= 0 ? ntohs(a.sin_port) : 0;
    return fd;
}

// A port that was free a moment ago, for Transponder's sending socket.
inline int SparePort() {
    int port = 0;
    const int fd = BoundUdpSocket(0, port);
    if (fd >= 0) close(fd);
    return port;
}

class PositionListener {
public:
    PositionListener() { fd_ = BoundUdpSocket(0, port_); }
    ~PositionListener() {
        if (fd_ >= 0) close(fd_);
    }
    bool IsBound() const { return fd_ >= 0; }
    int Port() const { return port_; }
    // The environment that points Transponder's feed at this listener from the port given.
    std::vector<std::string> Environment(int sendPort) const {
        return {std::string(CTransponderDlg::kViewerPortVariable) + "=" + std::to_string(port_),
                std::string(CTransponderDlg::kPortVariable) + "=" + std::to_string(sendPort)};
    }

    // The next datagram within the wait, or empty; its source port.
    std::string Receive(int waitMs, int* fromPort = nullptr) {
        pollfd p{fd_, POLLIN, 0};
        if (fd_ < 0 || poll(&p, 1, waitMs) != 1) return {};
        char buffer[2048];
        sockaddr_in a{};
        socklen_t n = sizeof a;
        const ssize_t got = recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&a), &n);
        if (fromPort) *fromPort = ntohs(a.sin_port);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }
    // Throws away what has arrived.
    void Drain() {
        while (!Receive(0).empty()) {
        }
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace transponder_test
