#pragma once

#include "TaskRunner.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

/// @brief The local development service as its own process, for tests that
/// speak to the real thing: a fresh data folder with the demo content, a free
/// loopback port, stopped with the test.
class DevServiceProcess
{
public:
    ~DevServiceProcess()
    {
        m_process.terminate();
        m_process.waitForFinished(10000);
    }

    /// Starts `program` and waits for its banner. False when it did not start
    /// or named no address; the first start creates the demo content, so a
    /// slow machine is given two minutes.
    bool start(const QString &program)
    {
        if (!m_dataDir.isValid())
            return false;
        m_process.setProgram(program);
        m_process.setArguments({ "--port", "0", "--data", m_dataDir.path(), "--quiet" });
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted())
            return false;
        const bool ready = testing::spinUntil(
            [&] {
                m_banner += QString::fromUtf8(m_process.readAllStandardOutput());
                return m_banner.contains(QStringLiteral("Facebook sign-in continues as"));
            },
            120000);
        const auto address = QRegularExpression(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"))
                                 .match(m_banner);
        if (!ready || !address.hasMatch())
            return false;
        m_baseUrl = QUrl(address.captured(1));
        return true;
    }

    /// What it printed when it started: the address and the demo accounts.
    [[nodiscard]] const QString &banner() const { return m_banner; }
    [[nodiscard]] const QUrl &baseUrl() const { return m_baseUrl; }

private:
    QTemporaryDir m_dataDir;
    QProcess m_process;
    QString m_banner;
    QUrl m_baseUrl;
};
