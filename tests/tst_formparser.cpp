#include <zarel/host/core/Exceptions.h>
#include <zarel/host/forms/FormParser.h>

#include <QLocale>
#include <QtTest>

#include <clocale>
#include <string>

using namespace host;

Q_DECLARE_METATYPE(host::FormValue)

namespace {

using Kind = FormValue::Kind;

const QString kExample = QStringLiteral(R"(object Form2: TForm2
  Left = 0
  ClientWidth = 880
  Caption = 'Form2'
  Font.Name = 'Tahoma'
  Font.Height = -11
  Font.Style = []
  OnCreate = FormCreate
  object AnimationPanel1: TZarelAnimationPanel
    Width = 180
    Typ = apLeft
    Fixed = False
    Anchors = [akLeft, akTop]
    object Page3: TZarelAnimationPanelTabsheet
      Margins.Left = 0
      Caption = 'Seite 2'
      AnimationPanel = AnimationPanel1
      object Memo1: TMemo
        Lines.Strings = (
          'Auf Seite 2 befindet sich '
          'ein gro'#223'es Textfeld.')
      end
    end
  end
end
)");

FormValue integerValue(qint64 v) {
    FormValue value;
    value.kind = Kind::Integer;
    value.integer = v;
    return value;
}

FormValue floatValue(double v) {
    FormValue value;
    value.kind = Kind::Float;
    value.number = v;
    return value;
}

FormValue stringValue(const QString& s) {
    FormValue value;
    value.kind = Kind::String;
    value.text = s;
    return value;
}

FormValue identValue(const QString& s) {
    FormValue value;
    value.kind = Kind::Identifier;
    value.text = s;
    return value;
}

FormValue setValue(const QStringList& names) {
    FormValue value;
    value.kind = Kind::Set;
    for (const QString& name : names)
        value.items.append(identValue(name));
    return value;
}

FormValue listValue(const QList<FormValue>& items) {
    FormValue value;
    value.kind = Kind::List;
    value.items = items;
    return value;
}

FormValue binaryValue(const QByteArray& bytes) {
    FormValue value;
    value.kind = Kind::Binary;
    value.bytes = bytes;
    return value;
}

// An unambiguous rendering of a value tree for comparisons; deliberately independent of
// FormValue::describe(), which shortens and is itself under test.
QString dump(const FormValue& v) {
    QStringList parts;
    for (const FormValue& item : v.items)
        parts << dump(item);
    switch (v.kind) {
    case Kind::Integer:
        return QStringLiteral("int:") + QString::number(v.integer);
    case Kind::Float:
        return QStringLiteral("float:") + QString::number(v.number, 'g', 17);
    case Kind::String: {
        QString out = QStringLiteral("str:");
        for (QChar c : v.text)
            out += c.unicode() >= 0x20 && c.unicode() < 0x7F
                       ? QString(c)
                       : QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        return out;
    }
    case Kind::Identifier:
        return QStringLiteral("id:") + v.text;
    case Kind::Set:
        return QStringLiteral("set[") + parts.join(u',') + u']';
    case Kind::List:
        return QStringLiteral("list(") + parts.join(u',') + u')';
    case Kind::Binary:
        return QStringLiteral("bin{") + QString::fromLatin1(v.bytes.toHex()) + u'}';
    }
    return QStringLiteral("?");
}

struct ParseResult {
    bool ok = false;
    FormObject object;
    QString error;
};

// Any exception other than EReadError escapes and fails the test.
ParseResult parse(const QString& text, const QString& resource = QStringLiteral("TFORM2")) {
    ParseResult result;
    try {
        result.object = parseFormDescription(text, resource);
        result.ok = true;
    } catch (const EReadError& e) {
        result.error = e.message();
    }
    return result;
}

// A one-object description whose single property `Value` (line 2) holds the given source.
QString withValue(const QString& valueSource) {
    return QStringLiteral("object Form1: TForm1\n  Value = ") + valueSource + QStringLiteral("\nend\n");
}

// A description of Form2 whose body starts on line 2.
QString form2(const QString& body) {
    return QStringLiteral("object Form2: TForm2\n") + body + QStringLiteral("end\n");
}

QString nestedObjects(int depth) {
    QString text;
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("object O%1: TO\n").arg(i);
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("end\n");
    return text;
}

QString nestedLists(int depth) {
    return withValue(QString(depth, u'(') + QString(depth, u')'));
}

QStringList propertyNames(const FormObject& object) {
    QStringList names;
    for (const FormProperty& p : object.properties)
        names << p.name;
    return names;
}

QStringList childNames(const FormObject& object) {
    QStringList names;
    for (const FormObject& c : object.children)
        names << c.name;
    return names;
}

} // namespace

class tst_FormParser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void values_data();
    void values();
    void describe_data();
    void describe();
    void floatsIgnoreLocale_data();
    void floatsIgnoreLocale();

