// The LAN library: direct transmit on loopback, network mode from its
// settings file (device found, rates, log), and the daily log.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "GenericBlockMap.h"
#include "KTP0001_02_RtLan.h"
#include "RtLanLogger.h"
#include "TestSupport.h"

namespace {
// Already in network byte order, so it goes straight into sin_addr and is passed as it stands to
// TransmitTo and SetOwnAddress.
const std::uint32_t kLoopback = htonl(INADDR_LOOPBACK);

// Binds a UDP socket on loopback and returns its descriptor, which the caller must close. Port 0
// lets the system choose, and getsockname then reads the chosen port back into actual. When the
// bind fails the result is -1 and actual keeps its old value. No address reuse is set, so a port
// that another socket holds makes the bind fail.
int BoundSocket(int port, int& actual) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = kLoopback;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    actual = ntohs(a.sin_port);
    return fd;
}

// Waits up to 500 ms for one datagram. On a time-out it returns an empty string and leaves from
// untouched, so an empty result is how the tests see that nothing was sent.
std::string Receive(int fd, int& from) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 500) != 1) return {};
    char buffer[2048];
    sockaddr_in a{};
    socklen_t n = sizeof a;
    const ssize_t got = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&a), &n);
    from = ntohs(a.sin_port);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

TEST(RtLan, DirectModeSendsTextsFromTheTransmitPortAndNothingElse) {
    int viewerPort = 0, sendPort = 0;
    const int viewer = BoundSocket(0, viewerPort);
    ASSERT_GE(viewer, 0);
    {
        // Borrows a free port number from the system. The socket is closed before lan initialises,
        // since lan has to bind that same port itself.
        const int spare = BoundSocket(0, sendPort);
        close(spare);
    }
    KTP0001_02_RtLan lan(nullptr);
    // Before Initialise there is no socket to send with; the call reports 0 bytes instead of an
    // error.
    EXPECT_EQ(lan.TransmitTo(1, "early", kLoopback), 0) << "uninitialised";
    lan.SetDirectMode();
    lan.SetTransmitPort(sendPort);
    lan.SetReceivePort(viewerPort);
    ASSERT_TRUE(lan.Initialise()) << lan.GetErrorText();
    // Direct mode looks up no computer list, so the device stays unknown even though
    // initialisation succeeds.
    EXPECT_STREQ(lan.GetDeviceText(), "Unknown Device");
    EXPECT_EQ(lan.GetDeviceIndex(), KTP0001_02_RtLan::kNoDevice);

    const std::string text(80, 'p');
    // The result is the number of bytes sent: 80 characters, without the terminating null.
    EXPECT_EQ(lan.TransmitTo(1, text.c_str(), kLoopback), 80);
    int from = 0;
    EXPECT_EQ(Receive(viewer, from), text);
    EXPECT_EQ(from, sendPort);
    // An empty text, a zero address and a null text each give 0. The Receive after them runs its
    // full 500 ms, which shows that no empty datagram went out either.
    EXPECT_EQ(lan.TransmitTo(2, "", kLoopback), 0);
    EXPECT_EQ(lan.TransmitTo(3, "x", 0), 0);
    EXPECT_EQ(lan.TransmitTo(4, nullptr, kLoopback), 0);
    EXPECT_EQ(Receive(viewer, from), "") << "nothing else arrived";

    // Direct mode binds nothing on the viewer's port: a viewer may take it after us.
    close(viewer);
    int again = 0;
    // lan is still alive here, with its transmit socket open. Had it bound viewerPort as well,
    // this second bind would return -1.
    const int second = BoundSocket(viewerPort, again);
    EXPECT_GE(second, 0);
    if (second >= 0) close(second);
}

TEST(RtLan, AddressBytesOnlyForAnAddressThatExists) {
    struct Case {
        std::uint32_t address;
        bool shown;
    };
    // INADDR_NONE is all one bits, the value that stands for no address, so GetIpBytes must return
    // false for it. Loopback gives 127 in the first byte and 1 in the last.
    const Case cases[] = {{kLoopback, true}, {INADDR_NONE, false}};
    for (const Case& c : cases) {
        KTP0001_02_RtLan lan(nullptr);
        lan.SetDirectMode();
        lan.SetTransmitPort(0);
        lan.SetOwnAddress(c.address);
        ASSERT_TRUE(lan.Initialise()) << lan.GetErrorText();
        int b[4] = {-1, -1, -1, -1};
        EXPECT_EQ(lan.GetIpBytes(b[0], b[1], b[2], b[3]), c.shown);
        if (c.shown) {
            EXPECT_EQ(b[0], 127);
            EXPECT_EQ(b[3], 1);
        }
    }
}

