#pragma once
// The real-time LAN library: one object per program that joins the
// simulator's computer network over UDP. Network mode reads its settings
// file and finds its own computer among the configured ones; direct mode
// (what Transponder uses) only opens a sending socket and sends texts to an
// address the caller gives.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "KT_ErrorReport.h"
#include "RtLanPackageTable.h"

class CUDP;
class InitMessage;
class RtLanLogger;

class KTP0001_02_RtLan : public KT_ErrorReport {
public:
    static constexpr int kDevices = 16;
    static constexpr int kNoDevice = -128;
    static constexpr int kDefaultFrequency = 20;

    explicit KTP0001_02_RtLan(void* genericBlock);
    ~KTP0001_02_RtLan();
    KTP0001_02_RtLan(const KTP0001_02_RtLan&) = delete;
    KTP0001_02_RtLan& operator=(const KTP0001_02_RtLan&) = delete;

    void SetTransmitPort(int port) { transmitPort_ = port; }
    void SetReceivePort(int port) { receivePort_ = port; }
    void SetDirectMode() { directMode_ = true; }
    // The settings file of the network mode.
    void SetIniFileName(const std::string& name) { iniFileName_ = name; }
    // Own address in place of the host name's first (network order; tests and multi-homed hosts).
    void SetOwnAddress(std::uint32_t address) { ownAddressGiven_ = true, ownAddress_ = address; }

    bool Initialise();
    bool IsInitialised() const { return initialised_; }
    int GetDeviceIndex() const { return deviceIndex_; }
    const char* GetIpText();
    const char* GetDeviceText() const;
    // The four bytes of the address in use, first byte first; false when there is none.
    bool GetIpBytes(int& b1, int& b2, int& b3, int& b4) const;
    int GetFrequency() const { return frequency_; }
    bool IsLogging() const { return logger_ != nullptr; }

    // Bytes sent, -1 on a socket error, 0 when nothing was sent.
    int TransmitTo(int counter, const char* text, std::uint32_t address);

    // Network mode: a package's rate (0 or less: 10 Hz) and its schedule; nothing in direct mode.
    void SetPackageRate(int package, int rate);
    // A package record of the network mode's table (all zero in direct mode); null out of range.
    const RtLanPackage* GetPackage(int package) const;
    RtLanPackageTable::Type GetAircraftType() const { return type_; }

    void LogLine(const char* text);
    void PostStartupMessage(const char* text);

private:
    bool ReadIniFile();
    bool SetUpLogFile(const std::string& path, bool use);
    bool TranmitSetup();
    bool ReceiveSetup();
    void LogSendError(std::uint32_t address, const char* error);

    void* generic_;
    bool initialised_ = false;
    int deviceIndex_ = kNoDevice;
    std::string deviceText_ = "Unknown";
    std::string iniFileName_ = "No Name Given";
    bool ownAddressGiven_ = false;
    std::uint32_t ownAddress_ = 0xFFFFFFFFu;
    std::uint32_t addressInUse_ = 0xFFFFFFFFu;
    bool directMode_ = false;
    int transmitPort_ = 7000;
    int receivePort_ = 7001;
    std::uint32_t deviceAddresses_[kDevices] = {};
    bool useLogFile_ = false;
    std::string logFileName_;
    std::string aircraftType_;
    int frequency_ = kDefaultFrequency;
    char ipText_[20] = {};
    RtLanPackageTable::Type type_ = RtLanPackageTable::Type::kZ26;
    RtLanPackage packages_[RtLanPackageTable::kPackages] = {};
    std::int32_t packageRates_[RtLanPackageTable::kPackages] = {};
    std::unique_ptr<CUDP> sender_;
    std::unique_ptr<CUDP> receiver_;
    std::unique_ptr<InitMessage> startup_;
    std::unique_ptr<RtLanLogger> logger_;
};
