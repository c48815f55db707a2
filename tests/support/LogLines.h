/*
 * Swaps in a Qt message handler that keeps the text of messages in one category and swallows the
 * rest. A handler is a plain function, so category and lines are static, and only one instance may
 * live at a time.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

/// Lines logged in one category while it lives.
class LogLines
{
public:
    explicit LogLines(const char *category)
    {
        s_category = category;
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogLines::take);
    }
    ~LogLines() { qInstallMessageHandler(m_previous); }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    [[nodiscard]] QStringList lines() const { return s_lines; }

private:
    static void take(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, s_category) == 0)
            s_lines << message;
    }

    static inline const char *s_category = nullptr;
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};
