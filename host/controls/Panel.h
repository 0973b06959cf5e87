#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"
#include <zarel/host/graphics/Colors.h>

namespace host {

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

/// A container that paints its face in Color, with optional bevels and a centred caption; system
/// colours come from its own palette.
class ZAREL_HOST_CONTROLS_EXPORT TCustomPanel : public TControl {
public:
    explicit TCustomPanel(TComponent* owner);

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool value);
    /// Painting options of the host; Qt paints double-buffered, opaque panels always.
    void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetParentBackground(bool value) { FParentBackground = value; }
    bool ParentBackground() const { return FParentBackground; }
    void SetFullRepaint(bool value) { FFullRepaint = value; }
    bool FullRepaint() const { return FFullRepaint; }

protected:
    TBounds AlignRect() const override;
    void paintEvent(QPaintEvent* event) override;
    /// Paints the panel's own face; a subclass that draws everything itself replaces it.
    virtual void Paint();

private:
    int BevelSize() const;

    TColor FColor = clBtnFace;
    TBevelCut FBevelInner = TBevelCut::bvNone;
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    QString FCaption;
    bool FShowCaption = true;
    bool FDoubleBuffered = false;
    bool FParentBackground = true;
    bool FFullRepaint = true;
};

class ZAREL_HOST_CONTROLS_EXPORT TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};

} // namespace host
