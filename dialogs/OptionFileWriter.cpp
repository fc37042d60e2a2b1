#include "OptionFileWriter.h"

#include <cmath>
#include <cstring>

#include "OptionFields.h"
#include "SettingsFileClass.h"
#include "TextFunctions.h"
#include "FiniteField.h"

namespace {

constexpr const char* kBlank = "#                  \n";
constexpr const char* kRule = "#=============================================================\n";

// Joystick gain when the value is no number.
constexpr double kDefaultSensitivity = 0.009;

const char* TrueFalse(std::uint8_t value) { return value ? "true\n" : "false\n"; }

void Line(std::string& text, const char* format, double value) {
    char buffer[100];
    FormatText(buffer, sizeof(buffer), format, FiniteOr(value));
    text += buffer;
}

void Line(std::string& text, const char* format, int value) {
    char buffer[100];
    FormatText(buffer, sizeof(buffer), format, value);
    text += buffer;
}

void Flag(std::string& text, const char* key, std::uint8_t value) {
    text += key;
    text += TrueFalse(value);
}

const char* LeverLine(const std::uint8_t axes[3]) {
    if (axes[0]) return "Z_AXIS\n";
    if (axes[1]) return "SLDR_1\n";
    if (axes[2]) return "SLDR_2\n";
    return "Z_AXIS\n";
}

const char* EngineName(std::int32_t engine) {
    static const char* const kNames[] = {"RR_TRENT_700", "GE_CF6",   "PW_4000", "GENERIC_ENGINE",
                                         "IAE_V2500",    "GE_CFM56", "PW_6000"};
    return engine >= 0 && engine <= 6 ? kNames[engine] : "GENERIC_ENGINE";
}

// The name the reader turns back into the same code; null writes no line.
const char* AircraftName(std::int32_t code) {
    switch (code) {
        case OptionFieldArea::kZ28_200: return "Z28_200";
        case OptionFieldArea::kZ28: return "Z28";
        case 7: return "Veltrane";
        case OptionFieldArea::kZ26_100: return "Z26_100";
        case OptionFieldArea::kZ26: return "Z26";
        case OptionFieldArea::kZ17: return "Z17";
        case OptionFieldArea::kZ13: return "Z13";
        case OptionFieldArea::kZ15: return "Z15";
        case OptionFieldArea::kZ11: return "Z11";
        default: return nullptr;
    }
}

}  // namespace

