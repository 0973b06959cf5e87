#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

namespace host {

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

/// A lowered line or frame, drawn in the button shadow colour of its own palette.
class ZAREL_HOST_CONTROLS_EXPORT TBevel : public TControl {
public:
    explicit TBevel(TComponent* owner);
    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape FShape = TBevelShape::bsBox;
};

} // namespace host
