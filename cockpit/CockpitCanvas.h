#pragma once
// Ties the cockpit picture, which the main window shows scrolled, to the
// canvas coordinates of the panels: the picture size, scroll position and
// mouse point for the whole process, and a view rectangle per object.
class CockpitCanvas {
public:
    struct ViewRect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    static void SetPictureSize(int width, int height);
    static int GetPictureWidth() { return pictureWidth_; }
    static int GetPictureHeight() { return pictureHeight_; }

    static void SetScrollAndMouse(int viewX, int viewY, int mouseX, int mouseY);
    static int GetScrollX() { return scrollX_; }
    static int GetScrollY() { return scrollY_; }
    // The mouse point in canvas units: scroll plus the point on the picture.
    static void GetMousePoint(int& x, int& y);

    void SetViewRect(int left, int top, int right, int bottom);
    void GetViewRect(ViewRect& out) const { out = view_; }

private:
    static inline int pictureWidth_ = 0;
    static inline int pictureHeight_ = 0;
    static inline int scrollX_ = 0;
    static inline int scrollY_ = 0;
    static inline int mouseX_ = 0;
    static inline int mouseY_ = 0;
    ViewRect view_;
};
