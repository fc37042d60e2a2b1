#pragma once
// The text of a scenario file taken apart before anything of it is applied:
// the first line, then the sections. Only whole sections are kept: a section
// is whole when another section follows it, or when a blank line ends it at
// the end of the file (the writer closes every section with one). Unknown
// and repeated sections are dropped, the values of the aircraft and
// environment sections are checked (a value that is not a number refuses its
// section; numbers out of range are clamped or wrapped), and the other
// sections may be checked by their owners. What was dropped or changed is
// listed for the user; Render gives the text the section readers then see.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ScenarioContent {
public:
    static constexpr const char* kHeader = "Scenario Created :: ";
    static constexpr std::size_t kMaxFileSize = 4u << 20;

    enum class Verdict { Ok, Empty, NoHeader, Binary, TooLarge };

    struct Section {
        std::string name;                // without the brackets
        std::vector<std::string> lines;  // the lines after the header, trailing blank lines left out
        bool whole = false;
        bool joined = false;  // written straight after the section before it, with no blank line between
        int order = 0;        // place in the file
    };

    // The owner's check of one of its sections: false refuses the section,
    // with the reason in `problem`; lines may be corrected in place, and a
    // `problem` given with true says what was corrected, one line each.
    using SectionCheck = std::function<bool(const std::string& name, std::vector<std::string>& lines, std::string& problem)>;

    // Takes the bytes of a file apart; anything but Ok leaves no sections.
    Verdict Parse(std::string_view bytes);
    // Keeps the whole, known, first-seen sections whose values pass.
    void Check(const SectionCheck& ownerCheck = nullptr);
    // The first line and the kept sections, each group between one-blank
    // lines as the file had them.
    std::string Render() const;

    const std::string& GetHeaderLine() const { return header_; }
    const std::vector<Section>& GetSections() const { return sections_; }
    bool HasSection(const std::string& name) const;
    // After Check: why a situation in the air (GND FALSE) cannot be put
    // where its ALT is, under its ground (its TERRAIN); empty when it can.
    std::string UnderTheGround() const;
    // The file's aircraft section says the aircraft was in the air: a GND
    // that is not TRUE, or none (the aircraft reader then takes the air).
    bool SavedInTheAir() const;
    // One line per section dropped or value changed.
    const std::vector<std::string>& GetProblems() const { return problems_; }

    static const char* VerdictText(Verdict verdict);
    static bool IsKnownSection(const std::string& name);
    // The range a value of [AIRCAFT], [ENVIROMENT] or [FUEL_TANKS] is held to; false for a key without one.
    static bool ValueRange(const std::string& section, const std::string& key, double& min, double& max);
    // The longest line the section readers take whole; the rest of a longer one is not read.
    static constexpr std::size_t kLongestLine = 1023;
    // A value as a message shows it: at most 40 characters, a longer one cut with "...".
    static std::string Shown(std::string_view value);
    // The whole text as a finite number, in any locale (a leading '+' allowed).
    static bool ParseNumber(std::string_view text, double& value);
    // A number in six decimals, in any locale, as the section writers put it.
    static std::string SixDecimals(double value);
    // Checks and corrects the lines of [AIRCAFT], [ENVIROMENT] or [FUEL_TANKS]; other names pass. With
    // `fuelLoad` the [AIRCAFT] fuel load is held to that range in place of its own.
    static bool CheckSimulatorSection(const std::string& name, std::vector<std::string>& lines, std::string& problem,
                                      std::vector<std::string>& notes,
                                      const std::pair<double, double>* fuelLoad = nullptr);
    // A line's key as the section readers match it: without its blanks.
    static std::string ReadersKey(std::string_view key);
    // The fuel the fuel system puts on board for the [AIRCAFT] fuel load of
    // these sections: the saved tanks of [FUEL_TANKS] when they add up to it,
    // else what its load table fills. True when it takes the saved tanks.
    static bool FuelLoadRange(const std::vector<Section>& sections, double& min, double& max);

private:
    std::string header_;
    std::vector<Section> sections_;
    std::vector<std::string> problems_;
};
