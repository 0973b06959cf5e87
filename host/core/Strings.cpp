/*
 * Builds the operations common to string lists out of a few virtual calls, and gives the ordinary
 * list its storage. Adding, copying, searching and text conversion go through Insert, Get and
 * PutObject, so a subclass changes them all by replacing those. Assign and SetText wrap their work
 * in an update bracket, which makes SetUpdateState run once before and once after the whole
 * change.
 */
#include "Strings.h"

#include "Exceptions.h"
#include "Finally.h"
#include "Messages.h"

namespace host {

int TStrings::Add(const QString& value) {
    const int index = GetCount();
    Insert(index, value);
    return index;
}

int TStrings::AddObject(const QString& value, TObject* object) {
    const int index = Add(value);
    PutObject(index, object);
    return index;
}

void TStrings::Assign(const TStrings& source) {
    BeginUpdate();
    const TFinally endUpdate([this] { EndUpdate(); });
    Clear();
    for (int i = 0; i < source.Count(); ++i)
        AddObject(source.Strings(i), source.Objects(i));
}

void TStrings::BeginUpdate() {
    // Tested before the count goes up here and after it goes down in EndUpdate, so nested brackets
    // stay silent.
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    --FUpdateCount;
    if (FUpdateCount == 0)
        SetUpdateState(false);
}

int TStrings::IndexOf(const QString& value) const {
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i).compare(value, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TStrings::Text() const {
    QString text;
    for (int i = 0; i < GetCount(); ++i)
        text += Get(i) + QLatin1Char('\n');
    return text;
}

void TStrings::SetText(const QString& value) {
    BeginUpdate();
    const TFinally endUpdate([this] { EndUpdate(); });
    Clear();
    QStringList lines = value.split(QLatin1Char('\n'));
    // "a\r\nb\n" splits into "a\r", "b" and "", and becomes the two lines "a" and "b". Empty text
    // splits into one empty piece and so gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& line : lines)
        Add(line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line);
}

TObject* TStrings::GetObject(int) const {
    return nullptr;
}

void TStrings::Put(int index, const QString& value) {
    // The object must be fetched first, because Delete drops it with the old line.
    TObject* object = GetObject(index);
    Delete(index);
    Insert(index, value);
    PutObject(index, object);
}

void TStrings::PutObject(int, TObject*) {}

void TStrings::SetUpdateState(bool) {}

TStringList::TStringList(std::initializer_list<QString> lines) {
    for (const QString& line : lines)
        FItems.append({line, nullptr});
}

void TStringList::Check(int index, int limit) const {
    if (index < 0 || index >= limit)
        throw EListError(messages::SListIndexError(index));
}

void TStringList::Clear() {
    FItems.clear();
}

void TStringList::Delete(int index) {
    Check(index, GetCount());
    FItems.removeAt(index);
}

void TStringList::Insert(int index, const QString& value) {
    // One more than the count, since index Count appends: with three lines, 3 is accepted and 4
    // raises.
    Check(index, GetCount() + 1);
    FItems.insert(index, {value, nullptr});
}

QString TStringList::Get(int index) const {
    Check(index, GetCount());
    return FItems.at(index).first;
}

TObject* TStringList::GetObject(int index) const {
    Check(index, GetCount());
    return FItems.at(index).second;
}

void TStringList::Put(int index, const QString& value) {
    Check(index, GetCount());
    FItems[index].first = value;
}

void TStringList::PutObject(int index, TObject* object) {
    Check(index, GetCount());
    FItems[index].second = object;
}

} // namespace host
