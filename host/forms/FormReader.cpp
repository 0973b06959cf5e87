#include "FormReader.h"

#include <zarel/host/controls/Control.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>
#include <zarel/host/platform/Resources.h>

#include <QSet>

namespace host {

namespace {

struct ReadComponent {
    TComponent* component;
    const ClassInfo* info;
};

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
        if (!rootInfo || !rootInfo->isInstance(root))
            throw Error(rootObject.line, messages::SClassNotFound(rootObject.className));
        root->SetLoading(true);
        if (!rootObject.name.isEmpty())
            root->SetName(rootObject.name);
        FRead.append({root, rootInfo});
        WriteProperties(root, *rootInfo, rootObject);
        for (const FormObject& child : rootObject.children)
            ReadObject(child, root);

        for (const LoadContext::Deferred& deferred : FContext.DeferredList()) {
            try {
                deferred.resolve();
            } catch (const Exception& e) {
                throw Error(deferred.line, messages::SErrorReading(deferred.where, e.message()));
            }
        }
        for (const ReadComponent& read : FRead)
            read.component->Loaded();
        for (const QString& field : FBinding.FieldNames())
            if (!FBound.contains(field))
                throw EReadError(messages::SFieldNotFound(FContext.ResourceName(), field));
    }

private:
    EReadError Error(int line, const QString& what) const {
        return EReadError(messages::SReaderAt(FContext.ResourceName(), line, what));
    }

    void ReadObject(const FormObject& object, TComponent* enclosing) {
        const ClassInfo* info = FClasses.Find(object.className);
        if (!info || !info->create)
            throw Error(object.line, messages::SClassNotFound(object.className));
        if (!object.name.isEmpty() && FContext.Root()->FindComponent(object.name))
            throw Error(object.line, messages::SDuplicateName(object.name));
        TComponent* component = info->create(FContext.Root());
        component->SetLoading(true);
        component->SetName(object.name);
        FRead.append({component, info});
        auto* control = dynamic_cast<TControl*>(component);
        auto* parent = dynamic_cast<TControl*>(enclosing);
        if (control && parent)
            control->SetParent(parent);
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
    const FormObject object = parseFormDescription(text, resourceName);
    Reader(root, binding, resourceName, classes).Read(object);
}

void readComponentResource(TComponent* root, const QString& className, const RootBinding& binding,
                           const ClassRegistry& classes) {
    const QByteArray bytes =
        loadResource(QStringLiteral("forms"), className.toUpper() + QStringLiteral(".dfm"), className);
    readComponentFromText(root, QString::fromUtf8(bytes), className.toUpper(), binding, classes);
}

void readForm(TForm& form, const QString& className) {
    readComponentResource(&form, className, form.Binding());
    form.DoCreate();
}

} // namespace host
