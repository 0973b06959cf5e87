/*
 * Builds live components from a stored form description, under a root that already exists. The
 * text becomes a tree of FormObject, and one Reader walks it depth first, creating, naming,
 * parenting and binding each component before writing its properties through the setters in the
 * class registry. Setters share a LoadContext, where they look up handlers or queue work that must
 * wait for the whole tree. That queue runs next, then Loaded for each component, and last comes
 * the check that the bound fields were filled.
 */
#include "FormReader.h"

#include "FormParser.h"

#include <zarel/host/controls/Control.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>
#include <zarel/host/platform/Resources.h>

#include <QSet>

namespace host {

namespace {

// Both pointers are borrowed: object points into the tree held by readComponentFromText, which
// must stay unchanged while the Reader runs.
struct ReadComponent {
    TComponent* component;
    const FormObject* object;
};

// How messages name an object: by its name, or else by its class.
QString objectName(const FormObject& object) {
    return object.name.isEmpty() ? object.className : object.name;
}

class Reader {
public:
    Reader(TComponent* root, const RootBinding& binding, const QString& resourceName,
           const ClassRegistry& classes)
        : FContext(root, binding, resourceName)
        , FBinding(binding)
        , FClasses(classes) {}

    void Read(const FormObject& rootObject) {
        TComponent* root = FContext.Root();
        const ClassInfo* rootInfo = FClasses.Find(rootObject.className);
        // The root is checked, not created, so its class needs no create function; the type must
        // match before setters for that class touch it.
        if (!rootInfo || !rootInfo->isInstance(root))
            throw Error(rootObject.line, messages::SClassNotFound(rootObject.className));
        root->SetLoading(true);
        if (!rootObject.name.isEmpty())
            root->SetName(rootObject.name);
        // Appending before the descent keeps parents ahead of their children in FRead, the order
        // in which Complete runs Loaded.
        FRead.append({root, &rootObject});
        WriteProperties(root, *rootInfo, rootObject);
        for (const FormObject& child : rootObject.children)
            ReadObject(child, root);

        // The root's properties were written before its children existed, so a reference to a
        // child can be looked up only now.
        for (const LoadContext::Deferred& deferred : FContext.DeferredList()) {
            try {
                deferred.resolve();
            } catch (const Exception& e) {
                throw Error(deferred.line, messages::SErrorReading(deferred.where, e.message()));
            }
        }
        for (const ReadComponent& read : FRead)
            Complete(read);
        // FBound holds lower-cased names, so FieldNames must yield lower case too. There is no
        // line to report, as the object is absent from the description.
        for (const QString& field : FBinding.FieldNames())
            if (!FBound.contains(field))
                throw EReadError(messages::SFieldNotFound(FContext.ResourceName(), field));
    }

private:
    EReadError Error(int line, const QString& what) const {
        return EReadError(messages::SReaderAt(FContext.ResourceName(), line, what));
    }

    // Runs the component's Loaded; what it raises is reported at the stored value it names, else at
    // the component's object.
    void Complete(const ReadComponent& read) {
        try {
            read.component->Loaded();
        } catch (const EStoredValueError& e) {
            // The component at fault may differ from the one whose Loaded ran, so it is found by
            // pointer; if it was not read here, the object whose Loaded ran is reported.
            for (const ReadComponent& culprit : FRead) {
                if (culprit.component != e.component())
                    continue;
                const FormProperty* stored = StoredProperty(*culprit.object, e.property());
                if (stored)
                    throw Error(stored->line, messages::SErrorReading(
                                                  messages::SPropertyPath(culprit.object->name, stored->name),
                                                  e.message()));
                throw ObjectError(*culprit.object, e.message());
            }
            throw ObjectError(*read.object, e.message());
        } catch (const Exception& e) {
            throw ObjectError(*read.object, e.message());
        }
    }

    EReadError ObjectError(const FormObject& object, const QString& what) const {
        return Error(object.line,
                     messages::SErrorReading(messages::SPropertyPath(objectName(object), QString()), what));
    }

