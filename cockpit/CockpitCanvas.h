#pragma once
// Ties the cockpit picture, which the main window shows scrolled, to the
// canvas coordinates of the panels and controls: for the whole process the
// picture size, the scroll position and the mouse point on the picture
// control (set by the main window every frame); per object a position, a
// size and a view rectangle.
class CockpitCanvas {
public:
    struct ViewRect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    static void SetPictureSize(int width, int height);
    static int GetPictureWidth() { return pictureWidth_; }
    static int GetPictureHeight() { return pictureHeight_; }

    static void SetScrollAndMouse(int scrollX, int scrollY, int mouseX, int mouseY);
    static int GetScrollX() { return scrollX_; }
    static int GetScrollY() { return scrollY_; }
    static int GetMouseX() { return mouseX_; }
    static int GetMouseY() { return mouseY_; }
    // The mouse point in canvas units: the scroll plus the point on the picture.
    static void GetMousePoint(int& x, int& y);

    void SetViewRect(int left, int top, int right, int bottom);
    void GetViewRect(ViewRect& out) const { out = view_; }
    void SetPosition(int x, int y);
    void SetSize(int width, int height);
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // The mouse point in canvas units minus this object's position.
    void GetMouseLocalPoint(int& x, int& y) const;

private:
    static inline int pictureWidth_ = 0;
    static inline int pictureHeight_ = 0;
    static inline int scrollX_ = 0;
    static inline int scrollY_ = 0;
    static inline int mouseX_ = 0;
    static inline int mouseY_ = 0;
    ViewRect view_;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
};
