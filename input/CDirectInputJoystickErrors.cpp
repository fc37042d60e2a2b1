// The texts of the input interface's result codes: the code's name, " : "
// and what it means. Several names share a code; the first row wins.
#include "CDirectInputJoystick.h"

namespace {
// Pairs one result code with the full message shown for it. The rows are compile-time constants,
// so no start-up order has to be kept before ErrorText can be used.
struct ErrorRow {
    // Signed, as the interface's results are: the failure codes have the top bit set, so Code()
    // turns 0x80040209 into a negative number, while the success codes 0 to 12 stay as they are.
    std::int32_t code;
    // Points to a string literal, which lives as long as the program; nobody frees it.
    const char* text;
};

using namespace dinput;
// Rows are found by comparing codes, not by position, because the values are far apart. The 36
// codes listed are all different, so the first-row rule starts to matter only when a row with a
// repeated value is added; the row meant to be shown then has to stand earlier.
constexpr ErrorRow kErrors[] = {
    {kOk, "DI_OK : The operation completed successfully."},
    {kPropNoEffect, "DI_PROPNOEFFECT : The change in device properties had no effect."},
    {kPolledDevice, "DI_POLLEDDEVICE : The device is a polled device. Data is only updated when the device is polled."},
    {kDownloadSkipped, "The parameters of the effect were successfully updated, but the effect could not be downloaded."},
    {kEffectRestarted, "DI_EFFECTRESTARTED : The effect was stopped, the parameters were updated, and the effect was restarted."},
    {kTruncated, "DI_TRUNCATED : The parameters were successfully updated, but some were beyond the device's capabilities and were truncated."},
    {kTruncatedAndRestarted, "DI_TRUNCATEDANDRESTARTED : The parameters were truncated and the effect was restarted."},
    {kAcquired, "DIERR_ACQUIRED : The operation cannot be performed while the device is acquired."},
    {kAlreadyInitialized, "DIERR_ALREADYINITIALIZED : This object is already initialized."},
    {kBadDriverVer, "DIERR_BADDRIVERVER : The object could not be created due to an incompatible driver version or mismatched or incomplete driver components."},
    {kBetaDirectInputVersion, "DIERR_BETADIRECTINPUTVERSION : The application was written for an unsupported prerelease version of the input interface."},
    {kDeviceFull, "DIERR_DEVICEFULL : The device is full."},
    {kDeviceNotReg, "DIERR_DEVICENOTREG : The device or device instance is not registered."},
    {kEffectPlaying, "DIERR_EFFECTPLAYING : The parameters were updated in memory but were not downloaded to the device because the device does not support updating an effect while it is still playing."},
    {kHasEffects, "DIERR_HASEFFECTS : The device cannot be reinitialized because there are still effects attached to it."},
    {kGeneric, "DIERR_GENERIC : An undetermined error occurred inside the input subsystem."},
    {kIncompleteEffect, "DIERR_INCOMPLETEEFFECT : The effect could not be downloaded because essential information is missing."},
    {kInputLost, "DIERR_INPUTLOST : Access to the input device has been lost. It must be reacquired."},
    {kInvalidParam, "DIERR_INVALIDPARAM : An invalid parameter was passed to the returning function, or the object was not in a state that permitted the function to be called."},
    {kMoreData, "DIERR_MOREDATA : Not all the requested information fitted into the buffer."},
    {kNoAggregation, "DIERR_NOAGGREGATION : This object does not support aggregation."},
    {kNoInterface, "DIERR_NOINTERFACE : The specified interface is not supported by the object."},
    {kNotAcquired, "DIERR_NOTACQUIRED : The operation cannot be performed unless the device is acquired."},
    {kNotBuffered, "DIERR_NOTBUFFERED : The device is not buffered."},
    {kNotDownloaded, "DIERR_NOTDOWNLOADED : The effect is not downloaded."},
    {kNotExclusiveAcquired, "DIERR_NOTEXCLUSIVEACQUIRED : The operation cannot be performed unless the device is acquired in exclusive mode."},
    {kNotInitialized, "DIERR_NOTINITIALIZED : This object has not been initialized."},
    {kObjectNotFound, "DIERR_OBJECTNOTFOUND : The requested object does not exist."},
    {kOldDirectInputVersion, "DIERR_OLDDIRECTINPUTVERSION : The application requires a newer version of the input interface."},
    {kOutOfMemory, "DIERR_OUTOFMEMORY : The input subsystem could not allocate sufficient memory to complete the call."},
    {kReadOnly, "DIERR_READONLY : The specified property cannot be changed."},
    {kReportFull, "DIERR_REPORTFULL : More information was requested to be sent than can be sent to the device."},
    {kUnplugged, "DIERR_UNPLUGGED : The operation could not be completed because the device is not plugged in."},
    {kUnsupported, "DIERR_UNSUPPORTED : The function called is not supported at this time."},
    {kHandle, "E_HANDLE : The handle given is not valid."},
    {kPending, "E_PENDING : Data Not Available."},
};
// Stops the build when a row is added or dropped without changing this number too. It checks the
// count only, not that a text belongs to its code.
static_assert(sizeof(kErrors) / sizeof(kErrors[0]) == 36);
}  // namespace

// Never returns null, so Fail can put the result straight into its format string. The pointer
// stays valid after the call and needs no copy.
const char* CDirectInputJoystick::ErrorText(std::int32_t code) {
    // A linear search is enough for a short table that Fail consults only when something went
    // wrong. For kUnplugged it stops at the 33rd row, and Fail then adds the joystick's name on a
    // second line.
    for (const ErrorRow& row : kErrors)
        if (row.code == code) return row.text;
    // Reached by values between the listed ones as well: 4 and 8 have rows, 5 does not and ends
    // here.
    return "Unknown Error Code.";
}