TEST(RtLan, ATakenTransmitPortFailsTheInitialisation) {
    int port = 0;
    // The holder stays open until the end of the test; closing it earlier would free the port and
    // let Initialise succeed.
    const int holder = BoundSocket(0, port);
    KTP0001_02_RtLan lan(nullptr);
    lan.SetDirectMode();
    lan.SetTransmitPort(port);
    EXPECT_FALSE(lan.Initialise());
    const std::string text = lan.GetErrorText();
    EXPECT_NE(text.find("CUDP::CreateSocket Binding Socket"), std::string::npos) << text;
    EXPECT_FALSE(lan.IsInitialised());
    EXPECT_EQ(lan.TransmitTo(1, "x", kLoopback), 0);
    close(holder);
}

std::string Settings(const std::string& computers, const std::string& extra) {
    // The position of a key is the device index the tests expect: HSI_L_DISPLAY is 5 and FMC_L is
    // 10. Reordering the list would change the results they check.
    const char* keys[16] = {"MAIN", "VISUAL", "CNTRLS", "PFD_L_DISPLAY", "PFD_R_DISPLAY", "HSI_L_DISPLAY",
                            "HSI_R_DISPLAY", "EICAS_DISPLAY", "SYS_DISPLAY", "IOS_COMPUTER", "FMC_L", "FMC_R",
                            "OVERHEAD", "PEDISTAL_IO", "FRONT_IO", "AURAL_Q"};
    std::string text = extra + "[SIM_CONFIG]\nAIRCRAFT = Z26\n[COMPUTERS]\n";
    for (int i = 0; i < 16; ++i) {
        const std::string address = i == 5 || i == 9 ? computers : "10.0.0." + std::to_string(i + 1);
        text += std::string("KT_P_0001_02_") + keys[i] + " = " + address + "\n";
    }
    return text;
}

TEST(RtLan, NetworkModeFindsItsComputerRateAndLog) {
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        std::string settings;
        bool ok;
        int device;
        int frequency;
        // Null means the error text is not checked. The last case has ok true together with an
        // error: a log that cannot be opened is reported but does not fail the initialisation.
        const char* error;
    };
    const std::string log = dir.File("lan.log");
    const Case cases[] = {
        // Listed twice: the lower index is taken.
        {"twice", Settings("127.0.0.1", "[RATES]\nFrequency = 50\n"), true, 5, 50, nullptr},
        {"no rates", Settings("127.0.0.1", ""), true, 5, 20, nullptr},
        {"not listed", Settings("10.9.9.9", ""), false, 16, 20, "Not an assigned computer"},
        {"log", Settings("127.0.0.1", "[DEBUG_LOG]\nUseLogFile = true\nLogFile = " + log + "\n"), true, 5, 20, nullptr},
        {"log folder missing",
         Settings("127.0.0.1", "[DEBUG_LOG]\nUseLogFile = true\nLogFile = " + dir.File("no/lan.log") + "\n"), true, 5,
         20, "Could not set up Log file \n"},
    };
    for (const Case& c : cases) {
        testsupport::WriteFile(dir.File("lan.ini"), c.settings);
        // A new object for each case, so that a rate, device or error text from the case before
        // cannot carry over.
        KTP0001_02_RtLan lan(nullptr);
        lan.SetIniFileName(dir.File("lan.ini"));
        // Setting the own address makes the lookup independent of the machine's network
        // interfaces. With both ports 0 the system picks free ones, so the cases cannot collide
        // with ports in use.
        lan.SetOwnAddress(kLoopback);
        lan.SetTransmitPort(0);
        lan.SetReceivePort(0);
        EXPECT_EQ(lan.Initialise(), c.ok) << c.name << ": " << lan.GetErrorText();
        EXPECT_EQ(lan.GetDeviceIndex(), c.device) << c.name;
        EXPECT_EQ(lan.GetFrequency(), c.frequency) << c.name;
        if (c.error) {
            EXPECT_NE(std::string(lan.GetErrorText()).find(c.error), std::string::npos) << c.name;
        }
        if (c.ok) {
            // The trailing blanks are part of the device text, and the comparison is exact.
            EXPECT_STREQ(lan.GetDeviceText(), "ND Left      ") << c.name;
            EXPECT_STREQ(lan.GetIpText(), "127.0.0.1") << c.name;
        }
    }
    // Just one case names this path, so what is read here was written by that initialisation.
    const std::string written = testsupport::ReadFile(log);
    EXPECT_NE(written.find("1\t"), std::string::npos);
    EXPECT_NE(written.find("Creating Tx Datagram"), std::string::npos);
    EXPECT_NE(written.find("My IP is 127.0.0.1"), std::string::npos);

    KTP0001_02_RtLan missing(nullptr);
    // No case creates none.ini; the error text must name the step that failed to read it.
    missing.SetIniFileName(dir.File("none.ini"));
    EXPECT_FALSE(missing.Initialise());
    EXPECT_NE(std::string(missing.GetErrorText()).find("KTP0001_02_RtLan::ReadIniFile"), std::string::npos);
}

