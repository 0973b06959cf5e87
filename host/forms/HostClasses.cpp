/*
 * Tells a ClassRegistry which classes a form description may name and how each stored property
 * reaches its component. Each class gets a ClassBuilder chain with its name, the name of its base
 * or an empty string, and small functions that hand converted values to the component's own
 * setters. Reader finds these functions by property name and calls them in stored order, so none
 * may count on another having run first. A name it cannot find stops the load, which is why even
 * unused properties are registered, as ignored. Classes marked creatable can be nested objects;
 * the rest serve as bases or roots.
 */
#include "HostClasses.h"

#include "ClassBuilder.h"
#include <zarel/host/controls/Bevel.h>
#include <zarel/host/controls/Button.h>
#include <zarel/host/controls/Edit.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/Image32.h>
#include <zarel/host/controls/Label.h>
#include <zarel/host/controls/Memo.h>
#include <zarel/host/controls/Panel.h>
#include <zarel/host/controls/Shape.h>
#include <zarel/host/controls/SpeedButton.h>
#include <zarel/host/core/DataModule.h>
#include <zarel/host/graphics/ImageList.h>
#include <zarel/host/platform/Timer.h>

namespace host {

namespace {

// Qt has separate palette roles for text on windows, in input fields and on buttons; all three are
// set so that the colour shows whichever one the control draws with. Without a colour group,
// setColor covers the disabled state too.
void setFontColor(TControl& c, TColor color) {
    QPalette palette = c.palette();
    const QColor qcolor = colorToQColor(color);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, qcolor);
    c.setPalette(palette);
}

// The set replaces the whole style: all four flags are cleared first, so a bold control given
// [fsItalic] ends up italic only, and [] leaves none of them on. Names match in any letter case.
void setFontStyle(TControl& c, const QStringList& styles) {
    QFont font = c.font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    for (const QString& style : styles) {
        const QString s = style.toLower();
        if (s == QLatin1String("fsbold"))
            font.setBold(true);
        else if (s == QLatin1String("fsitalic"))
            font.setItalic(true);
        else if (s == QLatin1String("fsunderline"))
            font.setUnderline(true);
        else if (s == QLatin1String("fsstrikeout"))
            font.setStrikeOut(true);
        else
            throw EReadError(messages::SInvalidPropertyValue(style));
    }
    // The copy is applied only after every name has been recognised; an unknown one throws above
    // and the control keeps its old font.
    c.setFont(font);
}

// Holds the properties shared by the classes that name TControl as their base. Dotted names such
// as Margins.Left are single keys, matching the way the parser keeps them.
void registerControl(ClassRegistry& registry) {
    using T = TControl;
    // An ignored name still needs its entry: without one the reader raises SUnknownProperty, and a
    // description that stores ExplicitLeft, for example, would no longer load.
    ClassBuilder<T>(registry, QStringLiteral("TControl"), QString())
        .intProp(QStringLiteral("Left"), kCoordinateRange, [](T& c, int v) { c.SetLeft(v); })
        .intProp(QStringLiteral("Top"), kCoordinateRange, [](T& c, int v) { c.SetTop(v); })
        .intProp(QStringLiteral("Width"), kCoordinateRange, [](T& c, int v) { c.SetWidth(v); })
        .intProp(QStringLiteral("Height"), kCoordinateRange, [](T& c, int v) { c.SetHeight(v); })
        .enumProp<TAlign>(QStringLiteral("Align"), [](T& c, TAlign v) { c.SetAlign(v); },
                          {{"alNone", TAlign::alNone},
                           {"alTop", TAlign::alTop},
                           {"alBottom", TAlign::alBottom},
                           {"alLeft", TAlign::alLeft},
                           {"alRight", TAlign::alRight},
                           {"alClient", TAlign::alClient},
                           {"alCustom", TAlign::alCustom}})
        .boolProp(QStringLiteral("AlignWithMargins"), [](T& c, bool v) { c.SetAlignWithMargins(v); })
        .intProp(QStringLiteral("Margins.Left"), kCoordinateRange,
                 [](T& c, int v) { c.Margins().SetLeft(v); })
        .intProp(QStringLiteral("Margins.Top"), kCoordinateRange, [](T& c, int v) { c.Margins().SetTop(v); })
        .intProp(QStringLiteral("Margins.Right"), kCoordinateRange,
                 [](T& c, int v) { c.Margins().SetRight(v); })
        .intProp(QStringLiteral("Margins.Bottom"), kCoordinateRange,
                 [](T& c, int v) { c.Margins().SetBottom(v); })
        .boolProp(QStringLiteral("Visible"), [](T& c, bool v) { c.SetVisible(v); })
        .boolProp(QStringLiteral("Enabled"), [](T& c, bool v) { c.SetEnabled(v); })
        .stringProp(QStringLiteral("Hint"), [](T& c, const QString& v) { c.SetHint(v); })
        .intProp(QStringLiteral("Tag"), [](T& c, int v) { c.SetTag(v); })
        .boolProp(QStringLiteral("TabStop"), [](T& c, bool v) { c.SetTabStop(v); })
        .intProp(QStringLiteral("TabOrder"), [](T& c, int v) { c.SetTabOrder(v); })
        .stringProp(QStringLiteral("Font.Name"),
                    [](T& c, const QString& v) {
                        // Each Font property changes one aspect of a copy of the current font and
                        // sets it back, so Font.Name, Font.Height and Font.Style add up in any
                        // order.
                        QFont font = c.font();
                        font.setFamilies({v, QStringLiteral("DejaVu Sans")});
                        c.setFont(font);
                    })
        .intProp(QStringLiteral("Font.Height"), kFontHeightRange,
                 [](T& c, int v) {
                     QFont font = c.font();
                     // The sign is dropped, so -11 and 11 both give 11 pixels. Qt rejects a pixel
                     // size below 1, hence 0 becomes 1. kFontHeightRange must exclude the lowest
                     // int, whose absolute value does not fit.
                     font.setPixelSize(std::max(1, std::abs(v)));
                     c.setFont(font);
                 })
        .intProp(QStringLiteral("Font.Size"), kFontSizeRange,
                 [](T& c, int v) {
                     QFont font = c.font();
                     // Zero and negative sizes become 1 point, since Qt rejects them. A QFont is
                     // sized either in points or in pixels, so when both Font.Size and Font.Height
                     // are stored, the later line wins.
                     font.setPointSize(std::max(1, v));
                     c.setFont(font);
                 })
        .colorProp(QStringLiteral("Font.Color"), setFontColor)
        .prop(QStringLiteral("Font.Style"),
              [](T& c, const FormValue& v, LoadContext&) { setFontStyle(c, toSet(v)); })
        .eventProp(QStringLiteral("OnResize"), &T::OnResize)
        .eventProp(QStringLiteral("OnClick"), &T::OnClick)
        .eventProp(QStringLiteral("OnMouseEnter"), &T::OnMouseEnter)
        .eventProp(QStringLiteral("OnMouseLeave"), &T::OnMouseLeave)
        .eventProp(QStringLiteral("OnEnter"), &T::OnEnter)
        .eventProp(QStringLiteral("OnExit"), &T::OnExit)
        // Values that only a form designer or the host's own window handling uses.
        .ignored(QStringLiteral("Anchors"))
        .ignored(QStringLiteral("Cursor"))
        .ignored(QStringLiteral("HelpType"))
        .ignored(QStringLiteral("HelpKeyword"))
        .ignored(QStringLiteral("HelpContext"))
        .ignored(QStringLiteral("ShowHint"))
        .ignored(QStringLiteral("ParentShowHint"))
        .ignored(QStringLiteral("ParentFont"))
        .ignored(QStringLiteral("ParentColor"))
        .ignored(QStringLiteral("ParentCustomHint"))
        .ignored(QStringLiteral("Font.Charset"))
        .ignored(QStringLiteral("ExplicitLeft"))
        .ignored(QStringLiteral("ExplicitTop"))
        .ignored(QStringLiteral("ExplicitWidth"))
        .ignored(QStringLiteral("ExplicitHeight"));
}

void registerPanels(ClassRegistry& registry) {
    // Both bevel properties use this one table. Its array ends with this function while the
    // setters run later, so enumProp must copy the pairs it needs.
    const std::initializer_list<std::pair<const char*, TBevelCut>> cuts = {
        {"bvNone", TBevelCut::bvNone},
        {"bvLowered", TBevelCut::bvLowered},
        {"bvRaised", TBevelCut::bvRaised},
        {"bvSpace", TBevelCut::bvSpace}};
    using T = TCustomPanel;
    ClassBuilder<T>(registry, QStringLiteral("TCustomPanel"), QStringLiteral("TControl"))
        .colorProp(QStringLiteral("Color"), [](T& c, TColor v) { c.SetColor(v); })
        .enumProp<TBevelCut>(
            QStringLiteral("BevelInner"), [](T& c, TBevelCut v) { c.SetBevelInner(v); }, cuts)
        .enumProp<TBevelCut>(
            QStringLiteral("BevelOuter"), [](T& c, TBevelCut v) { c.SetBevelOuter(v); }, cuts)
        .stringProp(QStringLiteral("Caption"), [](T& c, const QString& v) { c.SetCaption(v); })
        .boolProp(QStringLiteral("ShowCaption"), [](T& c, bool v) { c.SetShowCaption(v); })
        .boolProp(QStringLiteral("DoubleBuffered"), [](T& c, bool v) { c.SetDoubleBuffered(v); })
        .boolProp(QStringLiteral("ParentBackground"), [](T& c, bool v) { c.SetParentBackground(v); })
        .boolProp(QStringLiteral("FullRepaint"), [](T& c, bool v) { c.SetFullRepaint(v); })
        .ignored(QStringLiteral("BevelKind"));
    // TPanel adds no property of its own; it names TCustomPanel as its base and, unlike it, can be
    // nested in a form.
    ClassBuilder<TPanel>(registry, QStringLiteral("TPanel"), QStringLiteral("TCustomPanel")).creatable();
}

// A form is not marked creatable because it already exists when reading starts: readForm passes it
// as the root, and Reader checks its type instead of creating it.
void registerForm(ClassRegistry& registry) {
    using T = TForm;
    // ActiveControl goes through refProp because the form's properties are written before its
    // nested objects are created. With ActiveControl = Edit1, an immediate lookup would raise
    // SComponentNotFound, so it has to wait for the deferred phase.
    ClassBuilder<T>(registry, QStringLiteral("TForm"), QStringLiteral("TControl"))
        // A window's extents have a range of their own: the window system allocates its pixels.
        .intProp(QStringLiteral("Width"), kWindowExtentRange, [](T& c, int v) { c.SetWidth(v); })
        .intProp(QStringLiteral("Height"), kWindowExtentRange, [](T& c, int v) { c.SetHeight(v); })
        .intProp(QStringLiteral("ClientWidth"), kWindowExtentRange, [](T& c, int v) { c.SetClientWidth(v); })
        .intProp(QStringLiteral("ClientHeight"), kWindowExtentRange,
                 [](T& c, int v) { c.SetClientHeight(v); })
        .stringProp(QStringLiteral("Caption"), [](T& c, const QString& v) { c.SetCaption(v); })
        .colorProp(QStringLiteral("Color"), [](T& c, TColor v) { c.SetColor(v); })
        .eventProp(QStringLiteral("OnCreate"), &T::OnCreate)
        .refProp<TControl>(QStringLiteral("ActiveControl"), [](T& c, TControl* v) { c.SetActiveControl(v); })
        .ignored(QStringLiteral("Scaled"))
        .ignored(QStringLiteral("OldCreateOrder"))
        .ignored(QStringLiteral("PixelsPerInch"))
        .ignored(QStringLiteral("TextHeight"))
        .ignored(QStringLiteral("Position"));
}

void registerStandardControls(ClassRegistry& registry) {
    ClassBuilder<TLabel>(registry, QStringLiteral("TLabel"), QStringLiteral("TControl"))
        .creatable()
        .stringProp(QStringLiteral("Caption"), [](TLabel& c, const QString& v) { c.SetCaption(v); })
        .boolProp(QStringLiteral("AutoSize"), [](TLabel& c, bool v) { c.SetAutoSize(v); })
        .boolProp(QStringLiteral("WordWrap"), [](TLabel& c, bool v) { c.SetWordWrap(v); })
        .ignored(QStringLiteral("Transparent"));
    ClassBuilder<TEdit>(registry, QStringLiteral("TEdit"), QStringLiteral("TControl"))
        .creatable()
        .stringProp(QStringLiteral("Text"), [](TEdit& c, const QString& v) { c.SetText(v); });
    // Lines.Strings is stored as a list; toStringList turns it into one QStringList, so ('one'
    // 'two') reaches SetLines as two lines in a single call.
    ClassBuilder<TMemo>(registry, QStringLiteral("TMemo"), QStringLiteral("TControl"))
        .creatable()
        .prop(QStringLiteral("Lines.Strings"),
              [](TMemo& c, const FormValue& v, LoadContext&) { c.SetLines(toStringList(v)); })
        .ignored(QStringLiteral("ScrollBars"));
    ClassBuilder<TButton>(registry, QStringLiteral("TButton"), QStringLiteral("TControl"))
        .creatable()
        .stringProp(QStringLiteral("Caption"), [](TButton& c, const QString& v) { c.SetCaption(v); });
    // There is no entry beyond those of TControl, so any other property stored for a TShape stops
    // the load at its line.
    ClassBuilder<TShape>(registry, QStringLiteral("TShape"), QStringLiteral("TControl")).creatable();
    ClassBuilder<TSpeedButton>(registry, QStringLiteral("TSpeedButton"), QStringLiteral("TControl"))
        .creatable()
        .intProp(QStringLiteral("NumGlyphs"), [](TSpeedButton& c, int v) { c.SetNumGlyphs(v); });
    // The table maps stored identifiers to enumerators, so Shape = bsTopLine calls
    // SetShape(TBevelShape::bsTopLine). A new enumerator needs a pair here before a description
    // can use it.
    ClassBuilder<TBevel>(registry, QStringLiteral("TBevel"), QStringLiteral("TControl"))
        .creatable()
        .enumProp<TBevelShape>(QStringLiteral("Shape"), [](TBevel& c, TBevelShape v) { c.SetShape(v); },
                               {{"bsBox", TBevelShape::bsBox},
                                {"bsFrame", TBevelShape::bsFrame},
                                {"bsTopLine", TBevelShape::bsTopLine},
                                {"bsBottomLine", TBevelShape::bsBottomLine},
                                {"bsLeftLine", TBevelShape::bsLeftLine},
                                {"bsRightLine", TBevelShape::bsRightLine},
                                {"bsSpacer", TBevelShape::bsSpacer}});
}

void registerPictureView(ClassRegistry& registry) {
    using T = TImage32;
    // Bitmap.Resource holds the name of a resource, not image data. Scale and ScaleMode are
    // applied in whichever order they are stored, so neither setter may rely on the other.
    ClassBuilder<T>(registry, QStringLiteral("TImage32"), QStringLiteral("TControl"))
        .creatable()
        .stringProp(QStringLiteral("Bitmap.Resource"),
                    [](T& c, const QString& v) { c.LoadBitmapResource(v); })
        .stringProp(QStringLiteral("Bitmap.ResamplerClassName"),
                    [](T& c, const QString& v) { c.SetResamplerClassName(v); })
        .prop(QStringLiteral("Scale"),
              [](T& c, const FormValue& v, LoadContext&) { c.SetScale(toDouble(v)); })
        .enumProp<TScaleMode>(QStringLiteral("ScaleMode"), [](T& c, TScaleMode v) { c.SetScaleMode(v); },
                              {{"smNormal", TScaleMode::smNormal},
                               {"smStretch", TScaleMode::smStretch},
                               {"smScale", TScaleMode::smScale},
                               {"smResize", TScaleMode::smResize},
                               {"smOptimal", TScaleMode::smOptimal},
                               {"smOptimalScaled", TScaleMode::smOptimalScaled}})
        .enumProp<TBitmapAlign>(QStringLiteral("BitmapAlign"),
                                [](T& c, TBitmapAlign v) { c.SetBitmapAlign(v); },
                                {{"baTopLeft", TBitmapAlign::baTopLeft},
                                 {"baCenter", TBitmapAlign::baCenter},
                                 {"baTile", TBitmapAlign::baTile},
                                 {"baCustom", TBitmapAlign::baCustom}});
}

void registerTimer(ClassRegistry& registry) {
    // The empty base name means nothing comes from TControl, so Enabled is registered anew, and
    // Left and Top need entries just to be accepted. OnTimer asks the context for the handler by
    // name; a name the root does not publish raises there and is reported at that line.
    ClassBuilder<TTimer>(registry, QStringLiteral("TTimer"), QString())
        .creatable()
        .boolProp(QStringLiteral("Enabled"), [](TTimer& c, bool v) { c.SetEnabled(v); })
        .intProp(QStringLiteral("Interval"), [](TTimer& c, int v) { c.SetInterval(v); })
        .prop(QStringLiteral("OnTimer"), [](TTimer& c, const FormValue& v,
                                            LoadContext& ctx) { c.SetOnTimer(ctx.Handler(toIdentifier(v))); })
        .ignored(QStringLiteral("Left"))
        .ignored(QStringLiteral("Top"));
}

} // namespace