    void example();
    void objectHeaders_data();
    void objectHeaders();
    void storedOrderAndKeywordLikeNames();
    void lineEndings_data();
    void lineEndings();
    void nestingUpToLimit();

    void errors_data();
    void errors();
    void truncatedInputIsRejected();
    void exceptionCarriesUtf8Message();

private:
    QLocale m_originalLocale;
    std::string m_originalCNumeric;
};

void tst_FormParser::initTestCase() {
    m_originalLocale = QLocale();
    m_originalCNumeric = std::setlocale(LC_NUMERIC, nullptr);
}

void tst_FormParser::cleanup() {
    QLocale::setDefault(m_originalLocale);
    std::setlocale(LC_NUMERIC, m_originalCNumeric.c_str());
}

void tst_FormParser::values_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<FormValue>("expected");

    QTest::newRow("decimal") << "42" << integerValue(42);
    QTest::newRow("zero") << "0" << integerValue(0);
    QTest::newRow("leading zeros") << "007" << integerValue(7);
    QTest::newRow("negative") << "-11" << integerValue(-11);
    QTest::newRow("explicit plus") << "+7" << integerValue(7);
    QTest::newRow("largest") << "9223372036854775807" << integerValue(std::numeric_limits<qint64>::max());
    QTest::newRow("smallest") << "-9223372036854775808" << integerValue(std::numeric_limits<qint64>::min());
    QTest::newRow("hex") << "$FF" << integerValue(255);
    QTest::newRow("hex lower-case") << "$1f" << integerValue(31);
    QTest::newRow("negative hex") << "-$10" << integerValue(-16);
    QTest::newRow("largest hex") << "$7FFFFFFFFFFFFFFF" << integerValue(std::numeric_limits<qint64>::max());
    QTest::newRow("smallest hex") << "-$8000000000000000" << integerValue(std::numeric_limits<qint64>::min());

    QTest::newRow("fraction") << "0.550000011920929" << floatValue(0.550000011920929);
    QTest::newRow("negative fraction") << "-1.5" << floatValue(-1.5);
    QTest::newRow("exponent") << "1.2E-3" << floatValue(0.0012);
    QTest::newRow("exponent without fraction") << "5e2" << floatValue(500);
    QTest::newRow("type suffix") << "0.25s" << floatValue(0.25);
    QTest::newRow("beyond integer range") << "99999999999999999999.0" << floatValue(1e20);
    QTest::newRow("underflow reads as zero") << "1E-400" << floatValue(0);

    QTest::newRow("string") << "'abc'" << stringValue("abc");
    QTest::newRow("empty string") << "''" << stringValue("");
    QTest::newRow("doubled quote") << "'it''s'" << stringValue("it's");
    QTest::newRow("only a quote") << "''''" << stringValue("'");
    QTest::newRow("codes between parts") << "'a'#13#10'b'" << stringValue("a\r\nb");
    QTest::newRow("decimal code") << "#223" << stringValue(QStringLiteral("ß"));
    QTest::newRow("hex code") << "#$DF" << stringValue(QStringLiteral("ß"));
    QTest::newRow("nul code") << "#0" << stringValue(QString(QChar(0)));
    QTest::newRow("code beyond the BMP") << "#128512" << stringValue(QStringLiteral("\U0001F600"));
    QTest::newRow("surrogate codes pair up") << "#55357#56832" << stringValue(QStringLiteral("\U0001F600"));
    QTest::newRow("continuation") << "'abc' +\n    'def'" << stringValue("abcdef");
    QTest::newRow("continuation into codes") << "'x' +\r\n    #65#$42" << stringValue("xAB");
    QTest::newRow("continuation on one line") << "'a' + 'b'" << stringValue("ab");
    QTest::newRow("raw non-ASCII") << QStringLiteral("'Größe'") << stringValue(QStringLiteral("Größe"));
    QTest::newRow("slashes inside string") << "'http://x'" << stringValue("http://x");

    QTest::newRow("boolean") << "True" << identValue("True");
    QTest::newRow("enum") << "apLeft" << identValue("apLeft");
    QTest::newRow("dotted identifier") << "Form1.Button1" << identValue("Form1.Button1");
    QTest::newRow("underscore identifier") << "_x1" << identValue("_x1");

    QTest::newRow("set") << "[akLeft, akTop]" << setValue({"akLeft", "akTop"});
    QTest::newRow("empty set") << "[]" << setValue({});
    QTest::newRow("set without spaces") << "[a,b]" << setValue({"a", "b"});
    QTest::newRow("set over lines") << "[a,\n    b]" << setValue({"a", "b"});

    QTest::newRow("string list") << "(\n    'a'\n    'b')" << listValue({stringValue("a"), stringValue("b")});
    QTest::newRow("empty list") << "()" << listValue({});
    QTest::newRow("mixed list") << "(1 'a' b [c] {0A} 2.5)"
                                << listValue({integerValue(1), stringValue("a"), identValue("b"),
                                              setValue({"c"}), binaryValue("\x0a"), floatValue(2.5)});
    QTest::newRow("nested list") << "((1) ())" << listValue({listValue({integerValue(1)}), listValue({})});

    QTest::newRow("binary") << "{0A1B}" << binaryValue("\x0a\x1b");
    QTest::newRow("binary over lines")
        << "{\n    0a1b\r\n    FF00}" << binaryValue(QByteArray("\x0a\x1b\xff\x00", 4));
    QTest::newRow("empty binary") << "{}" << binaryValue("");
}

