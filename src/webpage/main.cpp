// The program that shows one web page for the application (see
// platform/WebPageProcess): its window, which the application embeds in its
// own, holds the web view; it ends when its standard input does, and the web
// engine's processes end with it.
//
// What it is told, one line each, on standard input, and answers with "ok" or
// "error <text>" on standard output:
//   show            show the window (once the application has embedded it)
//   popups          the page may open no window of its own
//   load <address>  load the page (encoded), which stays on that host
// Started, it first says "window <id>" (the native window to embed) or
// "error <text>".
#include "core/Tasks.h"
#include "platform/EmbeddedWebView.h"
#include "platform/WebViewRuntime.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

void say(QByteArray line)
{
    line.append('\n');
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

/// An answer fit for one line.
QByteArray errorLine(const std::exception &error)
{
    return "error " + QByteArray(error.what()).replace('\n', ' ');
}

/// Runs the application's commands on the page, in order, and answers each.
class Conversation
{
public:
    Conversation(EmbeddedWebView &page, QQuickView &window)
        : m_page(page)
        , m_window(window)
        , m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&m_input, &QSocketNotifier::activated, [this] { read(); });
    }

    QCoro::Task<> begin()
    {
        try {
            co_await m_page.initialise();
            say("window " + QByteArray::number(quint64(m_window.winId())));
        } catch (const std::exception &error) {
            say(errorLine(error));
        }
    }

private:
    void read()
    {
        char block[4096];
        const ssize_t count = ::read(STDIN_FILENO, block, sizeof block);
        if (count <= 0) { // the application let the page go
            m_input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        m_pending.append(block, count);
        for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            tasks::start(run(line), "a web page command");
        }
    }

    QCoro::Task<> run(QByteArray line)
    {
        try {
            if (line == "show") {
                m_window.show();
            } else if (line == "popups") {
                co_await m_page.denyPopups();
            } else if (line.startsWith("load ")) {
                co_await m_page.load(QUrl::fromEncoded(line.mid(5)));
            } else {
                throw std::runtime_error("unknown command: " + line.toStdString());
            }
            say("ok");
        } catch (const std::exception &error) {
            say(errorLine(error));
        }
    }

    EmbeddedWebView &m_page;
    QQuickView &m_window;
    QSocketNotifier m_input;
    QByteArray m_pending;
};

} // namespace

int main(int argc, char *argv[])
{
    webview::prepare();
    QGuiApplication application(argc, argv);

    QQuickView window;
    window.setFlags(Qt::FramelessWindowHint);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent root(window.engine());
    root.setData("import QtQuick\nItem {}", QUrl());
    window.setContent(QUrl(), &root, root.create());

    EmbeddedWebView page;
    page.keepInThisProcess();
    page.setHost(qobject_cast<QQuickItem *>(window.rootObject()));
    Conversation conversation(page, window);
    tasks::start(conversation.begin(), "the web page's start");
    return application.exec();
}