// Can be called on its own for a registry that serves data modules without any controls.
// registerHostClasses already calls it, so a registry needs one of the two calls, not both.
void registerDataModuleClasses(ClassRegistry& registry) {
    ClassBuilder<TImageList>(registry, QStringLiteral("TImageList"), QString())
        .creatable()
        .intProp(QStringLiteral("Width"), kImageExtentRange, [](TImageList& c, int v) { c.SetWidth(v); })
        .intProp(QStringLiteral("Height"), kImageExtentRange, [](TImageList& c, int v) { c.SetHeight(v); })
        .prop(QStringLiteral("Bitmap"),
              [](TImageList& c, const FormValue& v, LoadContext&) {
                  // Names are added one by one in stored order; an empty list adds nothing, and if
                  // one raises, those before it have already been added.
                  for (const QString& name : toStringList(v))
                      c.AddResource(name);
              })
        .ignored(QStringLiteral("Left"))
        .ignored(QStringLiteral("Top"));
    // Not marked creatable, so a data module can be read as the root but not as a nested object.
    // With an empty base, a stored property other than these three is refused.
    ClassBuilder<TDataModule>(registry, QStringLiteral("TDataModule"), QString())
        .ignored(QStringLiteral("OldCreateOrder"))
        .ignored(QStringLiteral("Height"))
        .ignored(QStringLiteral("Width"));
}

// A class that none of these calls registers is reported as SClassNotFound when a description uses
// it, so a new control needs an entry in one of them.
void registerHostClasses(ClassRegistry& registry) {
    registerControl(registry);
    registerPanels(registry);
    registerForm(registry);
    registerStandardControls(registry);
    registerPictureView(registry);
    registerTimer(registry);
    registerDataModuleClasses(registry);
}

} // namespace host