void tst_FormParser::values() {
    QFETCH(QString, source);
    QFETCH(FormValue, expected);

    const ParseResult r = parse(withValue(source));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.object.properties.size(), 1);
    QCOMPARE(r.object.properties[0].name, QStringLiteral("Value"));
    QCOMPARE(dump(r.object.properties[0].value), dump(expected));
    QCOMPARE(r.object.properties[0].value.line, 2);
}

void tst_FormParser::describe_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("description");

    QTest::newRow("integer") << "-11"
                             << "-11";
    QTest::newRow("hex integer") << "$FF"
                                 << "255";
    QTest::newRow("float") << "-1.5"
                           << "-1.5";
    QTest::newRow("string") << "'abc'"
                            << "'abc'";
    QTest::newRow("empty string") << "''"
                                  << "''";
    QTest::newRow("quote in string") << "'it''s'"
                                     << "'it''s'";
    QTest::newRow("control codes") << "'a'#13#10'b'"
                                   << "'a'#13#10'b'";
    QTest::newRow("long string is cut") << "'" + QString(50, u'x') + "'"
                                        << "'" + QString(40, u'x') + QStringLiteral("'…");
    QTest::newRow("identifier") << "Form1.Button1"
                                << "Form1.Button1";
    QTest::newRow("set") << "[akLeft,akTop]"
                         << "[akLeft, akTop]";
    QTest::newRow("empty set") << "[]"
                               << "[]";
    QTest::newRow("list") << "(\n 'a'\n 1)"
                          << "('a' 1)";
    QTest::newRow("binary") << "{0a1b}"
                            << "{0A1B}";
}

