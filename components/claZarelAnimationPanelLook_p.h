#pragma once

// Not installed: the colours of a side panel's parts on its two faces.

#include <zarel/host/graphics/Colors.h>

namespace zarel {

class TZarelAnimationPanel;

/// The colours in which a caption strip draws its tabs (bitmap pixels, 0xAARRGGBB).
struct TZarelCaptionColours {
    host::TColor32 Background;
    host::TColor32 Outline;
    host::TColor32 ActiveFill;
    /// The text of a caption on a tab that is not active, and on the active one.
    host::TColor32 Caption;
    host::TColor32 ActiveCaption;
    /// The dots of the focus frame, laid over the active fill.
    host::TColor32 FocusDot;
};

/// The colours of the strip of `panel`, as its face gives them now.
TZarelCaptionColours captionColours(const TZarelAnimationPanel& panel);

} // namespace zarel
