#include "claZarelShapePanel.h"

namespace zarel {

using namespace host;

TZarelShapePanel::TZarelShapePanel(QWidget* parent)
    : TZarelShapePanel(static_cast<TComponent*>(nullptr)) {
    SetParent(parent);
}

TZarelShapePanel::TZarelShapePanel(TComponent* owner)
    : TCustomPanel(owner) {
    SetBevelOuter(TBevelCut::bvNone);
    SetDoubleBuffered(true);
    SetParentBackground(false);
    FColor = 15528952;
    FBorder = 0;
    FBorderColor = 10132122;
    FShape = std::make_unique<TShape>(this);
    FShape->SetParent(this);
    FShape->SetAlign(TAlign::alNone);
    // The panel's initial size, without the added pixel: the first resize applies the rule.
    FShape->SetBounds(0, 0, Width(), Height());
    FShape->Brush().SetColor(FColor);
    FShape->Brush().SetStyle(TBrushStyle::bsSolid);
    FShape->OnMouseUp = [this](TObject* sender, TMouseButton button, Qt::KeyboardModifiers shift, int x,
                               int y) { ShapeMouseUp(sender, button, shift, x, y); };
    FShape->Pen().SetColor(FBorderColor);
    FShape->Pen().SetStyle(TPenStyle::psClear);
}

// The shape goes first, then the panel: the unique_ptr is destroyed before the base class.
TZarelShapePanel::~TZarelShapePanel() = default;

void TZarelShapePanel::SetColor(TColor value) {
    FColor = value;
    FShape->Brush().SetColor(value);
}

void TZarelShapePanel::SetBorderColor(TColor value) {
    FBorderColor = value;
    FShape->Pen().SetColor(value);
}

void TZarelShapePanel::SetBorder(int value) {
    if (value < 0)
        return;
    FBorder = value;
    if (value == 0) {
        // A clear pen leaves the last column and row unfilled; the added pixel makes up for it.
        FShape->SetBounds(0, 0, Width() + 1, Height() + 1);
        FShape->Pen().SetStyle(TPenStyle::psClear);
    } else {
        FShape->SetBounds(0, 0, Width(), Height());
        FShape->Pen().SetStyle(TPenStyle::psSolid);
        FShape->Pen().SetWidth(value);
    }
}

void TZarelShapePanel::Resize() {
    TCustomPanel::Resize();
    if (FBorder <= 0)
        FShape->SetBounds(0, 0, Width() + 1, Height() + 1);
    else
        FShape->SetBounds(0, 0, Width(), Height());
}

void TZarelShapePanel::ShapeMouseUp(TObject*, TMouseButton, Qt::KeyboardModifiers, int, int) {
    if (OnClick)
        OnClick(this);
}

} // namespace zarel
