#pragma once
// The source files of one conversion, taken from the converter's arguments:
// a file is known by its name, a folder gives the files of those names that
// it holds, directly or in its Airports/ and Navaids/ subfolders (the layout
// of the public world data).
//
//   apt.dat nav.dat fix.dat awy.dat     airports, navaids, fixes, airways;
//                                       each may be gzipped as NAME.gz
//   sids.txt stars.txt missed.txt       hand-written procedures (optional)
//   routes.txt                          company routes (optional)
//   README.md                           the data's licence notice (optional)
#include <string>
#include <vector>

struct NavDataSources {
    std::string airports, navaids, fixes, airways;
    std::string departures, arrivals, missedApproaches, routes;
    std::string notice;
    // What the data is, for the header lines and the licence notice of the
    // tables ("data/navdata-source"); the airport file's folder when empty.
    std::string origin;

    // Takes one argument; false with the reason when it names nothing, a file
    // of no known name, a folder that holds none, or a file already taken.
    bool Add(const std::string& path, std::string& error);
    // True when the four data files are named; else the missing ones.
    bool Complete(std::string& error) const;
    // Every file named, in the order of the list above.
    std::vector<std::string> Files() const;
};
