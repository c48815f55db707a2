// Every screen and dialog of the application's own window, over the
// development service, as assistive tools and the keyboard see it: each item
// a user can focus or press has a role and a name that says what it does,
// and each control can be reached with Tab (itself, or through the container
// that moves between its items, as the track grid does).
#include "LiveWindow.h"
#include "Requirements.h"
#include "models/Track.h"
#include "ui/RecordListModel.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

namespace {

QString describe(const QObject *object)
{
    QStringList path;
    for (const QObject *at = object; at && path.size() < 6; at = at->parent()) {
        const QString name = at->objectName();
        path << (name.isEmpty() ? QString::fromLatin1(at->metaObject()->className()) : name);
    }
    return path.join(QStringLiteral(" < "));
}

bool inherits(const QObject *object, const char *className)
{
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
        if (qstrcmp(type->className(), className) == 0)
            return true;
    }
    return false;
}

bool showing(const QQuickItem *item)
{
    return item->isVisible() && item->isEnabled() && item->width() > 0 && item->height() > 0;
}

/// Items a user can press or type in that no assistive tool can name;
/// `names` gathers the names of those that have one.
void collectUnnamed(QAccessibleInterface *node, QStringList &found, QStringList &names, int depth = 0)
{
    if (!node || !node->isValid() || depth > 80)
        return;
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    const QAccessibleActionInterface *actions = node->actionInterface();
    const bool interactive = state.focusable || (actions && !actions->actionNames().isEmpty());
    const bool named = !node->text(QAccessible::Name).trimmed().isEmpty()
        || (node->role() == QAccessible::EditableText && !node->text(QAccessible::Description).isEmpty());
    if (interactive && named)
        names << node->text(QAccessible::Name);
    if (interactive && (node->role() == QAccessible::NoRole || !named))
        found << QStringLiteral("no %1: %2")
                     .arg(node->role() == QAccessible::NoRole ? QStringLiteral("role")
                                                              : QStringLiteral("name"),
                         describe(node->object()));
    for (int index = 0; index < node->childCount(); ++index)
        collectUnnamed(node->child(index), found, names, depth + 1);
}

/// The items the Tab key visits, round the chain once from `start`.
QSet<QQuickItem *> tabChain(QQuickItem *start)
{
    QSet<QQuickItem *> chain;
    QQuickItem *item = start;
    for (int step = 0; step < 2000; ++step) {
        item = item->nextItemInFocusChain(true);
        if (!item || chain.contains(item))
            break;
        chain.insert(item);
    }
    return chain;
}

/// Controls on screen below `root` that Tab never reaches, itself or
/// through a container that handles the keys for it.
QStringList unreachable(QQuickItem *root, const QSet<QQuickItem *> &chain)
{
    QStringList found;
    for (QObject *object : itemsearch::descendants(root)) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item || !showing(item))
            continue;
        const bool control = inherits(item, "QQuickAbstractButton") || inherits(item, "QQuickTextInput")
            || inherits(item, "QQuickTextEdit") || inherits(item, "QQuickSlider")
            || inherits(item, "QQuickComboBox");
        if (!control || inherits(item, "QQuickMenuBarItem") || inherits(item, "QQuickMenuItem"))
            continue; // the menus are reached with F10 and the arrows
        bool hidden = false;
        bool reached = false;
        for (QQuickItem *at = item; at && !reached; at = at->parentItem()) {
            reached = chain.contains(at);
            hidden = hidden || !at->isVisible();
        }
        if (!reached && !hidden)
            found << QStringLiteral("not reached by Tab: %1").arg(describe(item));
    }
    return found;
}

