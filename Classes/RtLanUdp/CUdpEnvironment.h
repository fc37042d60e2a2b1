#pragma once
// The sockets interface of the process, started by the first UDP socket
// object and stopped with the last one (a user count shared by all).
#include "KT_ErrorReport.h"

class CUdpEnvironment {
public:
    CUdpEnvironment();
    virtual ~CUdpEnvironment();
    CUdpEnvironment(const CUdpEnvironment&) = delete;
    CUdpEnvironment& operator=(const CUdpEnvironment&) = delete;

    // The objects alive in the process.
    static int Users();

protected:
    KT_ErrorReport report_;
};
