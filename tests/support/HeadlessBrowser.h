#pragma once
// A real browser for the web-map pages: headless chromium when it is
// installed (and VELTRANE_NO_BROWSER is not 1, as on CI), and a small local
// map script with the calls the pages make, served from a file address in
// place of the web service. Header only.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

// A map library with the calls the pages make: draws on a canvas with the
// map centre in the middle, and lists the marker titles as text. Put it at
// <service>/maps/api/js.
inline constexpr const char* kLocalMapScript = R"(
var google = {maps: {MapTypeId: {HYBRID: 'hybrid'},
  LatLng: function(lat, lng) { this.lat = lat; this.lng = lng; },
  Map: function(element, options) {
    var canvas = document.createElement('canvas');
    canvas.width = 640; canvas.height = 480; element.appendChild(canvas);
    this.ctx = canvas.getContext('2d'); this.centre = options.center; this.zoom = options.zoom;
    this.ctx.fillStyle = '#ffffff'; this.ctx.fillRect(0, 0, 640, 480);
    var map = this;
    this.px = function(p) { var s = Math.pow(2, map.zoom) * 640 / 360;
      return [320 + (p.lng - map.centre.lng) * s, 240 - (p.lat - map.centre.lat) * s]; };
  },
  Polyline: function(options) { this.setMap = function(map) { var c = map.ctx;
      c.strokeStyle = options.strokeColor; c.lineWidth = 3; c.beginPath();
      options.path.forEach(function(p, i) { var q = map.px(p); if (i) c.lineTo(q[0], q[1]); else c.moveTo(q[0], q[1]); });
      c.stroke(); }; },
  Marker: function(options) { var map = options.map, q = map.px(options.position);
      map.ctx.fillStyle = '#0000ff'; map.ctx.fillRect(q[0] - 4, q[1] - 4, 8, 8);
      map.ctx.fillStyle = '#000000'; map.ctx.font = '13px sans-serif'; map.ctx.fillText(options.title, q[0] + 6, q[1] - 6);
      var item = document.createElement('p'); item.className = 'marker'; item.textContent = options.title;
      document.body.appendChild(item); }
}};
)";

// The browser's path, empty when there is none to use.
inline std::string FindChromium() {
    const char* off = std::getenv("VELTRANE_NO_BROWSER");
    if (off && std::strcmp(off, "1") == 0) return "";
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (access(path, X_OK) == 0) return path;
    return "";
}

// Runs the browser headless on the page, with its output into a file.
inline bool RunChromium(const std::vector<std::string>& arguments, const std::string& output) {
    const std::string browser = FindChromium();
    std::vector<std::string> all = {browser, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                                    "--allow-file-access-from-files", "--virtual-time-budget=3000"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        FILE* out = std::freopen(output.c_str(), "w", stdout);
        (void)out;
        FILE* err = std::freopen("/dev/null", "w", stderr);
        (void)err;
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