void tst_FormParser::describe() {
    QFETCH(QString, source);
    QFETCH(QString, description);

    const ParseResult r = parse(withValue(source));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.object.properties.value(0).value.describe(), description);
}

void tst_FormParser::floatsIgnoreLocale_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("description");

    QTest::newRow("fraction") << "0.5" << 0.5 << "0.5";
    QTest::newRow("negative") << "-1.5" << -1.5 << "-1.5";
    QTest::newRow("exponent") << "1.2E-3" << 0.0012 << "0.0012";
}

void tst_FormParser::floatsIgnoreLocale() {
    QFETCH(QString, source);
    QFETCH(double, expected);
    QFETCH(QString, description);

    // A German user locale uses ',' as decimal separator; stored files must read the same anyway.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may not be installed; then only the Qt default differs

    const ParseResult r = parse(withValue(source));
    QVERIFY2(r.ok, qPrintable(r.error));
    const FormValue& v = r.object.properties.value(0).value;
    QCOMPARE(v.kind, Kind::Float);
    QCOMPARE(v.number, expected);
    QCOMPARE(v.describe(), description);
}

void tst_FormParser::example() {
    const ParseResult r = parse(kExample);
    QVERIFY2(r.ok, qPrintable(r.error));

    const FormObject& form = r.object;
    QCOMPARE(form.name, QStringLiteral("Form2"));
    QCOMPARE(form.className, QStringLiteral("TForm2"));
    QCOMPARE(form.line, 1);
    QCOMPARE(propertyNames(form), QStringList({"Left", "ClientWidth", "Caption", "Font.Name", "Font.Height",
                                               "Font.Style", "OnCreate"}));
    QCOMPARE(dump(form.properties[1].value), dump(integerValue(880)));
    QCOMPARE(dump(form.properties[2].value), dump(stringValue("Form2")));
    QCOMPARE(dump(form.properties[4].value), dump(integerValue(-11)));
    QCOMPARE(dump(form.properties[5].value), dump(setValue({})));
    QCOMPARE(dump(form.properties[6].value), dump(identValue("FormCreate")));
    QCOMPARE(form.properties[6].line, 8);

    QCOMPARE(childNames(form), QStringList({"AnimationPanel1"}));
    const FormObject& panel = form.children[0];
    QCOMPARE(panel.className, QStringLiteral("TZarelAnimationPanel"));
    QCOMPARE(panel.line, 9);
    QCOMPARE(propertyNames(panel), QStringList({"Width", "Typ", "Fixed", "Anchors"}));
    QCOMPARE(dump(panel.properties[1].value), dump(identValue("apLeft")));
    QCOMPARE(dump(panel.properties[2].value), dump(identValue("False")));
    QCOMPARE(dump(panel.properties[3].value), dump(setValue({"akLeft", "akTop"})));

    QCOMPARE(childNames(panel), QStringList({"Page3"}));
    const FormObject& page = panel.children[0];
    QCOMPARE(page.className, QStringLiteral("TZarelAnimationPanelTabsheet"));
    QCOMPARE(propertyNames(page), QStringList({"Margins.Left", "Caption", "AnimationPanel"}));
    QCOMPARE(dump(page.properties[1].value), dump(stringValue("Seite 2")));
    QCOMPARE(dump(page.properties[2].value), dump(identValue("AnimationPanel1")));

    QCOMPARE(childNames(page), QStringList({"Memo1"}));
    const FormObject& memo = page.children[0];
    QCOMPARE(memo.line, 18);
    QVERIFY(memo.children.isEmpty());
    QCOMPARE(propertyNames(memo), QStringList({"Lines.Strings"}));
    const FormValue& lines = memo.properties[0].value;
    QCOMPARE(dump(lines), dump(listValue({stringValue("Auf Seite 2 befindet sich "),
                                          stringValue(QStringLiteral("ein großes Textfeld."))})));
    QCOMPARE(lines.line, 19);
    QCOMPARE(lines.items[1].line, 21);
}

