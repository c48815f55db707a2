#include "platform/PasswordAccessibility.h"

#include "platform/AccessibilityBridge.h"

#include <QAccessible>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktextinput_p.h>
#include <memory>

namespace passwordaccessibility {

namespace {

bool hides(const QQuickTextInput &field)
{
    return field.echoMode() != QQuickTextInput::Normal;
}

/// Where a span lies from an offset.
enum class Side { Before = -1, At = 0, After = 1 };

/// @brief A text field as Qt Quick publishes it, except that while its text
/// is hidden the mask stands for the text everywhere it is read.
///
/// Qt's own reading of spans would see the mask as one word of bullets (and
/// at the end of a text it never returns from a word's search): here each
/// mask character is a span of its own, and the whole mask is the one word,
/// sentence and line, since it shows none of the text's breaks.
class MaskedTextInputAccessible final : public QAccessibleQuickItem
{
public:
    explicit MaskedTextInputAccessible(QQuickTextInput *field)
        : QAccessibleQuickItem(field)
    { }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleQuickItem::text(kind);
        return kind == QAccessible::Value ? published(field(), text) : text;
    }

    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return hides(field()) ? maskSpan(Side::Before, offset, boundary, start, end)
                              : QAccessibleQuickItem::textBeforeOffset(offset, boundary, start, end);
    }
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return hides(field()) ? maskSpan(Side::At, offset, boundary, start, end)
                              : QAccessibleQuickItem::textAtOffset(offset, boundary, start, end);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return hides(field()) ? maskSpan(Side::After, offset, boundary, start, end)
                              : QAccessibleQuickItem::textAfterOffset(offset, boundary, start, end);
    }

private:
    [[nodiscard]] const QQuickTextInput &field() const { return *static_cast<QQuickTextInput *>(item()); }

    /// The span of the mask on `side` of `offset`, with its bounds; an empty
    /// text and bounds of -1 where there is none, as Qt answers.
    QString maskSpan(
        Side side, int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const
    {
        const QString mask = text(QAccessible::Value);
        const int length = int(mask.size());
        *start = *end = -1;
        if (boundary == QAccessible::CharBoundary) {
            const int at = offset + int(side);
            if (at >= 0 && at < length) {
                *start = at;
                *end = at + 1;
            }
        } else if (side == Side::At && length > 0 && offset >= 0 && offset <= length) {
            *start = 0;
            *end = length;
        }
        return *start < 0 ? QString() : mask.mid(*start, *end - *start);
    }
};

QAccessibleInterface *textInputAccessible(const QString &className, QObject *object)
{
    // Asked for each class of the object from the most derived one on; Qt
    // Quick's own factory answers at QQuickItem, after this one.
    if (className != QLatin1String("QQuickTextInput"))
        return nullptr;
    auto *field = qobject_cast<QQuickTextInput *>(object);
    if (!field || !QQuickItemPrivate::get(field)->isAccessible)
        return nullptr;
    // Every text field, not only those that hide their text now: a field's
    // interface is made once, and a prompt's field hides a secret in one
    // question and shows a code in the next.
    return new MaskedTextInputAccessible(field);
}

/// The events a hidden text sends carry the text itself; the bridge sends
/// each as it gets it. The copy with the mask, or nothing when the event
/// carries no text of a hidden field.
std::unique_ptr<QAccessibleEvent> masked(const QAccessibleEvent &event)
{
    const auto *field = qobject_cast<const QQuickTextInput *>(event.object());
    if (!field || !hides(*field))
        return nullptr;
    QObject *object = event.object();
    std::unique_ptr<QAccessibleTextCursorEvent> copy;
    switch (event.type()) {
    case QAccessible::TextInserted: {
        const auto &inserted = static_cast<const QAccessibleTextInsertEvent &>(event);
        copy = std::make_unique<QAccessibleTextInsertEvent>(
            object, inserted.changePosition(), published(*field, inserted.textInserted()));
        break;
    }
    case QAccessible::TextRemoved: {
        const auto &removed = static_cast<const QAccessibleTextRemoveEvent &>(event);
        copy = std::make_unique<QAccessibleTextRemoveEvent>(
            object, removed.changePosition(), published(*field, removed.textRemoved()));
        break;
    }
    case QAccessible::TextUpdated: {
        const auto &updated = static_cast<const QAccessibleTextUpdateEvent &>(event);
        copy = std::make_unique<QAccessibleTextUpdateEvent>(object, updated.changePosition(),
            published(*field, updated.textRemoved()), published(*field, updated.textInserted()));
        break;
    }
    default:
        return nullptr;
    }
    copy->setCursorPosition(static_cast<const QAccessibleTextCursorEvent &>(event).cursorPosition());
    return copy;
}

/// Hands every event to the platform's bridge, a hidden text's with its
/// mask.
void publishMasked(QAccessibleEvent *event)
{
    if (!QAccessible::isActive())
        return;
    const std::unique_ptr<QAccessibleEvent> copy = masked(*event);
    accessibilitybridge::publish(copy ? copy.get() : event);
}

} // namespace

void install()
{
    QAccessible::installFactory(&textInputAccessible);
    QAccessible::installUpdateHandler(&publishMasked);
}

QString published(const QQuickTextInput &field, const QString &text)
{
    switch (field.echoMode()) {
    case QQuickTextInput::Normal:
        return text;
    case QQuickTextInput::NoEcho:
        return {};
    default:
        break;
    }
    const QString character = field.passwordCharacter();
    return QString(text.size(), character.isEmpty() ? QChar(u'\u25CF') : character.front());
}

} // namespace passwordaccessibility
