#pragma once

#include "platform/Dialogs.h"

#include <QPromise>
#include <QVariant>
#include <map>

/// @brief The window's Dialogs: every request goes to the QML dialog host as a
/// numbered signal, and the host hands the user's choice back to answer().
///
/// Requests may overlap; each has its own number and its own dialog. Requests
/// still open when this object goes away are answered with nothing, so no
/// waiting flow hangs.
class QmlDialogs : public Dialogs
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit QmlDialogs(QObject *parent = nullptr);
    ~QmlDialogs() override;

    QCoro::Task<std::optional<bool>> confirm(
        QString title, QString text, QString confirmLabel, Consequence consequence) override;
    QCoro::Task<std::optional<QString>> prompt(QString title, QString label, bool hidden) override;
    QCoro::Task<std::optional<QString>> openFile(
        QString title, QStringList nameFilters, QString folder = QString()) override;
    QCoro::Task<std::optional<QString>> saveFile(
        QString title, QStringList nameFilters, QString suggestedPath) override;
    QCoro::Task<QVariant> open(QUrl view, QVariantMap inputs) override;

    /// The host's answer to request `request`: a boolean for a confirmation,
    /// the text for a prompt, the file's URL for a file, an object with
    /// what a feature's dialog answers; undefined for nothing.
    /// An unknown or already answered request is ignored.
    Q_INVOKABLE void answer(int request, const QVariant &value);

    /// Requests not answered yet.
    [[nodiscard]] int openRequests() const { return int(m_open.size()); }

Q_SIGNALS:
    void confirmRequested(int request, const QString &title, const QString &text, const QString &confirmLabel,
        bool destructive);
    void promptRequested(int request, const QString &title, const QString &label, bool hidden);
    /// `folder` is a file URL, or empty for the dialog's own choice.
    void openFileRequested(
        int request, const QString &title, const QStringList &nameFilters, const QUrl &folder);
    /// `file` is the file URL the dialog suggests.
    void saveFileRequested(
        int request, const QString &title, const QStringList &nameFilters, const QUrl &file);
    void dialogRequested(int request, const QUrl &view, const QVariantMap &inputs);

private:
    /// Opens a request and yields the host's answer (invalid for nothing).
    /// `emitRequest` is called with the request's number.
    template<typename Emit> QCoro::Task<QVariant> ask(Emit emitRequest);
    /// ask() for a dialog that answers with a text.
    template<typename Emit> QCoro::Task<std::optional<QString>> askText(Emit emitRequest);
    /// ask() for a file dialog, which answers with a file URL: its local path.
    template<typename Emit> QCoro::Task<std::optional<QString>> askLocalFile(Emit emitRequest);

    int m_lastRequest = 0;
    std::map<int, QPromise<QVariant>> m_open;
};
