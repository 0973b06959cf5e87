#pragma once

#include <zarel/Export.h>

#include <zarel/host/controls/Panel.h>
#include <zarel/host/graphics/Colors.h>

#include <QColor>

#include <cstddef>
#include <memory>

namespace host {
class TShape;
}

namespace zarel {

class TZarelShapePanelPrivate;

/// A panel whose whole face is one filled rectangle with an optional outline of chosen width and
/// colour; child controls lie on top of it. The base of every page and the side panel's header.
/// Qt's face: the properties `color`, `border` and `borderColor`. A shape panel made with a QWidget
/// parent takes its colours from its palette (the fill Window, the outline Dark) and follows its
/// changes, until `color` or `borderColor` is written; one made with an owner shows Color and
/// BorderColor.
class ZAREL_COMPONENTS_EXPORT TZarelShapePanel : public host::TCustomPanel {
    Q_OBJECT
    /// The fill colour as it shows; written, it stays.
    Q_PROPERTY(QColor color READ color WRITE setColor)
    /// The outline's width in pixels.
    Q_PROPERTY(int border READ border WRITE setBorder)
    /// The outline's colour as it shows; written, it stays.
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)

public:
    /// Qt's face: a shape panel in `parent` (or without one, as with `nullptr`), owned by nothing but
    /// its parent, in the colours of its palette. A host::TComponent* as the argument, also a null
    /// one (`static_cast<host::TComponent*>(nullptr)`), makes the host's face.
    explicit TZarelShapePanel(QWidget* parent = nullptr);
    /// The host's face: owned (and destroyed) by `owner`, or by nothing when it is null.
    explicit TZarelShapePanel(host::TComponent* owner);
    /// A host control (a form, a panel) as the argument is the owner, as with the host's constructor.
    explicit TZarelShapePanel(host::TControl* owner)
        : TZarelShapePanel(static_cast<host::TComponent*>(owner)) {}
    /// `nullptr` is the null parent of any QWidget: Qt's face, as with no argument.
    explicit TZarelShapePanel(std::nullptr_t)
        : TZarelShapePanel(static_cast<QWidget*>(nullptr)) {}
    ~TZarelShapePanel() override;

    /// Qt's name of Border, as uic writes it.
    int border() const;
    void setBorder(int border) { SetBorder(border); }
    /// The fill colour as it shows (a system colour resolved, a palette's colour while it follows one);
    /// a write fixes it.
    QColor color() const;
    void setColor(const QColor& color) { SetColor(host::rgb(color.red(), color.green(), color.blue())); }
    QColor borderColor() const;
    void setBorderColor(const QColor& color) {
        SetBorderColor(host::rgb(color.red(), color.green(), color.blue()));
    }

    /// The fill colour of the rectangle (not the host panel's own colour behind it); it shows once
    /// written, also where the face followed a palette.
    host::TColor Color() const;
    void SetColor(host::TColor value);
    /// The outline width; 0 means none, a negative value is ignored.
    int Border() const;
    void SetBorder(int value);
    host::TColor BorderColor() const;
    void SetBorderColor(host::TColor value);
    /// Raised by a mouse-up on the face only; never by the host's own click handling.
    host::TNotifyEvent OnClick;

protected:
    void Resize() override;
    void changeEvent(QEvent* event) override;
    /// The inner rectangle, for subclasses that look at it.
    host::TShape* Shape() const;

private:
    friend class TZarelShapePanelPrivate;
    std::unique_ptr<TZarelShapePanelPrivate> const d;
};

} // namespace zarel
