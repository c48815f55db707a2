#pragma once

#include <QKeySequence>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// @brief The keys of a list of rows of the shortcut table, listened for by
/// one object: a Shortcut per row cost an object, its bindings and its
/// context for each, and a window has dozens.
///
/// Each row is a map with its `action`, the `argument` its handler is given,
/// its `keys` (portable key texts) and what it `yields` to ("control",
/// "text" or ""). The keys are the window's while it has the focus and no
/// pop-up that takes the keyboard is open, as with Qt's Shortcut, whose
/// rules this shares. A row that yields is off while the focused item would
/// use its keys itself.
class WindowShortcuts : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    /// A control that takes the keyboard has the focus.
    Q_PROPERTY(bool controlFocused READ controlFocused WRITE setControlFocused NOTIFY focusChanged)
    /// A text field has the focus.
    Q_PROPERTY(bool typing READ typing WRITE setTyping NOTIFY focusChanged)

public:
    using QObject::QObject;
    ~WindowShortcuts() override;

    [[nodiscard]] QVariantList rows() const { return m_rowsGiven; }
    void setRows(const QVariantList &rows);
    [[nodiscard]] bool controlFocused() const { return m_controlFocused; }
    void setControlFocused(bool focused);
    [[nodiscard]] bool typing() const { return m_typing; }
    void setTyping(bool typing);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void rowsChanged();
    void focusChanged();
    /// A key of the row with `action` and `argument` was pressed.
    void activated(const QString &action, const QVariant &argument);

protected:
    bool event(QEvent *event) override;

private:
    enum class Yields { Never, ToControls, ToText };

    struct Row
    {
        QString action;
        QVariant argument;
        Yields yields = Yields::Never;
        QList<QKeySequence> keys;
        /// The shortcut map's ids of its keys, while they are listened for.
        QList<int> ids;
    };

    void grab();
    void release();
    void applyEnabled();
    [[nodiscard]] bool enabled(const Row &row) const;
    [[nodiscard]] static Row rowOf(const QVariantMap &row);

    QVariantList m_rowsGiven;
    QList<Row> m_rows;
    bool m_controlFocused = false;
    bool m_typing = false;
    bool m_complete = false;
};
