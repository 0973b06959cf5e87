#pragma once

#include <zarel/Export.h>

#include <zarel/host/controls/Panel.h>

#include <memory>
#include <optional>

namespace host {
class TBitmap32;
}

namespace zarel {

class TZarelAnimationPanelCaptionPrivate;

/// The docking side of a side panel; only the first two are supported.
enum class TZarelAnimationPanelTyp : quint8 { apLeft, apRight, apTop, apBottom };

/// The narrow strip of tabs along the outer side of a side panel: one tab per page, captions reading
/// upward, the active tab filled, a dotted focus frame while the panel holds the focus. It renders
/// into an off-screen bitmap and presents that; a paint only presents.
class ZAREL_COMPONENTS_EXPORT TZarelAnimationPanelCaption : public host::TCustomPanel {
    Q_OBJECT

public:
    explicit TZarelAnimationPanelCaption(host::TComponent* owner);
    ~TZarelAnimationPanelCaption() override;

    int OffsetBottom() const;
    void SetOffsetBottom(int value);
    int OffsetTop() const;
    void SetOffsetTop(int value);
    TZarelAnimationPanelTyp Typ() const;
    /// Renders at once only while designing; at run time the next render shows the new side.
    void SetTyp(TZarelAnimationPanelTyp value);

    /// Render the whole strip again and present it.
    void UpdateTabs();
    /// The rectangle in which the tab of page `index` is drawn, outline included, in the strip's
    /// coordinates (logical pixels); empty when the strip draws no tab for it.
    QRect TabRect(int index) const;
    /// The page index that a press at row `y` asks the panel for (it may name no page); none when a
    /// press there selects nothing at all.
    std::optional<int> PageIndexAt(int y) const;
    /// The same as UpdateTabs, under the name the strip has always offered it.
    void AddCaptionPanel() { UpdateTabs(); }

protected:
    /// The off-screen image of the strip, as last rendered.
    const host::TBitmap32& ShowBitmap() const;

    void Resize() override;
    void Paint() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RenderTabs();
    void PresentBitmap();
    void HitTest(int y);

    friend class TZarelAnimationPanelCaptionPrivate;
    std::unique_ptr<TZarelAnimationPanelCaptionPrivate> const d;
};

} // namespace zarel
