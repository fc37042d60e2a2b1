#include "CUdpEnvironment.h"

#include <cstdio>

namespace {
int users = 0;
}

CUdpEnvironment::CUdpEnvironment() {
    // The sockets interface needs no start-up here; the line marks the first user.
    if (users == 0) std::fputs("Environment Set\n", stdout);
    ++users;
}

CUdpEnvironment::~CUdpEnvironment() { --users; }

int CUdpEnvironment::Users() { return users; }
