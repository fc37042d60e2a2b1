// The UDP socket on loopback: datagrams arrive whole from the bound port, a
// taken port fails at binding, the error texts, and the process-wide count.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "CUDP.h"

namespace {
const std::uint32_t kLoopback = htonl(INADDR_LOOPBACK);

// A plain socket bound on loopback to a port the system picks (or the one given).
class Listener {
public:
    explicit Listener(int port = 0) {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = kLoopback;
        bound_ = bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { close(fd_); }
    int Port() const { return port_; }
    bool Bound() const { return bound_; }
    // One datagram and the port it came from; empty after the time-out.
    std::string Receive(int& fromPort, int timeoutMs = 1000) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) != 1) return {};
        char buffer[2048];
        sockaddr_in from{};
        socklen_t n = sizeof from;
        const ssize_t got = recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &n);
        fromPort = ntohs(from.sin_port);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }

private:
    int fd_ = -1;
    int port_ = 0;
    bool bound_ = false;
};

TEST(CUDP, SendsWholeDatagramsFromItsBoundPort) {
    Listener viewer;
    int sendPort = 0;
    {
        Listener spare;  // a free port for the sender, let go before it binds
        sendPort = spare.Port();
    }
    CUDP udp;
    ASSERT_TRUE(udp.CreateSocket(sendPort, viewer.Port(), 0)) << udp.GetErrorText();
    const std::string text(80, 'x');
    EXPECT_EQ(udp.SendTo(text.c_str(), kLoopback, 0), 80);
    int from = 0;
    EXPECT_EQ(viewer.Receive(from), text);
    EXPECT_EQ(from, sendPort);
    // Address 0: the last destination again; an explicit length sends that many bytes.
    EXPECT_EQ(udp.SendTo("1510,51.4,", 0, 4), 4);
    EXPECT_EQ(viewer.Receive(from), "1510");
}

TEST(CUDP, ATakenPortFailsAtBinding) {
    Listener holder;  // bound without address reuse
    ASSERT_TRUE(holder.Bound());
    CUDP udp;
    EXPECT_FALSE(udp.CreateSocket(holder.Port(), 7001, kLoopback));
    const std::string text = udp.GetErrorText();
    EXPECT_NE(text.find("CUDP::CreateSocket Binding Socket"), std::string::npos) << text;
    EXPECT_NE(text.find("Error Creating Socket! "), std::string::npos) << text;
    EXPECT_GE(udp.GetSocket(), 0) << "the handle stays open until destruction";
}

TEST(CUDP, SocketErrorTexts) {
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {10013, "WSAEACCES::Permission denied"},
        {10048, "WSAEADDRINUSE::Address already in use"},
        {10049, "WSAEADDRNOTAVAIL::Cannot assign requested address"},
        {10065, "WSAEHOSTUNREACH::No route to the host"},
        {10055, "10055"},
        {0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(CUDP::SocketErrorText(c.number), c.text);
    EXPECT_EQ(CUDP::SocketErrorNumber(EADDRINUSE), 10048);
    EXPECT_EQ(CUDP::SocketErrorNumber(ECONNREFUSED), 10061);

    // A send error keeps the socket and names the error.
    CUDP udp;
    ASSERT_TRUE(udp.CreateSocket(0, 7001, kLoopback));
    const std::string big(70000, 'a');  // larger than a datagram can be
    EXPECT_EQ(udp.SendTo(big.c_str(), kLoopback, big.size()), -1);
    EXPECT_STRNE(udp.GetErrorText(), "");
    EXPECT_GE(udp.GetSocket(), 0);
}

TEST(CUDP, TheEnvironmentCountsItsUsers) {
    const int before = CUdpEnvironment::Users();
    {
        CUDP first;
        auto second = std::make_unique<CUDP>();
        EXPECT_EQ(CUdpEnvironment::Users(), before + 2);
        second.reset();
        EXPECT_EQ(CUdpEnvironment::Users(), before + 1);
    }
    EXPECT_EQ(CUdpEnvironment::Users(), before);
}

}  // namespace
