/*
 * Combines a push button with a guard made of eight images that opens and closes over it. Mouse
 * events reach the guard first, and the resulting phase decides whether the button is disabled for
 * the same event. Only Initialise sets the ready flag; after InitialiseGuard alone the guard still
 * follows the mouse, but Process and SetPressed do not pass anything on to the inner button.
 * Drawing treats guard and button as one group, identified by a version number that rises with
 * each change of state.
 */
#include "GuardedButton.h"

#include "DrawnSequence.h"

#include "LogFileClass.h"

GuardedButton::GuardedButton()
    : CBaseCockpitControl("%Z% KT-P-0001-02 KT-P-0001-03-2109 GuardedButton $Revision: 1.2 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-1200 GuardedButton.h $Revision: 1.1 $ ") {
    type_ = kGuard;
    guardPhase_ = kGuardClosed;
}

bool GuardedButton::InitialiseGuard(const PanelButtonDesc& guard) {
    initialised_ = false;
    SetScale(guard.scale);
    const int gx = ScaleValue(guard.x) + guard.originX;
    const int gy = ScaleValue(guard.y) + guard.originY;
    const GuardLayout& l = layout_;
    draw::Point* p = guardPoints_;
    // With the default layout and the guard at (100, 50), left is (100, 50), right (132, 50), top
    // (99, 48) and bottom (102, 83). The rectangle is then {100, 48, 132, 83} and the hit area,
    // relative to its corner, {0, 0, 32, 35}.
    p[0] = {gx + l.leftDx, gy + l.leftDy};
    p[1] = {gx + l.rightDx, gy + l.rightDy};
    p[2] = {gx + l.topDx, gy + l.topDy};
    p[3] = {gx + l.bottomDx, gy + l.bottomDy};
    p[4] = {gx + l.verticalDx, gy + l.verticalDy};
    p[5] = {gx - l.horizontalDx, gy + l.horizontalDy};
    p[6] = {p[2].x + l.openTopDx, p[2].y + l.openTopDy};
    p[7] = {p[6].x + l.openBottomDx, p[6].y + l.openBottomDy};
    rect_ = {p[0].x, p[2].y, p[1].x, p[3].y};
    hit_ = {0, 0, p[1].x - p[0].x, p[3].y - p[2].y};
    // Load order left, right, top, bottom, vertical, horizontal, opentop, openbot
    // into the slots of their drawing.
    static constexpr struct {
        int slot;
        const char* file;
    } kImages[] = {{2, "\\left.bmp"},     {3, "\\right.bmp"},      {0, "\\top.bmp"},     {1, "\\bottom.bmp"},
                   {4, "\\vertical.bmp"}, {5, "\\horizontal.bmp"}, {6, "\\opentop.bmp"}, {7, "\\openbot.bmp"}};
    // The rectangle spans the whole guard, not one image, so it is put back once the images are
    // loaded.
    const draw::Rect keep = rect_;
    for (const auto& image : kImages) {
        char* path = imageFiles_[image.slot];
        BuildControlPath(path, CockpitControlDesc::kPathSize, guard.folder, guard.name, image.file);
        if (path[0] == '\0') continue;
        // A missing part of the guard is only left undrawn; it is logged so
        // that an incomplete installation is found.
        if (!LoadBitmap(image.slot, path)) LogFileClass().LogOnce("GuardedButton::InitialiseGuard --> %s not loaded", path);
    }
    rect_ = keep;
    x_ = p[0].x;
    y_ = p[2].y;
    canvas_.SetPosition(x_, y_);
    return true;
}

bool GuardedButton::Initialise(const PanelButtonDesc& guard, const PanelButtonDesc& button) {
    InitialiseGuard(guard);
    const bool ok = button_.Initialise(button);
    if (!ok) SetErrorText(button_.GetErrorText());
    initialised_ = true;
    return ok;
}

void GuardedButton::GuardMouse(const CockpitMouseEvent& event) {
    if (event.type == 0) armed_ = true;
    if (event.type != 2) return;
    draw::Point p;
    ToLocalPoint(p, &event);
    // The edges count as inside. A click beside the guard returns before the arming is touched, so
    // the next one on it still works.
    if (p.x < hit_.left || p.x > hit_.right || p.y > hit_.bottom || p.y < hit_.top) return;
    if (!armed_) return;
    // One toggle uses up the arming, and only an event of type 0 renews it. A button held down
    // over several events therefore moves the guard once.
    guardPhase_ = guardPhase_ == kGuardClosed ? kGuardOpen : kGuardClosed;
    armed_ = false;
}

void GuardedButton::Process(const CockpitMouseEvent* event, bool top, bool bottom, bool test) {
    if (!event) {
        button_.Process(nullptr, top, bottom, test);
        return;
    }
    GuardMouse(*event);
    if (!initialised_) return;
    // Set after the guard has taken the event, so a click that closes the guard already finds the
    // button disabled.
    button_.SetDisabled(IsClosed());
    button_.Process(event, top, bottom, test);
}

void GuardedButton::SetPressed(bool on) {
    if (initialised_) button_.SetPressed(on);
}

void GuardedButton::Draw(draw::Canvas* dc) {
    if (!dc) return;
    // A new state of the guard or its button is a new version of the drawing.
    const DrawnState guard = DrawState(), button = button_.DrawState();
    // Version 0 means never drawn and forces the first pass through here, even when both states
    // equal their defaults.
    if (!(guard == shownGuard_) || !(button == shownButton_) || version_ == 0) {
        shownGuard_ = guard;
        shownButton_ = button;
        ++version_;
        const draw::Point buttonAt{button_.GetX(), button_.GetY()};
        area_ = DrawnArea(guardPoints_, kSlotCount).Joined(button_.DrawnArea(&buttonAt, 1));
    }
    const std::uint64_t state = version_;
    const draw::Rect area = area_;
    // Noted before the check of what is shown, because a dry pass must count the group and leave
    // without drawing.
    if (DrawnSequence::Note(&drawn_, state, area, dc)) return;
    const DrawnSequence::Inside inside;
    if (IsGroupShown(dc, drawn_, state, area)) return;
    // The button goes first, since the guard lies over it.
    button_.DrawButton(dc);
    CBaseCockpitControl::Draw(dc);
    NoteGroupDrawn(dc, drawn_, state, area);
}
