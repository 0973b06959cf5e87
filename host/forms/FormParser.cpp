/*
 * Turns the text of a form description into a tree of FormObject, FormProperty and FormValue, in
 * one pass by recursive descent. The parser's methods share a position and a line count: each
 * starts at the current character, moves past what it accepts and leaves the rest to its caller.
 * The first error throws EReadError with the resource name and a line, so a caller gets a whole
 * tree or none. The describe method goes the other way and renders a value, shortened, for
 * messages.
 */
#include "FormParser.h"

#include <zarel/host/core/Exceptions.h>
#include <zarel/host/core/Messages.h>

#include <QLocale>
#include <QStringView>

#include <cmath>
#include <limits>

namespace host {

namespace {

// Descriptions are for messages; longer values are cut at about this many characters.
constexpr int kDescribeLimit = 40;

// ASCII digits only, because callers subtract '0' to get the value; digits of other scripts must
// not pass.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The -1 also ends the digit loops at the end of the text, where current() gives a null character.
int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool isIdentStart(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u == u'_' || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
    return c.isLetter();
}

bool isIdentPart(QChar c) {
    return isIdentStart(c) || isDigit(c);
}

// Space inside a line; line breaks are counted separately.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Keywords compare ASCII-only so that Unicode case folding cannot turn some other word into one.
bool isKeyword(QStringView word, QLatin1String keyword) {
    if (word.size() != keyword.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        char16_t c = word[i].unicode();
        // Only the word is folded, so the keyword passed in must be in lower case.
        if (c >= u'A' && c <= u'Z')
            c = c - u'A' + u'a';
        if (c != keyword[i].unicode())
            return false;
    }
    return true;
}

bool isObjectKeyword(QStringView word) {
    return isKeyword(word, QLatin1String("object")) || isKeyword(word, QLatin1String("inherited")) ||
           isKeyword(word, QLatin1String("inline"));
}

// Adds one digit to value unless the result would exceed limit; reports whether it fit.
bool accumulate(quint64& value, unsigned base, unsigned digit, quint64 limit) {
    // Tests before multiplying, so nothing can wrap around. With base 10 and limit
    // 9223372036854775807, the value 922337203685477580 takes a further 7, as (limit - 7) / 10
    // equals it, but not an 8, where the quotient is one less.
    if (value > (limit - digit) / base)
        return false;
    value = value * base + digit;
    return true;
}

void appendCodePoint(QString& out, char32_t code) {
    // Codes up to 0xFFFF go in as single UTF-16 units, lone surrogates included: writers emit
    // characters outside the BMP as two codes (#55357#56832), which must pair up again here.
    if (code <= 0xFFFF) {
        out.append(QChar(char16_t(code)));
    } else {
        // #128512 gives the same two units as #55357#56832.
        out.append(QChar(QChar::highSurrogate(code)));
        out.append(QChar(QChar::lowSurrogate(code)));
    }
}

// Renders text in the notation parseString reads: quotes doubled, control characters as codes
// outside the quotes. The letter a, a line feed and the letter b come out as 'a'#10'b'. The limit
// counts characters of the text, so the result can be longer.
QString quoteString(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("''");
    QString out;
    bool inQuotes = false;
    const qsizetype shown = qMin<qsizetype>(text.size(), kDescribeLimit);
    for (qsizetype i = 0; i < shown; ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x20) {
            if (inQuotes)
                out += u'\'';
            inQuotes = false;
            out += u'#' + QString::number(c.unicode());
            continue;
        }
        if (!inQuotes)
            out += u'\'';
        inQuotes = true;
        out += c;
        if (c == u'\'')
            out += c;
    }
    if (inQuotes)
        out += u'\'';
    if (shown < text.size())
        out += u'…';
    return out;
}

// Reads one document and is then used up, since position and line count are not reset. Methods
// that look ahead, such as identifierLength and startsProperty, leave the position alone; the
// reading ones move it.
class Parser {
public:
    Parser(const QString& text, const QString& resourceName)
        : m_text(text)
        , m_resource(resourceName) {}

