#include "CUDP.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

CUDP::CUDP() { errorText_[0] = '\0'; }

CUDP::~CUDP() {
    if (socket_ >= 0) {
        close(socket_);
        socket_ = -1;
    }
}

bool CUDP::Fail(const char* place, int systemError) {
    char message[200];
    std::snprintf(message, sizeof message, "Error Creating Socket! %s", std::strerror(systemError));
    report_.SetError(place, message);
    return false;
}

bool CUDP::CreateSocket(int localPort, int remotePort, std::uint32_t address) {
    bindPort_ = htons(static_cast<std::uint16_t>(localPort));
    remotePort_ = htons(static_cast<std::uint16_t>(remotePort));
    address_ = {};
    address_.sin_family = AF_INET;
    address_.sin_port = bindPort_;
    address_.sin_addr.s_addr = address;
    if (socket_ >= 0) close(socket_);
    socket_ = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (socket_ < 0) return Fail("CUDP::CreateSocket", errno);
    const int on = 1;
    if (setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) return Fail("CUDP::CreateSocket Options", errno);
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) != 0)
        return Fail("CUDP::CreateSocket Binding Socket", errno);
    const int size = kBufferSize;
    if (setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size) != 0 ||
        setsockopt(socket_, SOL_SOCKET, SO_SNDBUF, &size, sizeof size) != 0)
        return Fail("CUDP::CreateSocket Options", errno);
    return true;
}

int CUDP::SendTo(const char* buffer, std::uint32_t address, std::size_t length) {
    if (!buffer || socket_ < 0) return -1;
    if (address != 0) {
        address_ = {};
        address_.sin_family = AF_INET;
        address_.sin_port = remotePort_;
        address_.sin_addr.s_addr = address;
    }
    if (length == 0) length = std::strlen(buffer);
    const ssize_t sent =
        sendto(socket_, buffer, length, 0, reinterpret_cast<const sockaddr*>(&address_), sizeof address_);
    if (sent < 0) {
        SetSocketError(SocketErrorNumber(errno));
        return -1;
    }
    return static_cast<int>(sent);
}

int CUDP::SocketErrorNumber(int systemError) {
    switch (systemError) {
        case EACCES: return 10013;
        case EFAULT: return 10014;
        case EINPROGRESS: return 10036;
        case EALREADY: return 10037;
        case EAFNOSUPPORT: return 10047;
        case EADDRINUSE: return 10048;
        case EADDRNOTAVAIL: return 10049;
        case ENETDOWN: return 10050;
        case ECONNABORTED: return 10053;
        case ECONNRESET: return 10054;
        case ECONNREFUSED: return 10061;
        case EHOSTDOWN: return 10064;
        case EHOSTUNREACH: return 10065;
        default: return systemError;
    }
}

std::string CUDP::SocketErrorText(int number) {
    switch (number) {
        case 10013: return "WSAEACCES::Permission denied";
        case 10014: return "WSAEFAULT::Bad IP Address (over flow of a pointer ?)";
        case 10036: return "WSAEINPROGRESS::A blocking operation is currently executing";
        case 10037: return "WSAEALREADY::Operation already in progress";
        case 10047: return "WSAEAFNOSUPPORT::Address family not supported by protocol family";
        case 10048: return "WSAEADDRINUSE::Address already in use";
        case 10049: return "WSAEADDRNOTAVAIL::Cannot assign requested address";
        case 10050: return "WSAENETDOWN::Network is down";
        case 10053: return "WSAECONNABORTED::Software caused connection abort";
        case 10054: return "WSAECONNRESET::Connection reset by peer";
        case 10061: return "WSAECONNREFUSED::Connection refused";
        case 10064: return "WSAEHOSTDOWN::Host is down";
        case 10065: return "WSAEHOSTUNREACH::No route to the host";
        default: return std::to_string(number);
    }
}

void CUDP::SetSocketError(int number) { socketError_ = SocketErrorText(number); }

const char* CUDP::GetErrorText() {
    const char* text = socketError_.empty() ? report_.GetErrorText() : socketError_.c_str();
    std::snprintf(errorText_, sizeof errorText_, "%s", text ? text : "");
    return errorText_;
}
