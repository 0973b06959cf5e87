/*
 * Turns a stored form description into live components below an existing root. The path runs from
 * the resource bytes through the parser to a Reader, which walks the object tree depth first,
 * creates components through the ClassRegistry and hands each property value to a registered
 * setter. Setters use the conversion functions at the end to check and unpack values, and
 * LoadContext to look up handlers or put off references to components that may not exist yet.
 * Classes must be registered before reading starts, and keys in the lookup tables are in lower
 * case.
 */
#include "FormLoader.h"

#include "Colors.h"
#include "Control.h"
#include "HostClasses.h"
#include "HostErrors.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <limits>

namespace host {

namespace {

// Only builds the exception, the caller throws it. It knows neither line nor property; when a
// setter fails during a read, WriteProperties adds both.
EReadError wrongKind(const FormValue& value) {
    return EReadError(QStringLiteral("Ungültiger Eigenschaftswert %1").arg(value.describe()));
}

// Holds plain pointers: the component belongs to its owner, and the class info lives inside the
// registry's hash.
struct ReadComponent {
    TComponent* component;
    const ClassInfo* info;
};

// Serves one read: the lists of read components, bound fields and deferred references only grow
// and are not reset. An error ends the read by exception, and nothing created up to then is rolled
// back here.
class Reader {
public:
    // The context and the reader refer to the same binding, which must outlive both.
    Reader(TComponent* root, RootBinding& binding, const QString& resourceName)
        : FContext(root, binding, resourceName)
        , FBinding(binding) {}

    // Works in fixed phases: create everything and write properties, resolve references, call
    // Loaded, check the fields. Each phase relies on the one before it having finished for the
    // whole tree.
    void Read(const FormObject& rootObject) {
        TComponent* root = FContext.Root();
        const ClassInfo* rootInfo = ClassRegistry::instance().find(rootObject.className);
        // The root already exists, so its class is not created but checked: the description must
        // name a registered class that the given object is an instance of.
        if (!rootInfo || !rootInfo->isInstance(root))
            throw Error(rootObject.line,
                        QStringLiteral("Klasse %1 nicht gefunden").arg(rootObject.className));
        // Comes before the name and the properties, so that setters can tell that a read is under
        // way; TLabel, for one, does not size itself while loading.
        root->SetLoading(true);
        if (!rootObject.name.isEmpty())
            root->SetName(rootObject.name);
        // Entered before its children are read. For a root holding a panel with a button, followed
        // by a label, the list becomes root, panel, button, label, and Loaded runs in that order.
        FRead.append({root, rootInfo});
        WriteProperties(root, *rootInfo, rootObject);
        for (const FormObject& child : rootObject.children)
            ReadObject(child, root);

        // By now all components exist, so a property may refer to one stored further down. A
        // resolver must not call Defer itself, since that would append to the list being iterated.
        for (const LoadContext::Deferred& deferred : FContext.DeferredList()) {
            try {
                deferred.resolve();
            } catch (const Exception& e) {
                // Uses the line and property noted when the reference was deferred, because the
                // reader is long past that place.
                throw Error(deferred.line,
                            QStringLiteral("Fehler beim Lesen von %1: %2").arg(deferred.where, e.message()));
            }
        }
        // Runs after the references are resolved, so Loaded can already use them.
        for (const ReadComponent& read : FRead)
            read.component->Loaded();
        // Each field the root declares must have met a component of its name. There is no line to
        // report for something absent, and the message shows the lower-case key.
        for (auto it = FBinding.fields.cbegin(); it != FBinding.fields.cend(); ++it)
            if (!FBound.contains(it.key()))
                throw EReadError(QStringLiteral("%1: Komponente %2 nicht gefunden")
                                     .arg(FContext.ResourceName(), it.key()));
    }

private:
    // The text goes in last, so a "%1" inside it is not taken for a placeholder.
    EReadError Error(int line, const QString& what) const {
        return EReadError(
            QStringLiteral("%1, Zeile %2: %3").arg(FContext.ResourceName()).arg(line).arg(what));
    }