/// Whether a pop-up below `root` (a menu, a dialog) is still in its opening
/// transition, where a click can miss what it aims at.
bool popupOpening(QObject *root)
{
    for (QObject *object : itemsearch::descendants(root)) {
        if (inherits(object, "QQuickPopup") && object->property("visible").toBool()
            && !object->property("opened").toBool())
            return true;
    }
    return false;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    LiveWindow m_live;
    // What a screen reader would name on the screen audited last.
    QStringList heard;

    [[nodiscard]] QObject *shellState() const
    {
        return itemsearch::named<QObject>(m_live.window, QStringLiteral("shellState"));
    }

    /// What the window fails to offer assistive tools and the keyboard, the
    /// Tab chain being taken round from `start`.
    QStringList audit(QQuickItem *start, QQuickItem *root)
    {
        QStringList found;
        collectUnnamed(QAccessible::queryAccessibleInterface(m_live.window), found, heard);
        found << unreachable(root, tabChain(start));
        return found;
    }

    /// Nothing pushed, section `section` shown and loaded; what keeps it
    /// from having loaded, empty when nothing does.
    [[nodiscard]] QStringList showSection(int section)
    {
        m_live.closePages();
        QMetaObject::invokeMethod(shellState(), "go", Q_ARG(int, section));
        return m_live.waitUntilLoaded([&]() -> QQuickItem * {
            const bool there = shellState()->property("currentSection").toInt() == section;
            return there ? m_live.sectionPage() : nullptr;
        });
    }

    /// The first track of the section's grid.
    [[nodiscard]] Track firstTrack() const
    {
        auto *grid = m_live.item(QStringLiteral("trackGrid"));
        auto *tracks = grid->property("tracks").value<RecordListModel *>();
        return tracks->at(0).value<Track>();
    }

    QObject *openedDialog(const QString &name)
    {
        QObject *dialog = nullptr;
        if (!QTest::qWaitFor([&] {
                dialog = itemsearch::named<QObject>(m_live.window, name);
                return dialog && dialog->property("opened").toBool();
            }))
            return nullptr;
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
#ifndef VORSAI_DEVSERVICE_EXECUTABLE
        VORSAI_SKIP_WITHOUT("the development service in this build");
#else
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // As when a screen reader runs: controls take their roles when it does.
        QAccessible::setActive(true);
        QVERIFY(m_live.open(QStringLiteral(VORSAI_DEVSERVICE_EXECUTABLE)));
#endif
    }

    // Each function starts where it needs the window, whatever ran before
    // it: the sign-in screen for the one that audits it, the signed-in shell
    // for every other.
    void init()
    {
        if (QTest::currentTestFunction() == QByteArrayView("signInScreen"))
            QVERIFY(m_live.signedOut());
        else
            QVERIFY(m_live.signedIn());
    }

    void signInScreen()
    {
        QQuickItem *login = m_live.screen();
        const QStringList found = audit(m_live.focused(), login);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QVERIFY(m_live.signIn());
    }

    void sections_data()
    {
        QTest::addColumn<int>("section");
        for (int section = 0; section <= 8; ++section)
            QTest::addRow("section %d", section) << section;
    }
    void sections()
    {
        QFETCH(int, section);
        const QStringList unsettled = showSection(section);
        QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled.join(QStringLiteral("; "))));
        QQuickItem *shell = m_live.screen();
        heard.clear();
        const QStringList found = audit(m_live.item(QStringLiteral("nav_Home")), shell);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        // The walk reached the shell's own controls.
        for (const char *name : { "Home", "Sign out", "Account settings" })
            QVERIFY2(heard.contains(QString::fromLatin1(name)), qPrintable(heard.join(QStringLiteral(", "))));
    }

    void pushedPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("track") << "trackPage";
        QTest::newRow("profile") << "profilePage";
        QTest::newRow("conversation") << "messageThreadPage";
    }
    void pushedPages()
    {
        QFETCH(QString, page);
        const QStringList unsettled = showSection(page == "messageThreadPage" ? 5 : 0);
        QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled.join(QStringLiteral("; "))));
        Navigator *navigator = m_live.app->screens()->navigator();
        if (page == "trackPage") {
            navigator->openTrack(firstTrack().id(), nullptr);
        } else if (page == "profilePage") {
            navigator->openProfile(firstTrack().artist().id());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_live.item(QStringLiteral("conversationRow")), 10000);
            m_live.click(m_live.item(QStringLiteral("conversationRow")));
        }
        QTRY_COMPARE(m_live.depth(), 2);
        QTRY_VERIFY(!m_live.pages()->property("busy").toBool());
        QCOMPARE(m_live.topPage()->objectName(), page);
        const QStringList pageUnsettled = m_live.waitUntilLoaded([&] { return m_live.topPage(); });
        QVERIFY2(pageUnsettled.isEmpty(), qPrintable(pageUnsettled.join(QStringLiteral("; "))));
        // A page announces itself by its title.
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(m_live.topPage());
        QVERIFY(pane);
        QVERIFY2(!pane->text(QAccessible::Name).isEmpty(), qPrintable(page));
        const QStringList found = audit(m_live.item(QStringLiteral("backButton")), m_live.topPage());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void dialogs_data()
    {
        QTest::addColumn<int>("section");
        // What is clicked, in order, to open it; none: Ctrl+/.
        QTest::addColumn<QStringList>("openers");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("keyboard shortcuts") << 0 << QStringList() << "shortcutsDialog";
        QTest::newRow("new playlist")
            << 8 << QStringList { "playlistsChip", "newPlaylistButton" } << "newPlaylistDialog";
        QTest::newRow("about") << 0 << QStringList { "menuTitle_Help", "menuItem_About Vorsai" }
                               << "aboutDialog";
    }
    void dialogs()
    {
        QFETCH(int, section);
        QFETCH(QStringList, openers);
        QFETCH(QString, dialog);
        const QStringList unsettled = showSection(section);
        QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled.join(QStringLiteral("; "))));
        if (openers.isEmpty())
            m_live.key(Qt::Key_Slash, Qt::ControlModifier);
        for (const QString &opener : openers) {
            QQuickItem *control = nullptr;
            QTRY_VERIFY2((control = m_live.item(opener)), qPrintable(opener));
            // A menu opens in a transition: the click waits for its end.
            QTRY_VERIFY2_WITH_TIMEOUT(!popupOpening(m_live.window), qPrintable(opener), 10000);
            m_live.click(control);
        }
        // A dialog asked through the window's dialogs goes when it closes.
        QPointer<QObject> shown = openedDialog(dialog);
        QVERIFY2(shown, qPrintable(dialog));
        auto *popup = shown->property("contentItem").value<QQuickItem *>();
        QVERIFY(popup);
        popup = popup->parentItem();
        QVERIFY(popup);
        // The keyboard is in the dialog, and Tab stays there.
        QTRY_VERIFY(m_live.focused());
        bool inDialog = false;
        for (QQuickItem *at = m_live.focused(); at && !inDialog; at = at->parentItem())
            inDialog = at == popup;
        QVERIFY2(inDialog, qPrintable(describe(m_live.focused())));
        const QStringList found = audit(m_live.focused(), popup);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        m_live.key(Qt::Key_Escape);
        QTRY_VERIFY(!shown || !shown->property("visible").toBool());
    }
};

VORSAI_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
