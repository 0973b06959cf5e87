#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

class QPushButton;

namespace host {

/// A push button; a click raises OnClick.
class ZAREL_HOST_CONTROLS_EXPORT TButton : public TControl {
public:
    explicit TButton(TComponent* owner);
    QString Caption() const;
    void SetCaption(const QString& value);
    /// Clicks the button as the user would.
    void Click() override;
    QPushButton* Button() const { return FButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* FButton;
};

} // namespace host
