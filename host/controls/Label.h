#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

namespace host {

/// A line of text; with AutoSize it takes the size of its text (with WordWrap, the height of its
/// text wrapped at its width), once its form has been read.
class ZAREL_HOST_CONTROLS_EXPORT TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    void Loaded() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();
    QString FCaption;
    bool FAutoSize = true;
    bool FWordWrap = false;
};

} // namespace host