std::string OptionFileWriter::Compose(const void* block) {
    const OptionFieldArea* o = GenericBlock::AreaAt<OptionFieldArea>(block);
    std::string text;
    text.reserve(2048);
    text += kBlank;
    text += kBlank;
    text += kRule;
    text += kRule;
    text += "#                      User Modified Option File \n";
    text += kRule;
    text += kRule;
    text += kBlank;
    text += kBlank;
    text += "[MAIN_OPTIONS]\n";
    text += o->pilotInCommand == 1 ? "PIC\t\t\t= FIRST_OFFICER\n" : "PIC\t\t\t= CAPTAIN\n";
    text += "                  \n";
    Flag(text, "FULL_UPDATE\t\t= ", o->fullUpdate);
    Flag(text, "STNDBY_SMOOTH\t\t= ", o->stndbySmooth);
    Flag(text, "INIT_ENG\t\t= ", o->initEng);
    Flag(text, "AUTO_RUDDER\t\t= ", o->autoRudder);
    Flag(text, "AUTO_SAVE\t\t= ", o->autoSave);
    // The reader takes the units from this section.
    text += o->unitsKg ? "UNITS\t\t\t= Kg\n" : "UNITS\t\t\t= Lbs\n";
    text += kBlank;
    text += kBlank;
    text += "[JOY_STICK]\n";
    Line(text, "PITCH_SENS = %f\n", FiniteOr(o->pitch.sensitivity, kDefaultSensitivity));
    Line(text, "ROLL_SENS = %f\n", FiniteOr(o->roll.sensitivity, kDefaultSensitivity));
    Line(text, "YAW_SENS = %f\n", FiniteOr(o->yaw.sensitivity, kDefaultSensitivity));
    Line(text, "TLR_SENS = %f\n", FiniteOr(o->tiller.sensitivity, kDefaultSensitivity));
    text += "THRUST_SENS = 1.0\n";
    Line(text, "PITCH_DB = %f\n", o->pitch.deadBand);
    Line(text, "ROLL_DB = %f\n", o->roll.deadBand);
    Line(text, "YAW_DB = %f\n", o->yaw.deadBand);
    Line(text, "TLR_DB = %f\n", o->tiller.deadBand);
    text += "THRUST_DB = 0.0\n";
    Line(text, "AP_BUTTON_1 = %d\n", o->apButton1);
    Line(text, "AP_BUTTON_2 = %d\n", o->apButton2);
    Line(text, "AT_BUTTON = %d\n", o->atButton);
    Line(text, "PTT_BUTTON = %d\n", o->pttButton);
    Line(text, "BRAKE_BUTTON = %d\n", o->brakeButton);
    Line(text, "THRUST_REV_BUTTON = %d\n", o->thrustRevButton);
    text += "THRUST_LEVER_L = ";
    text += LeverLine(o->thrustLeverL);
    text += "THRUST_LEVER_R = ";
    text += LeverLine(o->thrustLeverR);
    text += kBlank;
    text += kBlank;
    text += "[OPTIONS]\n";
    if (o->optionRate == 30) text += "IterationRate\t= 30\n";
    else if (o->optionRate == 60) text += "IterationRate\t= 60\n";
    else text += "IterationRate\t= 20\n";
    text += "ENGINE = ";
    text += EngineName(o->engine);
    text += "\n";
    static const struct {
        const char* key;
        int index;
    } kCallOuts[] = {
        {"CALL_OUT_1000\t\t= ", OptionFieldArea::k1000}, {"CALL_OUT_500\t\t= ", OptionFieldArea::k500},
        {"CALL_OUT_400\t\t= ", OptionFieldArea::k400},   {"CALL_OUT_300\t\t= ", OptionFieldArea::k300},
        {"CALL_OUT_200\t\t= ", OptionFieldArea::k200},   {"CALL_OUT_100\t\t= ", OptionFieldArea::k100},
        {"CALL_OUT_50\t\t= ", OptionFieldArea::k50},     {"CALL_OUT_40\t\t= ", OptionFieldArea::k40},
        {"CALL_OUT_30\t\t= ", OptionFieldArea::k30},     {"CALL_OUT_20\t\t= ", OptionFieldArea::k20},
        {"CALL_OUT_10\t\t= ", OptionFieldArea::k10},
    };
    for (const auto& c : kCallOuts) Flag(text, c.key, o->callOut[c.index]);
    text += kBlank;
    text += kBlank;
    // Thresholds that are no number are written as the reader's defaults.
    Line(text, "GPWS_SINK_RATE\t\t= %f\n", FiniteOr(o->gpwsSinkRate, -3000.0));
    Line(text, "GPWS_PULL_UP\t\t= %f\n", FiniteOr(o->gpwsPullUp, -4000.0));
    Line(text, "GPWS_TOO_LOW_GEAR\t= %f\n", FiniteOr(o->gpwsTooLowGear, 700.0));
    Line(text, "GPWS_TOO_LOW_FLAPS\t= %f\n", FiniteOr(o->gpwsTooLowFlaps, 1000.0));
    Line(text, "GPWS_DONT_SINK\t\t= %f\n", FiniteOr(o->gpwsDontSink, -500.0));
    Line(text, "GPWS_GLIDE_SLOPE\t= %f\n", FiniteOr(o->gpwsGlideSlope, 100.0));
    Line(text, "GPWS_TERRAIN\t= %f\n", FiniteOr(o->gpwsTerrain, -2000.0));
    if (const char* aircraft = AircraftName(o->aircraft)) {
        text += "AIRCRAFT\t\t= ";
        text += aircraft;
        text += "\n";
    }
    Flag(text, "EWD_Z26\t\t= ", o->ewdZ26);
    Flag(text, "SD_Z26_FUEL\t= ", o->sdZ26Fuel);
    Flag(text, "INIT_PAGE_3\t\t= ", o->initPage3);
    Flag(text, "CARGO_HEAT_FWD\t\t= ", o->cargoHeatFwd);
    Flag(text, "CARGO_HEAT_AFT\t\t= ", o->cargoHeatAft);
    Flag(text, "Z15_FUEL_SD2\t= ", o->z15FuelSd2);
    if (o->egpwsFitted) {
        text += "EGPWS_FITTED\t= true\n";
        if (o->egpwsRate == 100) text += "EGPWS_RATE\t= 100\n";
        else if (o->egpwsRate == 50) text += "EGPWS_RATE\t=  50\n";
        else text += "EGPWS_RATE\t=  25\n";
    } else {
        text += "EGPWS_FITTED\t= false\n";
        text += "EGPWS_RATE\t\t=  0\n";
    }
    Flag(text, "TCAS_FITTED\t= ", o->tcasFitted);
    Flag(text, "TCAS_CALLSIGN\t= ", o->tcasCallsign);
    return text;
}

bool OptionFileWriter::Write(const void* block, const char* path, std::string& error) {
    const std::string text = Compose(block);
    SettingsFileClass file(path, SettingsFileClass::kWrite);
    if (!file.IsOpen()) {
        error = std::string("Cant open a log file\n") + file.GetErrorText();
        return false;
    }
    // A file not written whole is dropped by the close, keeping the old one.
    const bool written = file.WriteToSettingsFile(text);
    if (!file.CloseFile() || !written) {
        error = std::string("Cant write the option file\n") + file.GetErrorText();
        return false;
    }
    return true;
}
