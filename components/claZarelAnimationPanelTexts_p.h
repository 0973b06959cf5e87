#pragma once

// Not installed: the texts that the side panel shows or tells assistive technology. Qt's face speaks
// the application's language through Qt's translation system: English source texts in the context of
// the panel's class, translations compiled into the library (translations/*.ts). The host's face keeps
// its German texts whatever the language.

#include <QString>
#include <QtGlobal>

namespace zarel {

class TZarelAnimationPanel;

/// One text of the panel: the English source that Qt's translation system looks up (lupdate reads it
/// from QT_TRANSLATE_NOOP), and the German text of the host's face.
struct FaceText {
    const char* source;
    const char* host;
};

namespace texts {
/// The context of every text, the panel's class as its tr() would name it.
inline constexpr char Context[] = "zarel::TZarelAnimationPanel";

/// The pin's accessible name, and on Qt's face its tooltip.
inline constexpr FaceText PinName{QT_TRANSLATE_NOOP("zarel::TZarelAnimationPanel", "Pin"), "Anheften"};
inline constexpr FaceText PinDescription{
    QT_TRANSLATE_NOOP("zarel::TZarelAnimationPanel", "Keeps the panel open when the pointer leaves it"),
    "Hält die Leiste offen, auch wenn der Mauszeiger sie verlässt"};
/// The accessible name of the strip of tabs.
inline constexpr FaceText StripName{QT_TRANSLATE_NOOP("zarel::TZarelAnimationPanel", "Pages"), "Seiten"};
/// What the panel's expand and collapse actions do, as assistive technology describes them.
inline constexpr FaceText ExpandDescription{
    QT_TRANSLATE_NOOP("zarel::TZarelAnimationPanel", "Opens the panel"), "Öffnet die Leiste"};
inline constexpr FaceText CollapseDescription{
    QT_TRANSLATE_NOOP("zarel::TZarelAnimationPanel", "Closes the panel"), "Schließt die Leiste"};
} // namespace texts

/// `text` as the face of `panel` shows it: in the application's language on Qt's face, the German of
/// the host's face on the host's face and where there is no panel (a strip on its own).
QString faceText(const TZarelAnimationPanel* panel, const FaceText& text);

/// The library's translator follows the application's language (QLocale(), which follows
/// QLocale::setDefault): installed at the first call, with the translations compiled into the library,
/// and loaded anew at a later call when the language has changed. A panel of Qt's face calls it when
/// it is made and at every LanguageChange (which Qt sends round when the application installs a
/// translator). Without an application it does nothing.
void followApplicationLanguage();

} // namespace zarel