void tst_FormParser::objectHeaders_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("inherited");
    QTest::addColumn<bool>("isInline");

    QTest::newRow("named") << "object Form1: TForm1\nend"
                           << "Form1"
                           << "TForm1" << false << false;
    QTest::newRow("unnamed") << "object TForm1\nend"
                             << ""
                             << "TForm1" << false << false;
    QTest::newRow("upper-case keywords") << "OBJECT Form1: TForm1\nEND"
                                         << "Form1"
                                         << "TForm1" << false << false;
    QTest::newRow("mixed-case keywords") << "oBjEcT Form1 : TForm1\neNd"
                                         << "Form1"
                                         << "TForm1" << false << false;
    QTest::newRow("inherited") << "Inherited Form1: TForm1\nend"
                               << "Form1"
                               << "TForm1" << true << false;
    QTest::newRow("inline") << "INLINE Frame1: TFrame1\nend"
                            << "Frame1"
                            << "TFrame1" << false << true;
    QTest::newRow("index is ignored") << "inherited Form1: TForm1 [2]\nend"
                                      << "Form1"
                                      << "TForm1" << true << false;
    QTest::newRow("non-ASCII name") << QStringLiteral("object Größe: TForm1\nend") << QStringLiteral("Größe")
                                    << "TForm1" << false << false;
}

void tst_FormParser::objectHeaders() {
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(bool, inherited);
    QFETCH(bool, isInline);

    // The same header must also work for a nested object.
    const QString nested = QStringLiteral("object Outer: TOuter\n") + source + QStringLiteral("\nend");
    for (const QString& text : {source, nested}) {
        const ParseResult r = parse(text);
        QVERIFY2(r.ok, qPrintable(r.error));
        const FormObject& o = text == source ? r.object : r.object.children.value(0);
        QCOMPARE(o.name, name);
        QCOMPARE(o.className, className);
        QCOMPARE(o.inherited, inherited);
        QCOMPARE(o.isInline, isInline);
        QVERIFY(o.properties.isEmpty());
        QVERIFY(o.children.isEmpty());
    }
}

void tst_FormParser::storedOrderAndKeywordLikeNames() {
    // Children interleaved with properties; names spelled like keywords followed by '=' or '.'
    // are properties, not structure.
    const QString text = QStringLiteral("object F: TF\n"
                                        "  Zeta = 1\n"
                                        "  object C: TC\n"
                                        "  end\n"
                                        "  Alpha = 2\n"
                                        "  object A: TA\n"
                                        "    End = 3\n"
                                        "    Object.Inline = 4\n"
                                        "  end\n"
                                        "  Inherited = 5\n"
                                        "  object B: TB\n"
                                        "  end\n"
                                        "end\n");
    const ParseResult r = parse(text);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(propertyNames(r.object), QStringList({"Zeta", "Alpha", "Inherited"}));
    QCOMPARE(childNames(r.object), QStringList({"C", "A", "B"}));
    QCOMPARE(propertyNames(r.object.children[1]), QStringList({"End", "Object.Inline"}));
    QCOMPARE(r.object.properties[2].line, 10);
    QCOMPARE(r.object.children[2].line, 11);
}

void tst_FormParser::lineEndings_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("propertyLine");
    QTest::addColumn<int>("childLine");

    const QString lf = QStringLiteral("object F: TF\n  A = 1\n  B = 'x'\n  object C: TC\n  end\nend\n");
    QTest::newRow("LF") << lf << 3 << 4;
    QTest::newRow("CRLF") << QString(lf).replace("\n", "\r\n") << 3 << 4;
    QTest::newRow("CR") << QString(lf).replace("\n", "\r") << 3 << 4;
    QTest::newRow("mixed") << "object F: TF\r\n  A = 1\r  B = 'x'\n  object C: TC\r\n  end\rend" << 3 << 4;
    QTest::newRow("byte order mark") << QChar(0xFEFF) + lf << 3 << 4;
    QTest::newRow("blank lines") << "\n\nobject F: TF\n\n  A = 1\n  B = 'x'\n  object C: TC\n  end\nend\n\n"
                                 << 6 << 7;
    QTest::newRow("tabs, no final line break")
        << "object F: TF\n\tA = 1\n\tB = 'x'\n\tobject C: TC\n\tend\nend" << 3 << 4;
    QTest::newRow("comments")
        << "// header\nobject F: TF // form\n  A = 1 // one\n  B = 'x'\n  object C: TC\n  end\nend // done\n"
        << 4 << 5;
}

