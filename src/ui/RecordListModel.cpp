/*
 * Maps the properties of a record type onto model roles: property i of the meta-object is role
 * Qt::UserRole + i. data() and roleNames() both rely on that numbering, so they must change
 * together. The records come from the subclass through size(), gadgetAt() and valueAt().
 */
#include "ui/RecordListModel.h"

#include <QMetaProperty>

RecordListModel::RecordListModel(const QMetaObject &recordType, QObject *parent)
    : QAbstractListModel(parent)
    , m_recordType(recordType)
{ }

QVariant RecordListModel::at(int row) const
{
    if (row < 0 || row >= size())
        return {};
    return valueAt(row);
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children; a count under a valid parent would turn the list into a tree.
    return parent.isValid() ? 0 : size();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Built-in roles such as Qt::DisplayRole lie below Qt::UserRole, so they come out negative and
    // get an invalid value.
    const int property = role - Qt::UserRole;
    if (property < 0 || property >= m_recordType.propertyCount())
        return {};
    return m_recordType.property(property).readOnGadget(gadgetAt(index.row()));
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int property = 0; property < m_recordType.propertyCount(); ++property) {
        const QByteArray name = m_recordType.property(property).name();
        // "id" names an object in QML: a delegate cannot declare it.
        names.insert(Qt::UserRole + property, name == "id" ? QByteArrayLiteral("recordId") : name);
    }
    return names;
}

void RecordListModel::rowReplaced(int row)
{
    // Without a role list, dataChanged tells views that every role may have changed.
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed);
}
