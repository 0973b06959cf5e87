// The Qt Designer plugin as Designer loads it: the widget collection, each widget's description and the
// widgets it makes, in the designing state; the side panel as a page container. Like Designer, the test
// knows the widgets only through Qt: their meta-objects, properties and the container extension (the
// plugin carries its own copy of the libraries).

#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerContainerExtension>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <QDomDocument>
#include <QIcon>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(QDesignerCustomWidgetInterface*)

namespace {
// The one part of Designer that the plugin asks for: where extensions are registered.
class DesignerCore : public QDesignerFormEditorInterface {
public:
    using QDesignerFormEditorInterface::setExtensionManager;
};
} // namespace

class tst_DesignerPlugin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt clears the warnings that fail a test after each test function: every test asks again.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void collectionListsTheWidgets();
    void descriptions_data();
    void descriptions();
    void propertyEditorShowsTheTabProperties_data();
    void propertyEditorShowsTheTabProperties();
    void panelIsMadeInTheDesigningState();
    void designedWidthIsTheOpenWidth();
    void containerExtension();
    void pageSwitchMarksTheFormModified();

private:
    QDesignerCustomWidgetInterface* widget(const QString& name) const;

    QPluginLoader FLoader;
    QDesignerCustomWidgetCollectionInterface* FCollection = nullptr;
    DesignerCore FCore;
    QExtensionManager FExtensions;
};

void tst_DesignerPlugin::initTestCase() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    FLoader.setFileName(QStringLiteral(ZAREL_DESIGNER_PLUGIN));
    QObject* instance = FLoader.instance();
    QVERIFY2(instance, qPrintable(FLoader.errorString()));
    FCollection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instance);
    QVERIFY(FCollection);
    FCore.setExtensionManager(&FExtensions);
    for (QDesignerCustomWidgetInterface* w : FCollection->customWidgets())
        w->initialize(&FCore);
}

QDesignerCustomWidgetInterface* tst_DesignerPlugin::widget(const QString& name) const {
    for (QDesignerCustomWidgetInterface* w : FCollection->customWidgets())
        if (w->name() == name)
            return w;
    return nullptr;
}

void tst_DesignerPlugin::collectionListsTheWidgets() {
    QStringList names;
    for (QDesignerCustomWidgetInterface* w : FCollection->customWidgets()) {
        names << w->name();
        QCOMPARE(w->group(), QStringLiteral("Zarel"));
        QVERIFY(w->isInitialized());
        QVERIFY(w->isContainer());
    }
    QCOMPARE(names, (QStringList{"zarel::TZarelAnimationPanel", "zarel::TZarelAnimationPanelTabsheet",
                                 "zarel::TZarelShapePanel"}));
}

void tst_DesignerPlugin::descriptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("include");
    QTest::addColumn<QStringList>("children");
    QTest::newRow("panel") << "zarel::TZarelAnimationPanel"
                           << "zarel/claZarelAnimationPanel.h" << QStringList{"page1", "page2"};
    QTest::newRow("page") << "zarel::TZarelAnimationPanelTabsheet"
                          << "zarel/claZarelAnimationPanelTabSheet.h" << QStringList{};
    QTest::newRow("shape panel") << "zarel::TZarelShapePanel"
                                 << "zarel/claZarelShapePanel.h" << QStringList{};
}

void tst_DesignerPlugin::descriptions() {
    QFETCH(QString, name);
    QFETCH(QString, include);
    QFETCH(QStringList, children);
    QDesignerCustomWidgetInterface* w = widget(name);
    QVERIFY(w);
    // uic writes the include so: the installed header, under zarel/.
    QCOMPARE(w->includeFile(), include);
    QDomDocument xml;
    QVERIFY2(xml.setContent(w->domXml()), "domXml is not well-formed");
    const QDomElement top = xml.documentElement().firstChildElement(QStringLiteral("widget"));
    QCOMPARE(top.attribute(QStringLiteral("class")), name);
    QStringList pages;
    for (QDomElement e = top.firstChildElement(QStringLiteral("widget")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("widget")))
        pages << e.attribute(QStringLiteral("name"));
    QCOMPARE(pages, children);
    const QDomElement custom =
        xml.documentElement().firstChildElement(QStringLiteral("customwidgets")).firstChildElement();
    QCOMPARE(custom.firstChildElement(QStringLiteral("class")).text(), name);
    QCOMPARE(custom.firstChildElement(QStringLiteral("header")).text(), include);

    // What it makes is of its class, in the form.
    QWidget form;
    QWidget* made = w->createWidget(&form);
    QCOMPARE(made->metaObject()->className(), qPrintable(name));
    QCOMPARE(made->parentWidget(), &form);
}

