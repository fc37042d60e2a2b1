#pragma once
// One UDP socket: created and bound with address reuse and 40 KB buffers,
// sending datagrams to its remote port, and the texts of socket errors.
#include <cstddef>
#include <cstdint>
#include <string>

#include <netinet/in.h>

#include "CUdpEnvironment.h"

class CUDP : public CUdpEnvironment {
public:
    static constexpr int kBufferSize = 40960;

    CUDP();
    ~CUDP() override;

    // Binds to the local port (address in network order, 0 for any); sends go to the remote port.
    virtual bool CreateSocket(int localPort, int remotePort, std::uint32_t address);
    // Sends length bytes (0: the buffer's string length) to the address in
    // network order (0: the last one). Bytes sent, or -1 on a socket error.
    virtual int SendTo(const char* buffer, std::uint32_t address, std::size_t length);
    // The last socket error's text, else the error report's; at most 249 characters.
    virtual const char* GetErrorText();
    int GetSocket() const { return socket_; }

    // The text of a socket error number (the numbering of the sockets interface).
    static std::string SocketErrorText(int number);
    // The sockets interface's number for a system error number.
    static int SocketErrorNumber(int systemError);

private:
    bool Fail(const char* place, int systemError);
    void SetSocketError(int number);

    char errorText_[250];
    int socket_ = -1;
    std::uint16_t remotePort_ = 0;
    std::uint16_t bindPort_ = 0;
    sockaddr_in address_{};
    std::string socketError_;
};
