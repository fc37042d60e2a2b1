#pragma once
// The earth viewer's side of the feed for the tests: a UDP socket bound to
// port 7001 of every address without address reuse (so it fails while
// another program holds the port), and the parser of one datagram.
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

class PositionListener {
public:
    static constexpr int kPort = 7001;

    PositionListener() {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(kPort);
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~PositionListener() {
        if (fd_ >= 0) close(fd_);
    }
    bool IsBound() const { return fd_ >= 0; }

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
};

}  // namespace transponder_test
