#pragma once
// Where the aircraft starts: the threshold of the runway that the main ini
// file's [START_POSITION] section names (keys Airport and Runway), heading
// along the runway at the runway's elevation; or, when the file names none or
// names one the navigation database does not hold, the main dialog's own
// start position on the ground of the nearest airport's elevation. Every
// fallback is said in a message.
#include <string>
#include <vector>

class AirportManager;
class RunwayManager;

class StartPosition {
public:
    static constexpr const char* kSection = "START_POSITION";
    // The main dialog's start position and the equations of motion's heading.
    static constexpr double kDefaultLatitude = 53.353889;
    static constexpr double kDefaultLongitude = -2.275;
    static constexpr double kDefaultHeading = 45.0;
    // Terrain elevation where no airport gives one (m).
    static constexpr double kDefaultElevation = 93.75;

    StartPosition();

    // Reads the section of the ini file and looks the runway up.
    void Find(const char* iniFile, RunwayManager& runways, AirportManager& airports);

    double GetLatitude() const { return latitude_; }
    double GetLongitude() const { return longitude_; }
    double GetHeading() const { return heading_; }  // degrees true
    double GetElevation() const { return elevation_; }  // metres
    bool IsRunway() const { return onRunway_; }
    // The file names a start airport (whether or not it could be used).
    bool NamesOne() const { return !airport_.empty(); }
    // "EGCC 23R" on a runway, else the position ("53.354 N 2.275 W").
    std::string Describe() const;
    // What could not be used and what is used instead, one text each.
    const std::vector<std::string>& GetMessages() const { return messages_; }

private:
    void UseDefault(AirportManager& airports, const std::string& why);

    double latitude_;
    double longitude_;
    double heading_;
    double elevation_;
    bool onRunway_ = false;
    std::string airport_;
    std::string runway_;
    std::vector<std::string> messages_;
};
