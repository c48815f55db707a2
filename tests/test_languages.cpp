// The languages of the texts: the catalogue chosen for a locale (a language
// of its own, else one of the same language, else English), each shipped
// catalogue embedded, the English plural forms, and a change of language
// reaching texts already shown, in the views and in what states give them.
#include "ui/Languages.h"
#include "ui/ScreenState.h"

#include <QDir>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

/// The catalogues of this test: "Preferences" and "%n track(s)" in each language.
const QString testCatalogues = QStringLiteral(":/test-i18n");

// The context matches the base name of the QML file's URL in changeOfLanguageReachesShownTexts, so
// C++ and QML look up the same entries. A count of -1 is Qt's value for "no number": %n is filled
// in and a plural form chosen only from 0 upwards.
QString probeText(const char *text, int count = -1)
{
    return QCoreApplication::translate("LanguageProbe", text, nullptr, count);
}

/// A screen's state with a text the view reads, translated when read.
class ProbeState : public ScreenState
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    ProbeState() = default;
    // Nothing is stored: each call translates again with the catalogue installed at that moment. A
    // binding that reads it still keeps its old text until `changed` is emitted.
    [[nodiscard]] QString text() const { return probeText("Preferences"); }
};

} // namespace

// Checks the choice and the use of catalogues, with most tests fed by the rows of their `_data`
// twin. Tests that need a particular language build a local Languages over the test catalogues and
// call use() before reading a text. englishPluralForms builds none, so it depends on the English
// catalogue already installed in the process. The environment test runs this same program again,
// once for each of its rows.
class LanguagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogueForLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("preferences");
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "Einstellungen";
        QTest::newRow("French") << "fr_FR"
                                << "fr"
                                << "Préférences";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt_BR"
                                              << "Preferências";
        QTest::newRow("Dutch") << "nl_NL"
                               << "nl"
                               << "Voorkeuren";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es"
                                 << "Preferencias";
        // From here the locale has no catalogue of its own. de_AT and pt_PT take one of the same
        // language, even from another country, while ja_JP finds none and ends at English.
        QTest::newRow("German of Austria: German") << "de_AT"
                                                   << "de"
                                                   << "Einstellungen";
        QTest::newRow("Portuguese of Portugal: Brazil's") << "pt_PT"
                                                          << "pt_BR"
                                                          << "Preferências";
        QTest::newRow("Japanese: English") << "ja_JP"
                                           << "en"
                                           << "Preferences";
        QTest::newRow("British English: English") << "en_GB"
                                                  << "en"
                                                  << "Preferences";
    }
    void catalogueForLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QFETCH(QString, preferences);
        // The choice is checked on its own first, then through use(), which takes the locale's
        // name and returns the code it settled on.
        QCOMPARE(Languages::codeFor(QLocale(locale)), code);
        Languages languages(testCatalogues);
        QCOMPARE(languages.use(locale), code);
        QCOMPARE(languages.current(), code);
        // The English rows expect the source text itself, which an untranslated lookup would also
        // give, so there it is the code comparisons above that show English was chosen.
        QCOMPARE(probeText("Preferences"), preferences);
    }

    // The system's locale is read once per process, from its environment:
    // each case runs this test again in a process of its own, which checks
    // the language its environment chose (the expected code is given to it).
    void systemLanguageFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("language"); // LANGUAGE
        QTest::addColumn<QString>("messages"); // LC_MESSAGES
        QTest::addColumn<QString>("lang"); // LANG
        QTest::addColumn<QString>("code");
        QTest::newRow("LANG") << ""
                              << ""
                              << "de_DE.UTF-8"
                              << "de";
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << "fr_FR.UTF-8"
                                               << "en_US.UTF-8"
                                               << "fr";
        // The list is tried in order: ja has no catalogue, so pt_BR is taken before de is reached.
        // LANG names Japanese, so the result can only have come from LANGUAGE.
        QTest::newRow("LANGUAGE's first shipped language") << "ja:pt_BR:de"
                                                           << ""
                                                           << "ja_JP.UTF-8"
                                                           << "pt_BR";
        QTest::newRow("none shipped: English") << ""
                                               << ""
                                               << "ja_JP.UTF-8"
                                               << "en";
    }
    void systemLanguageFromTheEnvironment()
    {
        // This function plays two parts. The parent finds the variable unset and starts a child;
        // the child finds it set, checks its own system locale and returns. Without that return
        // each child would start another.
        if (const QString expected = qEnvironmentVariable("VORSAI_TEST_EXPECTED_LANGUAGE");
            !expected.isEmpty()) {
            QCOMPARE(Languages::codeFor(QLocale::system()), expected);
            return;
        }
        QFETCH(QString, language);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        QFETCH(QString, code);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The variables of the machine running the tests must not leak into the child. LC_ALL is
        // removed although no row sets it, because it would override both LC_MESSAGES and LANG.
        for (const char *name : { "LC_ALL", "LANGUAGE", "LC_MESSAGES", "LANG" })
            environment.remove(QString::fromLatin1(name));
        const std::pair<const char *, QString> given[]
            = { { "LANGUAGE", language }, { "LC_MESSAGES", messages }, { "LANG", lang } };
        for (const auto &[name, value] : given) {
            // An empty column leaves the variable unset in the child, instead of set to an empty
            // value.
            if (!value.isEmpty())
                environment.insert(QString::fromLatin1(name), value);
        }
        // Carries the expected code and also marks the process as the child, so a row's code must
        // not be empty.
        environment.insert(QStringLiteral("VORSAI_TEST_EXPECTED_LANGUAGE"), code);
        QProcess child;
        child.setProcessEnvironment(environment);
        // Joins error output to standard output, so that the readAll() below gives the child's
        // whole report when it fails.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Qt Test accepts "function:tag" as an argument and runs that single row, so the child
        // checks the same case as its parent. Row tags must therefore stay unique within this
        // test.
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("systemLanguageFromTheEnvironment:%1")
                    .arg(QString::fromLatin1(QTest::currentDataTag())) });
        // False when the child could not be started or is still running after 60 seconds.
        QVERIFY(child.waitForFinished(60000));
        // Qt Test returns the number of failed tests as the exit code, so 0 means that the child's
        // comparison held.
        QVERIFY2(child.exitCode() == 0, child.readAll().constData());
    }

    void everyShippedCatalogueIsEmbedded()
    {
        QStringList expected;
        for (const Languages::Language &language : Languages::shipped())
            expected << QStringLiteral("vorsai_%1.qm").arg(language.code);
        // entryList() returns the files sorted by name, while shipped() has its own order. The
        // lists are compared whole, so a missing catalogue fails and so does an extra file.
        expected.sort();
        QCOMPARE(QDir(Languages::embedded).entryList(QDir::Files, QDir::Name), expected);
        for (const QString &name : expected) {
            QTranslator catalogue;
            // Being listed is not enough: load() also fails on a file that is not a valid
            // catalogue. The translator is never installed, so the language in use stays as it
            // was.
            QVERIFY2(catalogue.load(Languages::embedded + u'/' + name), qPrintable(name));
        }
    }

    // English reads "1 track", "2 tracks" from its catalogue of plural forms
    // (every test starts with it installed, as the application does in English).
    void englishPluralForms_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        const QString card = QStringLiteral("PlaylistCard");
        const QString cardText = QStringLiteral("%n track(s) • %1");
        // translate() fills in only %n and leaves %1 for the caller's arg(), so the expected texts
        // still contain it. English uses the singular for 1 alone: 0 and 21 are both plural.
        QTest::newRow("none") << card << cardText << 0 << "0 tracks • %1";
        QTest::newRow("one") << card << cardText << 1 << "1 track • %1";
        QTest::newRow("two") << card << cardText << 2 << "2 tracks • %1";
        QTest::newRow("five") << card << cardText << 5 << "5 tracks • %1";
        QTest::newRow("twenty-one") << card << cardText << 21 << "21 tracks • %1";
        QTest::newRow("a plain integer, no grouping")
            << "AccountSettingsPageState"
            << "%n active session(s)" << 1234567 << "1234567 active sessions";
        // A catalogue's form may leave out %n: the count 1 still selects the singular, but no
        // number appears in the text.
        QTest::newRow("a singular without the number") << "unreadnotices"
                                                       << "%n new message(s)" << 1 << "New message";
        QTest::newRow("its plural with it") << "unreadnotices"
                                            << "%n new message(s)" << 3 << "3 new messages";
        QTest::newRow("notifications, one") << "unreadnotices"
                                            << "%n new notification(s)" << 1 << "1 new notification";
        QTest::newRow("notifications, 21") << "unreadnotices"
                                           << "%n new notification(s)" << 21 << "21 new notifications";
    }
    void englishPluralForms()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source), nullptr, count), text);
    }

    void pluralFormsOfEachLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // The rows sit where the rules differ: 0 is singular in French and Brazilian Portuguese
        // but plural in Dutch, and 21 is plural although it ends in 1.
        QTest::newRow("French 0 is singular") << "fr" << 0 << "0 titre";
        QTest::newRow("French 1") << "fr" << 1 << "1 titre";
        QTest::newRow("French 2") << "fr" << 2 << "2 titres";
        QTest::newRow("Brazilian 0 is singular") << "pt_BR" << 0 << "0 faixa";
        QTest::newRow("Brazilian 21") << "pt_BR" << 21 << "21 faixas";
        QTest::newRow("Dutch 0") << "nl" << 0 << "0 nummers";
        QTest::newRow("Dutch 1") << "nl" << 1 << "1 nummer";
        QTest::newRow("Spanish 5") << "es" << 5 << "5 pistas";
        QTest::newRow("English 21") << "en" << 21 << "21 tracks";
    }
    void pluralFormsOfEachLanguage()
    {
        QFETCH(QString, code);
        QFETCH(int, count);
        QFETCH(QString, text);
        Languages languages(testCatalogues);
        languages.use(code);
        QCOMPARE(probeText("%n track(s)", count), text);
    }

    // The open window's texts follow a change at once: the views' through
    // the engine, and the choices' own name of the system's language, which
    // is read again when the languages say they changed.
    void changeOfLanguageReachesShownTexts()
    {
        Languages languages(testCatalogues);
        QQmlEngine engine;
        // Must be connected before the first use(): this is what makes the engine evaluate the
        // view's qsTr() bindings again.
        connect(&languages, &Languages::changed, &engine, &QQmlEngine::retranslate);
        QQmlComponent component(&engine);
        ProbeState state;
        engine.rootContext()->setContextProperty(QStringLiteral("screenState"), &state);
        // qsTr() takes its context from the file name in the URL, here LanguageProbe. `shown` is
        // translated by the view and `fromState` by the state, so the two ways a text is refreshed
        // are checked apart.
        component.setData("import QtQuick\nItem {\n"
                          "    property string shown: qsTr(\"Preferences\")\n"
                          "    property string fromState: screenState.text\n"
                          "}",
            QUrl(QStringLiteral("qrc:/probe/LanguageProbe.qml")));
        // create() hands the object to the caller. Declared last, the item is destroyed before the
        // state and the engine that its bindings use.
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QCOMPARE(item->property("shown").toString(), QStringLiteral("Preferences"));
        QCOMPARE(item->property("fromState").toString(), QStringLiteral("Preferences"));

        QSignalSpy changes(&languages, &Languages::changed);
        languages.use(QStringLiteral("de"));
        // No event loop runs between use() and this read, so the new text has to arrive before
        // use() returns.
        QCOMPARE(item->property("shown").toString(), QStringLiteral("Einstellungen"));
        // The engine reads again only what the views translate themselves;
        // the states say their texts changed.
        QCOMPARE(item->property("fromState").toString(), QStringLiteral("Einstellungen"));
        QCOMPARE(languages.choices().constFirst().toMap().value(QStringLiteral("name")).toString(),
            QStringLiteral("Systemsprache"));
        languages.use(QStringLiteral("fr"));
        QCOMPARE(item->property("shown").toString(), QStringLiteral("Préférences"));
        languages.use(QStringLiteral("fr_CA")); // the same catalogue: nothing to say
        // One signal for "de" and one for "fr"; fr_CA resolves to the French catalogue already in
        // use and adds none.
        QCOMPARE(changes.count(), 2);
    }

    // The choice lists the system's language first, then each shipped one by its own name.
    void choicesByTheirOwnNames()
    {
        QStringList names;
        for (const QVariant &choice : Languages(testCatalogues).choices())
            names << choice.toMap().value(QStringLiteral("name")).toString();
        // The order counts as well as the names, so adding or moving a shipped language means
        // changing this list. Only the first entry is translated, and it is expected in English
        // here.
        QCOMPARE(names,
            QStringList({ "System language", "Deutsch", "Français", "Español", "Português (Brasil)",
                "Nederlands", "English" }));
    }
};

// No GUI application is needed, since the QML item is created but never shown in a window. The
// children of the environment test enter through this same main.
QTEST_GUILESS_MAIN(LanguagesTest)
#include "test_languages.moc"
