#pragma once
// The tuned station's block of text: on the ND ROSE ILS and ROSE VOR pages
// ("ILS 1"/"VOR 1" with frequency, course and ident), and on the PFD (the
// ILS ident, frequency and DME distance, or red "ILS" and "DME" flags).
#include <cstdint>

#include "BaseDisplayItem.h"
#include "DuRecord.h"

// What an ND page shows of its station.
struct StationRecord {
    std::int32_t kind;    // 0 plain, 1 ILS, 2 VOR
    char ident[8];        // up to 7 characters
    std::int32_t course;  // degrees
    double frequency;     // MHz
};

class StationData : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 16;

    StationData();

    void Layout() override;
    // The ND station block of side 0 (captain) or 1.
    void DrawNd(int side, const StationRecord& station);
    // The PFD ILS block.
    void Draw(const PfdIlsRecord& ils);
    // "%03d" of a course in 0..360, else "---".
    static const char* FormatCourse(char* text, int size, int course);

    const draw::Point& GetLabel() const { return label_; }
    const draw::Point& GetFrequency() const { return frequency_; }
    const draw::Point& GetDecimals() const { return decimals_; }
    const draw::Point& GetCrs() const { return crs_; }
    const draw::Point& GetCourse() const { return course_; }
    const draw::Point& GetIdent() const { return ident_; }
    const draw::Point& GetDistance() const { return distance_; }
    const draw::Point& GetNm() const { return nm_; }

private:
    void Text(const draw::Point& at, const char* text, draw::Colour colour, int font);

    draw::Point label_;
    draw::Point frequency_;
    draw::Point decimals_;
    draw::Point crs_;
    draw::Point course_;
    draw::Point ident_;
    draw::Point distance_;
    draw::Point nm_;
};
