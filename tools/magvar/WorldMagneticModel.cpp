/*
 * Reads spherical-harmonic coefficients from a text file and sums them into the field vector at a
 * point. Load comes first: it fills four flat triangular arrays and sets nMax_, the degree to
 * which the loops of FieldAt run, so without it FieldAt sums nothing and returns a zero field.
 * FieldAt takes the geodetic position to geocentric axes, builds the Legendre functions, sums the
 * series and turns the result back to geodetic north, east and down.
 */
#include "WorldMagneticModel.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
// WGS-84 ellipsoid and the model's reference radius, km.
constexpr double kSemiMajor = 6378.137;
constexpr double kFlattening = 1.0 / 298.257223563;
constexpr double kReferenceRadius = 6371.2;
constexpr int kMaxDegree = 16;
}  // namespace

bool WorldMagneticModel::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        error_ = "cannot open " + path;
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        error_ = "empty coefficient file " + path;
        return false;
    }
    {
        std::istringstream header(line);
        header.imbue(std::locale::classic());
        if (!(header >> epoch_ >> name_)) {
            error_ = "bad header in " + path;
            return false;
        }
    }
    // Index packs the triangle m <= n row by row, so degree 16 needs Index(16, 16) + 1 = 136 + 16
    // + 1 = 153 entries. Refilling with zeros drops a model loaded earlier.
    const int size = Index(kMaxDegree, kMaxDegree) + 1;
    g_.assign(size, 0.0);
    h_.assign(size, 0.0);
    gDot_.assign(size, 0.0);
    hDot_.assign(size, 0.0);
    nMax_ = 0;
    while (std::getline(in, line)) {
        if (line.rfind("9999", 0) == 0) break;
        std::istringstream row(line);
        row.imbue(std::locale::classic());
        int n = 0, m = 0;
        double g = 0, h = 0, gd = 0, hd = 0;
        // A line that does not give six numbers is skipped, but a readable one with n or m out of
        // range fails the load, since its index would fall outside the triangle.
        if (!(row >> n >> m >> g >> h >> gd >> hd)) continue;
        if (n < 1 || n > kMaxDegree || m < 0 || m > n) {
            error_ = "coefficient out of range in " + path;
            return false;
        }
        const int k = Index(n, m);
        g_[k] = g;
        h_[k] = h;
        gDot_[k] = gd;
        hDot_[k] = hd;
        if (n > nMax_) nMax_ = n;
    }
    if (nMax_ == 0) {
        error_ = "no coefficients in " + path;
        return false;
    }
    return true;
}

MagneticField WorldMagneticModel::FieldAt(double latitude, double longitude, double heightKm, double year) const {
    // Geodetic to geocentric spherical coordinates.
    const double e2 = kFlattening * (2.0 - kFlattening);
    const double phi = latitude * kDeg;
    const double lambda = longitude * kDeg;
    const double sinPhi = std::sin(phi);
    // Radius of curvature in the prime vertical; p is then the distance from the Earth's axis and
    // z the height above the equatorial plane.
    const double rc = kSemiMajor / std::sqrt(1.0 - e2 * sinPhi * sinPhi);
    const double p = (rc + heightKm) * std::cos(phi);
    const double z = (rc * (1.0 - e2) + heightKm) * sinPhi;
    const double r = std::sqrt(p * p + z * z);
    const double phiC = std::asin(z / r);

    // Schmidt semi-normalised associated Legendre functions of the
    // colatitude and their derivatives with respect to it.
    const double cosT = std::sin(phiC);
    const double sinT = std::cos(phiC);
    const int size = Index(nMax_, nMax_) + 1;
    std::vector<double> P(size, 0.0), dP(size, 0.0);
    P[0] = 1.0;
    dP[0] = 0.0;
    // Row n is built from rows n - 1 and n - 2, so the degrees must go up one at a time. Example:
    // n = 1, m = 0 gives a = 1, b = 0 and P = cosT.
    for (int n = 1; n <= nMax_; ++n) {
        for (int m = 0; m <= n; ++m) {
            const int k = Index(n, m);
            if (n == m) {
                const int km = Index(n - 1, m - 1);
                const double f = (n == 1) ? 1.0 : std::sqrt((2.0 * n - 1.0) / (2.0 * n));
                P[k] = f * sinT * P[km];
                dP[k] = f * (sinT * dP[km] + cosT * P[km]);
            } else {
                const int k1 = Index(n - 1, m);
                const double a = std::sqrt(static_cast<double>(n * n - m * m));
                double pm2 = 0.0, dpm2 = 0.0, b = 0.0;
                // For m = n - 1 there is no function of degree n - 2; its index would hit another
                // entry, so the term stays zero.
                if (n - 2 >= m) {
                    const int k2 = Index(n - 2, m);
                    pm2 = P[k2];
                    dpm2 = dP[k2];
                    b = std::sqrt(static_cast<double>((n - 1) * (n - 1) - m * m));
                }
                P[k] = ((2.0 * n - 1.0) * cosT * P[k1] - b * pm2) / a;
                dP[k] = ((2.0 * n - 1.0) * (cosT * dP[k1] - sinT * P[k1]) - b * dpm2) / a;
            }
        }
    }

    const double dt = year - epoch_;
    double xs = 0.0, ys = 0.0, zs = 0.0;
    const double ratio = kReferenceRadius / r;
    // Starts one power low because the loop multiplies before use: degree 1 gets the third power.
    double scale = ratio * ratio;
    for (int n = 1; n <= nMax_; ++n) {
        scale *= ratio;  // (a/r)^(n+2)
        double sx = 0.0, sy = 0.0, sz = 0.0;
        for (int m = 0; m <= n; ++m) {
            const int k = Index(n, m);
            const double g = g_[k] + dt * gDot_[k];
            const double h = h_[k] + dt * hDot_[k];
            const double cm = std::cos(m * lambda);
            const double sm = std::sin(m * lambda);
            const double t = g * cm + h * sm;
            sx += t * dP[k];
            sy += m * (g * sm - h * cm) * P[k];
            sz += t * P[k];
        }
        // d/d(latitude) = -d/d(colatitude).
        xs += scale * sx;
        ys += scale * sy;
        zs -= (n + 1) * scale * sz;
    }
    const double cosPhiC = std::cos(phiC);
    // At the poles the cosine is zero but for rounding, so the east part is set to 0 instead of
    // being divided.
    ys = cosPhiC > 1e-12 ? ys / cosPhiC : 0.0;

    // Back to the geodetic frame.
    const double psi = phiC - phi;
    MagneticField out;
    out.north = xs * std::cos(psi) - zs * std::sin(psi);
    out.east = ys;
    out.down = xs * std::sin(psi) + zs * std::cos(psi);
    out.declination = std::atan2(out.east, out.north) / kDeg;
    return out;
}
