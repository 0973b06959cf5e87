#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

class QLineEdit;

namespace host {

/// A one-line text field.
class ZAREL_HOST_CONTROLS_EXPORT TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner);
    QString Text() const;
    void SetText(const QString& value);
    QLineEdit* Editor() const { return FEditor; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* FEditor;
};

} // namespace host
