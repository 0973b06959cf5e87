#pragma once

#include <zarel/host/controls/Panel.h>
#include <zarel/host/controls/Shape.h>
#include <zarel/host/graphics/Colors.h>

#include <memory>

namespace zarel {

// A panel whose whole face is one filled rectangle with an optional outline of chosen width and
// colour; child controls lie on top of it. The base of every page and the side panel's header.
class TZarelShapePanel : public host::TCustomPanel {
public:
    explicit TZarelShapePanel(host::TComponent* owner);
    ~TZarelShapePanel() override;

    // The fill colour of the rectangle (not the host panel's own colour behind it).
    host::TColor Color() const { return FColor; }
    void SetColor(host::TColor value);
    // The outline width; 0 means none, a negative value is ignored.
    int Border() const { return FBorder; }
    void SetBorder(int value);
    host::TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(host::TColor value);
    // Raised by a mouse-up on the face only; never by the host's own click handling.
    host::TNotifyEvent OnClick;

protected:
    void Resize() override;
    // The inner rectangle, for subclasses that look at it.
    host::TShape* Shape() const { return FShape.get(); }

private:
    void ShapeMouseUp(host::TObject* sender, host::TMouseButton button, Qt::KeyboardModifiers shift, int x,
                      int y);

    std::unique_ptr<host::TShape> FShape;
    host::TColor FColor;
    int FBorder;
    host::TColor FBorderColor;
};

} // namespace zarel
