#include "ZarelDesignerPlugin.h"

#include "PanelContainer.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/claZarelShapePanel.h>
#include <zarel/host/controls/Form.h>

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QExtensionManager>

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>

namespace zarel::designer {

namespace {

// What Designer makes is owned, as the host library's own designer owns what it makes, by a component
// in the designing state, and takes that state from it as it is made. It lives as long as the program
// and never destroys what it owns: Designer's forms do.
host::TComponent* designingOwner() {
    static host::TComponent* const owner = [] {
        auto* component = new host::TComponent(nullptr);
        component->SetDesigning(true);
        return component;
    }();
    return owner;
}

// The form designer as the panel sees it: "the form has changed" becomes Designer's modified mark.
class FormWindowDesigner : public QObject, public host::TDesignerHook {
public:
    explicit FormWindowDesigner(QDesignerFormWindowInterface* form)
        : QObject(form)
        , FForm(form) {}
    void Modified() override { markModified(FForm); }

private:
    QDesignerFormWindowInterface* FForm;
};

// Attaches a designer to the form window that will hold `widget`, once per form window.
void attachFormDesigner(QWidget* widget) {
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(widget);
    if (!form)
        return;
    // (A class without its own meta-object: qobject_cast would take any child for one.)
    for (const QObject* child : form->children())
        if (dynamic_cast<const FormWindowDesigner*>(child))
            return;
    host::AttachDesigner(form, new FormWindowDesigner(form));
}

// A click on a tab of the strip switches pages in Designer too, as the host library's designer lets it
// (the strip answers its design-time hit test). Designer takes every mouse press on the widgets of a
// form for its own editing, so this looks at the presses before any widget does: a press on a tab
// writes the panel's current index through the form's cursor, as Designer switches the pages of its
// own containers (a command of the form: it can be undone, and the form shows itself modified), and
// Designer then goes on and selects the panel.
class DesignerTabClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto* strip = qobject_cast<TZarelAnimationPanelCaption*>(watched);
        auto* panel = strip ? qobject_cast<TZarelAnimationPanel*>(strip->parentWidget()) : nullptr;
        if (!panel || !panel->IsDesigning() || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        const std::optional<int> index =
            strip->PageIndexAt(int(static_cast<QMouseEvent*>(event)->position().y()));
        QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(panel);
        if (form && index && *index != panel->TabIndex() && *index >= 0 && *index < panel->PageCount())
            form->cursor()->setWidgetProperty(panel, QStringLiteral("currentIndex"), *index);
        return false;
    }
};

QWidget* createPanel(QWidget* parent) {
    auto* panel = new TZarelAnimationPanel(designingOwner());
    panel->SetParent(parent);
    if (parent)
        attachFormDesigner(parent);
    return panel;
}

QWidget* createPage(QWidget* parent) {
    auto* page = new TZarelAnimationPanelTabsheet(designingOwner());
    page->SetParent(parent);
    return page;
}

QWidget* createShapePanel(QWidget* parent) {
    auto* shape = new TZarelShapePanel(designingOwner());
    shape->SetParent(parent);
    return shape;
}

const QString PanelXml = QStringLiteral(R"(<ui language="c++" displayname="Animated side panel">
 <widget class="zarel::TZarelAnimationPanel" name="animationPanel">
  <property name="geometry"><rect><x>0</x><y>0</y><width>180</width><height>300</height></rect></property>
  <property name="openWidth"><number>180</number></property>
  <widget class="zarel::TZarelAnimationPanelTabsheet" name="page1">
   <property name="caption"><string>Seite 1</string></property>
  </widget>
  <widget class="zarel::TZarelAnimationPanelTabsheet" name="page2">
   <property name="caption"><string>Seite 2</string></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget>
   <class>zarel::TZarelAnimationPanel</class>
   <extends>QWidget</extends>
   <header location="global">zarel/claZarelAnimationPanel.h</header>
   <container>1</container>
   <addpagemethod>addPage</addpagemethod>
  </customwidget>
 </customwidgets>
</ui>)");

const QString PageXml = QStringLiteral(R"(<ui language="c++" displayname="Side panel page">
 <widget class="zarel::TZarelAnimationPanelTabsheet" name="page">
  <property name="geometry"><rect><x>0</x><y>0</y><width>150</width><height>200</height></rect></property>
  <property name="caption"><string>Seite</string></property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>zarel::TZarelAnimationPanelTabsheet</class>
   <extends>QWidget</extends>
   <header location="global">zarel/claZarelAnimationPanelTabSheet.h</header>
   <container>1</container>
  </customwidget>
 </customwidgets>
</ui>)");

const QString ShapePanelXml = QStringLiteral(R"(<ui language="c++" displayname="Shape panel">
 <widget class="zarel::TZarelShapePanel" name="shapePanel">
  <property name="geometry"><rect><x>0</x><y>0</y><width>132</width><height>80</height></rect></property>
  <property name="border"><number>1</number></property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>zarel::TZarelShapePanel</class>
   <extends>QWidget</extends>
   <header location="global">zarel/claZarelShapePanel.h</header>
   <container>1</container>
  </customwidget>
 </customwidgets>
</ui>)");

} // namespace

WidgetPlugin::WidgetPlugin(WidgetDescription description, QObject* parent)
    : QObject(parent)
    , FDescription(std::move(description)) {}

QString WidgetPlugin::group() const {
    return QStringLiteral("Zarel");
}

QIcon WidgetPlugin::icon() const {
    return QIcon();
}

void WidgetPlugin::initialize(QDesignerFormEditorInterface* core) {
    if (FInitialized)
        return;
    FInitialized = true;
    if (FDescription.className == QLatin1String("zarel::TZarelAnimationPanel")) {
        core->extensionManager()->registerExtensions(new PanelContainerFactory(core->extensionManager()),
                                                     Q_TYPEID(QDesignerContainerExtension));
        qApp->installEventFilter(new DesignerTabClicks(this));
    }
}

ZarelWidgetCollection::ZarelWidgetCollection(QObject* parent)
    : QObject(parent) {
    FWidgets << new WidgetPlugin(
                    {QStringLiteral("zarel::TZarelAnimationPanel"),
                     QStringLiteral("zarel/claZarelAnimationPanel.h"),
                     QStringLiteral("Animated side page panel: a strip of tabs that slides open"), true,
                     PanelXml, createPanel},
                    this)
             << new WidgetPlugin({QStringLiteral("zarel::TZarelAnimationPanelTabsheet"),
                                  QStringLiteral("zarel/claZarelAnimationPanelTabSheet.h"),
                                  QStringLiteral("A page of an animated side panel"), true, PageXml,
                                  createPage},
                                 this)
             << new WidgetPlugin({QStringLiteral("zarel::TZarelShapePanel"),
                                  QStringLiteral("zarel/claZarelShapePanel.h"),
                                  QStringLiteral("A panel with a filled, outlined face"), true, ShapePanelXml,
                                  createShapePanel},
                                 this);
}

} // namespace zarel::designer
