#include "ui/shell/KeyText.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <algorithm>
#include <iterator>

namespace {

struct KeyName
{
    Qt::Key key;
    const char *name;
};

/// The keys whose desktop text is a sign, an abbreviation or a media
/// button's internal name, by the names people give them.
constexpr KeyName keyNames[] {
    { Qt::Key_Comma, QT_TRANSLATE_NOOP("KeyText", "Comma") },
    { Qt::Key_Period, QT_TRANSLATE_NOOP("KeyText", "Period") },
    { Qt::Key_Slash, QT_TRANSLATE_NOOP("KeyText", "Slash") },
    { Qt::Key_Backslash, QT_TRANSLATE_NOOP("KeyText", "Backslash") },
    { Qt::Key_Plus, QT_TRANSLATE_NOOP("KeyText", "Plus") },
    { Qt::Key_Minus, QT_TRANSLATE_NOOP("KeyText", "Minus") },
    { Qt::Key_PageUp, QT_TRANSLATE_NOOP("KeyText", "Page Up") },
    { Qt::Key_PageDown, QT_TRANSLATE_NOOP("KeyText", "Page Down") },
    { Qt::Key_Back, QT_TRANSLATE_NOOP("KeyText", "Back button") },
    { Qt::Key_MediaTogglePlayPause, QT_TRANSLATE_NOOP("KeyText", "Play/Pause media key") },
    { Qt::Key_MediaPlay, QT_TRANSLATE_NOOP("KeyText", "Play media key") },
    { Qt::Key_MediaPause, QT_TRANSLATE_NOOP("KeyText", "Pause media key") },
    { Qt::Key_MediaStop, QT_TRANSLATE_NOOP("KeyText", "Stop media key") },
    { Qt::Key_MediaNext, QT_TRANSLATE_NOOP("KeyText", "Next track media key") },
    { Qt::Key_MediaPrevious, QT_TRANSLATE_NOOP("KeyText", "Previous track media key") },
};

/// `key`'s name from the table above; "" for a key the desktop's text names well.
QString nameOf(Qt::Key key)
{
    const auto *found = std::find_if(
        std::begin(keyNames), std::end(keyNames), [key](const KeyName &entry) { return entry.key == key; });
    return found == std::end(keyNames) ? QString() : QCoreApplication::translate("KeyText", found->name);
}

} // namespace

QString KeyText::of(const QString &sequence)
{
    return QKeySequence(sequence, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

QString KeyText::spelled(const QString &sequence)
{
    const QKeySequence keys(sequence, QKeySequence::PortableText);
    if (keys.count() != 1)
        return of(sequence);
    const QKeyCombination combination = keys[0];
    const QString name = nameOf(combination.key());
    if (name.isEmpty())
        return of(sequence);
    // The modifiers as the desktop writes them, in its order, before the name.
    const QString written = keys.toString(QKeySequence::NativeText);
    const QString keyAlone = QKeySequence(combination.key()).toString(QKeySequence::NativeText);
    return written.left(written.size() - keyAlone.size()) + name;
}
