#include "KTP0001_02_RtLan.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "CUDP.h"
#include "Ini_File_Reader.h"
#include "InitMessage.h"
#include "RtLanLogger.h"

namespace {
constexpr int kStartupSlot = 21;
constexpr std::size_t kLogLineLength = 79;

struct Device {
    const char* key;
    const char* name;
};
constexpr Device kDeviceTable[KTP0001_02_RtLan::kDevices] = {
    {"KT_P_0001_02_MAIN", "Main Computer"},         {"KT_P_0001_02_VISUAL", "Visual I/F   "},
    {"KT_P_0001_02_CNTRLS", "Controls     "},        {"KT_P_0001_02_PFD_L_DISPLAY", "PFD Left     "},
    {"KT_P_0001_02_PFD_R_DISPLAY", "PFD Right    "}, {"KT_P_0001_02_HSI_L_DISPLAY", "ND Left      "},
    {"KT_P_0001_02_HSI_R_DISPLAY", "ND Right     "}, {"KT_P_0001_02_EICAS_DISPLAY", "EWD          "},
    {"KT_P_0001_02_SYS_DISPLAY", "SD           "},   {"KT_P_0001_02_IOS_COMPUTER", "Sim Control  "},
    {"KT_P_0001_02_FMC_L", "MCDU/FMC L   "},         {"KT_P_0001_02_FMC_R", "MCDU/FMC R   "},
    {"KT_P_0001_02_OVERHEAD", "OverHead I/O "},      {"KT_P_0001_02_PEDISTAL_IO", "Pedestal I/O "},
    {"KT_P_0001_02_FRONT_IO", "Front I/O    "},      {"KT_P_0001_02_AURAL_Q", "Aural Queue  "},
};

std::string Dotted(std::uint32_t address) {
    const auto* b = reinterpret_cast<const unsigned char*>(&address);
    char text[20];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
    return text;
}

// The first IPv4 address of the host's name, INADDR_NONE when it has none.
std::uint32_t HostAddress() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return INADDR_NONE;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return INADDR_NONE;
    const std::uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}
}  // namespace

KTP0001_02_RtLan::KTP0001_02_RtLan(void* genericBlock) : generic_(genericBlock) {}

KTP0001_02_RtLan::~KTP0001_02_RtLan() {
    if (sender_) LogLine("Deleting Tx Datagram");
    sender_.reset();
    if (receiver_) LogLine("Deleting Rx Datagram");
    receiver_.reset();
    logger_.reset();
    startup_.reset();
}

bool KTP0001_02_RtLan::Initialise() {
    initialised_ = false;
    deviceText_ = "Unknown";
    deviceIndex_ = kNoDevice;
    useLogFile_ = false;
    logFileName_.clear();
    sender_.reset();
    receiver_.reset();
    logger_.reset();
    if (!startup_ && generic_) startup_ = std::make_unique<InitMessage>(generic_, kStartupSlot);

    if (!ReadIniFile()) return false;
    if (!SetUpLogFile(logFileName_, useLogFile_)) {
        PostStartupMessage("No Log File Set Up");
        useLogFile_ = false;
    }
    if (!ownAddressGiven_) ownAddress_ = HostAddress();
    addressInUse_ = ownAddress_;
    std::snprintf(ipText_, sizeof ipText_, "%s", Dotted(ownAddress_).c_str());
    if (!directMode_) {
        deviceIndex_ = kDevices;
        for (int i = 0; i < kDevices; ++i)
            if (deviceAddresses_[i] == ownAddress_) {
                deviceIndex_ = i;
                break;
            }
        if (deviceIndex_ >= kDevices) {
            SetErrorDetail("KTP0001_02_RtLan::Initialise", "Not an assigned computer", ipText_);
            return false;
        }
        deviceText_ = std::string(kDeviceTable[deviceIndex_].key) + " " + ipText_;
    }
    if (!TranmitSetup()) return false;
    // Direct mode only sends: a receiving socket on the viewer's port would
    // take the datagrams of a viewer on this computer.
    if (!directMode_ && !ReceiveSetup()) return false;
    std::memset(packages_, 0, sizeof packages_);
    if (!directMode_) {
        // The packages of the type: each sent by this computer is scheduled
        // from frame 302 on, one frame apart; their number words are written.
        auto* generic = static_cast<unsigned char*>(generic_);
        RtLanPackageTable::Build(type_, generic, packageRates_, packages_);
        int next = 302;
        for (RtLanPackage& p : packages_) {
            if (!p.area || p.source != deviceIndex_) continue;
            const int r = p.rate > 0 ? p.rate : 10;
            p.nextFrame = next++;
            p.interval = frequency_ / r;
        }
        RtLanPackageTable::WritePackageIds(generic);
        const std::string line = std::string("Device : ") + GetDeviceText() + " IP  : " + GetIpText();
        PostStartupMessage(line.c_str());
    }
    initialised_ = true;
    return true;
}

