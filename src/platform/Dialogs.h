#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// What the "Create playlist" dialog hands back when "Create" is pressed.
struct PlaylistDraft
{
    QString title; ///< as typed, not trimmed
    QString visibility; ///< "public" or "private"
};

/// @brief What a flow asks the user and waits for: a confirmation, a line of
/// text, a file.
///
/// A state never opens a dialog itself; its view hands it the window's
/// Dialogs, and tests hand it a script of answers. Every call yields nothing
/// when the user closes the dialog without choosing (Escape, a click outside
/// it) or when the window goes away while it is open.
class Dialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window provides the dialogs.")

public:
    using QObject::QObject;

    /// A modal question with the buttons "Cancel" (false) and `confirmLabel`
    /// (true). Only true confirms.
    virtual QCoro::Task<std::optional<bool>> confirm(QString title, QString text, QString confirmLabel) = 0;

    /// A modal dialog with one text field labelled `label`: the text exactly as
    /// typed on "Continue" (neither trimmed nor checked), nothing on "Cancel".
    /// Enter does not submit. `hidden` shows bullets instead of the characters
    /// (passwords). The field is emptied when the dialog closes.
    virtual QCoro::Task<std::optional<QString>> prompt(QString title, QString label, bool hidden) = 0;

    /// The "Create playlist" dialog: the title and the chosen visibility on
    /// "Create", nothing on "Cancel".
    virtual QCoro::Task<std::optional<PlaylistDraft>> newPlaylist() = 0;

    /// The "Request verification" dialog: the reason, trimmed, on "Send
    /// request" (possibly empty), nothing on "Cancel".
    virtual QCoro::Task<std::optional<QString>> verificationReason() = 0;

    /// The "Set up authenticator" dialog showing the setup key and the
    /// authenticator URI: the code as typed on "Enable", nothing on "Cancel".
    virtual QCoro::Task<std::optional<QString>> authenticatorCode(QString setupKey, QString uri) = 0;

    /// The "Save your recovery codes" dialog; done when the user has closed it
    /// with "I saved them" (a click outside does not close it).
    virtual QCoro::Task<void> showRecoveryCodes(QStringList codes) = 0;

    /// The system's open-file dialog for one existing file. `nameFilters` are
    /// in Qt's form, e.g. "Audio (*.mp3 *.wav)". Yields the local path.
    virtual QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) = 0;
};
