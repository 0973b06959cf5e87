#pragma once

#include <zarel/host/core/Export.h>

#include "Component.h"

#include <QList>
#include <QString>

namespace host {

/// The abstract string list. A subclass replaces the nine operations Get, GetCount, GetObject, Put,
/// PutObject, SetUpdateState, Clear, Delete and Insert; everything else acts through them.
class ZAREL_HOST_CORE_EXPORT TStrings : public TObject {
public:
    int Count() const { return GetCount(); }
    QString Strings(int index) const { return Get(index); }
    void SetStrings(int index, const QString& value) { Put(index, value); }
    TObject* Objects(int index) const { return GetObject(index); }
    void SetObjects(int index, TObject* value) { PutObject(index, value); }

    /// Inserts at the end (index Count) and answers that index.
    int Add(const QString& value);
    int AddObject(const QString& value, TObject* object);
    /// Replaces the content with a copy of `source`: BeginUpdate, Clear, one AddObject per line,
    /// EndUpdate.
    void Assign(const TStrings& source);
    /// Update brackets nest; only the outermost pair calls SetUpdateState.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }
    int IndexOf(const QString& value) const;
    /// The lines, each ended by a line break.
    QString Text() const;
    void SetText(const QString& value);

    virtual void Clear() = 0;
    virtual void Delete(int index) = 0;
    virtual void Insert(int index, const QString& value) = 0;

protected:
    virtual QString Get(int index) const = 0;
    virtual int GetCount() const = 0;
    virtual TObject* GetObject(int index) const;
    virtual void Put(int index, const QString& value);
    virtual void PutObject(int index, TObject* object);
    virtual void SetUpdateState(bool updating);

private:
    int FUpdateCount = 0;
};

/// The ordinary list of strings with objects; an index outside it raises EListError.
class ZAREL_HOST_CORE_EXPORT TStringList : public TStrings {
public:
    TStringList() = default;
    TStringList(std::initializer_list<QString> lines);
    void Clear() override;
    void Delete(int index) override;
    void Insert(int index, const QString& value) override;

protected:
    QString Get(int index) const override;
    int GetCount() const override { return int(FItems.size()); }
    TObject* GetObject(int index) const override;
    void Put(int index, const QString& value) override;
    void PutObject(int index, TObject* object) override;

private:
    void Check(int index, int limit) const;
    QList<std::pair<QString, TObject*>> FItems;
};

} // namespace host
