// Where the keyboard is after each change of screen, in the real window
// over the development service: on the new screen's first field, or on the
// page itself, which a screen reader then names by its title; back where it
// was when a page or a dialog closes. A screen that left the keyboard on
// nothing a reader can name is announced as nothing at all.
#include "LiveWindow.h"
#include "ui/ScreenFocus.h"

#include <QAccessible>

namespace {

/// What a screen reader announces of the item with the keyboard: its role
/// and name, or nothing when it has no accessible interface.
QString announced(QQuickItem *item)
{
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!accessible)
        return QString();
    return QStringLiteral("%1 %2").arg(int(accessible->role())).arg(accessible->text(QAccessible::Name));
}

QString expected(QAccessible::Role role, const QString &name)
{
    return QStringLiteral("%1 %2").arg(int(role)).arg(name);
}

} // namespace

class ScreenFocusTest : public QObject
{
    Q_OBJECT

    LiveWindow m_live;

    [[nodiscard]] QString heard() const { return announced(m_live.focused()); }

    /// The section's page, by its title, once it has the keyboard.
    [[nodiscard]] QString pageTitle() const
    {
        auto *title = m_live.item(QStringLiteral("pageTitle"));
        return title ? title->property("text").toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
#ifdef VORSAI_DEVSERVICE_EXECUTABLE
        QVERIFY(m_live.openAsAScreenReaderSees(QStringLiteral(VORSAI_DEVSERVICE_EXECUTABLE)));
#else
        QSKIP("the development service is not part of this build");
#endif
    }

    void theSignInScreenOpensOnItsFirstField()
    {
        QTRY_COMPARE(heard(), expected(QAccessible::EditableText, QStringLiteral("Username or email")));
    }

    void theShellPutsTheKeyboardOnItsPage()
    {
        QVERIFY(m_live.signIn());
        QTRY_VERIFY(!pageTitle().isEmpty());
        QTRY_COMPARE(heard(), expected(QAccessible::Pane, pageTitle()));
    }

    void tabGoesOnFromThePageToItsFirstControl()
    {
        QTRY_VERIFY(m_live.item(QStringLiteral("trackGrid")));
        QTRY_VERIFY(m_live.item(QStringLiteral("trackGrid"))->activeFocusOnTab());
        m_live.key(Qt::Key_Tab);
        QCOMPARE(m_live.focused(), m_live.item(QStringLiteral("trackGrid")));
    }

    void aPushedPageTakesTheKeyboardAndGivesItBack()
    {
        QQuickItem *grid = m_live.focused();
        QCOMPARE(grid, m_live.item(QStringLiteral("trackGrid")));
        m_live.key(Qt::Key_Return); // opens the grid's card
        QTRY_COMPARE(m_live.depth(), 2);
        QQuickItem *page = m_live.topPage();
        QTRY_VERIFY(ScreenFocus::holds(page));
        QCOMPARE(heard(), expected(QAccessible::Pane, page->property("title").toString()));
        m_live.key(Qt::Key_Escape);
        QTRY_COMPARE(m_live.depth(), 1);
        QTRY_COMPARE(m_live.focused(), grid);
    }

    void aDialogGivesTheKeyboardToItsFirstControl()
    {
        QQuickItem *before = m_live.focused();
        m_live.key(Qt::Key_Slash, Qt::ControlModifier); // the keyboard shortcuts
        QTRY_COMPARE(heard(), expected(QAccessible::Button, QStringLiteral("Close")));
        m_live.key(Qt::Key_Escape);
        QTRY_COMPARE(m_live.focused(), before);
    }
};

QTEST_MAIN(ScreenFocusTest)
#include "test_screen_focus.moc"
