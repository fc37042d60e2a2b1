#pragma once
// Flight plans on the sample navigation database of the build tree: one
// route manager bound to its flight-management records, the tables loaded
// once per test program, and helpers to build the plans of the tests.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <cmath>
#include <cstring>
#include <string>

#include "CFltPlanAccess.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "RunwayManager.h"
#include "TextFunctions.h"

namespace planfixture {

inline const std::string kNavData = NAVDATA_SAMPLE_DIR;
inline const std::string kRoutes = COMPANY_ROUTES_DIR;
constexpr double kEarthRadius = 6378137.0;

inline const GeographicLib::Geodesic& Sphere() {
    static const GeographicLib::Geodesic sphere(kEarthRadius, 0.0);
    return sphere;
}

// Metres between two positions, and the azimuths at both ends (degrees).
inline double Geodesic(const LonLat& a, const LonLat& b, double* azimuth1 = nullptr, double* azimuth2 = nullptr) {
    double s12, azi1, azi2;
    Sphere().Inverse(a.latitude, a.longitude, b.latitude, b.longitude, s12, azi1, azi2);
    if (azimuth1) *azimuth1 = azi1;
    if (azimuth2) *azimuth2 = azi2;
    return s12;
}

inline double AngleGap(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// Metres of p from the great circle through a and b; positive left of a->b.
inline double CrossTrack(const LonLat& a, const LonLat& b, const LonLat& p) {
    double azAB, azAP;
    Geodesic(a, b, &azAB);
    const double d = Geodesic(a, p, &azAP);
    return -std::asin(std::sin(d / kEarthRadius) * std::sin((azAP - azAB) * 0.017453292519943295)) * kEarthRadius;
}

// The position at a distance (m) before b on the great circle from a.
inline LonLat PointBefore(const LonLat& a, const LonLat& b, double d) {
    double azi1, azi2;
    Geodesic(a, b, &azi1, &azi2);
    double lat, lon;
    Sphere().Direct(b.latitude, b.longitude, azi2 + 180.0, d, lat, lon);
    return {lon, lat};
}

inline void LoadSampleDatabase(CRouteManager& route) {
    static bool runwaysLoaded = false;
    if (!runwaysLoaded) {
        RunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase((kNavData + "/KtRnwy.Dat").c_str())) << runways.GetErrorText();
        runwaysLoaded = true;
    }
    ASSERT_TRUE(route.ReadAirportDataBase((kNavData + "/KPXAPT.dat").c_str())) << route.GetErrorText();
    ASSERT_TRUE(route.ReadNavDataBase(kNavData.c_str())) << route.GetErrorText();
    ASSERT_TRUE(route.ReadFixDataBase((kNavData + "/FixesList.dat").c_str())) << route.GetErrorText();
}

class PlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadSampleDatabase(route);
        Reset();
    }

    // An empty plan on cleared flight-management records.
    void Reset() {
        std::memset(&fmc, 0, sizeof(fmc));
        std::memset(&perf, 0, sizeof(perf));
        ASSERT_TRUE(route.InitialiseRouteManagement({&fmc, &perf}));
    }

    // The INIT page's new plan: origin, discontinuity, destination, route end.
    void Init(const char* origin, const char* destination) {
        route.AddOriginWayPoint(origin);
        CopyText(fmc.Destination, destination, sizeof(fmc.Destination));
        route.AddDestination(&fmc);
        route.InsertRouteEnd(2);
        route.InsertDiscontinuity(1);
    }

    // EGLL to EHAM by the company route EGLL_EHAM_CLN1, as the INIT page builds it.
    void BuildEhamPlan() {
        ASSERT_TRUE(access.ReadCompanyRoute((kRoutes + "/EGLL_EHAM_CLN1.Flp").c_str(), &route)) << access.GetErrorText();
        Init(access.GetOrigin(), access.GetDestination());
        access.LoadRouteIntoFlightPlan(&route, &fmc);
    }

    // The same with its legs computed, the aircraft at the origin.
    void BuildEhamPlanWithLegs() {
        BuildEhamPlan();
        PlaceAircraft(route.GetWayPoint(0)->GetPosition());
        route.UpdateAllLegs();
    }

    // A procedure of the sample files for an airport and runway, by name and
    // transition; its index, -1 when there is none.
    int ReadProcedures(const char* file, const char* airport, const char* runway, const char* name,
                       const char* transition, bool missed = false) {
        ProcedureRequest request{};
        CopyText(request.path, (kNavData + "/" + file).c_str(), sizeof(request.path));
        request.airport = airport;
        request.runway = runway;
        if (missed) return access.FindMapp(&request) ? 0 : -1;
        const bool star = std::strcmp(file, "KPXSTAR.DAT") == 0;
        if (!(star ? access.GetStarList(&request) : access.GetSidList(&request))) return -1;
        ProcedureName names[SidStarReader::kMaxNames];
        const int n = access.GetSidStarList(names, SidStarReader::kMaxNames);
        for (int i = 0; i < n; ++i) {
            if (std::strcmp(names[i].name, name) != 0) continue;
            for (int t = 0; t < names[i].transitionCount; ++t)
                if (std::strcmp(names[i].transitions[t].name, transition) == 0) return names[i].transitions[t].procedureIndex;
        }
        return -1;
    }

    // What the per-frame update does when the INIT airports are entered: the
    // origin and destination records take the airports.
    void WatchAirports() {
        for (int which = 0; which < 2; ++which) {
            const CWayPoint* w = which == 0 ? route.GetWayPoint(0) : route.GetDestinationWayPoint();
            ASSERT_NE(w, nullptr);
            waypoint block{};
            CopyText(block.ident, w->GetIdent(), sizeof(block.ident));
            block.latitude = w->GetLatitude();
            block.longitude = w->GetLongitude();
            block.type = which == 0 ? FIRST_WAYPOINT : END_WAYPOINT;
            block.tgtAlt = w->GetTgtAlt();
            if (which == 0)
                route.SetStartWayPoint(&block);
            else
                route.SetEndWayPoint(&block);
        }
    }

    // The present position of the FMS input.
    void PlaceAircraft(const LonLat& p) {
        fmc.FmsInput.latitude = p.latitude;
        fmc.FmsInput.longitude = p.longitude;
    }

    // A plan of n standard waypoints eastward along 52 N from 1 E, 0.2
    // degrees apart, FROM the first.
    void BuildLine(int n) {
        for (int i = 0; i < n; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof(e.ident), "W%02d", i);
            e.latitude = 52.0;
            e.longitude = 1.0 + 0.2 * i;
            ASSERT_GE(route.InsertLatLongWayPoint(i, e), 0);
            route.GetWayPoint(i)->SetType(STANDARD_WAYPOINT);
        }
        route.SetToFromWayPoints();
    }

    // Flying in cruise at the position: the FMS inputs of a route frame.
    void Fly(const LonLat& p, double groundSpeed = 128.6) {
        PlaceAircraft(p);
        fmc.FmsInput.fmgsPhase = 4;
        fmc.FmsInput.airGround = 0;
        fmc.FmsInput.groundSpeed = static_cast<float>(groundSpeed);
        fmc.FmsInput.trueAirspeed = static_cast<float>(groundSpeed);
    }

    // Route frames until the pause after the last waypoint creation is over.
    void WaitOutCreationPause() {
        for (int i = 0; i < 101; ++i) route.Update();
    }

    static LonLat Before(const LonLat& a, const LonLat& b, double d) { return PointBefore(a, b, d); }

    int IndexOf(const char* name) { return route.GetWayPointManager().FindWayPoint(name); }

    int SlotOf(const char* ident) {
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = route.GetWayPoint(i); w && std::strcmp(w->GetIdent(), ident) == 0) return i;
        return -1;
    }

    std::string Idents() {
        std::string s;
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) {
            CWayPoint* w = route.GetWayPoint(i);
            s += (i ? " " : "") + std::string(w ? w->GetIdent() : "(null)");
        }
        return s;
    }

    FmcSharedData fmc;
    RoutePerfData perf;
    CRouteManager route;
    CFltPlanAccess access;
};

// Tests on the EHAM plan with its legs computed.
class EhamPlanTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        BuildEhamPlanWithLegs();
    }
};

}  // namespace planfixture
