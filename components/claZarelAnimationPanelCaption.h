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

/// The docking side of a side panel; the host's face supports only the first two.
enum class TZarelAnimationPanelTyp : quint8 { apLeft, apRight, apTop, apBottom };

/// The narrow strip of tabs along the outer side of a side panel: one tab per page, captions reading
/// upward (at the top or the bottom edge: rightward), the active tab filled, a dotted focus frame while the
/// panel holds the focus. It renders into an off-screen bitmap and presents that; a paint only presents. A
/// caption longer than its tab is shortened with "…", a tab lower than a line of text shows none; either way
/// the tab's tooltip and its accessible name give the whole caption. A render costs what the strip's rows
/// cost, however many pages the panel has.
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
    /// Shows the new side at once only while designing (as UpdateTabs does); at run time the picture
    /// shows it from the next UpdateTabs on.
    void SetTyp(TZarelAnimationPanelTyp value);

    /// The strip shows the panel anew: the picture is rendered once before anyone sees it (at the
    /// next paint, or when it is read, hit-tested or asked for a tab), however many calls come before.
    void UpdateTabs();
    /// The rectangle in which the tab of page `index` is drawn, outline included, in the strip's
    /// coordinates (logical pixels); empty when the strip draws no tab for it.
    QRect TabRect(int index) const;
    /// The page index that a press at `y` along the strip (a row at the left or the right, a column at
    /// the top or the bottom) asks the panel for (it may name no page); none when a press there
    /// selects nothing at all.
    std::optional<int> PageIndexAt(int y) const;
    /// The same for a press at `pos` in the strip's coordinates.
    std::optional<int> PageIndexAt(const QPoint& pos) const;
    /// The same as UpdateTabs, under the name the strip has always offered it.
    void AddCaptionPanel() { UpdateTabs(); }

protected:
    /// The off-screen image of the strip, rendered first if a change is still to be shown.
    const host::TBitmap32& ShowBitmap() const;

    void Resize() override;
    void Paint() override;
    /// A tab whose caption is shortened with "…" or not drawn at all shows it whole as its tooltip.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RenderTabs();
    /// Renders the picture if a change since the last render is still to be shown.
    void BringUpToDate() const;
    void PresentBitmap();
    void HitTest(int y);

    friend class TZarelAnimationPanelCaptionPrivate;
    std::unique_ptr<TZarelAnimationPanelCaptionPrivate> const d;
};

} // namespace zarel