    FormObject parseDocument() {
        if (!atEnd() && current() == QChar(0xFEFF)) {
            // The byte order mark must not count as a column, or an 'object' on the first line
            // would seem indented further than its 'end'.
            ++m_pos;
            m_lineStart = m_pos;
        }
        skipSpace();
        if (atEnd())
            fail(m_line, messages::SEmptyDescription());
        FormObject root = parseObject(1);
        skipSpace();
        if (!atEnd())
            fail(m_line, messages::STextAfterEnd());
        return root;
    }

private:
    [[noreturn]] void fail(int line, const QString& what) const {
        throw EReadError(messages::SReaderAt(m_resource, line, what));
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The null character returned at the end matches no digit, letter or delimiter, so most loops
    // stop there unaided. A null character inside the text looks the same; where the difference
    // matters, ask atEnd().
    QChar current() const { return atEnd() ? QChar() : m_text[m_pos]; }
    QChar ahead(qsizetype n) const { return m_pos + n < m_text.size() ? m_text[m_pos + n] : QChar(); }
    qsizetype column() const { return m_pos - m_lineStart; }

    // At a line break: steps over it, treating CR LF, LF and a lone CR each as one break.
    void consumeLineBreak() {
        if (current() == u'\r')
            ++m_pos;
        if (current() == u'\n')
            ++m_pos;
        // Stays at the maximum, because overflowing a signed int is undefined.
        if (m_line < std::numeric_limits<int>::max())
            ++m_line;
        // column() is measured from here, so a line break has to be passed through this method and
        // not by moving m_pos alone.
        m_lineStart = m_pos;
    }

    void skipBlanks() {
        while (!atEnd() && isBlank(current()))
            ++m_pos;
    }

    void skipSpace() {
        while (!atEnd()) {
            const QChar c = current();
            if (isBlank(c)) {
                ++m_pos;
            } else if (isLineBreak(c)) {
                consumeLineBreak();
            } else if (c == u'/' && ahead(1) == u'/') {
                // Stops before the line break, so that the next round counts it.
                while (!atEnd() && !isLineBreak(current()))
                    ++m_pos;
            } else {
                break;
            }
        }
    }

    // True when nothing but blanks and perhaps a comment remain on this line.
    bool atLineEnd() {
        // Not a pure test: the blanks are skipped for good. parseProperty relies on this to reach
        // the first character of the value.
        skipBlanks();
        return atEnd() || isLineBreak(current()) || (current() == u'/' && ahead(1) == u'/');
    }

    // Measures the word at the position without moving, 0 if there is none. parseObject needs this
    // to decide between a keyword and a property before anything is consumed.
    qsizetype identifierLength() const {
        if (!isIdentStart(current()))
            return 0;
        qsizetype end = m_pos + 1;
        while (end < m_text.size() && isIdentPart(m_text[end]))
            ++end;
        return end - m_pos;
    }

    QString readIdentifier() {
        const qsizetype length = identifierLength();
        if (length == 0)
            fail(m_line, messages::SIdentifierExpected());
        const QString word = m_text.mid(m_pos, length).toString();
        m_pos += length;
        return word;
    }

    QString readDottedIdentifier() {
        QString name = readIdentifier();
        // The parts must touch the dots: Font.Name is one name, while a blank after the dot is an
        // error.
        while (current() == u'.') {
            ++m_pos;
            name += u'.';
            name += readIdentifier();
        }
        return name;
    }

    // A word followed by '=' or '.' names a property even when it is spelled like a keyword.
    bool startsProperty(qsizetype wordLength) const {
        qsizetype i = m_pos + wordLength;
        while (i < m_text.size() && isBlank(m_text[i]))
            ++i;
        return i < m_text.size() && (m_text[i] == u'=' || m_text[i] == u'.');
    }

    static QString objectLabel(const FormObject& object) {
        return object.name.isEmpty() ? messages::SObjectOfType(object.className)
                                     : messages::excerpt(object.name);
    }

    // Starts at the keyword and returns just past the matching 'end'. The line and column of the
    // keyword are taken first, as they serve later for messages and for judging the indentation of
    // 'end'.
    FormObject parseObject(int depth) {
        FormObject object;
        object.line = m_line;
        const qsizetype keywordColumn = column();
        const qsizetype keywordLength = identifierLength();
        const QStringView keyword = m_text.mid(m_pos, keywordLength);
        if (isKeyword(keyword, QLatin1String("inherited")))
            object.inherited = true;
        else if (isKeyword(keyword, QLatin1String("inline")))
            object.isInline = true;
        else if (!isKeyword(keyword, QLatin1String("object")))
            fail(m_line, messages::SObjectExpected());
        // The root has depth 1. The limit bounds the recursion, so a deeply nested text ends in an
        // error message and not in an exhausted stack.
        if (depth > kMaxFormNesting)
            fail(m_line, messages::SObjectsTooDeep());
        m_pos += keywordLength;
        parseHeader(object);

        for (;;) {
            skipSpace();
            if (atEnd()) {
                if (m_culpritLine > 0)
                    fail(m_culpritLine, messages::SObjectNotClosed(m_culprit));
                fail(object.line, messages::SObjectNotClosed(objectLabel(object)));
            }
            const qsizetype length = identifierLength();
            if (length == 0)
                fail(m_line, messages::SEndExpected());
            const QStringView word = m_text.mid(m_pos, length);
            if (!startsProperty(length)) {
                if (isKeyword(word, QLatin1String("end"))) {
                    // Writers indent 'end' like its 'object'. One further left most likely closes an
                    // outer object, so this one is the better culprit if the input turns out short.
                    if (column() < keywordColumn && m_culpritLine == 0) {
                        // Only the first suspect is kept; later ones are usually shifted by the
                        // same missing 'end'. If the text turns out complete, the note is never
                        // used.
                        m_culprit = objectLabel(object);
                        m_culpritLine = object.line;
                    }
                    m_pos += length;
                    return object;
                }
                if (isObjectKeyword(word)) {
                    object.children.append(parseObject(depth + 1));
                    continue;
                }
            }
            object.properties.append(parseProperty());
        }
    }

    // `Name: TClass`, `TClass`, either optionally followed by `[index]`; all on the keyword's line.
    void parseHeader(FormObject& object) {
        skipBlanks();
        const QString first = readIdentifier();
        skipBlanks();
        // The colon decides what the first word was: the object's name if there is one, otherwise
        // its class.
        const bool named = current() == u':';
        if (named) {
            ++m_pos;
            skipBlanks();
            object.name = first;
            object.className = readIdentifier();
        } else {
            object.className = first;
        }
        skipBlanks();
        if (current() == u'[') {
            // The position among inherited children; the order in the file already gives it.
            ++m_pos;
            skipBlanks();
            if (!isDigit(current()))
                fail(m_line, messages::SIntegerExpected());
            while (isDigit(current()))
                ++m_pos;
            skipBlanks();
            if (current() != u']')
                fail(m_line, messages::SBracketExpected());
            ++m_pos;
        }
        if (!atLineEnd()) {
            // In `object Button1 TButton` a second word follows with no colon before it, so the
            // missing colon is the likelier mistake. After a named header, or before some other
            // character, the text is simply surplus.
            fail(m_line, !named && isIdentStart(current()) ? messages::SColonExpected()
                                                           : messages::STextAfterHeader());
        }
    }

    // `Name = Value` on one line; only a list, binary data or a continued string spans lines.
    FormProperty parseProperty() {
        FormProperty property;
        property.line = m_line;
        property.name = readDottedIdentifier();
        skipBlanks();
        if (current() != u'=')
            fail(m_line, messages::SEqualsExpected());
        ++m_pos;
        // The value has to begin on the line of the '='.
        if (atLineEnd())
            fail(m_line, messages::SValueMissing());
        property.value = parseValue(0);
        // For a value that spans lines this looks at the line where it ended, so nothing but a
        // comment may follow a closing bracket.
        if (!atLineEnd())
            fail(m_line, messages::STextAfterValue());
        return property;
    }

    // listDepth: how many lists enclose this value.
    FormValue parseValue(int listDepth) {
        // The first character alone settles the kind of value, so no branch has to back up. Words
        // such as True stay identifiers here; turning them into a type is left to whoever uses the
        // value.
        const QChar c = current();
        if (isDigit(c) || c == u'-' || c == u'+' || c == u'$')
            return parseNumber();
        if (c == u'\'' || c == u'#')
            return parseString();
        if (c == u'[')
            return parseSet();
        if (c == u'(')
            return parseList(listDepth);
        if (c == u'{')
            return parseBinary();
        if (c == u'<')
            fail(m_line, messages::SCollectionsUnsupported());
        if (isIdentStart(c)) {
            FormValue value;
            value.kind = FormValue::Kind::Identifier;
            value.line = m_line;
            value.text = readDottedIdentifier();
            return value;
        }
        fail(m_line, messages::SInvalidValue());
    }

    // Finds where the literal ends before converting it, because only a fraction, an exponent or a
    // type letter shows that it is a float. The sign is kept apart, and an integer is gathered as
    // an unsigned magnitude.
    FormValue parseNumber() {
        FormValue value;
        value.line = m_line;
        const qsizetype start = m_pos;
        const bool negative = current() == u'-';
        if (current() == u'-' || current() == u'+')
            ++m_pos;
        // The negative range reaches one further: -9223372036854775808 is accepted, the same
        // digits without the sign are not.
        const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                       : quint64(std::numeric_limits<qint64>::max());
        quint64 magnitude = 0;
        bool fits = true;

        if (current() == u'$') {
            ++m_pos;
            const qsizetype digitsStart = m_pos;
            // Goes on over the remaining digits after an overflow, so that the whole literal is
            // passed and the error reported is the range. Once fits is false, accumulate is no
            // longer called.
            for (int d; (d = hexDigitValue(current())) >= 0; ++m_pos)
                fits = fits && accumulate(magnitude, 16, unsigned(d), limit);
            // Rejects a bare '$' and things like $1G or $1.5. Type letters are not looked for
            // here, as c, d and f are hex digits.
            if (m_pos == digitsStart || isIdentPart(current()) || current() == u'.' || current() == u',')
                fail(value.line, messages::SInvalidNumber());
        } else {
            if (!isDigit(current()))
                fail(value.line, messages::SInvalidNumber());
            const qsizetype digitsStart = m_pos;
            while (isDigit(current()))
                ++m_pos;
            const qsizetype digitsEnd = m_pos;
            bool isFloat = false;
            if (current() == u'.') {
                ++m_pos;
                if (!isDigit(current()))
                    fail(value.line, messages::SInvalidNumber());
                while (isDigit(current()))
                    ++m_pos;
                isFloat = true;
            }
            if (current() == u'e' || current() == u'E') {
                ++m_pos;
                if (current() == u'-' || current() == u'+')
                    ++m_pos;
                if (!isDigit(current()))
                    fail(value.line, messages::SInvalidNumber());
                while (isDigit(current()))
                    ++m_pos;
                isFloat = true;
            }
            const qsizetype literalEnd = m_pos;
            // Single, currency and date values carry a type letter; the number itself is all we keep.
            const char16_t suffix = current().unicode();
            if (suffix == u's' || suffix == u'S' || suffix == u'c' || suffix == u'C' || suffix == u'd' ||
                suffix == u'D' || suffix == u'f' || suffix == u'F') {
                ++m_pos;
                isFloat = true;
            }
            // Without this, 12abc or 1,5 would be read as a number with something left over. A
            // type letter has been passed by now, so 12s is accepted and 12sx is not.
            if (isIdentPart(current()) || current() == u'.' || current() == u',')
                fail(value.line, messages::SInvalidNumber());
            if (isFloat) {
                // QLocale::c(): the user's locale must not change what a stored file means.
                bool ok = false;
                const double number = QLocale::c().toDouble(m_text.mid(start, literalEnd - start), &ok);
                // A value too small for a double reads as zero, the nearest one there is; only
                // overflow loses the value.
                if ((!ok && number != 0) || !std::isfinite(number))
                    fail(value.line, messages::SNumberOutOfRange());
                value.kind = FormValue::Kind::Float;
                value.number = number;
                return value;
            }
            // Converted only now, because the integer limit must not apply to floats:
            // 99999999999999999999.5 is a valid value though its whole part exceeds 64 bits.
            for (qsizetype i = digitsStart; i < digitsEnd; ++i)
                fits = fits && accumulate(magnitude, 10, unsigned(m_text[i].unicode() - u'0'), limit);
        }

        if (!fits)
            fail(value.line, messages::SNumberOutOfRange());
        value.kind = FormValue::Kind::Integer;
        // A magnitude of 9223372036854775808 does not fit in a qint64, so it can't be converted
        // and then negated; it gets the minimum directly.
        if (!negative)
            value.integer = qint64(magnitude);
        else if (magnitude == limit)
            value.integer = std::numeric_limits<qint64>::min();
        else
            value.integer = -qint64(magnitude);
        return value;
    }

    // Joins pieces that touch, such as 'a'#13'b', and pieces linked by '+'.
    FormValue parseString() {
        FormValue value;
        value.kind = FormValue::Kind::String;
        value.line = m_line;
        for (;;) {
            if (current() == u'\'') {
                readQuoted(value.text);
            } else if (current() == u'#') {
                readCharCode(value.text);
            } else {
                // Only blanks are skipped, so a '+' must stand on the line where the last piece
                // ended; the next piece may follow on a later line. Pieces with a blank but no '+'
                // between them stay apart, which lets the list ('a' 'b') have two items.
                skipBlanks();
                if (current() != u'+')
                    return value;
                ++m_pos;
                skipSpace();
                if (current() != u'\'' && current() != u'#')
                    fail(m_line, messages::SStringExpected());
            }
        }
    }

    // Copies runs of plain characters up to the next quote. In 'it''s' the run "it" is followed by
    // two quotes, which add one quote and start another run, "s"; the quote after that stands
    // alone and ends the string. A string can't cross a line break.
    void readQuoted(QString& out) {
        ++m_pos;
        for (;;) {
            const qsizetype runStart = m_pos;
            while (!atEnd() && current() != u'\'' && !isLineBreak(current()))
                ++m_pos;
            out += m_text.mid(runStart, m_pos - runStart);
            if (current() != u'\'')
                fail(m_line, messages::SStringNotClosed());
            ++m_pos;
            if (current() != u'\'')
                return;
            out += u'\'';
            ++m_pos;
        }
    }

    void readCharCode(QString& out) {
        ++m_pos;
        unsigned base = 10;
        if (current() == u'$') {
            base = 16;
            ++m_pos;
        }
        const qsizetype digitsStart = m_pos;
        char32_t code = 0;
        bool tooLarge = false;
        for (;;) {
            const int d = base == 16 ? hexDigitValue(current())
                                     : (isDigit(current()) ? current().unicode() - u'0' : -1);
            if (d < 0)
                break;
            ++m_pos;
            // Once past the last code point the value stops growing, so it cannot wrap around.
            if (!tooLarge) {
                // The previous code is at most 0x10FFFF, so multiplying it by 16 and adding a
                // digit still fits in 32 bits. The remaining digits are read but not added, so the
                // error covers the whole code.
                code = code * base + char32_t(d);
                tooLarge = code > 0x10FFFF;
            }
        }
        if (m_pos == digitsStart)
            fail(m_line, messages::SInvalidCharCode());
        if (tooLarge)
            fail(m_line, messages::SCharCodeOutOfRange());
        appendCodePoint(out, code);
    }

    FormValue parseSet() {
        FormValue value;
        value.kind = FormValue::Kind::Set;
        value.line = m_line;
        ++m_pos;
        skipSpace();
        // The empty set is handled before the loop, because the loop requires a name each time
        // round. That also makes a comma directly before the bracket an error.
        if (current() == u']') {
            ++m_pos;
            return value;
        }
        for (;;) {
            // Checked before reading a name, so that a set cut short is reported at the line where
            // it was opened.
            if (atEnd())
                fail(value.line, messages::SSetNotClosed());
            FormValue item;
            item.kind = FormValue::Kind::Identifier;
            item.line = m_line;
            item.text = readIdentifier();
            value.items.append(item);
            skipSpace();
            if (atEnd())
                fail(value.line, messages::SSetNotClosed());
            if (current() == u']') {
                ++m_pos;
                return value;
            }
            if (current() != u',')
                fail(m_line, messages::SCommaOrBracketExpected());
            ++m_pos;
            skipSpace();
        }
    }

    FormValue parseList(int listDepth) {
        // Lists recurse through parseValue, so they need a bound of their own; listDepth starts at
        // 0 for each property.
        if (listDepth >= kMaxFormNesting)
            fail(m_line, messages::SListsTooDeep());
        FormValue value;
        value.kind = FormValue::Kind::List;
        value.line = m_line;
        ++m_pos;
        for (;;) {
            skipSpace();
            if (atEnd())
                fail(value.line, messages::SListNotClosed());
            if (current() == u')') {
                ++m_pos;
                return value;
            }
            // Items simply follow one another, with space or line breaks between them. A comma is
            // not a separator here and fails as part of the item.
            value.items.append(parseValue(listDepth + 1));
        }
    }

    FormValue parseBinary() {
        FormValue value;
        value.kind = FormValue::Kind::Binary;
        value.line = m_line;
        ++m_pos;
        // The first digit of a byte waits here, -1 meaning none. It survives blanks and line
        // breaks, so {0A 1 F} gives the two bytes 0A and 1F. Comments are not recognised inside
        // the braces.
        int high = -1;
        for (;;) {
            if (atEnd())
                fail(value.line, messages::SBinaryNotClosed());
            const QChar c = current();
            if (c == u'}') {
                ++m_pos;
                break;
            }
            if (isLineBreak(c)) {
                consumeLineBreak();
                continue;
            }
            if (isBlank(c)) {
                ++m_pos;
                continue;
            }
            const int d = hexDigitValue(c);
            if (d < 0)
                fail(m_line, messages::SInvalidBinaryChar());
            ++m_pos;
            if (high < 0) {
                high = d;
            } else {
                value.bytes.append(char((high << 4) | d));
                high = -1;
            }
        }
        // A digit still waiting means an odd count, and the last byte would be incomplete.
        if (high >= 0)
            fail(value.line, messages::SOddBinaryDigits());
        return value;
    }

    // A view, not a copy: the text must outlive the parser. Words kept in the result are turned
    // into strings of their own, so the tree does not depend on it.
    QStringView m_text;
    QString m_resource;
    qsizetype m_pos = 0;
    qsizetype m_lineStart = 0;
    int m_line = 1;
    // The first object closed by a suspiciously indented 'end' and its line (0: none yet).
    QString m_culprit;
    int m_culpritLine = 0;
};

} // namespace

QString FormValue::describe() const {
    switch (kind) {
    case Kind::Integer:
        return QString::number(integer);
    case Kind::Float:
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    case Kind::String:
        return quoteString(text);
    case Kind::Identifier:
        return text;
    case Kind::Set:
    case Kind::List: {
        const bool isSet = kind == Kind::Set;
        QString out = isSet ? QStringLiteral("[") : QStringLiteral("(");
        for (qsizetype i = 0; i < items.size(); ++i) {
            // Tested before each item, so the text can run past the limit by one item, which is
            // itself shortened by the same rules.
            if (out.size() > kDescribeLimit) {
                out += u'…';
                break;
            }
            if (i > 0)
                out += isSet ? QStringLiteral(", ") : QStringLiteral(" ");
            out += items[i].describe();
        }
        out += isSet ? u']' : u')';
        return out;
    }
    case Kind::Binary: {
        // Each byte takes two hex digits, so 20 bytes fill the limit of 40 characters.
        constexpr qsizetype kShownBytes = kDescribeLimit / 2;
        QString out = QStringLiteral("{");
        out += QString::fromLatin1(bytes.left(kShownBytes).toHex().toUpper());
        if (bytes.size() > kShownBytes)
            out += u'…';
        out += u'}';
        return out;
    }
    }
    return QString();
}

FormObject parseFormDescription(const QString& text, const QString& resourceName) {
    return Parser(text, resourceName).parseDocument();
}

} // namespace host
