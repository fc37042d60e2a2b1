#pragma once
// Reader of the departure (SID), arrival (STAR) and missed-approach
// procedures of one airport and runway (KPXSID.DAT, KPXSTAR.DAT, Mapp.dat):
// up to 40 procedures of up to 20 legs, positions built for the departure
// legs the file gives without coordinates (climb to an altitude, heading and
// intercept legs), the name list of the departure and arrival pages, and the
// insertion of a chosen procedure into a flight plan. Each request reads its
// file again.
//
// File layout: a header line "[APT/NAME/RWY/TRANS]" (RWY "RW27L", "RW27B" for
// both parallels, or "ALL"), then its leg lines of at least 18
// comma-separated fields, up to an empty line. Fields used: 1 sequence, 2
// ident, 3 number, 4 waypoint name, 5 and 6 latitude and longitude, 7 navaid,
// 8 path terminator, 9 turn (L, R), 10 course (magnetic), 13 distance, 17
// altitude sign (+, -), 18 altitude (feet or FLnnn).
#include <cstdint>

#include "KT_ErrorReport.h"
#include "LogFileClass.h"
#include "NavGeogFcns.h"
#include "ProcedureRecords.h"
#include "RefusedLines.h"
#include "RunwayManager.h"
#include "RunwayRecord.h"
#include "Terrain.h"

class CRouteManager;
class NavDataFile;

class SidStarReader : public KT_ErrorReport {
public:
    static constexpr int kMaxProcedures = 40;
    static constexpr int kMaxNames = 40;
    static constexpr int kSid = 0;
    static constexpr int kStar = 1;
    static constexpr int kMissedApproach = 5;

    SidStarReader();
    ~SidStarReader();
    SidStarReader(const SidStarReader&) = delete;
    SidStarReader& operator=(const SidStarReader&) = delete;

    // Every procedure of the file, whatever its airport and runway, read as
    // a request for it reads it (kind kSid, kStar or kMissedApproach): how
    // many were read, and the leg lines refused with the first one's number
    // and reason. False, with the file's error text, when it cannot be opened.
    bool CheckFile(const char* path, int kind);
    int GetCheckedProcedures() const { return checkedProcedures_; }
    // The leg lines the last read or check refused (not the runway lines the
    // procedures leave out, nor legs whose position depends on the runway).
    const RefusedLines& GetRefusedLines() const { return refused_; }
    // The leg lines the last read or check took as the file gives them
    // although they look damaged: an altitude that is neither FLnnn nor
    // feet (read by its leading digits), a waypoint at a position whose name
    // does not begin with a letter, more than twenty fields (two lines run
    // together: the fields beyond the twentieth are not read).
    const RefusedLines& GetDamagedLines() const { return damaged_; }

    bool ReadSids(ProcedureRequest* request);
    bool ReadStars(ProcedureRequest* request);
    // The number of missed approaches found; the request's count is not written.
    int ReadMapp(ProcedureRequest* request);

    int GetProcedureList(ProcedureName* out, int n) const;
    int GetProcedureCount() const { return procedureCount_; }
    const Procedure* GetProcedure(int index) const;
    // The legs of procedure index from slot on; kind kSid, kStar or
    // kMissedApproach. False for an unknown procedure or plan.
    bool InsertProcedure(int kind, int slot, int index, CRouteManager* route);

    // Header runway field against a requested runway.
    static bool RunwayMatches(const char* header, const char* runway);
    static int PathCode(const char* terminator);

private:
    bool ReadFile(ProcedureRequest* request, int mode, bool skipFirstLine);
    // The header ReadLegs met, else the file's next line, into line_.
    bool NextLine(NavDataFile& file);
    bool ReadLine(NavDataFile& file);
    bool TakeHeader(char* line, ProcedureRequest* request, char* name, char* transition);
    void ReadLegs(NavDataFile& file, Procedure& procedure);
    bool ParseLeg(char* line, Procedure& procedure);
    bool BuildCodedLeg(char** fields, ProcedureLeg& leg, int legIndex);
    void RefineIntercept(Procedure& procedure, const LonLat& next, double nextCourse);
    void AddName(const char* name, const char* transition, int index);
    void FindRunwayEnd(const char* airport, const char* runway);

    LogFileClass log_;
    Terrain terrain_;
    RunwayManager runways_;
    RunwayRecord runway_;
    bool runwayFound_;
    LonLat farEnd_;
    LonLat previous_;
    double lineLatitude_;
    double lineLongitude_;
    double lineCourse_;
    double lineAltitudeFt_;
    double lineVariation_;
    bool interceptPending_;
    int interceptLeg_;
    double interceptCourse_;
    int mode_;
    char path_[1024];
    Procedure procedures_[kMaxProcedures];
    int procedureCount_;
    ProcedureName names_[kMaxNames];
    int nameCount_;
    char line_[256];
    char pending_[256];  // a header met while reading legs
    bool hasPending_;
    int lineNumber_ = 0;
    const char* refusal_ = nullptr;  // why ParseLeg took no leg
    const char* damage_ = nullptr;   // why a leg it took looks damaged
    RefusedLines refused_;
    RefusedLines damaged_;
    int checkedProcedures_ = 0;
};