void tst_FormParser::lineEndings() {
    QFETCH(QString, source);
    QFETCH(int, propertyLine);
    QFETCH(int, childLine);

    const ParseResult r = parse(source);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(propertyNames(r.object), QStringList({"A", "B"}));
    QCOMPARE(dump(r.object.properties[0].value), dump(integerValue(1)));
    QCOMPARE(dump(r.object.properties[1].value), dump(stringValue("x")));
    QCOMPARE(r.object.properties[1].line, propertyLine);
    QCOMPARE(childNames(r.object), QStringList({"C"}));
    QCOMPARE(r.object.children[0].line, childLine);
}

void tst_FormParser::nestingUpToLimit() {
    const ParseResult objects = parse(nestedObjects(kMaxFormNesting));
    QVERIFY2(objects.ok, qPrintable(objects.error));
    int depth = 1;
    for (const FormObject* o = &objects.object; !o->children.isEmpty(); o = &o->children[0])
        ++depth;
    QCOMPARE(depth, kMaxFormNesting);

    const ParseResult lists = parse(nestedLists(kMaxFormNesting));
    QVERIFY2(lists.ok, qPrintable(lists.error));
    depth = 0;
    for (const FormValue* v = &lists.object.properties[0].value; v->kind == Kind::List; v = &v->items[0]) {
        ++depth;
        if (v->items.isEmpty())
            break;
    }
    QCOMPARE(depth, kMaxFormNesting);
}

