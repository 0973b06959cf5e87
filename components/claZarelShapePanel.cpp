#include "claZarelShapePanel.h"

#include <zarel/host/controls/Shape.h>

namespace zarel {

using namespace host;

class TZarelShapePanelPrivate {
public:
    std::unique_ptr<TShape> FShape;
    TColor FColor = 15528952;
    int FBorder = 0;
    TColor FBorderColor = 10132122;
};

TZarelShapePanel::TZarelShapePanel(QWidget* parent)
    : TZarelShapePanel(static_cast<TComponent*>(nullptr)) {
    SetParent(parent);
}

TZarelShapePanel::TZarelShapePanel(TComponent* owner)
    : TCustomPanel(owner)
    , d(std::make_unique<TZarelShapePanelPrivate>()) {
    SetBevelOuter(TBevelCut::bvNone);
    SetDoubleBuffered(true);
    SetParentBackground(false);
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
    return colorToQColor(d->FColor);
}

QColor TZarelShapePanel::borderColor() const {
    return colorToQColor(d->FBorderColor);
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
    d->FShape->Brush().SetColor(value);
}

void TZarelShapePanel::SetBorderColor(TColor value) {
    d->FBorderColor = value;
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

} // namespace zarel