TEST(RtLan, NetworkModeBuildsThePackageTableOfItsAircraftType) {
    testsupport::TempDir dir;
    // A block of its own: the number words land on fields the joysticks use in a live one.
    std::vector<unsigned char> generic(GenericBlock::kSize, 0);
    struct Case {
        const char* type;
        RtLanPackageTable::Type expected;
        int size15, size20;
        // Byte offsets of package 17's area and number word from the start of the block. For Z15
        // the two coincide; for the other types the number word lies 708 bytes before the area
        // (93932 - 93224).
        std::size_t area17, words17;
    } cases[] = {
        {"Z26", RtLanPackageTable::Type::kZ26, 396, 520, 93932, 93224},
        {" Z 28", RtLanPackageTable::Type::kZ28, 396, 520, 93932, 93224},
        {"Z15", RtLanPackageTable::Type::kZ15, 408, 500, 155688, 155688},
        {"B747", RtLanPackageTable::Type::kZ26, 396, 520, 93932, 93224},
    };
    for (const Case& c : cases) {
        std::string settings = Settings("127.0.0.1", "");
        // The lengths 14 and 16 are those of the exact strings searched for, the second including
        // its newline; they must change together with the text that Settings writes.
        settings.replace(settings.find("AIRCRAFT = Z26"), 14, std::string("AIRCRAFT = ") + c.type);
        // Loopback is now listed at 0, 5 and 9. The lowest index wins, so this computer becomes
        // device 0, the sender of the packages whose schedule is checked below.
        settings.replace(settings.find("MAIN = 10.0.0.1\n"), 16, "MAIN = 127.0.0.1\n");
        testsupport::WriteFile(dir.File("lan.ini"), settings);
        // The table's pointers lead into generic, which is declared outside the loop and so
        // outlives each lan.
        KTP0001_02_RtLan lan(generic.data());
        lan.SetIniFileName(dir.File("lan.ini"));
        lan.SetOwnAddress(kLoopback);
        lan.SetTransmitPort(0);
        lan.SetReceivePort(0);
        ASSERT_TRUE(lan.Initialise()) << c.type << ": " << lan.GetErrorText();
        ASSERT_EQ(lan.GetDeviceIndex(), 0) << c.type;
        EXPECT_EQ(lan.GetAircraftType(), c.expected) << c.type;
        const RtLanPackage* p = lan.GetPackage(17);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->name, "Main->Front");
        EXPECT_EQ(p->area - generic.data(), static_cast<std::ptrdiff_t>(c.area17)) << c.type;
        EXPECT_EQ(p->numberWord - generic.data(), static_cast<std::ptrdiff_t>(c.words17)) << c.type;
        EXPECT_EQ(p->counter - p->numberWord, 4);
        EXPECT_EQ(lan.GetPackage(15)->size, c.size15) << c.type;
        EXPECT_EQ(lan.GetPackage(20)->size, c.size20) << c.type;
        EXPECT_STREQ(lan.GetPackage(0)->name, "Invalid");
        // An unused number still has an entry, but with a null area. Numbers past 30 have no entry
        // at all, so a caller has to check the pointer first and then the area.
        for (int empty : {23, 27, 28, 29, 30}) EXPECT_EQ(lan.GetPackage(empty)->area, nullptr) << empty;
        EXPECT_EQ(lan.GetPackage(31), nullptr);
        // The rate is limited to 1..60; sent from here: scheduled from frame 302 on.
        EXPECT_EQ(p->rate, 1);
        EXPECT_EQ(lan.GetPackage(1)->nextFrame, 302);
        EXPECT_EQ(lan.GetPackage(2)->nextFrame, 303);
        // The settings have no rates section, so the loop runs at the default 20 frames a second;
        // an interval of 20 frames is one send a second.
        EXPECT_EQ(lan.GetPackage(1)->interval, 20);
        EXPECT_EQ(lan.GetPackage(12)->nextFrame, 0) << "sent by the FMC";
        EXPECT_EQ(lan.GetPackage(12)->source, 10);
        EXPECT_EQ(lan.GetPackage(12)->destination, 0);
        // Asking for rate 0 gives package 12 a rate of 10, and 20 frames a second over 10 make an
        // interval of 2. The call also schedules the package, from frame 52, although its source
        // is another computer.
        lan.SetPackageRate(12, 0);
        EXPECT_EQ(lan.GetPackage(12)->rate, 10);
        EXPECT_EQ(lan.GetPackage(12)->nextFrame, 52);
        EXPECT_EQ(lan.GetPackage(12)->interval, 2);
    }
    // Each package's number in the first word of its area, the same for every type.
    for (auto [offset, number] : {std::pair{85876, 1}, std::pair{88332, 11}, std::pair{88600, 7},
                                  std::pair{93932, 18}, std::pair{94160, 20}, std::pair{90676, 26}}) {
        std::int32_t word;
        // Copies the bytes out, because the block is an array of unsigned char and reading it
        // through an int pointer would break the aliasing rules.
        std::memcpy(&word, generic.data() + offset, 4);
        EXPECT_EQ(word, number) << offset;
    }
    // Direct mode: no table, and rates change nothing.
    KTP0001_02_RtLan direct(nullptr);
    direct.SetDirectMode();
    direct.SetTransmitPort(0);
    ASSERT_TRUE(direct.Initialise());
    direct.SetPackageRate(1, 30);
    // The entry itself still exists in direct mode, so the pointer can be followed; its area is
    // null and its rate stays 0 despite the 30 asked for.
    EXPECT_EQ(direct.GetPackage(1)->area, nullptr);
    EXPECT_EQ(direct.GetPackage(1)->rate, 0);
}