void tst_DesignerPlugin::propertyEditorShowsTheTabProperties_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QStringList>("choices"); // an enumeration's keys, as the editor lists them
    QTest::newRow("side") << "zarel::TZarelAnimationPanel"
                          << "side" << QStringList{"Left", "Right", "Top", "Bottom"};
    QTest::newRow("tabButtonStyle") << "zarel::TZarelAnimationPanel"
                                    << "tabButtonStyle"
                                    << QStringList{"ToolButtonIconOnly", "ToolButtonTextOnly",
                                                   "ToolButtonTextBesideIcon", "ToolButtonTextUnderIcon",
                                                   "ToolButtonFollowStyle"};
    QTest::newRow("tabsMovable") << "zarel::TZarelAnimationPanel"
                                 << "tabsMovable" << QStringList{};
    QTest::newRow("icon") << "zarel::TZarelAnimationPanelTabsheet"
                          << "icon" << QStringList{};
}

// Designer's property editor lists what the meta-object offers as designable and writable, enums
// with their keys, and a page's icon as an icon (which uic writes as setIcon).
void tst_DesignerPlugin::propertyEditorShowsTheTabProperties() {
    QFETCH(QString, widget);
    QFETCH(QString, property);
    QFETCH(QStringList, choices);
    QWidget form;
    QWidget* made = this->widget(widget)->createWidget(&form);
    const QMetaObject* meta = made->metaObject();
    const QMetaProperty p = meta->property(meta->indexOfProperty(qPrintable(property)));
    QVERIFY(p.isValid());
    QVERIFY(p.isDesignable());
    QVERIFY(p.isWritable());
    QVERIFY(p.hasNotifySignal());
    if (property == QLatin1String("icon"))
        QCOMPARE(p.metaType(), QMetaType::fromType<QIcon>());
    QStringList keys;
    for (int i = 0; p.isEnumType() && i < p.enumerator().keyCount(); ++i)
        keys << QString::fromLatin1(p.enumerator().key(i));
    QCOMPARE(keys, choices);
}

void tst_DesignerPlugin::panelIsMadeInTheDesigningState() {
    QWidget form;
    form.resize(600, 400);
    QWidget* panel = widget(QStringLiteral("zarel::TZarelAnimationPanel"))->createWidget(&form);
    QVERIFY(panel->setProperty("pinned", true));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Shown, a designed panel keeps its width (at run time a panel made so would lie shut, 27 px)...
    QCOMPARE(panel->width(), 100);
    // ... and its pin button (a 21 px square 2 px inside the header's right end) shows no glyph: the
    // button's face and frame only, no pin in the glyph's bronze.
    const QImage face = panel->grab().toImage();
    const QRect pin(26 + (100 - 29) - 25 + 2, 2 + 2, 21, 21);
    QVERIFY(face.rect().contains(pin));
    for (int y = pin.top() + 2; y < pin.bottom() - 1; ++y)
        for (int x = pin.left() + 2; x < pin.right() - 1; ++x) {
            const QRgb p = face.pixel(x, y);
            QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p),
                     qPrintable(QStringLiteral("pin glyph colour at %1, %2").arg(x).arg(y)));
        }
    form.close();
}