bool KTP0001_02_RtLan::ReadIniFile() {
    if (directMode_) return true;
    Ini_File_Reader reader;
    if (!reader.OpenFile(iniFileName_)) {
        SetError("KTP0001_02_RtLan::ReadIniFile", reader.GetErrorText());
        return false;
    }
    bool use = false;
    if (reader.LookForValue("DEBUG_LOG", "UseLogFile", use)) useLogFile_ = use;
    if (useLogFile_ && !reader.LookForValue("DEBUG_LOG", "LogFile", logFileName_)) {
        SetErrorText("No Log File name given");
        logFileName_.clear();
    }
    if (!reader.LookForValue("SIM_CONFIG", "AIRCRAFT", aircraftType_)) {
        SetErrorText("No aircraft type given");
        aircraftType_.clear();
    }
    type_ = RtLanPackageTable::TypeFromText(aircraftType_.c_str());
    bool all = true;
    for (int i = 0; i < kDevices; ++i) {
        char text[20] = {};
        if (!reader.LookForValue("COMPUTERS", kDeviceTable[i].key, text, static_cast<int>(sizeof text))) {
            SetError("KTP0001_02_RtLan::ReadIniFileForIpAddresses", reader.GetErrorText());
            all = false;
            continue;
        }
        in_addr parsed{};
        deviceAddresses_[i] = inet_pton(AF_INET, text, &parsed) == 1 ? parsed.s_addr : INADDR_NONE;
    }
    std::int32_t frequency = 0;
    frequency_ = reader.LookForValue("RATES", "Frequency", frequency) && frequency > 0 ? frequency : kDefaultFrequency;
    return all;
}

bool KTP0001_02_RtLan::SetUpLogFile(const std::string& path, bool use) {
    if (!use) return true;
    if (!logger_) {
        logger_ = std::make_unique<RtLanLogger>();
        if (!logger_->Open(path)) {
            const std::string detail = "Could not set up Log file \n" + path + "\n" + logger_->GetErrorText();
            SetError("KTP0001_02_RtLan::SetUpLogFile", detail.c_str());
            logFileName_.clear();
            logger_.reset();
            return false;
        }
    }
    return true;
}

bool KTP0001_02_RtLan::TranmitSetup() {
    if (sender_) return true;
    sender_ = std::make_unique<CUDP>();
    LogLine("Creating Tx Datagram");
    if (!sender_->CreateSocket(transmitPort_, receivePort_, 0)) {
        SetError("KTP0001_02_RtLan::TranmitSetup", sender_->GetErrorText());
        return false;
    }
    char line[80];
    std::snprintf(line, sizeof line, "KTP0001_02_RtLan::TranmitSetup -- Socket Info : %d :", sender_->GetSocket());
    LogLine(line);
    return true;
}

bool KTP0001_02_RtLan::ReceiveSetup() {
    if (receiver_) return true;
    receiver_ = std::make_unique<CUDP>();
    LogLine("Creating Rx Datagram");
    if (!receiver_->CreateSocket(receivePort_, transmitPort_, 0)) {
        SetError("KTP0001_02_RtLan::ReceiveSetup", receiver_->GetErrorText());
        return false;
    }
    char line[80];
    std::snprintf(line, sizeof line, "KTP0001_02_RtLan::ReceiveSetup -- Socket Info : %d :", receiver_->GetSocket());
    LogLine(line);
    std::snprintf(line, sizeof line, "My IP is %s", GetIpText());
    LogLine(line);
    return true;
}

const char* KTP0001_02_RtLan::GetIpText() {
    if (deviceIndex_ >= 0 && deviceIndex_ < kDevices) {
        std::snprintf(ipText_, sizeof ipText_, "%s", Dotted(deviceAddresses_[deviceIndex_]).c_str());
    } else {
        std::snprintf(ipText_, sizeof ipText_, "%s", Dotted(ownAddress_).c_str());
    }
    return ipText_;
}

const char* KTP0001_02_RtLan::GetDeviceText() const {
    return deviceIndex_ >= 0 && deviceIndex_ < kDevices ? kDeviceTable[deviceIndex_].name : "Unknown Device";
}

bool KTP0001_02_RtLan::GetIpBytes(int& b1, int& b2, int& b3, int& b4) const {
    const bool device = deviceIndex_ >= 0 && deviceIndex_ < kDevices;
    // An address that could not be found is no address to show.
    if (!(device || directMode_) || addressInUse_ == INADDR_NONE) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(&addressInUse_);
    b1 = b[0];
    b2 = b[1];
    b3 = b[2];
    b4 = b[3];
    return true;
}

int KTP0001_02_RtLan::TransmitTo(int, const char* text, std::uint32_t address) {
    if (!initialised_ || !sender_ || !text || text[0] == '\0' || address == 0) return 0;
    const int sent = sender_->SendTo(text, address, strnlen(text, 2048));
    if (sent < 0) LogSendError(address, sender_->GetErrorText());
    return sent;
}

void KTP0001_02_RtLan::LogSendError(std::uint32_t address, const char* error) {
    if (!logger_) return;
    const std::string text(error ? error : "", error ? strnlen(error, kLogLineLength) : 0);
    const std::string line = Dotted(address) + text;
    logger_->LogMessage(1, line.c_str());
}

void KTP0001_02_RtLan::LogLine(const char* text) {
    if (!logger_ || !text) return;
    const std::string cut(text, strnlen(text, kLogLineLength));
    logger_->LogMessage(1, cut.c_str());
}

void KTP0001_02_RtLan::PostStartupMessage(const char* text) {
    if (startup_) startup_->Post("RT_LAN", text);
}

void KTP0001_02_RtLan::SetPackageRate(int package, int rate) {
    if (directMode_ || package < 0 || package >= RtLanPackageTable::kPackages) return;
    RtLanPackage& p = packages_[package];
    p.rate = rate > 0 ? rate : 10;
    p.nextFrame = 52;
    p.interval = frequency_ / p.rate;
}

const RtLanPackage* KTP0001_02_RtLan::GetPackage(int package) const {
    if (package < 0 || package >= RtLanPackageTable::kPackages) return nullptr;
    return &packages_[package];
}
