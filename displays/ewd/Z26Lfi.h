#pragma once
// The breakpoint tables of the wide-body slat/flap indication: a surface
// angle (degrees) to the travel (percent) along its track on the E/WD,
// linear between the breakpoints, the end values held outside them.
#include <memory>

class Table;

class Z26Lfi {
public:
    Z26Lfi();
    ~Z26Lfi();
    Z26Lfi(const Z26Lfi&) = delete;
    Z26Lfi& operator=(const Z26Lfi&) = delete;

    // An angle that is not a number gives no travel.
    double FlapTravel(double flapAngle);
    double SlatTravel(double slatAngle);

private:
    std::unique_ptr<Table> flaps_;
    std::unique_ptr<Table> slats_;
};
