#pragma once

#include "core/Background.h"
#include "core/Lists.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <utility>

/// @brief A list of value records (tracks, conversations, notifications) for
/// views that show many of them. Each property of the record type is a role
/// of the same name (the id is `recordId`), so a delegate reads only its own
/// row's fields and a grid of hundreds of cards never copies the list into
/// JavaScript.
///
/// The list is replaced whole after a load, or one row at a time after an
/// action (a like, a read marker), which redraws only that row.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's state owns its lists.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    [[nodiscard]] int count() const { return size(); }
    /// The record of `row`, or undefined outside the list.
    Q_INVOKABLE QVariant at(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

protected:
    /// `recordType` is the Q_GADGET of the records: its properties are the roles.
    RecordListModel(const QMetaObject &recordType, QObject *parent);

    [[nodiscard]] virtual int size() const = 0;
    /// The record of a valid `row`, as the gadget that `recordType` describes.
    [[nodiscard]] virtual const void *gadgetAt(int row) const = 0;
    [[nodiscard]] virtual QVariant valueAt(int row) const = 0;

    /// Runs `change` as a replacement of the whole list.
    template<typename Change> void resetWith(Change change)
    {
        const int before = size();
        beginResetModel();
        change();
        endResetModel();
        if (size() != before)
            Q_EMIT countChanged();
    }
    /// Runs `change` as the addition of one row at the end of the list.
    template<typename Change> void appendWith(Change change)
    {
        const int row = size();
        beginInsertRows({}, row, row);
        change();
        endInsertRows();
        Q_EMIT countChanged();
    }
    /// Every role of `row` has a new value.
    void rowReplaced(int row);

private:
    const QMetaObject &m_recordType;
};

/// @brief The list model of records of type T (a Q_GADGET value type).
template<typename T> class RecordList final : public RecordListModel
{
public:
    explicit RecordList(QObject *parent = nullptr)
        : RecordListModel(T::staticMetaObject, parent)
    { }

    [[nodiscard]] const QList<T> &records() const { return m_records; }

    /// Replaces the whole list; views rebuild their rows. An equal list changes
    /// nothing. The old list is freed on a worker thread (records are values).
    void setRecords(QList<T> records)
    {
        if (records == m_records)
            return;
        QList<T> old;
        resetWith([&] { old = std::exchange(m_records, std::move(records)); });
        background::release(std::move(old));
    }

    /// Adds `record` at the end; views keep their rows and their place.
    void append(T record)
    {
        appendWith([&] { m_records.append(std::move(record)); });
    }

    /// Replaces the record of `row`; views redraw that row only.
    void replace(int row, T record)
    {
        if (row < 0 || row >= m_records.size())
            return;
        m_records[row] = std::move(record);
        rowReplaced(row);
    }

    /// The row of the first record that `matches`, or -1.
    template<typename Predicate> [[nodiscard]] int indexWhere(Predicate matches) const
    {
        return lists::indexWhere(m_records, matches);
    }

protected:
    [[nodiscard]] int size() const override { return int(m_records.size()); }
    [[nodiscard]] const void *gadgetAt(int row) const override { return &m_records.at(row); }
    [[nodiscard]] QVariant valueAt(int row) const override { return QVariant::fromValue(m_records.at(row)); }

private:
    QList<T> m_records;
};
