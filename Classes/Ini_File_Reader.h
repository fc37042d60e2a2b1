#pragma once
// Looks values up in a settings file by section and key and converts them.
// Every lookup starts again at the top of the file. The error texts call the
// section the key and the key the item.
#include <memory>
#include <cstdint>
#include <string>

#include "KT_ErrorReport.h"

class SettingsFileClass;

class Ini_File_Reader : public KT_ErrorReport {
public:
    static constexpr int kTextSize = 1024;

    // Selects the text forms that keep inner and trailing blanks.
    struct KeepBlanks {};
    static constexpr KeepBlanks kKeepBlanks{};

    // What the last lookup met.
    enum class Lookup { Found, NotOpen, NoSection, NoItem };

    Ini_File_Reader();
    virtual ~Ini_File_Reader();
    Ini_File_Reader(const Ini_File_Reader&) = delete;
    Ini_File_Reader& operator=(const Ini_File_Reader&) = delete;

    // Opens the file for reading; a file opened before is closed first.
    bool OpenFile(const char* name);
    bool OpenFile(const std::string& name);
    bool IsOpen() const;
    const char* GetFileName() const { return fileName_.c_str(); }

    // Text forms. Without a size the destination holds 1024 places; a longer
    // value is cut to fit and always terminated. On false the destination is
    // not changed.
    bool LookForValue(const char* section, const char* key, char* dest);
    bool LookForValue(const char* section, const char* key, char* dest, KeepBlanks);
    bool LookForValue(const char* section, const char* key, char* dest, int size);
    bool LookForValue(const char* section, const char* key, char* dest, int size, KeepBlanks);
    bool LookForValue(const char* section, const char* key, std::string& dest);
    bool LookForValue(const char* section, const char* key, std::string& dest, KeepBlanks);

    // Numbers from the blank-free value, "C" locale. Integers take the leading
    // decimal digits (none give 0; out-of-range values are clamped to 32 bits
    // before the narrower forms keep their low bits); floating forms give 0 for
    // a text that is not a number.
    bool LookForValue(const char* section, const char* key, int32_t& dest);
    bool LookForValue(const char* section, const char* key, int16_t& dest);
    bool LookForValue(const char* section, const char* key, long& dest);
    bool LookForValue(const char* section, const char* key, uint8_t& dest);
    bool LookForValue(const char* section, const char* key, float& dest);
    bool LookForValue(const char* section, const char* key, double& dest);
    // True when the value contains "true", "TRUE", "True" or any "1".
    bool LookForValue(const char* section, const char* key, bool& dest);

    // True when a line of the section, blanks and TABs removed and cut at its
    // line end, equals the text.
    bool FindLine(const char* section, const char* text);

    Lookup LastLookup() const { return lastLookup_; }

protected:
    // Sets the name used by the next OpenFile without a name and by the texts.
    void SetFileName(const char* name) { fileName_ = name ? name : ""; }

private:
    bool FindSection(const char* section);
    // Finds the item and leaves the value (cut at the line end) in value_.
    bool FindValue(const char* section, const char* key, bool keepBlanks);
    bool ReadLine();
    void ReportNoSection(const char* section);
    void ReportNoItem(const char* section, const char* key);
    bool LookForInt(const char* section, const char* key, int32_t& out);
    bool LookForText(const char* section, const char* key, char* dest, int size, bool keepBlanks);

    std::string fileName_;
    char value_[kTextSize];
    char line_[kTextSize];
    std::string currentKey_;
    std::unique_ptr<SettingsFileClass> file_;
    Lookup lastLookup_;
};
