/*
 * Runs a guarded switch as a state machine driven by clicks on thirds of its picture. Process
 * stores the event and its local point, then calls Update, which turns them into six triggers,
 * moves the state and sets the output. Update can also be called alone; it then works on the last
 * stored event and advances the up timer. The output is set from the state held on entry, so it
 * follows a change of state one update later.
 */
#include "GvtyExtSw.h"

namespace {
// Indexed by State: the loading loop and Draw use the state number as the image slot, so the order
// must match the enum.
constexpr const char* kFiles[GvtyExtSw::kStateCount] = {"Closed.bmp", "Open.bmp", "Left.bmp", "Right.bmp",
                                                         "Armed.bmp",  "Up.bmp",   "Down.bmp"};
// The remembered triggers, in the order they are set.
enum Trigger : int { kRWhole = 0, kRLeft, kRRight, kLTop, kLBottom, kLMiddle };
}  // namespace

GvtyExtSw::GvtyExtSw()
    : CBaseCockpitControl("%Z% KT-P-0001-02 KT-P-0001-03-2107 GvtyExtSw $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-03-2107 GvtyExtSw.h $Revision: 1.1 $ ") {}

bool GvtyExtSw::Initialise(const GvtyExtSwDesc& desc) {
    SetScale(desc.scale);
    SetPosition(ScaleValue(desc.x) + desc.originX, ScaleValue(desc.y) + desc.originY);
    for (int state = 0; state < kStateCount; ++state) {
        char path[CockpitControlDesc::kPathSize];
        BuildControlPath(path, sizeof path, desc.folder, "GvtyExt\\", kFiles[state]);
        if (!LoadBitmap(state, path)) return false;
        loaded_[state] = true;
    }
    // Thirds are cut by whole-number division. A picture 100 wide and 90 high gives a left zone
    // from 0 to 33, a right zone from 67 to 100, and rows split at 30 and 60.
    const int w = bitmapWidth_;
    const int h = bitmapHeight_;
    zones_[kWhole] = {0, 0, w, h};
    zones_[kLeftThird] = {0, 0, w / 3, h};
    zones_[kRightThird] = {w - w / 3, 0, w, h};
    zones_[kTopThird] = {0, 0, w, h / 3};
    zones_[kMiddleThird] = {0, h / 3, w, h - h / 3};
    zones_[kBottomThird] = {0, 2 * (h / 3), w, h};
    return true;
}

bool GvtyExtSw::InZone(int zone) const {
    const draw::Rect& z = zones_[zone];
    // Strict on all sides, so a point on a shared border, such as y = 30 above, belongs to neither
    // row.
    return z.left < local_.x && local_.x < z.right && z.top < local_.y && local_.y < z.bottom;
}

void GvtyExtSw::Process(const CockpitMouseEvent& event) {
    ToLocalPoint(local_, &event);
    eventType_ = event.type;
    Update();
}

void GvtyExtSw::Update() {
    right_ = eventType_ == 2;
    left_ = eventType_ == 1;
    edges_[kRWhole].SetBool(InZone(kWhole) && right_);
    edges_[kRLeft].SetBool(InZone(kLeftThird) && right_);
    edges_[kRRight].SetBool(InZone(kRightThird) && right_);
    edges_[kLTop].SetBool(InZone(kTopThird) && left_);
    edges_[kLBottom].SetBool(InZone(kBottomThird) && left_);
    edges_[kLMiddle].SetBool(InZone(kMiddleThird) && left_);
    bool edge[6];
    for (int i = 0; i < 6; ++i) edge[i] = edges_[i].Rising();

    switch (state_) {
        case kClosed:
            output_ = kNone;
            if (edge[kRWhole]) state_ = kOpen;
            break;
        case kOpen:
            output_ = kNone;
            // A right click in an outer third also lies in the whole picture, so the later tests
            // must win. In a picture 90 wide, x = 45 closes the guard while x = 10 turns the
            // switch left.
            if (edge[kRWhole]) state_ = kClosed;
            if (edge[kRLeft]) state_ = kLeft;
            if (edge[kRRight]) state_ = kRight;
            break;
        case kLeft:
            output_ = kNone;
            if (edge[kRLeft]) state_ = kOpen;
            if (edge[kRRight]) state_ = kArmed;
            break;
        case kRight:
            // No output is set here: this state is entered from open or armed, which have both
            // just cleared it.
            if (edge[kRRight]) state_ = kOpen;
            if (edge[kRLeft]) state_ = kArmed;
            break;
        case kArmed:
            output_ = kNone;
            if (edge[kRLeft]) state_ = kRight;
            if (edge[kRRight]) state_ = kLeft;
            if (edge[kLTop]) state_ = kUp;
            if (edge[kLBottom]) state_ = kDown;
            break;
        case kUp:
            output_ = kOutputUp;
            // The timer runs from 10 down to -1 in eleven updates and the twelfth returns to
            // armed. A click tested below overrides that return.
            if (upTimer_ == -1) state_ = kArmed;
            else --upTimer_;
            if (edge[kLMiddle]) state_ = kArmed;
            if (edge[kLBottom]) state_ = kDown;
            break;
        case kDown:
            output_ = kOutputDown;
            if (edge[kLMiddle]) state_ = kArmed;
            if (edge[kLTop]) state_ = kUp;
            break;
        default: break;
    }
    // Refilled by any update without the up output, so each new move up starts with the full time.
    if (output_ != kOutputUp) upTimer_ = kUpTimer;
    currentImage_ = state_;
}

void GvtyExtSw::Draw(draw::Canvas* dc) {
    if (state_ >= 0 && state_ < kSlotCount) DrawSlot(dc, state_, x_, y_);
}

void GvtyExtSw::Reset() {
    state_ = kClosed;
    output_ = kNone;
    upTimer_ = kUpTimer;
    currentImage_ = state_;
}
