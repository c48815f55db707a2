#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief What a flow asks the user and waits for: a confirmation, a line of
/// text, a file, or a feature's own dialog.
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

    /// What confirming a question does.
    enum class Consequence {
        Reversible,
        /// Cannot be taken back (a deletion, a deactivation): the confirming
        /// button is drawn as a warning, and Cancel has the keyboard when the
        /// question opens, so an Enter pressed out of habit destroys nothing.
        Destructive,
    };

    /// A modal question with the buttons "Cancel" (false) and `confirmLabel`
    /// (true). Only true confirms.
    virtual QCoro::Task<std::optional<bool>> confirm(
        QString title, QString text, QString confirmLabel, Consequence consequence = Consequence::Reversible)
        = 0;

    /// A modal dialog with one text field labelled `label`: the text exactly as
    /// typed on "Continue" or Enter (neither trimmed nor checked), nothing on
    /// "Cancel". `hidden` shows bullets instead of the characters
    /// (passwords). The field is emptied when the dialog closes.
    virtual QCoro::Task<std::optional<QString>> prompt(QString title, QString label, bool hidden) = 0;

    /// The system's open-file dialog for one existing file. `nameFilters` are
    /// in Qt's form, e.g. "Audio (*.mp3 *.wav)"; the dialog opens in the local
    /// folder `folder`, or where it chooses itself when that is "". Yields the
    /// local path.
    virtual QCoro::Task<std::optional<QString>> openFile(
        QString title, QStringList nameFilters, QString folder = QString())
        = 0;

    /// The system's save-file dialog, opening on `suggestedPath` (its folder
    /// and its name), with the same filters. Yields the local path chosen;
    /// the dialog itself asks before it replaces a file.
    virtual QCoro::Task<std::optional<QString>> saveFile(
        QString title, QStringList nameFilters, QString suggestedPath)
        = 0;

    /// A feature's own dialog: the view in the QML file `view`, made with
    /// `inputs` as its properties. Yields what it answers, or an invalid
    /// value for nothing. The feature beside that view turns the answer into
    /// its own type.
    virtual QCoro::Task<QVariant> open(QUrl view, QVariantMap inputs) = 0;
};
