#pragma once
// Reads the main ini file "Z26.ini" and the option file "Options.ini" into the
// generic block, reporting every step through the start-up viewer area.
// Also the general lookup of the joystick configuration reader.
#include <memory>
#include <cstddef>
#include <cstdint>

#include "Ini_File_Reader.h"
#include "ViewInitialise.h"

class CIniRead : public Ini_File_Reader {
public:
    // One lookup: where from and where to (size in characters, terminator included).
    struct Request {
        Ini_File_Reader* reader = nullptr;
        const char* section = nullptr;
        const char* key = nullptr;
        char* destination = nullptr;
        int size = 0;
    };

    // Bits of the ReadIniFile mask: the items that are required.
    enum MaskBit : uint32_t {
        kMainPicture = 1,
        kFixData = 2,
        kCockpitBitmaps = 4,
        kProcedures = 8,          // SID and STAR
        kProgramPath = 32,
        kHelpFile = 64,
        kWaypointsAirways = 128,  // waypoint data and airways
        kRoutesSounds = 256,      // company routes and sound files
        kAirwaysIntercept = 512,
        kLogFilePath = 1024,
        kRunways = 2048,
        kVorData = 4096,
        kNdbData = 8192,
        kNavData = 16384,
        kAirports = 32768,
    };

    static constexpr int kPathSize = 1000;
    static constexpr int kErrorSize = 1024;
    static constexpr int kValueSize = 256;   // a value is cut to 255 characters
    static constexpr int kOptionSize = 30;   // option values: at most 29 characters
    static constexpr int kIntegerSize = 10;  // integers and key codes: 9 characters

    // Over the generic block: points the start-up viewer area at the block's.
    CIniRead(void* block, const char* fileName);
    // A general reader: no block, no viewer area.
    explicit CIniRead(const char* fileName);
    ~CIniRead() override;

    // The main-ini pass; false when the file cannot be opened or a required item is missing.
    // The required items of the mask that the last ReadIniFile did not find;
    // it reads the rest of the file all the same.
    uint32_t GetRefusedItems() const { return refused_; }
    bool ReadIniFile(uint32_t mask);
    // The option pass; false only when the file cannot be opened.
    bool ReadOptionFile();
    // [DIRECTORY_PATHS] LogFilePath into the buffer (a pass of its own).
    bool ReadLogFilePath(char* buffer, int size);

    // The captain's main-picture path read by the last main-ini pass.
    const char* GetMainPictureName() const { return mainPicture_; }
    // "%s %s" of the last notice's what-text and consequence; false when the
    // viewer area has counted no notice.
    bool GetLastNotice(char* buffer, int size) const;

    // A pass for a general reader.
    bool OpenIniFile();
    bool ReadItem(const char* section, const char* key, char* destination, int size);
    void CloseIniFile();

    // The lookup: fetch, trim, the "..\" rule, the existence test of [FILES]
    // items, the progress message. On false the detail text says why.
    bool GetInitData(Request& request, bool showProgress);
    const char* GetDetailText() const { return detail_; }

    // Option values: a double of 2 to 20 characters, an integer of 1 to 20
    // characters; each answers whether the text was accepted (target kept otherwise).
    static bool ParseDouble(const char* text, double& target);
    static bool ParseInt(const char* text, int32_t& target);
    // 1 to 10 characters containing "True", "true" or "TRUE".
    static bool ParseBool(const char* text);

    void SetGpwsDefaults();

    // The program file whose folder replaces a leading "..\"; null or empty:
    // the running program.
    static void SetProgramFile(const char* path);

    // One item of the main-ini table.
    struct PathItem {
        const char* section;
        const char* key;
        std::size_t offset;  // path slot, or 1 / 2 for the reader's own picture names
        uint32_t maskBit;    // 0: never required
        const char* text;    // shown when missing (null: nothing)
        const char* noticeWhat;
        const char* noticeConsequence;
    };

private:
    enum class Missing { Silent, Message, Notice, Stop };

    bool StartPass(const char* title, const char* text);
    bool Lookup(const char* section, const char* key, char* destination, int size, bool progress);
    bool ReadInteger(const char* section, const char* key, int32_t& value);
    Missing ReadPathItem(const PathItem& item, uint32_t mask);
    void ShowTwo(const char* title, const char* text);
    void ShowNotice(const char* what, const char* consequence);
    bool ReadFontSizes();
    void ReadShortCuts();
    void ReadMainOptionFlag(const char* key, uint8_t& field, const char* what, const char* consequence,
                            uint8_t whenMissing);
    bool ReadOptionFlag(const char* section, const char* key, uint8_t& field);
    int ReadJoystickKeys();
    uint8_t* Block(std::size_t offset) const;

    void* block_;
    bool attached_;
    std::unique_ptr<Ini_File_Reader> pass_;
    Request request_;
    uint32_t refused_ = 0;
    char mainPicture_[kPathSize];
    char foMainPicture_[kPathSize];
    char error_[kErrorSize];
    char detail_[kErrorSize];
    ViewInitialise view_;
};
