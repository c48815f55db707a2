#include "ui/shell/WindowShortcuts.h"

#include "core/Assign.h"

#include <QShortcutEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qshortcutmap_p.h>

// Qt Quick's rule for a window's shortcut (its window has the focus, and no
// open pop-up that takes the keyboard stands in the way), the one its
// Shortcut type follows; Qt Quick exports it without a header.
QShortcutMap::ContextMatcher qt_quick_shortcut_context_matcher();

namespace {

QShortcutMap &shortcutMap()
{
    return QGuiApplicationPrivate::instance()->shortcutMap;
}

} // namespace

WindowShortcuts::~WindowShortcuts()
{
    release();
}

WindowShortcuts::Row WindowShortcuts::rowOf(const QVariantMap &row)
{
    const QString yields = row.value(QStringLiteral("yields")).toString();
    Row made { row.value(QStringLiteral("action")).toString(), row.value(QStringLiteral("argument")),
        yields == QLatin1String("control")    ? Yields::ToControls
            : yields == QLatin1String("text") ? Yields::ToText
                                              : Yields::Never,
        {}, {} };
    // As Shortcut reads its sequences.
    for (const QString &key : row.value(QStringLiteral("keys")).toStringList())
        made.keys.append(QKeySequence::fromString(key));
    return made;
}

void WindowShortcuts::setRows(const QVariantList &rows)
{
    if (m_rowsGiven == rows)
        return;
    release();
    m_rowsGiven = rows;
    m_rows.clear();
    for (const QVariant &row : rows)
        m_rows.append(rowOf(row.toMap()));
    grab();
    Q_EMIT rowsChanged();
}

void WindowShortcuts::setControlFocused(bool focused)
{
    if (values::assign(m_controlFocused, focused)) {
        applyEnabled();
        Q_EMIT focusChanged();
    }
}

void WindowShortcuts::setTyping(bool typing)
{
    if (values::assign(m_typing, typing)) {
        applyEnabled();
        Q_EMIT focusChanged();
    }
}

void WindowShortcuts::componentComplete()
{
    m_complete = true;
    grab();
}

bool WindowShortcuts::enabled(const Row &row) const
{
    switch (row.yields) {
    case Yields::ToControls:
        return !m_controlFocused;
    case Yields::ToText:
        return !m_typing;
    case Yields::Never:
        break;
    }
    return true;
}

// Only once the object sits in its item: the rule finds the window through
// the parents.
void WindowShortcuts::grab()
{
    if (!m_complete)
        return;
    for (Row &row : m_rows) {
        for (const QKeySequence &key : row.keys) {
            if (!key.isEmpty())
                row.ids.append(shortcutMap().addShortcut(
                    this, key, Qt::WindowShortcut, qt_quick_shortcut_context_matcher()));
        }
    }
    applyEnabled();
}

void WindowShortcuts::release()
{
    for (Row &row : m_rows) {
        for (int id : std::as_const(row.ids))
            shortcutMap().removeShortcut(id, this);
        row.ids.clear();
    }
}

void WindowShortcuts::applyEnabled()
{
    for (const Row &row : std::as_const(m_rows)) {
        for (int id : row.ids)
            shortcutMap().setShortcutEnabled(enabled(row), id, this);
    }
}

bool WindowShortcuts::event(QEvent *event)
{
    if (event->type() != QEvent::Shortcut)
        return QObject::event(event);
    // Keys that two rows share do nothing, as with two Shortcuts.
    const auto *pressed = static_cast<QShortcutEvent *>(event);
    if (pressed->isAmbiguous())
        return true;
    for (const Row &row : std::as_const(m_rows)) {
        if (row.ids.contains(pressed->shortcutId())) {
            Q_EMIT activated(row.action, row.argument);
            return true;
        }
    }
    return true;
}
