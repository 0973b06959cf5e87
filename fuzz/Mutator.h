#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdint>
#include <random>

namespace fuzzing {

// A small, deterministic mutator for the replay test: the same seed gives the same inputs on every
// machine (no std:: distributions, whose results the standard leaves to the library). It stacks one
// to four byte- and line-level changes on a seed, using the fuzzer's dictionary for tokens.
class Mutator {
public:
    Mutator(std::uint64_t seed, QList<QByteArray> tokens)
        : FRandom(seed)
        , FTokens(std::move(tokens)) {}

    QByteArray mutate(const QByteArray& base, const QList<QByteArray>& others) {
        QByteArray data = base;
        const int rounds = 1 + int(below(4));
        for (int i = 0; i < rounds; ++i)
            mutateOnce(data, others);
        return data;
    }

private:
    std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : FRandom() % n; }
    qsizetype position(const QByteArray& data) { return qsizetype(below(std::uint64_t(data.size()) + 1)); }

    QByteArray token() {
        static const QList<QByteArray> numbers = {"0",          "-1",          "2147483647", "-2147483648",
                                                  "2147483648", "99999999999", "65535",      "1E308",
                                                  "-0.0",       "$FFFFFFFF",   "#0",         "#$D800"};
        if (!FTokens.isEmpty() && below(3) != 0)
            return FTokens.at(qsizetype(below(std::uint64_t(FTokens.size()))));
        return numbers.at(qsizetype(below(std::uint64_t(numbers.size()))));
    }

    // Start offsets of the lines of `data`.
    static QList<qsizetype> lineStarts(const QByteArray& data) {
        QList<qsizetype> starts{0};
        for (qsizetype i = 0; i < data.size(); ++i)
            if (data[i] == '\n' && i + 1 < data.size())
                starts << i + 1;
        return starts;
    }
    static QByteArray lineAt(const QByteArray& data, qsizetype start) {
        const qsizetype end = data.indexOf('\n', start);
        return data.mid(start, end < 0 ? -1 : end - start + 1);
    }

    void mutateOnce(QByteArray& data, const QList<QByteArray>& others) {
        static const char interesting[] = "\0\n\r '#$()[]{}<=+-.:/9zZ\x7f\xc3\xff";
        switch (below(11)) {
        case 0: // flip a bit
            if (!data.isEmpty())
                data[position(data) % data.size()] ^= char(1u << below(8));
            break;
        case 1: // a byte becomes a character with a meaning to the reader
            if (!data.isEmpty())
                data[position(data) % data.size()] = interesting[below(sizeof(interesting) - 1)];
            break;
        case 2: // insert a token
            data.insert(position(data), token());
            break;
        case 3: // delete a run of bytes
            data.remove(position(data), qsizetype(1 + below(16)));
            break;
        case 4: { // copy a run of bytes elsewhere
            const qsizetype from = position(data);
            data.insert(position(data), data.mid(from, qsizetype(1 + below(64))));
            break;
        }
        case 5: { // replace a number with an extreme one
            QList<qsizetype> digits;
            for (qsizetype i = 0; i < data.size(); ++i)
                if (data[i] >= '0' && data[i] <= '9' && (i == 0 || data[i - 1] < '0' || data[i - 1] > '9'))
                    digits << i;
            if (digits.isEmpty())
                break;
            const qsizetype start = digits.at(qsizetype(below(std::uint64_t(digits.size()))));
            qsizetype end = start;
            while (end < data.size() && data[end] >= '0' && data[end] <= '9')
                ++end;
            data.replace(start, end - start, token());
            break;
        }
        case 6: { // delete a line
            const QList<qsizetype> starts = lineStarts(data);
            const qsizetype start = starts.at(qsizetype(below(std::uint64_t(starts.size()))));
            data.remove(start, lineAt(data, start).size());
            break;
        }
        case 7: { // a line again, somewhere else
            const QList<qsizetype> starts = lineStarts(data);
            const QByteArray line = lineAt(data, starts.at(qsizetype(below(std::uint64_t(starts.size())))));
            data.insert(starts.at(qsizetype(below(std::uint64_t(starts.size())))), line);
            break;
        }
        case 8: // cut the input short
            data.truncate(position(data));
            break;
        case 9: { // swap two lines
            const QList<qsizetype> starts = lineStarts(data);
            qsizetype a = starts.at(qsizetype(below(std::uint64_t(starts.size()))));
            qsizetype b = starts.at(qsizetype(below(std::uint64_t(starts.size()))));
            if (a == b)
                break;
            if (a > b)
                std::swap(a, b);
            const QByteArray lineA = lineAt(data, a);
            const QByteArray lineB = lineAt(data, b);
            data.replace(b, lineB.size(), lineA);
            data.replace(a, lineA.size(), lineB);
            break;
        }
        default: { // a line of another seed in place of one of ours
            if (others.isEmpty())
                break;
            const QByteArray& other = others.at(qsizetype(below(std::uint64_t(others.size()))));
            const QList<qsizetype> theirs = lineStarts(other);
            const QByteArray line = lineAt(other, theirs.at(qsizetype(below(std::uint64_t(theirs.size())))));
            const QList<qsizetype> ours = lineStarts(data);
            const qsizetype at = ours.at(qsizetype(below(std::uint64_t(ours.size()))));
            data.replace(at, lineAt(data, at).size(), line);
            break;
        }
        }
    }

    std::mt19937_64 FRandom;
    QList<QByteArray> FTokens;
};

// The tokens of a libFuzzer dictionary file: one quoted string a line, optionally named
// (name="..."), with \\, \" and \xNN escapes; '#' starts a comment line.
inline QList<QByteArray> readDictionary(const QString& path) {
    QFile file(path);
    QList<QByteArray> tokens;
    if (!file.open(QIODevice::ReadOnly))
        return tokens;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype open = line.indexOf('"');
        if (line.isEmpty() || line.startsWith('#') || open < 0 || !line.endsWith('"') ||
            line.size() - open < 2)
            continue;
        QByteArray token;
        for (qsizetype i = open + 1; i < line.size() - 1; ++i) {
            if (line[i] != '\\' || i + 1 >= line.size() - 1) {
                token += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < line.size() - 1) {
                token += char(line.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                token += line[++i];
            }
        }
        tokens << token;
    }
    return tokens;
}

} // namespace fuzzing
