#include "MapPages.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "GoogleMapPlot.h"
#include "Ini_File_Reader.h"
#include "MainIniFields.h"
#include "SettingsFileClass.h"

namespace {
constexpr std::size_t kAltitudeValue = GenericBlock::kFlightModelOutputArea;

bool OnMap(const MapPoint& p) { return std::fabs(p.Latitude * p.Longitude) > 0.001; }
}  // namespace

int MapPages::Zoom(double altitude) {
    if (altitude < 500.0) return 11;
    if (altitude < 2000.0) return 10;
    if (altitude < 5000.0) return 9;
    if (altitude < 8000.0) return 8;
    if (altitude < 10000.0) return 7;
    return 6;
}

void MapPages::WriteFlight(GoogleMapPlot& plot, const void* block, const MapTrack& track) {
    plot.WriteHeader(GetField<double>(block, flight_model_out::kLatitude), GetField<double>(block, flight_model_out::kLongitude),
                     Zoom(GetField<double>(block, kAltitudeValue)));
    plot.StartPolyline();
    if (track.Records && track.Size > 0) {
        int slot = track.Oldest >= 0 && track.Oldest < track.Size ? track.Oldest : 0;
        const int count = track.Count < track.Size ? track.Count : track.Size;
        for (int i = 0; i < count; ++i) {
            double record[3];
            std::memcpy(record, static_cast<const char*>(track.Records) + sizeof(record) * slot, sizeof(record));
            plot.AddPoint(record[1], record[0]);
            slot = slot + 1 < track.Size ? slot + 1 : 0;
        }
    }
    plot.EndPolyline();
    if (track.TouchDown && std::fabs(track.TouchDownLatitude * track.TouchDownLongitude) > 0.001) {
        MapPoint touchDown;
        std::strcpy(touchDown.Name, "Touch Down");
        touchDown.Latitude = track.TouchDownLatitude;
        touchDown.Longitude = track.TouchDownLongitude;
        plot.AddMarker(&touchDown);
    }
    plot.WritePageEnd();
}

void MapPages::WriteRoute(GoogleMapPlot& plot, int waypointCount, const WaypointSource& waypoints) {
    MapPoint centre;
    if (waypointCount <= 0 || !waypoints(waypointCount / 2, centre)) centre = MapPoint{};
    plot.WriteHeader(centre.Latitude, centre.Longitude);
    plot.StartPolyline();
    MapPoint p;
    for (int i = 0; i < waypointCount; ++i)
        if (waypoints(i, p) && OnMap(p)) plot.AddWayPoint(&p);
    plot.EndPolyline();
    for (int i = 0; i < waypointCount; ++i)
        if (waypoints(i, p) && OnMap(p)) plot.AddMarker(&p);
    plot.WritePageEnd();
}

std::string MapPages::PagePath(const void* block, const char* page) {
    char folder[PathSlotArea::kSlot + 1];
    GetTextField(block, PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath), PathSlotArea::kSlot, folder);
    std::string path = folder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + page;
}

std::string MapPages::ScriptService(const char* iniFile) {
    Ini_File_Reader reader;
    std::string service;
    if (iniFile && reader.OpenFile(iniFile) && reader.LookForValue(kSettingSection, kSettingKey, service) &&
        !service.empty())
        return service;
    return GoogleMapPlot::kDefaultScriptService;
}

bool MapPages::WritePage(const std::string& path, const std::string& service,
                         const std::function<void(GoogleMapPlot&)>& body, std::string& error) {
    SettingsFileClass file(path, SettingsFileClass::kWrite);
    if (!file.IsOpen()) {
        error = file.GetErrorText();
        return false;
    }
    file.SetRegenerable();  // drawn again from the track and the plan at every opening
    GoogleMapPlot plot;
    plot.SetScriptService(service);
    plot.SetFile(&file);
    body(plot);
    if (!file.CloseFile()) {
        error = file.GetErrorText();
        return false;
    }
    return true;
}