void tst_FormParser::errors_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("message");

    const QString r = QStringLiteral("TFORM2");
    auto row = [&](const char* name, const QString& source, const QString& message) {
        QTest::newRow(name) << source << r << QStringLiteral("TFORM2, ") + message;
    };

    row("empty input", "", "Zeile 1: Formularbeschreibung ist leer");
    row("only blank lines", "\n\n  \n", "Zeile 4: Formularbeschreibung ist leer");
    row("only a byte order mark", QString(QChar(0xFEFF)), "Zeile 1: Formularbeschreibung ist leer");
    QTest::newRow("resource name") << ""
                                   << "UNIT1"
                                   << "UNIT1, Zeile 1: Formularbeschreibung ist leer";

    row("no object keyword", "Width = 5\n", "Zeile 1: 'object' erwartet");
    row("keyword glued to more letters", "objects Form2: TForm2\nend\n", "Zeile 1: 'object' erwartet");
    row("missing class name", "object Form2:\nend\n", "Zeile 1: Bezeichner erwartet");
    row("header split over lines", "object\nForm2: TForm2\nend\n", "Zeile 1: Bezeichner erwartet");
    row("missing colon", "object Form2 TForm2\nend\n", "Zeile 1: ':' erwartet");
    row("name starts with digit", "object 2Form: TForm2\nend\n", "Zeile 1: Bezeichner erwartet");
    row("text after header", "object Form2: TForm2 x\nend\n",
        "Zeile 1: Unerwarteter Text nach dem Objektkopf");
    row("index not a number", "inherited Form2: TForm2 [x]\nend\n", "Zeile 1: Ganzzahl erwartet");
    row("index not closed", "inherited Form2: TForm2 [2\nend\n", "Zeile 1: ']' erwartet");

    row("missing final end", "object Form2: TForm2\n  Left = 0\n",
        "Zeile 1: Objekt Form2 nicht mit 'end' abgeschlossen");
    row("unnamed object missing end", "object TForm2\n  Left = 0\n",
        "Zeile 1: Objekt vom Typ TForm2 nicht mit 'end' abgeschlossen");
    row("nested object missing end",
        "object Form2: TForm2\n  Left = 0\n  object Page3: TTab\n    Caption = 'x'\nend\n",
        "Zeile 3: Objekt Page3 nicht mit 'end' abgeschlossen");
    row("deepest object missing end", QString(kExample).remove(QStringLiteral("      end\n")),
        "Zeile 18: Objekt Memo1 nicht mit 'end' abgeschlossen");
    row("text after final end", form2("") + "junk\n", "Zeile 3: Text nach dem abschließenden 'end'");
    row("second root object", form2("") + "object X: TX\nend\n",
        "Zeile 3: Text nach dem abschließenden 'end'");
    row("objects nested too deeply", nestedObjects(kMaxFormNesting + 1),
        QStringLiteral("Zeile %1: Objekte zu tief verschachtelt").arg(kMaxFormNesting + 1));

    row("junk in object body", form2("  123\n"), "Zeile 2: 'end' erwartet");
    row("missing equals", form2("  Width 180\n"), "Zeile 2: '=' erwartet");
    row("missing value", form2("  Width =\n  Height = 5\n"), "Zeile 2: Eigenschaftswert fehlt");
    row("dangling dot in name", form2("  Font. = 1\n"), "Zeile 2: Bezeichner erwartet");
    row("invalid value", form2("  Caption = @\n"), "Zeile 2: Ungültiger Eigenschaftswert");
    row("text after value", form2("  Left = 0\n  Width = 180 200\n"),
        "Zeile 3: Unerwarteter Text nach dem Eigenschaftswert");
    row("single slash is no comment", form2("  Width = 10 / 2\n"),
        "Zeile 2: Unerwarteter Text nach dem Eigenschaftswert");
    row("single slash between lines", form2("  Left = 0\n  / Width = 1\n"), "Zeile 3: 'end' erwartet");
    row("collection", form2("  Items = <\n    item\n    end>\n"),
        "Zeile 2: Kollektionen werden nicht unterstützt");
    row("line count with CRLF", "object Form2: TForm2\r\n  Left = 0\r\n  Width\r\nend\r\n",
        "Zeile 3: '=' erwartet");
    row("line count with CR", "object Form2: TForm2\r  Left = 0\r  Width\rend\r", "Zeile 3: '=' erwartet");

    row("unterminated string", form2("  Caption = 'abc\n"), "Zeile 2: Zeichenkette nicht abgeschlossen");
    row("string cut by end of input", "object Form2: TForm2\n  Caption = 'abc",
        "Zeile 2: Zeichenkette nicht abgeschlossen");
    row("string ending in doubled quote", form2("  Caption = 'it''\n"),
        "Zeile 2: Zeichenkette nicht abgeschlossen");
    row("continuation without string", form2("  Caption = 'abc' +\n  Left = 0\n"),
        "Zeile 3: Zeichenkette erwartet");
    row("continuation at end of input", "object Form2: TForm2\n  Caption = 'abc' +\n",
        "Zeile 3: Zeichenkette erwartet");
    row("code without digits", form2("  Caption = #\n"), "Zeile 2: Ungültiger Zeichencode");
    row("hex code without digits", form2("  Caption = 'a'#$\n"), "Zeile 2: Ungültiger Zeichencode");
    row("code beyond Unicode", form2("  Caption = #1114112\n"),
        "Zeile 2: Zeichencode außerhalb des gültigen Bereichs");
    row("hex code beyond Unicode", form2("  Caption = #$110000\n"),
        "Zeile 2: Zeichencode außerhalb des gültigen Bereichs");
    row("code with many digits", form2("  Caption = #99999999999999999999999999\n"),
        "Zeile 2: Zeichencode außerhalb des gültigen Bereichs");

    row("integer overflow", form2("  Tag = 9223372036854775808\n"),
        "Zeile 2: Zahl außerhalb des gültigen Bereichs");
    row("negative integer overflow", form2("  Tag = -9223372036854775809\n"),
        "Zeile 2: Zahl außerhalb des gültigen Bereichs");
    row("hex overflow", form2("  Tag = $8000000000000000\n"),
        "Zeile 2: Zahl außerhalb des gültigen Bereichs");
    row("many digits", form2("  Tag = 123456789012345678901234567890\n"),
        "Zeile 2: Zahl außerhalb des gültigen Bereichs");
    row("float overflow", form2("  Scale = 1E400\n"), "Zeile 2: Zahl außerhalb des gültigen Bereichs");
    row("number glued to letters", form2("  Width = 180px\n"), "Zeile 2: Ungültige Zahl");
    row("hex glued to letters", form2("  Width = $FG\n"), "Zeile 2: Ungültige Zahl");
    row("decimal comma", form2("  Scale = 1,5\n"), "Zeile 2: Ungültige Zahl");
    row("fraction without digits", form2("  Scale = 1.\n"), "Zeile 2: Ungültige Zahl");
    row("exponent without digits", form2("  Scale = 1E+\n"), "Zeile 2: Ungültige Zahl");
    row("hex without digits", form2("  Tag = $\n"), "Zeile 2: Ungültige Zahl");
    row("lone minus", form2("  Tag = -\n"), "Zeile 2: Ungültige Zahl");

    row("set with trailing comma", form2("  Anchors = [akLeft,]\n"), "Zeile 2: Bezeichner erwartet");
    row("set of numbers", form2("  Anchors = [1]\n"), "Zeile 2: Bezeichner erwartet");
    row("set missing comma", form2("  Anchors = [akLeft akTop]\n"), "Zeile 2: ',' oder ']' erwartet");
    row("set not closed", "object Form2: TForm2\n  Anchors = [akLeft,\n",
        "Zeile 2: Menge nicht mit ']' abgeschlossen");

    row("list not closed", "object Form2: TForm2\n  Lines.Strings = (\n    'a'\n",
        "Zeile 2: Liste nicht mit ')' abgeschlossen");
    row("list with commas", form2("  Items = ('a', 'b')\n"), "Zeile 2: Ungültiger Eigenschaftswert");
    row("lists nested too deeply", nestedLists(kMaxFormNesting + 1), "Zeile 2: Listen zu tief verschachtelt");

    row("binary with odd digit count", form2("  Data = {\n    0A1\n  }\n"),
        "Zeile 2: Ungerade Anzahl Hexadezimalziffern in Binärdaten");
    row("binary with non-hex character", form2("  Data = {\n    0A1G\n  }\n"),
        "Zeile 3: Ungültiges Zeichen in Binärdaten");
    row("binary not closed", "object Form2: TForm2\n  Data = {\n    0A",
        "Zeile 2: Binärdaten nicht mit '}' abgeschlossen");
}

