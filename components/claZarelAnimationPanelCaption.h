#pragma once

#include "Bitmap32.h"
#include "Panels.h"

namespace zarel {

// The docking side of a side panel; only the first two are supported.
enum class TZarelAnimationPanelTyp : quint8 { apLeft, apRight, apTop, apBottom };

// The narrow strip of tabs along the outer side of a side panel: one tab per page, captions reading
// upward, the active tab filled, a dotted focus frame while the panel holds the focus. It renders
// into an off-screen bitmap and presents that; a paint only presents.
class TZarelAnimationPanelCaption : public host::TCustomPanel {
public:
    explicit TZarelAnimationPanelCaption(host::TComponent* owner);
    ~TZarelAnimationPanelCaption() override;

    int OffsetBottom() const { return FOffsetBottom; }
    void SetOffsetBottom(int value) { FOffsetBottom = value; }
    int OffsetTop() const { return FOffsetTop; }
    void SetOffsetTop(int value) { FOffsetTop = value; }
    TZarelAnimationPanelTyp Typ() const { return FTyp; }
    // Renders at once only while designing; at run time the next render shows the new side.
    void SetTyp(TZarelAnimationPanelTyp value);

    // Render the whole strip again and present it.
    void UpdateTabs();
    void AddCaptionPanel();

    // The off-screen image of the strip, as last rendered.
    const host::TBitmap32& ShowBitmap() const { return *FShowBitmap; }
    // How many times the strip has rendered; the panel's tests count renders.
    int RenderCount() const { return FRenderCount; }

protected:
    void Resize() override;
    void Paint() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RenderTabs();
    void PresentBitmap();
    void HitTest(int y);

    host::TBitmap32* FShowBitmap = nullptr;
    int FOffsetBottom;
    int FOffsetTop;
    TZarelAnimationPanelTyp FTyp = TZarelAnimationPanelTyp::apLeft;
    int FRenderCount = 0;
};

} // namespace zarel
