#include "Settings.h"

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
        QTest::newRow("plain http on a LAN") << "http://192.168.1.5:8642"
                                             << "";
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
            QVERIFY(std::get<QString>(result).contains(text.trimmed()) || text.isEmpty());
        } else {
            if (const auto *refusal = std::get_if<QString>(&result))
                QFAIL(qPrintable(*refusal));
            QCOMPARE(std::get<QUrl>(result).toString(), accepted);
        }
    }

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
        QVERIFY(
            std::holds_alternative<QString>(settings::baseUrlFrom({ "vorsai", "--base-url" }, environment)));
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
