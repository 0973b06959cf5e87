#pragma once

#include <zarel/host/controls/Export.h>

#include "Control.h"

#include <QImage>

namespace host {

enum class TScaleMode { smNormal, smStretch, smScale, smResize, smOptimal, smOptimalScaled };
enum class TBitmapAlign { baTopLeft, baCenter, baTile, baCustom };

/// How a picture view samples its picture when it scales it; found by class name.
struct ZAREL_HOST_CONTROLS_EXPORT Resampler {
    QString className;
    Qt::TransformationMode mode;
};
/// The registered resampler with that class name (matched without regard to case); raises
/// EReadError "Resampler %s nicht gefunden" when there is none.
ZAREL_HOST_CONTROLS_EXPORT const Resampler& findResampler(const QString& className);

/// A picture view: draws its picture at the factor Scale from its top-left corner, sampled by its
/// resampler, and fills the rest with its colour.
class ZAREL_HOST_CONTROLS_EXPORT TImage32 : public TControl {
public:
    explicit TImage32(TComponent* owner);

    const QImage& Bitmap() const { return FBitmap; }
    void SetBitmap(const QImage& image);
    /// Loads the embedded picture `name`.
    void LoadBitmapResource(const QString& name);
    QString ResamplerClassName() const { return FResampler->className; }
    void SetResamplerClassName(const QString& name);
    double Scale() const { return FScale; }
    void SetScale(double value);
    TScaleMode ScaleMode() const { return FScaleMode; }
    void SetScaleMode(TScaleMode value);
    TBitmapAlign BitmapAlign() const { return FBitmapAlign; }
    void SetBitmapAlign(TBitmapAlign value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InvalidateCache();

    QImage FBitmap;
    const Resampler* FResampler;
    double FScale = 1.0;
    TScaleMode FScaleMode = TScaleMode::smNormal;
    TBitmapAlign FBitmapAlign = TBitmapAlign::baCenter;
    /// The picture as drawn: scaling 3.8 megapixels at every paint would cost more than a slide tick.
    /// Kept only up to this size; a larger scale samples at every paint what shows.
    static constexpr double MaxCachedPixels = 16.0 * 1024 * 1024;
    QImage FScaled;
};

} // namespace host