    // The root owns each component created here, however deep it is nested; `enclosing` only
    // decides the visual parent.
    void ReadObject(const FormObject& object, TComponent* enclosing) {
        const ClassInfo* info = ClassRegistry::instance().find(object.className);
        // A class registered without a create function is reported just like an unknown one.
        if (!info || !info->create)
            throw Error(object.line, QStringLiteral("Klasse %1 nicht gefunden").arg(object.className));
        // Must come before the creation, or the new component could be found as its own duplicate.
        // Unnamed objects skip the check, so there may be several.
        if (!object.name.isEmpty() && FContext.Root()->FindComponent(object.name))
            throw Error(
                object.line,
                QStringLiteral("Eine Komponente mit der Bezeichnung %1 existiert bereits").arg(object.name));
        TComponent* component = info->create(FContext.Root());
        component->SetLoading(true);
        component->SetName(object.name);
        FRead.append({component, info});
        // Only a control inside a control gets a parent. For other combinations one of the casts
        // yields null and the component is merely owned.
        auto* control = dynamic_cast<TControl*>(component);
        auto* parent = dynamic_cast<TControl*>(enclosing);
        if (control && parent)
            control->SetParent(parent);
        const QString key = object.name.toLower();
        // Components without a matching field are fine. The field is filled before the component's
        // own properties are written and before its children are read.
        if (FBinding.fields.contains(key)) {
            FBinding.fields.value(key)(component);
            FBound.insert(key);
        }
        // Properties come before the children, so a child is read into a parent that already has
        // its stored values.
        WriteProperties(component, *info, object);
        for (const FormObject& child : object.children)
            ReadObject(child, component);
    }

    void WriteProperties(TComponent* component, const ClassInfo& info, const FormObject& object) {
        for (const FormProperty& property : object.properties) {
            // Gives "Label1.Caption" for a named object and just "Caption" for an unnamed one.
            const QString where = object.name.isEmpty() ? property.name : object.name + '.' + property.name;
            const PropertySetter* setter = ClassRegistry::instance().findProperty(info, property.name);
            if (!setter)
                throw Error(property.line, QStringLiteral("Eigenschaft %1 existiert nicht").arg(where));
            // Only the setter call is wrapped. The error for an unknown property is thrown
            // outside, so it does not get the prefix for failed reads as well.
            try {
                (*setter)(component, property.value, FContext);
            } catch (const Exception& e) {
                throw Error(property.line,
                            QStringLiteral("Fehler beim Lesen von %1: %2").arg(where, e.message()));
            }
        }
    }

