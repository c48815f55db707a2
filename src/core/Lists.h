#pragma once

#include <QList>
#include <algorithm>

/// Small searches over the value lists that every layer keeps.
namespace lists {

/// The index of the first item that `matches`, or -1.
template<typename T, typename Predicate> [[nodiscard]] int indexWhere(const QList<T> &list, Predicate matches)
{
    const auto found = std::find_if(list.cbegin(), list.cend(), matches);
    return found == list.cend() ? -1 : int(found - list.cbegin());
}

/// Matches a record whose id() is `id`, for indexWhere().
[[nodiscard]] inline auto idIs(qint64 id)
{
    return [id](const auto &record) { return record.id() == id; };
}

} // namespace lists
