#pragma once
// Transponder's one window: it feeds the aircraft's eye point from the
// "VisualInterface" block to an earth viewer as UDP text datagrams, 30 a
// second from its 60 Hz loop once Connect is pressed, keeps each airport's
// datum offset for the viewer in Offsets.Dat, and chooses the view.
#include <memory>
#include <string>

#include "AirportManager.h"
#include "DialogLogic.h"
#include "PositionDatagram.h"

class CVisShm;
class KTP0001_02_RtLan;
class RealTimeLoop;
namespace platform {
class WxEventPump;
}

class CTransponderDlg : public DialogLogic {
public:
    // Controls.
    static constexpr int kMapView = 1000;
    static constexpr int kConnect = 1001;
    static constexpr int kLeftWindowView = 1002;
    static constexpr int kForwardView = 1003;
    static constexpr int kRightWindowView = 1004;
    static constexpr int kForwardLeft = 1005;
    static constexpr int kLinkLamp = 1006;
    static constexpr int kForwardRight = 1007;
    static constexpr int kSave = 1008;
    static constexpr int kSlew = 1009;
    static constexpr int kFrameText = 1034;
    static constexpr int kAddress1 = 1036;  // to 1039
    static constexpr int kPortEdit = 1040;
    static constexpr int kMapAltitudeSlider = 1042;
    static constexpr int kDatumSlider = 1043;
    static constexpr int kDatumText = 1044;
    static constexpr int kAltitudeText = 1045;
    static constexpr int kMapAltitudeText = 1046;
    static constexpr int kAgl = 1047;
    static constexpr int kDatumSpin = 1048;
    static constexpr int kAirportText = 1049;

    // Views.
    enum View { kForward = 0, kFwdLeft = 1, kFwdRight = 2, kLeft90 = 3, kRight90 = 4, kMap = 5, kRightWindow = 6,
                kLeftWindow = 7 };
    // Link states of the lamp.
    enum Link { kLinkStart = 1, kLinkGood = 2, kLinkLost = 3, kSimulationClosed = 4 };

    static constexpr int kRate = 60;
    static constexpr int kDefaultPort = 7000;
    static constexpr int kDefaultViewerPort = 7001;
    // Ports other than the defaults, for a viewer on another port and for
    // tests that must not meet another program on the machine: the start
    // value of the port edit and the viewer's port (unset or not a port: the
    // defaults).
    static constexpr const char* kPortVariable = "VELTRANE_TRANSPONDER_PORT";
    static constexpr const char* kViewerPortVariable = "VELTRANE_VIEWER_PORT";
    static constexpr int kFirstCounter = 1509;
    static constexpr const char* kOffsetsReadName = "Offsets.dat";
    static constexpr const char* kOffsetsName = "Offsets.Dat";
    static constexpr const char* kOffsetsBackupName = "Offsets_old.Dat";

    CTransponderDlg();
    ~CTransponderDlg() override;

    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnCommand(int id) override;
    void OnSpin(int id, int delta) override;
    void OnClose() override;
    void OnDestroy() override;
    const char* GetAboutItem() const override { return "&About Transponder..."; }
    void OnAbout() override;

    // The feed (one loop iteration; one datagram).
    void FrameStep();
    void TransmitPosition();
    void SetDatumOffset(double value);
    void ShowViewButtons();
    void SaveOffsets();
    void CloseDown();

    // Connect enters the loop and returns when it stops; with this off it
    // only starts the feed, and the caller steps it (tests that count frames).
    void SetLoopRunsOnConnect(bool on) { loopRunsOnConnect_ = on; }

    // What the window and its tests read.
    bool IsConnected() const { return connected_; }
    bool IsBlockAttached() const { return visualBase_ != nullptr; }
    int GetFrameCount() const { return frameCount_; }
    int GetView() const { return eyeView_; }
    int GetLinkState() const { return shownLinkState_; }
    double GetDatumOffset() const { return datumOffset_; }
    double GetMapAltitude() const { return mapAltitude_; }
    double GetHeadingOffset() const { return headingOffset_; }
    double GetAltitudeSent() const { return altitudeSent_; }
    const char* GetLastDatagram() const { return lastDatagram_; }
    const std::string& GetBlockError() const { return blockError_; }
    RealTimeLoop* GetLoop() const { return loop_.get(); }

private:
    // Initialisation.
    void InitialiseDialog();
    void InitialiseAirportDataBase();
    bool InitialiseRtLan();
    void DisplayInitialIp();
    void LockPort();
    void ReadAddressEdits();
    // Handlers.
    void OnConnect();
    void OnDatumSlider();
    void OnMapAltitudeSlider();
    // The feed's parts.
    void CheckAirportChange();
    void BlendAltitude();
    void SelectViewFromHat();
    void SmoothViewHeading(double target);
    void UpdateLinkLamp();

    std::unique_ptr<CVisShm> visShm_;
    unsigned char* visualBase_ = nullptr;
    std::string blockError_;
    std::unique_ptr<KTP0001_02_RtLan> lan_;
    bool lanOk_ = false;
    std::unique_ptr<RealTimeLoop> loop_;
    std::unique_ptr<platform::WxEventPump> pump_;
    bool loopRunning_ = false;
    bool releaseLoopAfterRun_ = false;
    bool loopRunsOnConnect_ = true;
    bool connected_ = false;
    int frameCount_ = -1;
    int displayCounter_ = 0;
    unsigned char destination_[4] = {0, 0, 0, 0};
    int portInUse_ = kDefaultPort;
    int linkCountdown_ = 0;
    int linkState_ = kLinkStart;
    int shownLinkState_ = kLinkStart;
    int eyeView_ = kForward;
    int shownView_ = kForward;
    int lastHatCode_ = 8;
    bool slew_ = false;
    bool blend_ = true;
    bool aglBox_ = true;
    double mapAltitude_ = 0.0;
    double datumOffset_ = 0.0;
    double workingOffset_ = 0.0;
    int currentAirport_ = 0;
    char lastAirport_[5] = {};
    AirportManager airports_;

    // Feed.
    VisualSnapshot snapshot_{};
    PositionDatagram datagram_{};
    double lookDown_ = 0.0;
    double blendWeight_ = 0.0;
    double blendedAltitude_ = 0.0;
    double headingOffset_ = 0.0;
    double altitudeSent_ = 0.0;
    char lastDatagram_[PositionDatagram::kBufferSize] = {};
};