TEST(RtLanLogger, EmptiesOnceADayInTheFirstMinute) {
    testsupport::TempDir dir;
    RtLanLogger logger;
    ASSERT_TRUE(logger.Open(dir.File("log.txt")));
    // The time is passed in, so the test can cross midnight without waiting. The fields describe
    // 27 December 2026: years count from 1900, while months and days of the year count from 0.
    // tm_yday is set by hand and must move together with tm_mday.
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 27;
    t.tm_yday = 360;
    t.tm_hour = 23;
    t.tm_min = 59;
    logger.LogMessageAt(1, "evening", t);
    t.tm_mday = 28;
    t.tm_yday = 361;
    t.tm_hour = 0;
    t.tm_min = 0;
    t.tm_sec = 30;
    // The first message in the minute after midnight empties the file before it is written, which
    // removes "evening". The one at 00:00:45 falls in the same minute of the same day and must not
    // empty it again.
    logger.LogMessageAt(1, "midnight", t);
    t.tm_sec = 45;
    logger.LogMessageAt(1, "same minute", t);
    t.tm_min = 1;
    t.tm_sec = 5;
    logger.LogMessageAt(1, "after", t);
    // The logger is still open, so each message has to be in the file by the time its call
    // returns.
    const std::string text = testsupport::ReadFile(dir.File("log.txt"));
    EXPECT_EQ(text.find("evening"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the file begins with the message number and a tab.
    EXPECT_EQ(text.rfind("1\t", 0), 0u);
    EXPECT_LT(text.find("midnight"), text.find("same minute"));
    EXPECT_LT(text.find("same minute"), text.find("after"));

    RtLanLogger bad;
    EXPECT_FALSE(bad.Open(dir.File("missing/log.txt")));
    EXPECT_NE(std::string(bad.GetErrorText()).find("InputFileClass::OpenInputFile"), std::string::npos);
}

}  // namespace
