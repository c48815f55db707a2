/*
 * Swaps in a Qt message handler that files matching messages into static lists, and puts the
 * former handler back on destruction.
 */
#pragma once

#include <QHash>
#include <QStringList>
#include <QtGlobal>

/// Lines logged in one category while it lives, of every kind or of one.
class LogLines
{
public:
    explicit LogLines(const char *category)
    {
        // Only the pointer is kept, so the string must outlive this object, as a literal does.
        s_category = category;
        s_lines.clear();
        s_byType.clear();
        m_previous = qInstallMessageHandler(&LogLines::take);
    }
    ~LogLines() { qInstallMessageHandler(m_previous); }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    [[nodiscard]] QStringList lines() const { return s_lines; }
    [[nodiscard]] QStringList lines(QtMsgType type) const { return s_byType.value(type); }

private:
    // Static because Qt takes a plain function pointer; hence the shared static state, which a
    // second object would clear.
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Other categories' messages are dropped, not forwarded to m_previous.
        if (context.category && qstrcmp(context.category, s_category) == 0) {
            s_lines << message;
            s_byType[type] << message;
        }
    }

    static inline const char *s_category = nullptr;
    static inline QStringList s_lines;
    static inline QHash<QtMsgType, QStringList> s_byType;
    QtMessageHandler m_previous;
};