    LoadContext FContext;
    RootBinding& FBinding;
    QList<ReadComponent> FRead;
    // Lower-case names of the fields filled so far, compared with the binding's keys at the end.
    QSet<QString> FBound;
};

} // namespace

// The name is lowered before the lookup, so a binding key containing capitals would never match.
TNotifyEvent LoadContext::Handler(const QString& name) const {
    const auto it = FBinding.handlers.constFind(name.toLower());
    if (it == FBinding.handlers.cend())
        throw EReadError(QStringLiteral("Methode %1 existiert nicht").arg(name));
    return it.value();
}

// When called directly from a setter this finds only components read so far; references that may
// point forward belong in Defer.
TComponent* LoadContext::Component(const QString& name) const {
    if (FRoot->Name().compare(name, Qt::CaseInsensitive) == 0)
        return FRoot;
    if (TComponent* c = FRoot->FindComponent(name))
        return c;
    throw EReadError(QStringLiteral("Komponente %1 nicht gefunden").arg(name));
}

// Line and property are stored along with the function, so that a late failure can still name its
// origin.
void LoadContext::Defer(std::function<void()> resolve, int line, const QString& where) {
    FDeferred.append({std::move(resolve), line, where});
}

// Created on first use, so registration does not depend on the order in which static objects are
// initialised.
ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

// Registering a name again, in whatever case, replaces the earlier entry. The key is taken first
// because the move may empty the name.
void ClassRegistry::add(ClassInfo info) {
    const QString key = info.name.toLower();
    FClasses.insert(key, std::move(info));
}

// The result points into the hash, so do not keep it across a later add.
const ClassInfo* ClassRegistry::find(const QString& name) const {
    const auto it = FClasses.constFind(name.toLower());
    return it == FClasses.cend() ? nullptr : &it.value();
}

// Searches from the class upwards, so a property registered on a class hides the same one on its
// ancestors. A parent name that is not registered ends the search; the parent names must not form
// a cycle, or a missing property would loop forever.
const PropertySetter* ClassRegistry::findProperty(const ClassInfo& info, const QString& property) const {
    const QString key = property.toLower();
    for (const ClassInfo* c = &info; c; c = c->parentName.isEmpty() ? nullptr : find(c->parentName)) {
        const auto it = c->properties.constFind(key);
        if (it != c->properties.cend())
            return &it.value();
    }
    return nullptr;
}

void readComponentFromText(TComponent* root, const QString& text, const QString& resourceName,
                           RootBinding& binding) {
    registerHostClasses();
    // The whole text is parsed before the Reader touches the root.
    const FormObject object = parseFormDescription(text, resourceName);
    Reader(root, binding, resourceName).Read(object);
}

namespace {
QString& resourceRootPath() {
    static QString root = QStringLiteral(":/zarel");
    return root;
}
} // namespace

void setResourceRoot(const QString& root) {
    resourceRootPath() = root;
}

QByteArray loadResource(const QString& kind, const QString& name, const QString& displayName) {
    // Allows at most one folder and no leading dot or hyphen: "pins/pin-pinned.png" passes,
    // "a/b/c.png" and "../x" do not. The pattern alone would accept "a..b", hence the extra test
    // for two dots.
    static const QRegularExpression plainName(
        QStringLiteral("^([A-Za-z0-9_][A-Za-z0-9_-]*/)?[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    const QString notFound = QStringLiteral("Ressource %1 nicht gefunden").arg(displayName);
    if (!plainName.match(name).hasMatch() || name.contains(QLatin1String("..")))
        throw EResNotFound(notFound);
    const QString& root = resourceRootPath();
    // With the default root, kind "forms" gives ":/zarel/forms/TFORM2.dfm"; an empty kind leaves
    // its path part out instead of producing a double slash.
    QFile file(kind.isEmpty() ? QStringLiteral("%1/%2").arg(root, name)
                              : QStringLiteral("%1/%2/%3").arg(root, kind, name));
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound(notFound);
    return file.readAll();
}

// The file name is built in upper case, so "TForm2" loads "TFORM2.dfm". A missing resource is
// reported with the class name as given, errors in the content with the upper-case form.
void readComponentResource(TComponent* root, const QString& className, RootBinding& binding) {
    const QByteArray bytes =
        loadResource(QStringLiteral("forms"), className.toUpper() + QStringLiteral(".dfm"), className);
    readComponentFromText(root, QString::fromUtf8(bytes), className.toUpper(), binding);
}

qint64 toInteger(const FormValue& value) {
    if (value.kind != FormValue::Kind::Integer)
        throw wrongKind(value);
    return value.integer;
}

// Compares in 64 bits before narrowing, so 2147483648 raises instead of wrapping to a negative
// number.
int toInt(const FormValue& value) {
    const qint64 v = toInteger(value);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EReadError(QStringLiteral("Zahl außerhalb des gültigen Bereichs: %1").arg(v));
    return int(v);
}

// Accepts whole numbers too, so a stored 3 reads as 3.0. The reverse does not hold: toInteger
// rejects a Float.
double toDouble(const FormValue& value) {
    if (value.kind == FormValue::Kind::Float)
        return value.number;
    if (value.kind == FormValue::Kind::Integer)
        return double(value.integer);
    throw wrongKind(value);
}

// Truth values are bare identifiers in any case; a quoted 'True' is a String and raises.
bool toBool(const FormValue& value) {
    if (value.kind == FormValue::Kind::Identifier) {
        if (value.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (value.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    throw wrongKind(value);
}

QString toString(const FormValue& value) {
    if (value.kind != FormValue::Kind::String)
        throw wrongKind(value);
    return value.text;
}

QString toIdentifier(const FormValue& value) {
    if (value.kind != FormValue::Kind::Identifier)
        throw wrongKind(value);
    return value.text;
}

// A single item that is not a string makes the whole list raise; an empty list gives an empty
// result.
QStringList toStringList(const FormValue& value) {
    if (value.kind != FormValue::Kind::List)
        throw wrongKind(value);
    QStringList lines;
    for (const FormValue& item : value.items)
        lines.append(toString(item));
    return lines;
}

// Items must be identifiers. Their stored order and any duplicates are kept.
QStringList toSet(const FormValue& value) {
    if (value.kind != FormValue::Kind::Set)
        throw wrongKind(value);
    QStringList names;
    for (const FormValue& item : value.items)
        names.append(toIdentifier(item));
    return names;
}

TColor toColor(const FormValue& value) {
    if (value.kind == FormValue::Kind::Integer) {
        // Takes the signed and the unsigned 32-bit range, as both spell the same bits: -1 and
        // 4294967295 each become 0xFFFFFFFF.
        if (value.integer < std::numeric_limits<qint32>::min() ||
            value.integer > std::numeric_limits<quint32>::max())
            throw wrongKind(value);
        return TColor(quint32(value.integer));
    }
    // Built once, on the first colour given by name. Keys must be in lower case, because the
    // lookup lowers the stored name.
    static const QHash<QString, TColor> names = {{"clblack", clBlack},
                                                 {"clmaroon", clMaroon},
                                                 {"clgreen", clGreen},
                                                 {"clolive", clOlive},
                                                 {"clnavy", clNavy},
                                                 {"clpurple", clPurple},
                                                 {"clteal", clTeal},
                                                 {"clgray", clGray},
                                                 {"clsilver", clSilver},
                                                 {"clred", clRed},
                                                 {"cllime", clLime},
                                                 {"clyellow", clYellow},
                                                 {"clblue", clBlue},
                                                 {"clfuchsia", clFuchsia},
                                                 {"claqua", clAqua},
                                                 {"clltgray", clLtGray},
                                                 {"cldkgray", clDkGray},
                                                 {"clwhite", clWhite},
                                                 {"clmoneygreen", clMoneyGreen},
                                                 {"clskyblue", clSkyBlue},
                                                 {"clcream", clCream},
                                                 {"clmedgray", clMedGray},
                                                 {"clnone", clNone},
                                                 {"cldefault", clDefault},
                                                 {"clscrollbar", clScrollBar},
                                                 {"clbackground", clBackground},
                                                 {"clactivecaption", clActiveCaption},
                                                 {"clinactivecaption", clInactiveCaption},
                                                 {"clmenu", clMenu},
                                                 {"clwindow", clWindow},
                                                 {"clwindowframe", clWindowFrame},
                                                 {"clmenutext", clMenuText},
                                                 {"clwindowtext", clWindowText},
                                                 {"clcaptiontext", clCaptionText},
                                                 {"clactiveborder", clActiveBorder},
                                                 {"clinactiveborder", clInactiveBorder},
                                                 {"clappworkspace", clAppWorkSpace},
                                                 {"clhighlight", clHighlight},
                                                 {"clhighlighttext", clHighlightText},
                                                 {"clbtnface", clBtnFace},
                                                 {"clbtnshadow", clBtnShadow},
                                                 {"clgraytext", clGrayText},
                                                 {"clbtntext", clBtnText},
                                                 {"clinactivecaptiontext", clInactiveCaptionText},
                                                 {"clbtnhighlight", clBtnHighlight},
                                                 {"cl3ddkshadow", cl3DDkShadow},
                                                 {"cl3dlight", cl3DLight},
                                                 {"clinfotext", clInfoText},
                                                 {"clinfobk", clInfoBk}};
    // toIdentifier already raises for strings and other kinds, so only an unknown name reaches the
    // check below.
    const auto it = names.constFind(toIdentifier(value).toLower());
    if (it == names.cend())
        throw wrongKind(value);
    return it.value();
}

} // namespace host