void tst_DesignerPlugin::designedWidthIsTheOpenWidth() {
    QWidget form;
    QWidget* panel = widget(QStringLiteral("zarel::TZarelAnimationPanel"))->createWidget(&form);
    form.resize(600, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Designer sizes what it places with setGeometry: that width is the one it opens to.
    panel->setGeometry(0, 0, 220, 300);
    QCOMPARE(panel->width(), 220);
    QCOMPARE(panel->property("openWidth").toInt(), 220);
    QVERIFY(panel->setProperty("openWidth", 160)); // the property editor's write: the panel takes it
    QCOMPARE(panel->width(), 160);
    QCOMPARE(panel->sizeHint().width(), 160); // in a layout, too
    form.close();
}

void tst_DesignerPlugin::containerExtension() {
    QWidget form;
    QWidget* panel = widget(QStringLiteral("zarel::TZarelAnimationPanel"))->createWidget(&form);
    auto* pages = qt_extension<QDesignerContainerExtension*>(&FExtensions, panel);
    QVERIFY(pages);
    QVERIFY(pages->canAddWidget());
    QCOMPARE(pages->count(), 0);

    // As Designer reads a panel's pages, then inserts one of its own (a plain widget) before the second.
    QDesignerCustomWidgetInterface* pageWidget =
        widget(QStringLiteral("zarel::TZarelAnimationPanelTabsheet"));
    QWidget* first = pageWidget->createWidget(panel);
    QWidget* second = pageWidget->createWidget(panel);
    first->setProperty("caption", QStringLiteral("Eins"));
    second->setProperty("caption", QStringLiteral("Zwei"));
    pages->addWidget(first);
    pages->addWidget(second);
    auto* inserted = new QWidget(panel);
    inserted->setWindowTitle(QStringLiteral("Neu"));
    pages->insertWidget(1, inserted);
    // [Eins, Neu, Zwei], Eins current
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->widget(0), first);
    QCOMPARE(pages->widget(1), inserted);
    QCOMPARE(pages->widget(2), second);
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(panel->property("currentIndex").toInt(), 0);

    pages->setCurrentIndex(2);
    QCOMPARE(pages->currentIndex(), 2);
    QCOMPARE(panel->property("currentIndex").toInt(), 2);
    QVERIFY(second->isVisibleTo(panel));
    QVERIFY(!first->isVisibleTo(panel));

    pages->remove(1); // [Eins, Zwei]
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->widget(1), second);
    QCOMPARE(inserted->parentWidget(), nullptr);
    delete inserted;
}

// Designer saves the current page with the form: a switch through the container extension (its
// object inspector and page navigation use it) is a change that the form window shows as modified.
void tst_DesignerPlugin::pageSwitchMarksTheFormModified() {
    // Designer's own form editor and one of its form windows, with a panel of two pages on it.
    const std::unique_ptr<QDesignerFormEditorInterface> editor(
        QDesignerComponents::createFormEditor(nullptr));
    editor->setPropertyEditor(QDesignerComponents::createPropertyEditor(editor.get(), nullptr));
    QDesignerIntegration integration(editor.get()); // form windows ask it what Designer supports
    const std::unique_ptr<QDesignerFormWindowInterface> form(
        editor->formWindowManager()->createFormWindow(nullptr));
    QVERIFY(form);
    form->setMainContainer(new QWidget);
    QWidget* panel =
        widget(QStringLiteral("zarel::TZarelAnimationPanel"))->createWidget(form->mainContainer());
    QCOMPARE(QDesignerFormWindowInterface::findFormWindow(panel), form.get());
    auto* pages = qt_extension<QDesignerContainerExtension*>(&FExtensions, panel);
    QVERIFY(pages);
    QDesignerCustomWidgetInterface* pageWidget =
        widget(QStringLiteral("zarel::TZarelAnimationPanelTabsheet"));
    pages->addWidget(pageWidget->createWidget(panel));
    pages->addWidget(pageWidget->createWidget(panel));
    QCOMPARE(pages->currentIndex(), 0);
    form->setDirty(false);
    QSignalSpy changed(form.get(), &QDesignerFormWindowInterface::changed);

    pages->setCurrentIndex(1);
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(form->isDirty());
    const int changes = changed.count();
    QVERIFY(changes > 0);

    // The page that is current already: nothing to save.
    form->setDirty(false);
    pages->setCurrentIndex(1);
    QVERIFY(!form->isDirty());
    QCOMPARE(changed.count(), changes);
}

QTEST_MAIN(tst_DesignerPlugin)
#include "tst_designerplugin.moc"