void tst_FormParser::errors() {
    QFETCH(QString, source);
    QFETCH(QString, resource);
    QFETCH(QString, message);

    const ParseResult r = parse(source, resource);
    QVERIFY2(!r.ok, "a broken description was accepted");
    QCOMPARE(r.error, message);
}

void tst_FormParser::truncatedInputIsRejected() {
    // Every cut before the final 'end' is complete must be reported, never silently accepted.
    const qsizetype complete = kExample.lastIndexOf(QStringLiteral("end")) + 3;
    for (qsizetype length = 0; length <= kExample.size(); ++length) {
        const ParseResult r = parse(kExample.left(length));
        if (r.ok != (length >= complete))
            QFAIL(qPrintable(
                QStringLiteral("cut after %1 characters: %2").arg(length).arg(r.ok ? "accepted" : r.error)));
    }
}

void tst_FormParser::exceptionCarriesUtf8Message() {
    const QString text = QStringLiteral("TFORM2, Zeile 3: Ungültiger Eigenschaftswert");
    try {
        throw EReadError(text);
    } catch (const std::exception& e) {
        QCOMPARE(QByteArray(e.what()), text.toUtf8());
        QCOMPARE(dynamic_cast<const Exception&>(e).message(), text);
        return;
    }
}

QTEST_GUILESS_MAIN(tst_FormParser)
#include "tst_formparser.moc"
