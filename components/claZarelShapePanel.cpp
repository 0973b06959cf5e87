#include "claZarelShapePanel.h"

#include "claZarelShapePanel_p.h"

#include <QEvent>

namespace zarel {

using namespace host;

namespace {
TColor hostColor(const QColor& color) {
    return rgb(color.red(), color.green(), color.blue());
}
} // namespace

TZarelShapePanel::TZarelShapePanel(QWidget* parent)
    : TZarelShapePanel(static_cast<TComponent*>(nullptr)) {
    d->FollowPalette(this, QPalette::Window);
    SetParent(parent);
}

TZarelShapePanel::TZarelShapePanel(TComponent* owner)
    : TCustomPanel(owner)
    , d(std::make_unique<TZarelShapePanelPrivate>(*this)) {
    SetBevelOuter(TBevelCut::bvNone);
    SetDoubleBuffered(true);
    SetParentBackground(false);
    // Its face is the shape, which repaints what a new size changes of it: the panel's own pixels and
    // its other children stay where they are.
    setAttribute(Qt::WA_StaticContents);
    d->FShape = std::make_unique<TShape>(this);
    d->FShape->SetParent(this);
    d->FShape->SetAlign(TAlign::alNone);
    // The panel's initial size, without the added pixel: the first resize applies the rule.
    d->FShape->SetBounds(0, 0, Width(), Height());
    d->FShape->Brush().SetColor(d->FColor);
    d->FShape->Brush().SetStyle(TBrushStyle::bsSolid);
    d->FShape->OnMouseUp = [this](TObject*, TMouseButton, Qt::KeyboardModifiers, int, int) {
        // Raised by a mouse-up on the face only; never by the host's own click handling.
        if (OnClick)
            OnClick(this);
    };
    d->FShape->Pen().SetColor(d->FBorderColor);
    d->FShape->Pen().SetStyle(TPenStyle::psClear);
}

TZarelShapePanel::~TZarelShapePanel() {
    // The shape goes first, then the panel.
    d->FShape.reset();
}

int TZarelShapePanel::border() const {
    return d->FBorder;
}

QColor TZarelShapePanel::color() const {
    return colorToQColor(d->FShape->Brush().Color());
}

QColor TZarelShapePanel::borderColor() const {
    return colorToQColor(d->FShape->Pen().Color());
}

TColor TZarelShapePanel::Color() const {
    return d->FColor;
}

int TZarelShapePanel::Border() const {
    return d->FBorder;
}

TColor TZarelShapePanel::BorderColor() const {
    return d->FBorderColor;
}

TShape* TZarelShapePanel::Shape() const {
    return d->FShape.get();
}

void TZarelShapePanel::SetColor(TColor value) {
    d->FColor = value;
    d->FColorWritten = true;
    d->FShape->Brush().SetColor(value);
}

void TZarelShapePanel::SetBorderColor(TColor value) {
    d->FBorderColor = value;
    d->FBorderColorWritten = true;
    d->FShape->Pen().SetColor(value);
}

void TZarelShapePanel::SetBorder(int value) {
    if (value < 0)
        return;
    d->FBorder = value;
    if (value == 0) {
        // A clear pen leaves the last column and row unfilled; the added pixel makes up for it.
        d->FShape->SetBounds(0, 0, Width() + 1, Height() + 1);
        d->FShape->Pen().SetStyle(TPenStyle::psClear);
    } else {
        d->FShape->SetBounds(0, 0, Width(), Height());
        d->FShape->Pen().SetStyle(TPenStyle::psSolid);
        d->FShape->Pen().SetWidth(value);
    }
}

void TZarelShapePanel::Resize() {
    TCustomPanel::Resize();
    if (d->FBorder <= 0)
        d->FShape->SetBounds(0, 0, Width() + 1, Height() + 1);
    else
        d->FShape->SetBounds(0, 0, Width(), Height());
}

void TZarelShapePanel::changeEvent(QEvent* event) {
    TCustomPanel::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
        d->ApplyPalette();
        break;
    default:
        break;
    }
}

void TZarelShapePanelPrivate::FollowPalette(QWidget* source, QPalette::ColorRole faceRole) {
    FPaletteSource = source;
    FFaceRole = faceRole;
    if (source) {
        ApplyPalette();
        return;
    }
    FShape->Brush().SetColor(FColor);
    FShape->Pen().SetColor(FBorderColor);
}

void TZarelShapePanelPrivate::ApplyPalette() {
    // Palette colours: the fill in the face role, the outline in Dark, the mid grey of the lines of
    // Qt's own styles. A colour written in code (or by uic) stays.
    if (!FPaletteSource || !FShape)
        return;
    if (!FColorWritten)
        FShape->Brush().SetColor(hostColor(partColour(q, *FPaletteSource, FFaceRole)));
    if (!FBorderColorWritten)
        FShape->Pen().SetColor(hostColor(partColour(q, *FPaletteSource, QPalette::Dark)));
}

} // namespace zarel
