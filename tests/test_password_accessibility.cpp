// What a text field tells assistive tools through its accessible interface:
// a field that hides its text gives its mask and its length, in every
// reading, never the text; a field that shows its text gives it as Qt does.
// (tests/accessibility_bus.py reads the same over the real bus.)
#include "platform/PasswordAccessibility.h"

#include <QAccessible>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <memory>

namespace {

const QString secret = QStringLiteral("vorsai-demo");

/// The characters of the secret in `text`.
QString revealed(const QString &text)
{
    QString found;
    for (const QChar character : text) {
        if (secret.contains(character) && !found.contains(character))
            found += character;
    }
    return found;
}

constexpr QAccessible::TextBoundaryType boundaries[]
    = { QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary };

/// Every span a reader can ask of `text`, around every offset and one past
/// the end, where a word's search starts when the caret is at the end.
QStringList spans(QAccessibleTextInterface *text)
{
    QStringList found;
    for (int offset = 0; offset <= text->characterCount(); ++offset) {
        for (const QAccessible::TextBoundaryType boundary : boundaries) {
            int start = 0;
            int end = 0;
            found << text->textBeforeOffset(offset, boundary, &start, &end)
                  << text->textAtOffset(offset, boundary, &start, &end)
                  << text->textAfterOffset(offset, boundary, &start, &end);
        }
    }
    return found;
}

} // namespace

class PasswordAccessibilityTest : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;

    std::unique_ptr<QQuickItem> field(const QString &echoMode, const QString &text)
    {
        QQmlComponent component(&m_engine);
        component.setData(
            QStringLiteral(
                "import QtQuick\nimport QtQuick.Controls\n"
                "TextField { echoMode: TextInput.%1; text: \"%2\"; Accessible.name: \"Password\" }")
                .arg(echoMode, text)
                .toUtf8(),
            QUrl());
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            qWarning() << component.errors();
        return std::unique_ptr<QQuickItem>(item);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // As when a screen reader runs: controls take their roles when it does.
        QAccessible::setActive(true);
        passwordaccessibility::install();
    }

    void aFieldPublishesWhatItShows_data()
    {
        QTest::addColumn<QString>("echoMode");
        QTest::addColumn<QString>("text");
        // What the accessible text holds: the text, its mask (one character
        // each) or nothing.
        QTest::addColumn<QString>("published");
        const QString mask = QStringLiteral("mask");
        QTest::newRow("shown") << "Normal" << secret << secret;
        QTest::newRow("a password") << "Password" << secret << mask;
        QTest::newRow("a password shown while typed") << "PasswordEchoOnEdit" << secret << mask;
        QTest::newRow("no echo") << "NoEcho" << secret << QString();
        QTest::newRow("an empty password") << "Password" << QString() << QString();
    }
    void aFieldPublishesWhatItShows()
    {
        QFETCH(QString, echoMode);
        QFETCH(QString, text);
        QFETCH(QString, published);
        const std::unique_ptr<QQuickItem> item = field(echoMode, text);
        QVERIFY(item);
        if (published == QLatin1String("mask"))
            published = QString(text.size(), item->property("passwordCharacter").toString().front());

        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(bool(accessible->state().passwordEdit), echoMode != QLatin1String("Normal"));
        QCOMPARE(accessible->text(QAccessible::Value), published);
        QAccessibleTextInterface *readable = accessible->textInterface();
        QVERIFY(readable);
        QCOMPARE(readable->characterCount(), published.size());
        QCOMPARE(readable->text(0, readable->characterCount()), published);
        if (published != text) {
            const QStringList read = spans(readable);
            for (const QString &span : read)
                QVERIFY2(revealed(span).isEmpty(), qPrintable(span));
        }
    }

    // A prompt's field shows a code in one question and hides a password in
    // the next: the interface made for the first answers for the second.
    void aFieldThatHidesItsTextLaterPublishesTheMask()
    {
        const std::unique_ptr<QQuickItem> item = field(QStringLiteral("Normal"), secret);
        QVERIFY(item);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Value), secret);

        const QMetaProperty echoMode
            = item->metaObject()->property(item->metaObject()->indexOfProperty("echoMode"));
        QVERIFY(echoMode.write(item.get(), echoMode.enumerator().keyToValue("Password")));
        QCOMPARE(QAccessible::queryAccessibleInterface(item.get()), accessible);
        QVERIFY(accessible->state().passwordEdit);
        QCOMPARE(accessible->textInterface()->characterCount(), secret.size());
        QCOMPARE(revealed(accessible->text(QAccessible::Value)), QString());
    }
};

QTEST_MAIN(PasswordAccessibilityTest)
#include "test_password_accessibility.moc"
