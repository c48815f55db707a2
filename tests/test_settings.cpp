/*
 * Feeds addresses, command-line arguments and environment variables to the settings parsers and
 * compares what comes back. Each parser returns a variant whose QString alternative is a refusal
 * and whose other alternative is the accepted value. The table-driven tests hold the rules for
 * addresses and domains, and the other two hold the order of option, environment and default. The
 * environment is built by hand for each case, so the process's own variables are not changed.
 */
#include "config/Settings.h"

#include <QTest>

class SettingsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void baseUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("accepted"); // empty: refused
        QTest::newRow("https host") << "https://vorsai.com"
                                    << "https://vorsai.com";
        QTest::newRow("trailing slash") << "https://vorsai.com/"
                                        << "https://vorsai.com";
        QTest::newRow("https with port") << "https://api.example.org:8443"
                                         << "https://api.example.org:8443";
        QTest::newRow("loopback http") << "http://127.0.0.1:8642"
                                       << "http://127.0.0.1:8642";
        QTest::newRow("other loopback") << "http://127.3.2.1:80"
                                        << "http://127.3.2.1:80";
        QTest::newRow("localhost http") << "http://localhost:8642"
                                        << "http://localhost:8642";
        QTest::newRow("ipv6 loopback") << "http://[::1]:8642"
                                       << "http://[::1]:8642";
        QTest::newRow("plain http elsewhere") << "http://vorsai.com"
                                              << "";
        // A private address is still another machine, so plain http is refused as it is for a
        // public host.
        QTest::newRow("plain http on a LAN") << "http://192.168.1.5:8642"
                                             << "";
        // A lone slash is dropped, as in the second row, but a real path such as /api is refused
        // rather than cut off.
        QTest::newRow("with a path") << "https://vorsai.com/api"
                                     << "";
        QTest::newRow("with a query") << "https://vorsai.com?x=1"
                                      << "";
        QTest::newRow("other scheme") << "ftp://vorsai.com"
                                      << "";
        QTest::newRow("no host") << "https://"
                                 << "";
        QTest::newRow("not an address") << "vorsai"
                                        << "";
        // Https alone is not enough: a user name and password before the host are refused too.
        QTest::newRow("credentials") << "https://user:pw@vorsai.com"
                                     << "";
    }
    void baseUrl()
    {
        QFETCH(QString, text);
        QFETCH(QString, accepted);
        const auto result = settings::parseBaseUrl(text);
        if (accepted.isEmpty()) {
            QVERIFY2(std::holds_alternative<QString>(result), qPrintable(text));
            // The refusal has to quote the rejected address, without the spaces around it.
            QVERIFY(std::get<QString>(result).contains(text.trimmed()) || text.isEmpty());
        } else {
            // An unexpected refusal fails with its own text here; std::get<QUrl> on it would throw
            // std::bad_variant_access instead.
            if (const auto *refusal = std::get_if<QString>(&result))
                QFAIL(qPrintable(*refusal));
            QCOMPARE(std::get<QUrl>(result).toString(), accepted);
        }
    }

    // SoundCloud's places: real ones by default, else the option, else the
    // environment; a bad domain or player address stops the start.
    void soundCloud_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("domainVariable");
        QTest::addColumn<QString>("playerVariable");
        QTest::addColumn<QString>("domain"); // empty: refused
        QTest::addColumn<QString>("playerUrl");
        QTest::newRow("defaults") << QStringList { "vorsai" } << QString() << QString() << "soundcloud.com"
                                  << "https://w.soundcloud.com";
        // The domain is trimmed and put in lower case, so " SoundCloud.Test " gives
        // soundcloud.test, and the player address loses its trailing slash.
        QTest::newRow("environment") << QStringList { "vorsai" } << " SoundCloud.Test "
                                     << "http://127.0.0.1:8642/"
                                     << "soundcloud.test"
                                     << "http://127.0.0.1:8642";
        // Covers both spellings of an option: the value as the next argument for the domain, and
        // after an equals sign for the player.
        QTest::newRow("options beat the environment") << QStringList { "vorsai", "--soundcloud-domain",
            "a.test", "--soundcloud-player-url=https://p.a.test" }
                                                      << "b.test"
                                                      << "https://p.b.test"
                                                      << "a.test"
                                                      << "https://p.a.test";
        // The expected domain is null from this row on, so each of these must be refused. Here the
        // player is plain http on a host that is not loopback.
        QTest::newRow("player in the clear elsewhere")
            << QStringList { "vorsai", "--soundcloud-player-url", "http://w.soundcloud.com" } << QString()
            << QString() << QString() << QString();
        QTest::newRow("player with a path")
            << QStringList { "vorsai", "--soundcloud-player-url", "https://w.soundcloud.com/player/" }
            << QString() << QString() << QString() << QString();
        // The domain is a bare host name, so a scheme or a slash makes it unusable.
        QTest::newRow("domain not a host") << QStringList { "vorsai", "--soundcloud-domain=https://x.test/" }
                                           << QString() << QString() << QString() << QString();
        QTest::newRow("option without a value") << QStringList { "vorsai", "--soundcloud-domain" }
                                                << QString() << QString() << QString() << QString();
    }
    void soundCloud()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, domainVariable);
        QFETCH(QString, playerVariable);
        QFETCH(QString, domain);
        QFETCH(QString, playerUrl);
        QProcessEnvironment environment;
        // A null string leaves the variable out altogether, while an empty one that is not null
        // would set it to nothing. The rows use QString() for absent.
        if (!domainVariable.isNull())
            environment.insert(QStringLiteral("VORSAI_SOUNDCLOUD_DOMAIN"), domainVariable);
        if (!playerVariable.isNull())
            environment.insert(QStringLiteral("VORSAI_SOUNDCLOUD_PLAYER_URL"), playerVariable);
        const auto result = settings::soundCloudFrom(arguments, environment);
        if (domain.isEmpty()) {
            QVERIFY(std::holds_alternative<QString>(result));
            // A refusal holds no SoundCloud value, and the std::get calls below would throw.
            return;
        }
        if (const auto *refusal = std::get_if<QString>(&result))
            QFAIL(qPrintable(*refusal));
        QCOMPARE(std::get<settings::SoundCloud>(result).domain, domain);
        QCOMPARE(std::get<settings::SoundCloud>(result).playerUrl.toString(), playerUrl);
    }

    // The ports tell the sources apart: 2222 and 3333 come from the two spellings of the option,
    // 1111 from the variable.
    void optionBeatsEnvironmentBeatsDefault()
    {
        QProcessEnvironment environment;
        environment.insert("VORSAI_BASE_URL", "http://127.0.0.1:1111");
        const auto fromOption
            = settings::baseUrlFrom({ "vorsai", "--base-url", "http://127.0.0.1:2222" }, environment);
        QCOMPARE(std::get<QUrl>(fromOption).port(), 2222);
        const auto fromEquals
            = settings::baseUrlFrom({ "vorsai", "--base-url=http://127.0.0.1:3333" }, environment);
        QCOMPARE(std::get<QUrl>(fromEquals).port(), 3333);
        const auto fromEnvironment = settings::baseUrlFrom({ "vorsai" }, environment);
        QCOMPARE(std::get<QUrl>(fromEnvironment).port(), 1111);
        const auto fallback = settings::baseUrlFrom({ "vorsai" }, QProcessEnvironment());
        QCOMPARE(std::get<QUrl>(fallback).toString(), QStringLiteral("https://vorsai.com"));
        // The environment holds a usable address, yet an option without its value is refused
        // rather than passed over.
        QVERIFY(
            std::holds_alternative<QString>(settings::baseUrlFrom({ "vorsai", "--base-url" }, environment)));
    }

    // The language given at the start: the option, else the environment,
    // else none, and the preferences' choice holds.
    void languageOptionBeatsEnvironment()
    {
        using Given = std::optional<QString>;
        QProcessEnvironment environment;
        environment.insert("VORSAI_LANGUAGE", "fr");
        // The accepted alternative is itself an optional, so "no language given" (an empty
        // optional) stays distinct from a refusal (a QString).
        QCOMPARE(std::get<Given>(settings::languageFrom({ "vorsai", "--language", "de" }, environment)),
            Given(QStringLiteral("de")));
        QCOMPARE(std::get<Given>(settings::languageFrom({ "vorsai", "--language=nl" }, environment)),
            Given(QStringLiteral("nl")));
        QCOMPARE(
            std::get<Given>(settings::languageFrom({ "vorsai" }, environment)), Given(QStringLiteral("fr")));
        QCOMPARE(std::get<Given>(settings::languageFrom({ "vorsai" }, QProcessEnvironment())), Given());
        QVERIFY(
            std::holds_alternative<QString>(settings::languageFrom({ "vorsai", "--language" }, environment)));
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