    // The last line that stores `property` in `object`, which is the one in effect; nullptr if none.
    static const FormProperty* StoredProperty(const FormObject& object, const QString& property) {
        for (auto it = object.properties.crbegin(); it != object.properties.crend(); ++it)
            if (it->name.compare(property, Qt::CaseInsensitive) == 0)
                return &*it;
        return nullptr;
    }

    // Each component gets the root as owner however deep it is nested, so names must be unique
    // across the whole description; enclosing only supplies the parent control.
    void ReadObject(const FormObject& object, TComponent* enclosing) {
        const ClassInfo* info = FClasses.Find(object.className);
        if (!info || !info->create)
            throw Error(object.line, messages::SClassNotFound(object.className));
        if (!object.name.isEmpty() && FContext.Root()->FindComponent(object.name))
            throw Error(object.line, messages::SDuplicateName(object.name));
        TComponent* component = info->create(FContext.Root());
        component->SetLoading(true);
        component->SetName(object.name);
        FRead.append({component, &object});
        auto* control = dynamic_cast<TControl*>(component);
        auto* parent = dynamic_cast<TControl*>(enclosing);
        if (control && parent)
            control->SetParent(parent);
        // An object without a matching field is accepted; a field without an object is caught at
        // the end of Read.
        if (FBinding.FillField(object.name, component))
            FBound.insert(object.name.toLower());
        WriteProperties(component, *info, object);
        for (const FormObject& child : object.children)
            ReadObject(child, component);
    }

    void WriteProperties(TComponent* component, const ClassInfo& info, const FormObject& object) {
        for (const FormProperty& property : object.properties) {
            const QString where = messages::SPropertyPath(object.name, property.name);
            const PropertySetter* setter = FClasses.FindProperty(info, property.name);
            if (!setter)
                throw Error(property.line, messages::SUnknownProperty(where));
            // Setters are given neither line nor path, so their exceptions are rethrown with both.
            try {
                (*setter)(component, property.value, FContext);
            } catch (const Exception& e) {
                throw Error(property.line, messages::SErrorReading(where, e.message()));
            }
        }
    }

    LoadContext FContext;
    const RootBinding& FBinding;
    const ClassRegistry& FClasses;
    QList<ReadComponent> FRead;
    QSet<QString> FBound;
};

} // namespace

TNotifyEvent LoadContext::Handler(const QString& name) const {
    const TNotifyEvent* handler = FBinding.FindHandler(name);
    if (!handler)
        throw EReadError(messages::SMethodNotFound(name));
    return *handler;
}

TComponent* LoadContext::Component(const QString& name) const {
    if (FRoot->Name().compare(name, Qt::CaseInsensitive) == 0)
        return FRoot;
    if (TComponent* c = FRoot->FindComponent(name))
        return c;
    throw EReadError(messages::SComponentNotFound(name));
}

void LoadContext::Defer(std::function<void()> resolve, int line, const QString& where) {
    FDeferred.append({std::move(resolve), line, where});
}

void readComponentFromText(TComponent* root, const QString& text, const QString& resourceName,
                           const RootBinding& binding, const ClassRegistry& classes) {
    // Parsing finishes before the root is touched, so a syntax error leaves it unchanged.
    const FormObject object = parseFormDescription(text, resourceName);
    Reader(root, binding, resourceName, classes).Read(object);
}

void readComponentResource(TComponent* root, const QString& className, const RootBinding& binding,
                           const ClassRegistry& classes) {
    // TMainForm is looked up as TMAINFORM.dfm, and errors name it TMAINFORM.
    const QByteArray bytes = loadResource(
        QStringLiteral("forms"), className.toUpper() + QStringLiteral(".dfm"), className, kMaxFormBytes);
    readComponentFromText(root, QString::fromUtf8(bytes), className.toUpper(), binding, classes);
}

void readForm(TForm& form, const QString& className, const ClassRegistry& classes) {
    readComponentResource(&form, className, form.Binding(), classes);
    // OnCreate is itself a stored property, so it can run only after reading; an exception above
    // skips it.
    form.DoCreate();
}

} // namespace host
