#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

class QPlainTextEdit;

namespace host {

/// A multi-line text field. It does not wrap lines: a wrapping text field squeezed to a few pixels,
/// as a page does while its panel slides, can keep Qt busy forever.
class ZAREL_HOST_CONTROLS_EXPORT TMemo : public TControl {
public:
    explicit TMemo(TComponent* owner);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QPlainTextEdit* Editor() const { return FEditor; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* FEditor;
};

} // namespace host
